// The program's files at start-up: where they are, the icon written when
// missing, the configuration made sure of and read.
#pragma once

#include <string>
#include <string_view>

#include "services/clock.h"
#include "services/display.h"
#include "services/file_system.h"
#include "shell/configuration.h"
#include "shell/program_files.h"
#include "text_screen/text_screen.h"

namespace astroclock {

struct StartUpFiles {
  ProgramFiles Files;
  FileResult Icon;  // a failure here is not fatal: the program runs without its icon
  ConfigurationOutcome Configuration;
};

// The files, `program_path`, `fallback_folder` and `running_program_file`
// as ProgramEnvironment carries them; the screen, display and clock serve
// the configuration's fatal message.  No file that is the running program
// itself is ever read, written, renamed or deleted.  A non-empty
// `configuration_file` is used instead of the one beside the program
// (UseConfigurationFile).
StartUpFiles PrepareProgramFiles(FileSystem& file_system, std::string_view program_path,
                                 const std::string& fallback_folder, TextScreen& screen, Display& display,
                                 Clock& clock, const std::string& running_program_file = kRunningProgramFile,
                                 const std::string& configuration_file = std::string());

}  // namespace astroclock

// The program, given the machine's services.
//
// main() wires the real terminal, clock, files and paths into a
// ProgramEnvironment; tests wire a TextScreen, a ScriptedKeyboard, a
// FakeClock and in-memory files or a temporary folder.  RunProgram writes
// the icon and configuration files when missing, reads the place and runs
// the main loop until Esc (or a signal, keys::kQuit).
#pragma once

#include <string>

#include "services/clock.h"
#include "services/display.h"
#include "services/file_system.h"
#include "services/keyboard.h"
#include "services/time_zone.h"
#include "shell/program_files.h"
#include "shell/program_result.h"
#include "text_screen/text_screen.h"

namespace astroclock {

struct ProgramEnvironment {
  TextScreen& Screen;
  Keyboard& Keys;
  Display& Output;
  Clock& SystemClock;
  FileSystem& Files;
  // The running program's full path, its case kept.
  std::string ProgramPath;
  // Where the program's files go when its own folder is not writable
  // ($XDG_CONFIG_HOME/astroclock, by default ~/.config/astroclock).
  std::string FallbackFolder;
  // A name of the running program's own file, so that a copy of the program
  // named like one of its files never takes itself for that file (tests
  // name a file of their own).
  std::string RunningProgramFile = kRunningProgramFile;
  // The configuration file the user chose (--config), used instead of the
  // one beside the program; empty: that one.
  std::string ConfigurationFile = {};
  // The system's time-zone database; none (null): no zone loads, and
  // Moscow keeps the old rule.
  ZoneDatabase* Zones = nullptr;
};

ProgramResult RunProgram(ProgramEnvironment& environment);

}  // namespace astroclock

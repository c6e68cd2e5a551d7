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
#include "shell/configuration_edit.h"
#include "shell/program_result.h"
#include "shell/start_up_files.h"
#include "text_screen/text_screen.h"

namespace astroclock {

struct ProgramEnvironment {
  TextScreen& Screen;
  Keyboard& Keys;
  Display& Output;
  Clock& SystemClock;
  FileSystem& Files;
  ProgramPaths Paths;
  // The system's time-zone database; none (null): no zone loads, and
  // Moscow keeps the old rule.
  ZoneDatabase* Zones = nullptr;
  // The place given for this run (--place, --town) over the file's.
  PlaceEntries Place = {};
};

ProgramResult RunProgram(ProgramEnvironment& environment);

}  // namespace astroclock

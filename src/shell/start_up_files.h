// The program's files at start-up: where they are, the icon written when
// missing, the configuration made sure of and read.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "places/zone_table.h"
#include "services/clock.h"
#include "services/display.h"
#include "services/file_system.h"
#include "services/time_zone.h"
#include "shell/configuration.h"
#include "shell/first_start_place.h"
#include "shell/program_files.h"
#include "text_screen/text_screen.h"

namespace astroclock {

// Where the program's files are looked for.
struct ProgramPaths {
  // The running program's full path, its case kept.
  std::string ProgramPath = {};
  // Where the program's files go when its own folder is not writable
  // ($XDG_CONFIG_HOME/astroclock, by default ~/.config/astroclock).
  std::string FallbackFolder = {};
  // A name of the running program's own file, so that a copy of the program
  // named like one of its files never takes itself for that file (tests
  // name a file of their own).
  std::string RunningProgramFile = kRunningProgramFile;
  // The configuration file the user chose (--config), used instead of the
  // one beside the program (UseConfigurationFile); empty: that one.
  std::string ConfigurationFile = {};
  // What names the computer's zone (ComputerZoneSetting: the TZ value, else
  // the /etc/localtime link's target); empty: nothing does.
  std::string ComputerZone = {};
  // The bin folders of the installations the program was built for,
  // colon-separated: run from one, it keeps no file beside itself
  // (CopyOfProgram); empty: none.
  std::string InstalledBinFolders = {};
  // The system's configuration folders ($XDG_CONFIG_DIRS, colon-separated;
  // empty: /etc/xdg), where an installed program's first start finds its
  // template (SystemTemplate).
  std::string SystemConfigFolders = {};
  // The folder of the zone database's tables (zone1970.tab, zone.tab,
  // tzdata.zi); empty: none.
  std::string ZoneTablesFolder = {};
};

struct StartUpFiles {
  ProgramFiles Files;
  FileResult Icon;  // a failure here is not fatal: the program runs without its icon
  ConfigurationOutcome Configuration;
};

// How much of a zone table is read: the largest, tzdata.zi, is about
// 110 KB.
inline constexpr std::size_t kZoneTableReadLimit = 4 * 1024 * 1024;

// The zone tables of `folder` (empty: none); a table that cannot be read
// is empty.
ZoneTable ReadZoneTables(FileSystem& file_system, const std::string& folder);

// The zone of the computer's town, as the tables of the paths' folder give
// it for the paths' computer zone; empty when it has no place.
std::string ComputerPlaceZone(FileSystem& file_system, const ProgramPaths& paths);

// What a first start writes into the configuration file `ini_name` when it
// is missing, as a program at `paths.ProgramPath` of kind `copy` would: the
// system's template for an installed program that has one, else the place
// of the computer's zone at `now` (FirstStartText), else (no database:
// null) the default file.  The default file when `ini_name` is there: a file
// of another version gives way to that.
FirstStartFile FirstStartFor(FileSystem& file_system, const ProgramPaths& paths, const std::string& ini_name,
                             ProgramCopy copy, ZoneDatabase* zones, UtcInstant now);

// The screen, display and clock serve the configuration's fatal message.
// No file that is the running program itself is ever read, written,
// renamed or deleted.  A first start (no configuration file) takes the
// place of the computer's zone from the tables and `zones` at `now`; with
// no database (null), the default file.  An installed program's first start
// takes the system's template instead, when there is one.
StartUpFiles PrepareProgramFiles(FileSystem& file_system, const ProgramPaths& paths, TextScreen& screen,
                                 Display& display, Clock& clock, ZoneDatabase* zones = nullptr,
                                 UtcInstant now = {});

}  // namespace astroclock

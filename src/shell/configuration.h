// The place the clock computes for, read once from the configuration file.
//
// The file is the program's base name followed by "ini" (/usr/bin/astroclock
// reads /usr/bin/astroclock.ini, or ~/.config/astroclock/astroclock.ini when
// the program's folder is not writable): CP866 text, one "key=value" entry a
// line.  A missing file is written with the defaults; a file of another
// version (its first line lacks the version's signature) is set aside as the
// backup, base name + "old", and a fresh default file takes its place.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "astronomy/ephemeris.h"
#include "services/clock.h"
#include "services/display.h"
#include "services/file_system.h"
#include "shell/first_start_place.h"
#include "shell/program_files.h"
#include "text_screen/text_screen.h"

namespace astroclock {

struct Configuration {
  double Latitude = 50.21511111111;   // degrees, north positive
  double Longitude = 136.8953055556;  // degrees, east positive
  double TimeZone = 10;               // hours ahead of UT in winter
  std::string TownText;               // the raw town value (CP866)
  std::string DstText;                // the raw dst value (CP866)
  bool DstDisabled = false;           // the dst value begins with "no"
  // A zone of the system's time-zone database ("Asia/Novosibirsk"), or
  // "system" for the computer's own; empty when the file names none, and
  // then timezone and dst make the local clock.
  std::string ZoneInfo;
  // The ephemeris value's word as the file writes it (CP866), empty when
  // no line sets one; and the computation it chooses, Classic without it
  // (a file written before the key keeps showing what it showed).
  std::string EphemerisText;
  Ephemeris Sky = Ephemeris::Classic;
  std::string TownName;    // the town value up to its first "." (CP866); empty without a "."
  std::string StatusLine;  // row 1 of the main screen, at most 80 characters (CP866)
  // The configuration file actually used, as on disk, in CP866 for the
  // screen (the help screen shows it).
  std::string FileName;
};

// What reading the configuration came to.
struct ConfigurationOutcome {
  Configuration Values;

  // The backup of a file of another version could not be replaced, being
  // read-only.  The message has stood on the screen for 4 seconds already;
  // the program is to end without its main loop, with exit status 1, and
  // print the message on stderr once the user's screen is back.
  bool Fatal = false;
  std::string FatalMessage;  // CP866

  // The file could not be used (not created, read or set aside: no writable
  // folder, a full disk, the file being the program itself); the program
  // runs on the defaults of the default file all the same.  Or some values
  // of the file were out of range and kept their defaults.  Notice is
  // short, for the key line (at most kNoticeWidth characters); NoticeDetail
  // names the file and the reason, ValueReport the values, one line each:
  // for stderr at exit.  All empty when all went well.
  std::string Notice;                    // CP866
  std::string NoticeDetail;              // CP866
  std::vector<std::string> ValueReport;  // CP866
};

inline constexpr int kNoticeWidth = 64;
// How long a notice of the start-up (the configuration's, or the zones')
// stands on the key line, seconds: long enough to be read at a glance.
inline constexpr double kStartUpNoticeSeconds = 10;

// How much of a configuration file is read: a real one is under 1 KB, and
// a huge one (a sparse file of gigabytes) must not fill the memory.
inline constexpr std::size_t kConfigurationReadLimit = 64 * 1024;

// The configuration that a file gives from its start as ReadStart read it
// (the bytes of `file_name`, CP866 or UTF-8): a file of another version
// gives the values of `default_text`, the default file; values out of
// range keep their defaults, with a notice and a report; a file longer than
// the limit is read up to its last whole line, with a notice and a report too.
ConfigurationOutcome ConfigurationOfFile(const FileStart& start, const std::string& file_name,
                                         std::string_view default_text);

// Makes sure of the file, reads it and composes the status line.  The
// screen, display and clock serve the fatal message only.  A missing file
// is written with `first_start` (FirstStartText), and when none can be
// written the program runs on its values; a first start's file of the
// default town in its zone comes with a notice that says how to set one's
// own place.  A file of another version gives way to the plain default
// file, as before.
ConfigurationOutcome LoadConfiguration(FileSystem& file_system, const ProgramFiles& files, TextScreen& screen,
                                       Display& display, Clock& clock, const FirstStartFile& first_start);
// The same with the plain default file for a first start.
ConfigurationOutcome LoadConfiguration(FileSystem& file_system, const ProgramFiles& files, TextScreen& screen,
                                       Display& display, Clock& clock);

// The key line's notice of a first start at the default town, for a
// program named `program_name` (CP866, at most kNoticeWidth characters),
// and its stderr line about `file_name` (CP866).
std::string OwnPlaceNotice(std::string_view program_name);
std::string OwnPlaceDetail(std::string_view program_name, std::string_view file_name);

}  // namespace astroclock

// The one-shot outputs: what a screen of the clock shows, as text on
// standard output, with nothing written to disk and no terminal needed.
//
// --holidays gives the holidays screen's lines, --print the main screen as
// the first pass after start draws it, --sky the sky screen's rows.  They read the configuration file
// (if at all) without ever creating, renaming or changing a file or a
// folder: a missing file, or one of another version that the clock would
// replace, gives the values of the default file.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar_math/julian_day.h"
#include "command_line/screen_text.h"
#include "services/clock.h"
#include "services/file_system.h"
#include "services/time_zone.h"
#include "shell/configuration.h"
#include "shell/daily_sky.h"
#include "shell/pass_times.h"
#include "shell/run_program.h"
#include "shell/sky_now.h"

namespace astroclock {

// The holidays screen of `year` down to its last feast, without the page
// keys' line at its foot; UTF-8 lines ended by "\n".
// REQUIRES: HolidaysYearProblem(year) is empty.
std::string HolidaysText(int year);

// Why `file` cannot serve as the configuration file, in Russian (UTF-8);
// empty when it can: a readable file, or nothing of that name (the clock
// creates it).  A folder, a device or a file that cannot be read cannot.
std::string ConfigurationFileProblem(FileSystem& file_system, const std::string& file);

// The configuration file the clock would read at its start (beside the
// program, or in `fallback_folder`), found without creating anything.  A
// program run from one of `installed_bin_folders` (CopyOfProgram) reads the one in
// `fallback_folder`, never one beside itself.
std::string ConfigurationFileInUse(FileSystem& file_system, std::string_view program_path,
                                   const std::string& fallback_folder,
                                   std::string_view installed_bin_folders = {});

struct ReadOnlyConfiguration;

// The sky screen of the local date `date` at the configured place, down to
// its last season, without the keys' row at its foot; UTF-8 lines ended by
// "\n".  REQUIRES: the date lies within the calendar's range.
// The place's date at a reading of the computer's clock (with its offset
// from UT), as the clock's first pass would show it: in the file's zone of
// `zones` when it loads.
CalendarDate LocalDateAt(const ReadOnlyConfiguration& configuration, const LocalDateTime& reading,
                         std::optional<std::chrono::seconds> computer_offset, ZoneDatabase& zones);

std::string SkyText(const ReadOnlyConfiguration& configuration, const CalendarDate& date,
                    ZoneDatabase& zones);

struct ReadOnlyConfiguration {
  Configuration Values;
  // The key line's notice of the clock's first pass (CP866): the values out
  // of their range that kept their defaults, a file too long to be read
  // whole.  Empty when all is well.
  std::string Notice;
  // The same at length, one line each, as the clock writes them to stderr
  // at exit (CP866).
  std::vector<std::string> Report;
};

// The configuration from `file` as the clock would take it at start.
// `program_path` names the program in the default file's second line.
// REQUIRES: ConfigurationFileProblem(file) is empty.
ReadOnlyConfiguration ReadConfigurationReadOnly(FileSystem& file_system, const std::string& file,
                                                std::string_view program_path);
// The same, a missing file read as `first_start` (CP866), what the clock's
// first start would write into it (FirstStartFor), so that the outputs
// show the place the clock will show.
ReadOnlyConfiguration ReadConfigurationReadOnly(FileSystem& file_system, const std::string& file,
                                                std::string_view program_path, std::string_view first_start);

// What the clock would write to stderr at exit about its file and zones,
// for the same reading of the computer's clock (none: no comparison with
// the computer's offset); UTF-8 lines ended by "\n", empty when all is well.
std::string ClockNotices(const ReadOnlyConfiguration& configuration, ZoneDatabase& zones,
                         const LocalDateTime& reading, std::optional<std::chrono::seconds> computer_offset);

// Why --at's `moment` cannot be the place's local time, as the whole of
// the mistake's line (Russian, UTF-8); empty when it can.  A moment that the
// file's zone skipped when its clocks jumped forward cannot:
//   "момент «2024-03-31 02:30» для --at: время с 02:00 до 03:00 пропущено
//    при переводе часов в поясе Europe/Berlin"
// one that its clocks showed twice, when they were set back, is the first
// of the two.  Without a zone the summer hour goes by the local date alone,
// so that every local moment is read, and read once.
std::string AtMomentProblem(const ReadOnlyConfiguration& configuration, const LocalDateTime& moment,
                            ZoneDatabase& zones);

// What the first pass drew the main screen from.
struct MainScreenFigures {
  PassTimes Time;
  SkyNow Sky;
  MoonNow Moon;
  DailySky Daily;
  double CalendarJd = 0;  // the calendar's selected day, whose phase its foot shows
};

struct PrintedScreen {
  std::string Text;  // 25 lines, UTF-8, with ANSI colours when asked
  MainScreenFigures Figures;
  // 0, or 1 with its message when the pass stopped the program (the
  // "Illegal sinus" stop of a sunrise that cannot be computed).
  ProgramResult Result;
};

// The main screen as the first pass draws it at `moment`.  A reading of the
// computer's clock comes with the computer's offset from UT; a moment the
// user gave (--at) without one, and is then the local time of the place: of
// the configuration's zone of `zones` when it loads, else of its timezone.
PrintedScreen PrintMainScreen(const ReadOnlyConfiguration& configuration, const LocalDateTime& moment,
                              std::optional<std::chrono::seconds> computer_offset, ZoneDatabase& zones,
                              TextColours colours);

}  // namespace astroclock

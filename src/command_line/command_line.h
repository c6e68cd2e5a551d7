// The program's options, in the usual GNU form (getopt_long): long options
// with "--opt=value" or "--opt value", "-h" and "-V"; abbreviations that
// name one option only ("--hol" for "--holidays").
//
// Without options the program runs the clock.  One of --help, --version,
// --print, --holidays and --sky asks for something else; --config names
// another configuration file; --at (with --print, --holidays or --sky),
// --days (with --sky) and --color (with --print) say how; --place and --town set another place for
// the run, and with --save (ProgramAction::SavePlace) keep it in the file.  Anything else is a mistake, which
// the result names.
//
//   ParseCommandLine({"astroclock", "--holidays=2002"}).Options.HolidaysYear == 2002
//   ParseCommandLine({"astroclock", "--nope"}).Problem == "неизвестный параметр «--nope»"
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calendar_math/julian_day.h"
#include "services/clock.h"

namespace astroclock {

enum class ProgramAction { RunClock, Help, Version, PrintMainScreen, PrintHolidays, PrintSky, SavePlace };

enum class ColourChoice { Auto, Always, Never };

struct CommandLine {
  ProgramAction Action = ProgramAction::RunClock;
  // Empty: the file beside the program.  As typed (relative to the current folder).
  std::string ConfigurationFile;
  // --holidays=YEAR; none: the year of the moment (this year).
  std::optional<int> HolidaysYear;
  // --sky=DATE; none: the date of the moment (today).
  std::optional<CalendarDate> SkyDate;
  // --at: the local moment instead of the computer's clock.
  std::optional<LocalDateTime> At;
  ColourChoice Colour = ColourChoice::Auto;
  // --place=NAME as typed (UTF-8): a zone, a town or coordinates; empty: none.
  std::string Place;
  // --town=NAME (UTF-8): the town's name for this run, or to save.
  std::optional<std::string> Town;
  // --json: the output as one JSON object (json_output.h) instead of the screen's text.
  bool Json = false;
  // --days=N with --sky: the table of N days from its date (sky_table.h).
  std::optional<int> SkyDays;
};

struct CommandLineParse {
  CommandLine Options;
  // What is wrong, in Russian (UTF-8), one line without the program's name;
  // empty when the command line is good.
  std::string Problem;
};

// `arguments` as main() gets them, the program's name first.
CommandLineParse ParseCommandLine(const std::vector<std::string>& arguments);

// Whether the line asks for --json (or an abbreviation of it) anywhere
// before a "--", so that even a mistake that stops the parse before it is
// reported to a script as JSON too.
bool AsksForJson(const std::vector<std::string>& arguments);

// Why the holidays of `year` cannot be listed (empty: they can): the
// holidays screen opens for year 0 (1 BC) up to the calendar's last year.
std::string HolidaysYearProblem(int year);

// Why the table of `days` days from `from` cannot be given (empty: it can):
// its last day must lie within the calendar.
std::string SkyTableEndProblem(const CalendarDate& from, int days);

}  // namespace astroclock

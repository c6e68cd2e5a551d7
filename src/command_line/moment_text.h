// A local moment typed on the command line: "YYYY-MM-DD HH:MM[:SS]".
//
// The date is one of the program's civil calendar (Julian up to 4 October
// 1582, Gregorian from 15 October 1582), in astronomical years: 0 is 1 BC,
// -4712 is 4713 BC.  It must lie within the calendar's range, 1 January
// 4713 BC to 22 September 32768, as the clock would read it.  A "T" may
// stand for the blank, as in ISO 8601.
//
//   ParseMoment("2002-03-21 21:30:17").Moment == LocalDateTime{2002, 3, 21, 4, 21, 30, 17, 0}
//   ParseMoment("-0500-02-29 12:00").Problem  == ""   (a Julian leap year)
//   ParseMoment("1582-10-10 12:00").Problem   != ""   (skipped by the reform)
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calendar_math/julian_day.h"
#include "services/clock.h"

namespace astroclock {

struct MomentParse {
  std::optional<LocalDateTime> Moment;
  // Why there is none, in Russian (UTF-8), to follow the option's name.
  std::string Problem;
};

MomentParse ParseMoment(std::string_view text);

// A moment written as ParseMoment reads it, its seconds only when it has
// some, the year in at least four digits.
//   MomentText({2024, 3, 31, 0, 2, 30, 0, 0})  == "2024-03-31 02:30"
//   MomentText({-500, 3, 21, 0, 12, 0, 5, 0})  == "-0500-03-21 12:00:05"
std::string MomentText(const LocalDateTime& moment);
// Its time of day alone: "02:30", "00:44:30".
std::string TimeOfDayText(const LocalDateTime& moment);

// A date alone, "YYYY-MM-DD", by the same rules.
//   ParseDate("2002-03-21").Date == CalendarDate{21, 3, 2002}
struct DateParse {
  std::optional<CalendarDate> Date;
  std::string Problem;  // Russian (UTF-8)
};

DateParse ParseDate(std::string_view text);

// A date written as ParseDate reads it.  DateText({21, 3, -500}) == "-0500-03-21"
std::string DateText(const CalendarDate& date);

}  // namespace astroclock

// PosixRuleZone: a zone given by a POSIX TZ rule, the form the C library
// reads from the TZ variable when it names no file of the database:
//
//   std offset [dst [offset] [,start[/time],end[/time]]]
//
//   JST-9                      UT+9 all year
//   EST5EDT,M3.2.0,M11.1.0     UT-5, and UT-4 from the second Sunday of
//                              March, 2:00, to the first of November, 2:00
//   <+0330>-3:30               a quoted name: UT+3:30
//
// The names are three letters or more, or <quoted> (letters, digits, + and
// -).  An offset is the hours west of UT, [+|-]hh[:mm[:ss]], up to 24 hours;
// summer time is an hour ahead of standard time unless its own offset is
// given.  A switch falls on Jn (day 1..365 of a year without 29 February),
// on n (day 0..365, 29 February counted) or on Mm.w.d (weekday d, 0 =
// Sunday, of the week w, 5 = the last, of month m), at a local time, 2:00
// unless given, from -167 to 167 hours; the start in standard time, the end
// in summer time.  Summer time without its switches has those of the United
// States since 2007, M3.2.0,M11.1.0 (the C library takes New York's from
// Debian's posixrules file: the same from 2007 on).
//
// A rule is evaluated as the GNU C library evaluates it, so that this zone
// and the computer's clock agree: an instant by the switches of its UTC
// year, summer time from the start to the end (in the south, where the end
// comes first, outside them).  The library counts the switches of every
// year before 1970 as if in 1970; here the rule holds in every year.
// Nothing here reads or sets the process's TZ or calls tzset: a zone is the
// text it was made from, and may be asked from any thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "services/time_zone.h"

namespace astroclock {

// The day of a switch.
struct PosixSwitchDay {
  enum class Kind { kJulianNoLeap, kDayOfYear, kMonthWeekDay };
  Kind Form = Kind::kMonthWeekDay;
  int Day = 0;      // Jn: 1..365; n: 0..365; M: the weekday, 0..6 (0 = Sunday)
  int Month = 0;    // M only: 1..12
  int Week = 0;     // M only: 1..5, 5 the last
  int Seconds = 0;  // the local time of the switch, -167 h .. 167 h
};

struct PosixRule {
  std::chrono::seconds StandardOffset{0};  // east of UT, as ZonePeriod counts
  // Summer time, when the rule has it.
  bool HasSummerTime = false;
  std::chrono::seconds SummerOffset{0};  // east of UT
  PosixSwitchDay Start, End;
};

// The rule of a TZ text; none when the text is not one (a zone's name, a
// misspelt rule, something after its end).
// ParsePosixRule("JST-9")->StandardOffset == 9 h
std::optional<PosixRule> ParsePosixRule(std::string_view text);

// The offsets in force at an instant and the stretch they hold; a rule
// without summer time holds for ever.
ZonePeriod PosixRulePeriodAt(const PosixRule& rule, UtcInstant instant);

// A zone named by its rule's text.
std::unique_ptr<TimeZone> LoadPosixRuleZone(std::string_view text);

}  // namespace astroclock

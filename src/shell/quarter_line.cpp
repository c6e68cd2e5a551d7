#include "shell/quarter_line.h"

#include <cmath>

#include "calendar_math/julian_day.h"
#include "calendar_math/summer_time.h"
#include "calendar_math/text_format.h"
#include "platform/cp866.h"

namespace astroclock {
namespace {

// The summer-time rule for the local date that a moment falls on when the
// clock is `offset` hours ahead of the zone's standard time.
double SummerTimeOfDateAt(double jd, double time_zone, double offset, bool dst_disabled) {
  const CalendarDate date = JulianDayToDate(jd + (offset + time_zone) / 24);
  const double day = std::floor(date.Day);
  const double weekday = WeekdayOfDate({day, date.Month, date.Year});
  return SummerTimeOffset(day, date.Month, weekday, dst_disabled);
}

}  // namespace

std::string_view QuarterLabel(PrincipalPhase phase) {
  switch (phase) {
    case PrincipalPhase::FirstQuarter:
      return "Перв. четверть: "_cp866;
    case PrincipalPhase::FullMoon:
      return "Полнолуние:     "_cp866;
    case PrincipalPhase::LastQuarter:
      return "Посл. четверть: "_cp866;
    case PrincipalPhase::NewMoon:
      break;
  }
  return "Новолуние:      "_cp866;
}

// Summer time begins when the standard clock reaches the midnight of its
// first day and ends when the summer clock reaches the midnight after its
// last day; so it is in force when both clocks show a summer-time date.
// The event is shown with the offset of its own date, not of today's.
std::string QuarterLineText(double phase_jd, PrincipalPhase phase, double time_zone, bool dst_disabled) {
  const bool standard_date_in_summer = SummerTimeOfDateAt(phase_jd, time_zone, 0, dst_disabled) == 1;
  const bool summer_date_in_summer = SummerTimeOfDateAt(phase_jd, time_zone, 1, dst_disabled) == 1;
  const double dst_offset = standard_date_in_summer && summer_date_in_summer ? 1 : 0;

  const CalendarDate local = JulianDayToDate(phase_jd + (dst_offset + time_zone) / 24);
  const double day = std::floor(local.Day);
  const double hours = 24 * (local.Day - day);
  return std::string(QuarterLabel(phase)) + FormatDate(day, local.Month, local.Year) + " " +
         FormatClock(hours).substr(0, 6) + "    ";
}

}  // namespace astroclock

#include "shell/quarter_line.h"

#include <cmath>

#include "calendar_math/julian_day.h"
#include "calendar_math/text_format.h"
#include "platform/cp866.h"

namespace astroclock {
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

std::string QuarterLineText(double phase_jd, PrincipalPhase phase, double offset_hours) {
  const CalendarDate local = JulianDayToDate(phase_jd + offset_hours / 24);
  const double day = std::floor(local.Day);
  const double hours = 24 * (local.Day - day);
  return std::string(QuarterLabel(phase)) + FormatDate(day, local.Month, local.Year) + " " +
         FormatClock(hours).substr(0, 6) + "    ";
}

}  // namespace astroclock

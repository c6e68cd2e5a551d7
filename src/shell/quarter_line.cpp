#include "shell/quarter_line.h"

#include <cmath>

#include "calendar_browser/calendar_phase_label.h"
#include "calendar_math/julian_day.h"
#include "calendar_math/text_format.h"
#include "platform/cp866.h"

namespace astroclock {
std::string QuarterLabel(PrincipalPhase phase) {
  std::string label = std::string(PrincipalPhaseName(phase)) + ":";
  label.resize(16, ' ');
  return label;
}

std::string QuarterLineText(double phase_jd, PrincipalPhase phase, double offset_hours) {
  const CalendarDate local = JulianDayToDate(phase_jd + offset_hours / 24);
  const double day = std::floor(local.Day);
  const double hours = 24 * (local.Day - day);
  return QuarterLabel(phase) + FormatDate(day, local.Month, local.Year) + " " +
         FormatClock(hours).substr(0, 6) + "    ";
}

}  // namespace astroclock

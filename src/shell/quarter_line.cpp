#include "shell/quarter_line.h"

#include <array>
#include <cmath>

#include "calendar_browser/calendar_phase_label.h"
#include "calendar_math/julian_day.h"
#include "calendar_math/text_format.h"
#include "cp866/cp866.h"

namespace astroclock {

std::string_view QuarterLabel(PrincipalPhase phase) {
  // Built once: the quarter line is drawn on every pass.
  static const std::array<std::string, 4> labels = [] {
    std::array<std::string, 4> built;
    for (std::size_t i = 0; i < built.size(); ++i) {
      built[i] = std::string(PrincipalPhaseLabel(static_cast<PrincipalPhase>(i)));
      built[i].resize(16, ' ');
    }
    return built;
  }();
  return labels[static_cast<std::size_t>(phase)];
}

std::string QuarterLineText(double phase_jd, PrincipalPhase phase, double offset_hours) {
  const CalendarDate local = JulianDayToDate(phase_jd + offset_hours / 24);
  const double day = std::floor(local.Day);
  const double hours = 24 * (local.Day - day);
  std::string line;
  // The label, the longest date, a blank, the hours and minutes, four blanks.
  line.reserve(16 + 19 + 1 + 6 + 4);
  line += QuarterLabel(phase);
  line += FormatDate(day, local.Month, local.Year);
  line += ' ';
  line += std::string_view(FormatClock(hours)).substr(0, 6);
  line += "    ";
  return line;
}

}  // namespace astroclock

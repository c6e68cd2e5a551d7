/*
 * Turns the Moon's phase, illuminated fraction and age into CP866 text for the screens; the colon
 * labels are derived from the phase names, and the phase line from the per cent text.
 */
#include "calendar_browser/calendar_phase_label.h"

#include <array>

#include "astronomy/moon_phase.h"
#include "calendar_math/numeric.h"
#include "calendar_math/text_format.h"
#include "cp866/cp866.h"

namespace astroclock {

std::string_view PrincipalPhaseName(PrincipalPhase phase) {
  switch (phase) {
    case PrincipalPhase::FirstQuarter:
      return "Перв. четверть"_cp866;
    case PrincipalPhase::FullMoon:
      return "Полнолуние"_cp866;
    case PrincipalPhase::LastQuarter:
      return "Посл. четверть"_cp866;
    case PrincipalPhase::NewMoon:
      break;
  }
  return "Новолуние"_cp866;
}

std::string_view PrincipalPhaseLabel(PrincipalPhase phase) {
  // Built once from the names, so that a label can be kept as a view.
  static const std::array<std::string, 4> labels = [] {
    std::array<std::string, 4> built;
    // The index is cast to the enum here and back at the lookup, so the enumerators must run from
    // 0 to 3 without gaps.
    for (std::size_t i = 0; i < built.size(); ++i)
      built[i] = std::string(PrincipalPhaseName(static_cast<PrincipalPhase>(i))) + ":";
    return built;
  }();
  return labels[static_cast<std::size_t>(phase)];
}

std::string CalendarPhaseLabel(double elongation) {
  // Only new and full moon use the side; the quarters ignore it.
  const bool ahead = PrincipalPhaseAhead(elongation);
  switch (PhaseClassOf(elongation).Phase) {
    case PrincipalPhase::FirstQuarter:
      return Text("(Перв. четверть) "_cp866);
    case PrincipalPhase::LastQuarter:
      return Text("(Посл. четверть) "_cp866);
    case PrincipalPhase::FullMoon:
      return Text(ahead ? "(Полнолуние←)    "_cp866 : "(←Полнолуние)    "_cp866);
    case PrincipalPhase::NewMoon:
      break;
  }
  return Text(ahead ? "(Новолуние←)    "_cp866 : "(←Новолуние)    "_cp866);
}

// PrintedNumber brings the blanks: 0.4363 becomes 43.63, then 44, then " 44 %".
std::string MoonPercentText(double fraction) { return PrintedNumber(RoundHalfEven(100 * fraction)) + "%"; }

// The age is printed as passed; only the fraction is rounded.
std::string MoonPhaseText(double fraction, double age) {
  return MoonPercentText(fraction) + "  (" + PrintedNumber(age) + Text("й день)"_cp866);
}

}  // namespace astroclock

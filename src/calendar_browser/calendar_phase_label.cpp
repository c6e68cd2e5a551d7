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
    for (std::size_t i = 0; i < built.size(); ++i)
      built[i] = std::string(PrincipalPhaseName(static_cast<PrincipalPhase>(i))) + ":";
    return built;
  }();
  return labels[static_cast<std::size_t>(phase)];
}

std::string CalendarPhaseLabel(double elongation) {
  const bool ahead = PrincipalPhaseAhead(elongation);
  switch (PhaseClassOf(elongation).Phase) {
    case PrincipalPhase::FirstQuarter:
      return std::string("(Перв. четверть) "_cp866);
    case PrincipalPhase::LastQuarter:
      return std::string("(Посл. четверть) "_cp866);
    case PrincipalPhase::FullMoon:
      return std::string(ahead ? "(Полнолуние\x1b)    "_cp866 : "(\x1bПолнолуние)    "_cp866);
    case PrincipalPhase::NewMoon:
      break;
  }
  return std::string(ahead ? "(Новолуние\x1b)    "_cp866 : "(\x1bНоволуние)    "_cp866);
}

std::string MoonPercentText(double fraction) { return PrintedNumber(RoundHalfEven(100 * fraction)) + "%"; }

std::string MoonPhaseText(double fraction, double age) {
  return MoonPercentText(fraction) + "  (" + PrintedNumber(age) + std::string("й день)"_cp866);
}

}  // namespace astroclock

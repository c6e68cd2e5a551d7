#include "calendar_browser/calendar_phase_label.h"

#include "astronomy/moon_phase.h"
#include "platform/cp866.h"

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

}  // namespace astroclock

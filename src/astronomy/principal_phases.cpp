/*
 * Searches forward from one start for each quarter angle, then puts the results in time order.
 */
#include "astronomy/principal_phases.h"

#include <algorithm>

namespace astroclock {

std::array<NearestPhase, 4> NextPrincipalPhases(double from) {
  std::array<NearestPhase, 4> phases;
  for (int i = 0; i < 4; ++i) {
    const double target = 90.0 * i;
    const double jd = SearchPhaseForward(from, target).Jd;
    phases[i] = {target, PhaseClassOf(target).Phase, jd};
  }
  // The loop fills by angle, but a start between 0 and 90 degrees needs 90, 180, 270, 0.
  std::sort(phases.begin(), phases.end(),
            [](const NearestPhase& a, const NearestPhase& b) { return a.Jd < b.Jd; });
  return phases;
}

}  // namespace astroclock

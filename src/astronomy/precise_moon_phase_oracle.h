// The precise Moon's searches as they were first written: each event found
// by the secant from a start at the mean rate of the elongation, some five
// theories of the Moon and the Sun a search.  The measure the quicker
// searches of precise_moon_phase.h, which start from a rough Moon, are held
// to.  For the tests only; the program never calls them.
#pragma once

#include <array>

#include "astronomy/precise_moon_phase.h"

namespace astroclock::testing {

double PreciseLastNewMoonFromTheMeanRate(double jd_ut);
NearestPhase PreciseNearestPhaseFromTheMeanRate(double jd_ut);
std::array<NearestPhase, 4> PreciseNextPrincipalPhasesFromTheMeanRate(double from);

}  // namespace astroclock::testing

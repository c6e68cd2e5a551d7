// The Moon's next four principal phases (new moon, first quarter, full
// moon, last quarter) from a moment, in time order, by the same forward
// searches as the main screen's quarter line, so that the two agree.
#pragma once

#include <array>

#include "astronomy/phase_search.h"

namespace astroclock {

// The first event of each kind after `from` (a UT Julian Day), sorted by
// time; they follow each other, so there is one of each kind.
// NextPrincipalPhases(2452354.375)  (21 March 2002, 0:00 in Moscow):
//   first quarter 2452355.6047 (22 March 2:30 UT), full moon 28 March 18:27,
//   last quarter 4 April 15:32, new moon 12 April 19:24.
std::array<NearestPhase, 4> NextPrincipalPhases(double from);

}  // namespace astroclock

// The Moon's phase for the precise setting: the apparent Moon against the
// apparent Sun, and the moments of the principal phases as clock time (UT).
//
// Moments are UT Julian Days; the theories are evaluated on Terrestrial
// Time (observed_delta_t.h).
#pragma once

#include <array>

#include "astronomy/moon_phase.h"
#include "astronomy/phase_search.h"

namespace astroclock {

// The elongation in apparent ecliptic longitude (0 up to 360, what the
// principal phases are counted by) and the illuminated fraction of the disk
// from the true phase angle.
MoonPhase PreciseMoonPhaseAt(double jd_ut);

// The last new moon at or before jd_ut.
double PreciseLastNewMoon(double jd_ut);

// The principal phase nearest in time to jd_ut, before or after it.
NearestPhase PreciseNearestPhase(double jd_ut);

// The first principal phase of each kind after `from`, in time order.
std::array<NearestPhase, 4> PreciseNextPrincipalPhases(double from);

// The phase shown for a calendar date: at 12:00 UT of the day whose 0 h UT
// is jd0.
MoonPhase PrecisePhaseOfCalendarDate(double jd0);

}  // namespace astroclock

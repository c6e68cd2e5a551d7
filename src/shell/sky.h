// The Sun and the Moon of one pass, from its JdUt and the place.
#pragma once

#include "shell/clock_state.h"
#include "shell/configuration.h"

namespace astroclock {

// The Sun's coordinates at JdUt, the equation of time, the local mean time
// and the sundial time.
void ComputeSun(ClockState& time, const Configuration& config);

// The Sun's azimuth (from the south) and altitude (without refraction), and
// the local sidereal time reduced into 0..24 h.
void ComputeHorizon(ClockState& time, const Configuration& config);

// The Moon's longitude in degrees and its illuminated fraction.
void ComputeMoon(ClockState& time);

// The altitude and azimuth as shown: the altitude corrected for refraction,
// the azimuth counted from the north.
void TurnToShownAltitudeAzimuth(ClockState& time);

}  // namespace astroclock

// Atmospheric refraction for the precise setting: how much higher a body
// looks than it stands.
//
// Saemundsson's formula of the refraction at a geometric altitude, which
// holds down to the horizon, for the air of 1010 hPa and 15 degrees C that
// the ephemerides take as standard.  Against python3-ephem's refraction it
// keeps within 0.3' from the horizon down to -1 degree and within 0.2'
// above (refraction_test.cpp).
#pragma once

namespace astroclock {

// The refraction at the horizon that the risings and settings of the Sun
// and the Moon count for a limb on the horizon, degrees.
inline constexpr double kHorizonRefraction = 34.0 / 60;

// The altitude a body at the geometric altitude `altitude` (degrees) is
// seen at: refracted by a formula that holds down to the horizon; below
// -1 degree (no body is seen there) the geometric altitude itself.  At the
// zenith the refraction vanishes.
// RefractedAltitude(0) ~ 0.47465, RefractedAltitude(45) ~ 45.01659,
// RefractedAltitude(-1) ~ -0.36465, RefractedAltitude(-1.01) == -1.01
double RefractedAltitude(double altitude);

}  // namespace astroclock

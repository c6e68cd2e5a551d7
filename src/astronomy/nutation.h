// The nutation of the Earth's axis: how far the true equinox and the true
// obliquity of a moment stand from the mean ones, for the apparent places of
// the precise setting.
//
// The largest twenty terms of the IAU 1980 theory; the rest together stay
// under 0.05".  Moments are Julian Days on the Terrestrial Time scale.
#pragma once

namespace astroclock {

struct Nutation {
  double Longitude = 0;  // in longitude (delta psi), degrees
  double Obliquity = 0;  // in obliquity (delta epsilon), degrees
};

// 10 April 1987, 0 h TT: delta psi -3.788", delta epsilon +9.443".
// NutationAt(2446895.5) ~ {-0.0010522, 0.0026231}
Nutation NutationAt(double jd_tt);

// The mean obliquity of the ecliptic, degrees.
// MeanObliquityDegrees(2446895.5) ~ 23.440946  (23 26' 27.407")
double MeanObliquityDegrees(double jd_tt);

}  // namespace astroclock

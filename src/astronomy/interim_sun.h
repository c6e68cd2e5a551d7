// The Sun's apparent longitude and distance from the larger terms of the
// VSOP87 Earth, within about 1" over 1900..2100: the Sun that the precise
// Moon's phases are counted from while ApparentSunAt (apparent_sun.h)
// still stands in with the short theory.  When that carries the full
// theory, precise_moon_phase.cpp takes it instead and this file goes.
//
// Moments are Julian Days on the Terrestrial Time scale.
#pragma once

namespace astroclock {

struct InterimSun {
  double Longitude = 0;  // apparent, degrees, 0 up to 360
  double Distance = 1;   // astronomical units
};

// 13 October 1992, 0 h TT: python3-ephem has 199.90601 and 0.9976088.
// InterimApparentSunAtTT(2448908.5) ~ {199.90606, 0.9976005}
InterimSun InterimApparentSunAtTT(double jd_tt);

}  // namespace astroclock

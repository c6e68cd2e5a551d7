// The Sun as it is seen: its apparent place on the true equator and
// equinox of the date, the true equation of time and the apparent sidereal
// time, for the precise setting of the clock.
//
// Moments are UT Julian Days; the theory is evaluated on Terrestrial Time
// (observed_delta_t.h).
#pragma once

namespace astroclock {

struct ApparentSun {
  double Longitude = 0;       // apparent ecliptic longitude, degrees, 0 up to 360
  double RightAscension = 0;  // apparent, hours, 0 up to 24
  double Declination = 0;     // apparent, degrees
  double Distance = 1;        // from the Earth's centre, astronomical units
};

ApparentSun ApparentSunAt(double jd_ut);

// Mean solar time minus apparent (sundial) time at the moment, in hours, of
// the true Sun of that year (the same sign as EquationOfTime in sun.h).
double TrueEquationOfTimeHours(double jd_ut);

// Greenwich apparent sidereal time (the mean one plus the equation of the
// equinoxes), degrees, 0 up to 360.
double ApparentSiderealDegrees(double jd_ut);

}  // namespace astroclock

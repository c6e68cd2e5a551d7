// Where the Sun stands: a compact solar theory and the equation of time.
//
// Pure computations on doubles; nothing survives between calls.  Moments are
// Julian Days on the UT scale, used directly as the theory's time argument.
#pragma once

namespace astroclock {

struct SunCoordinates {
  double Longitude = 0;       // ecliptic, degrees, 0 up to 360
  double RightAscension = 0;  // hours, 0 up to 24
  double Declination = 0;     // degrees
};

// The Sun at the moment jd.
// SunPosition(2451545.0) ~ {280.384, 18.753, -23.033}
SunCoordinates SunPosition(double jd);

// Steps of SunPosition after the true longitude: the equatorial
// coordinates of the Sun at true longitude `true_longitude` (radians of the
// theory's own full circle 6.283185307) on an ecliptic of the given
// obliquity.  At exactly half that circle the right ascension is 12 h.
SunCoordinates SunFromTrueLongitude(double true_longitude, double cos_obliquity, double sin_obliquity);

// Mean solar time minus apparent (sundial) time, in hours, from an ecliptic
// longitude in degrees.  Early November (longitude near 220) gives about
// -0.27: the sundial is then some 16 minutes ahead.
double EquationOfTime(double longitude_degrees);

}  // namespace astroclock

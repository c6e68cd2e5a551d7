// The Moon's geocentric position from a truncated lunar theory.
//
// Mean elements as polynomials in time, a few long-period corrections, and
// three trigonometric series (longitude 50 terms, latitude 34, parallax 30;
// see moon_series.h), then the change of equinox to an epoch and the
// conversion to right ascension and declination.  Pure; nothing is cached.
#pragma once

namespace astroclock {

struct MoonCoordinates {
  double Longitude = 0;       // ecliptic, radians, 0 up to 2*kPi, equinox of the epoch
  double Latitude = 0;        // ecliptic, radians, same equinox
  double Distance = 0;        // from the Earth's centre, astronomical units
  double RightAscension = 0;  // hours, 0 up to 24
  double Declination = 0;     // degrees
  double Parallax = 0;        // equatorial horizontal parallax, radians
};

// The Moon at the moment `jd`, referred to the equinox and obliquity of the
// epoch `jd_epoch`.  Every screen passes the same day twice.
// MoonPosition(2451545.0, 2451545.0): longitude ~ 223.3175 deg (3.897626 rad),
// latitude ~ 5.1716 deg, distance ~ 0.002690, RA ~ 14.8297 h, dec ~ -10.8990,
// parallax ~ 0.908124 deg.
MoonCoordinates MoonPosition(double jd, double jd_epoch);

// The ecliptic longitude alone, in radians, referred to the equinox of the
// moment: MoonLongitude(jd) == MoonPosition(jd, jd).Longitude, bit for bit.
// The phase searches sample it about a hundred times; skipping the latitude,
// parallax and equatorial series there halves their cost.
double MoonLongitude(double jd);

}  // namespace astroclock

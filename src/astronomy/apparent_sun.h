// The Sun as it is seen: its apparent place on the true equator and
// equinox of the date, the true equation of time and the apparent sidereal
// time, for the precise setting of the clock.
//
// Moments are UT Julian Days; the solar theory is evaluated on Terrestrial
// Time (observed_delta_t.h).  The Earth's orbit is the planetary theory's
// series cut to some 2" (earth_orbit_series.h), turned to the Sun's apparent
// place by the nutation (nutation.h) and the annual aberration.  Against python3-ephem at 800
// random moments of 1600..2500 the longitude kept within 3" (1.3" at the
// 95th percentile), the right ascension within 0.18 s, the declination
// within 1", the equation of time within 0.17 s and the sidereal time
// within 0.02 s; the altitude seen at a place within 0.4' (0.16' at the
// 95th percentile), its azimuth within 0.11'.  The unit tests hold each to
// its tolerance (apparent_sun_test.cpp).  One place costs 0.7 microseconds,
// everything a pass of the main loop shows of the Sun 1.1
// (bench/apparent_sun_bench.cpp).
#pragma once

#include "astronomy/local_day.h"

namespace astroclock {

struct ApparentSun {
  double Longitude = 0;       // apparent ecliptic longitude, degrees, 0 up to 360
  double RightAscension = 0;  // apparent, hours, 0 up to 24
  double Declination = 0;     // apparent, degrees
  double Distance = 1;        // from the Earth's centre, astronomical units
  // Of the same moment, for the figures that go with the Sun's: the
  // nutation in longitude (degrees) and the Greenwich apparent sidereal
  // time (ApparentSiderealDegrees, degrees 0 up to 360), to the last bit
  // what their own functions give.
  double NutationInLongitude = 0;
  double Sidereal = 0;
};

// 21 March 2002, 9:00 UT:
// ApparentSunAt(2452354.875) ~ {0.56828, 0.034758, 0.22609, 0.996153}
ApparentSun ApparentSunAt(double jd_ut);

// Mean solar time minus apparent (sundial) time at the moment, in hours, of
// the true Sun of that year (the same sign as EquationOfTime in sun.h):
// the Universal Time less the Greenwich sundial's time, -12 up to 12 hours.
// TrueEquationOfTimeHours(2452354.875) ~ 0.120929  (7 min 15 s)
double TrueEquationOfTimeHours(double jd_ut);
// The same of a Sun already computed for that moment, sparing its theory.
double TrueEquationOfTimeHours(const ApparentSun& sun, double jd_ut);

// The Sun's longitude on the mean equinox of the date (the apparent one
// less the nutation, the aberration kept), degrees, not reduced to a turn,
// at the Terrestrial Time jd_tt: what the searches of the Moon's phases
// count the Moon against (MoonLongitudeOfTheMeanEquinoxAtTT in
// apparent_moon.h), with neither the latitude nor the nutation computed.
// SunLongitudeOfTheMeanEquinoxAtTT(2452354.875) ~ 1080.57227  (0.57227 and 3 turns)
double SunLongitudeOfTheMeanEquinoxAtTT(double jd_tt);

// Greenwich apparent sidereal time (the mean one, GreenwichSiderealDegrees
// in altitude_events.h, plus the equation of the equinoxes), degrees, 0 up
// to 360.
// ApparentSiderealDegrees(2451545.0) ~ 280.457070
double ApparentSiderealDegrees(double jd_ut);

// The altitude of the Sun's centre seen from the surface, degrees, from the
// one seen from the Earth's centre at `distance` astronomical units: lower
// by the parallax, 8.8" at the horizon.
double SurfaceAltitude(double geocentric_altitude, double distance);
// The Sun's equatorial horizontal parallax at `distance` astronomical
// units, degrees: what SurfaceAltitude takes off at the horizon.
// SunHorizontalParallax(1) ~ 0.0024428  (8.794")
double SunHorizontalParallax(double distance);

// Where the apparent Sun stands in the sky of a place at a moment: its
// centre seen from the surface (the 8.8" of the Sun's parallax taken off),
// with the altitude the precise setting shows beside it.
// Moscow (55.75, 37.62), 21 March 2002, 9:00 UT:
//   ApparentSunHorizon(2452354.875, {55.75, 37.62}) ~ {348.8915, 33.9730, 33.9976}
struct ApparentHorizon {
  double AzimuthFromSouth = 0;  // degrees, 0 up to 360, through the west
  double TrueAltitude = 0;      // degrees, without refraction
  double ShownAltitude = 0;     // RefractedAltitude (refraction.h) of TrueAltitude
};
ApparentHorizon ApparentSunHorizon(double jd_ut, const GeographicPlace& place);
// The same of a Sun already computed for that moment.
ApparentHorizon ApparentSunHorizon(const ApparentSun& sun, const GeographicPlace& place);

}  // namespace astroclock

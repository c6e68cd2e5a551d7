// Sidereal time, the Sun's altitude and azimuth, and the local times of the
// main loop.
//
// Pure computations on doubles.  Angles in degrees, times of day and right
// ascension in hours.  Every result stays finite for any place, the poles and
// the Sun at the zenith included.
#pragma once

namespace astroclock {

// The local sidereal time in hours, not reduced (east of the zone's meridian
// it can exceed 24, even 48), at `longitude` (degrees, east positive) when
// the local mean time is `mean_local_time` (hours from 0 h UT of the local
// date, see MeanLocalTime) and jd0 is the Julian Day of that 0 h UT.
// Newcomb's sidereal time at 0 h UT, advanced at the sidereal rate.
// Moscow (37.62 E), 21 March 2002 12:00 local:
//   LocalSiderealTime(2452354.5, 11.508, 37.62) ~ 23.422
double LocalSiderealTime(double jd0, double mean_local_time, double longitude);

// The hour angle of a right ascension at a sidereal time, both in hours,
// brought into 0..24 by at most one turn.
// HourAngle(23.422, 0.0358) == 23.3862, HourAngle(1, 23) == 2
double HourAngle(double sidereal_time, double right_ascension);

struct HorizonPosition {
  double Azimuth = 0;   // degrees, 0 up to 360, from the south through the west
  double Altitude = 0;  // degrees, without refraction
};

// Where a body at declination `declination` (degrees) and hour angle
// `hour_angle` (hours) stands in the sky of `latitude` (north positive).  At
// the zenith the azimuth is some finite value.
// The Sun over Moscow, 21 March 2002 12:00 local:
//   HorizonCoordinates(0.23, 23.3862, 55.75) ~ {348.88, 33.980}
HorizonPosition HorizonCoordinates(double declination, double hour_angle, double latitude);

// The altitude as shown: corrected for refraction, symmetric about the
// horizon, unchanged within 0.1 degree of the zenith or the nadir.
// ShownAltitude(1.0) ~ 1.5833, ShownAltitude(-1.0) ~ -0.4167, ShownAltitude(10) ~ 10.091
double ShownAltitude(double altitude);

// The azimuth as shown: counted from the north through the east.
// ShownAzimuth(348.88) == 168.88
double ShownAzimuth(double azimuth);

// Local mean solar time, hours from 0 h UT of the local date, not reduced
// (it may be negative or exceed 24).
// MeanLocalTime(12, 3, 37.62, 0) == 11.508
double MeanLocalTime(double local_hours, double time_zone, double longitude, double dst_offset);

// Local apparent (sundial) time, brought into 0 up to 24 by one turn of 24 h.
// SolarTime(11.508, 0.1226) == 11.3854
double SolarTime(double mean_local_time, double equation_of_time_hours);

// Hours reduced into 0 <= result < 24, however far outside they lie: the
// sidereal time east of the zone's meridian just before midnight can exceed 48.
// ReduceHours(48.52) ~ 0.52, ReduceHours(-1) == 23
double ReduceHours(double hours);

}  // namespace astroclock

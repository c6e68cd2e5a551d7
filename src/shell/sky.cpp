/*
 * Fills the Sun's and Moon's fields of one ClockState in steps, each reading what earlier ones
 * stored. ComputeSun comes first: ComputeHorizon needs its right ascension, declination and mean
 * local time, and ComputeMoon its longitude. TurnToShownAltitudeAzimuth overwrites its own input,
 * so it must run last and once for each computed position.
 */
#include "shell/sky.h"

#include <cmath>

#include "astronomy/angles.h"
#include "astronomy/horizon.h"
#include "astronomy/moon.h"
#include "astronomy/moon_phase.h"
#include "astronomy/sun.h"

namespace astroclock {

void ComputeSun(ClockState& time, const Configuration& config) {
  const SunCoordinates sun = SunPosition(time.JdUt);
  time.SunLongitude = sun.Longitude;
  time.SunRightAscension = sun.RightAscension;
  time.SunDeclination = sun.Declination;
  time.EquationOfTimeHours = EquationOfTime(time.SunLongitude);
  time.MeanLocalTime = MeanLocalTime(time.LocalHours, config.TimeZone, config.Longitude, time.DstOffset);
  time.SolarTime = SolarTime(time.MeanLocalTime, time.EquationOfTimeHours);
}

void ComputeHorizon(ClockState& time, const Configuration& config) {
  const double sidereal_time = LocalSiderealTime(time.JdLocalDate, time.MeanLocalTime, config.Longitude);
  // The hour angle takes the sidereal time before its reduction, since the reduced value can
  // change the last bit of the azimuth.
  const HorizonPosition horizon = HorizonCoordinates(
      time.SunDeclination, HourAngle(sidereal_time, time.SunRightAscension), config.Latitude);
  time.Azimuth = horizon.Azimuth;
  time.Altitude = horizon.Altitude;
  // Reduced completely: east of the zone's meridian, just before midnight,
  // one turn of 24 h would leave «24:31:24».
  time.LocalSiderealTime = ReduceHours(sidereal_time);
}

void ComputeMoon(ClockState& time) {
  time.MoonLongitude = MoonPosition(time.JdUt, time.JdUt).Longitude / kDegree;
  time.IlluminatedFraction = PhaseFromLongitudes(time.MoonLongitude, time.SunLongitude).IlluminatedFraction;
}

void TurnToShownAltitudeAzimuth(ClockState& time) {
  // Half a turn: 0 becomes 180, and 200 becomes 20.
  time.Azimuth = ShownAzimuth(time.Azimuth);
  time.Altitude = ShownAltitude(time.Altitude);
}

}  // namespace astroclock

#include "shell/sky_now.h"

#include "astronomy/angles.h"
#include "astronomy/horizon.h"
#include "astronomy/moon.h"
#include "astronomy/moon_phase.h"
#include "astronomy/phase_search.h"
#include "astronomy/sun.h"

namespace astroclock {

SkyNow SkyAt(const PassTimes& times, const Configuration& config) {
  const SunCoordinates sun = SunPosition(times.JdUt);
  SkyNow now;
  now.SunLongitude = sun.Longitude;
  now.SunRightAscension = sun.RightAscension;
  now.SunDeclination = sun.Declination;
  now.EquationOfTimeHours = EquationOfTime(sun.Longitude);
  now.SolarTime = SolarTime(times.MeanLocalTime, now.EquationOfTimeHours);
  const double sidereal_time = LocalSiderealTime(times.JdLocalDate, times.MeanLocalTime, config.Longitude);
  // The hour angle is taken from the value before its reduction; the reduced
  // one would move the Sun's azimuth by a unit in its last place now and
  // then (SkyAt.HourAngleFromTheSiderealTimeBeforeItsReduction pins it).
  now.LocalSiderealTime = ReduceHours(sidereal_time);
  const HorizonPosition horizon =
      HorizonCoordinates(sun.Declination, HourAngle(sidereal_time, sun.RightAscension), config.Latitude);
  now.SunAzimuthFromSouth = horizon.Azimuth;
  now.SunTrueAltitude = horizon.Altitude;
  return now;
}

MoonNow MoonAt(const MoonNow& previous, double jd_ut, double sun_longitude, bool search_pending) {
  MoonNow now = previous;
  // Of the Moon's position only the longitude is shown: its own series, bit
  // for bit the full position's, without the latitude and the parallax.
  now.Longitude = MoonLongitude(jd_ut) / kDegree;
  now.IlluminatedFraction = PhaseFromLongitudes(now.Longitude, sun_longitude).IlluminatedFraction;
  // 30 days back or more the age would pass 30 while the fraction grows
  // after the new moon before midnight.
  const bool kept_is_stale = jd_ut - previous.LastNewMoonJd >= 30 || jd_ut < previous.LastNewMoonJd;
  const bool fraction_fell = now.IlluminatedFraction < previous.IlluminatedFraction;
  const bool last_search_serves = previous.LastSearch &&
                                  previous.LastSearch->NewMoonJd == previous.LastNewMoonJd &&
                                  KeptNewMoonServes(previous.LastSearch, jd_ut, now.IlluminatedFraction);
  if (search_pending || kept_is_stale || (fraction_fell && !last_search_serves)) {
    now.LastNewMoonJd = LastNewMoonSearch(jd_ut);
    now.LastSearch = KeptNewMoon{now.LastNewMoonJd, jd_ut};
  }
  return now;
}

}  // namespace astroclock

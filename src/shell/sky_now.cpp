#include "shell/sky_now.h"

#include <cmath>

#include "astronomy/angles.h"
#include "astronomy/apparent_sun.h"
#include "astronomy/horizon.h"
#include "astronomy/moon.h"
#include "astronomy/moon_phase.h"
#include "astronomy/phase_search.h"
#include "astronomy/precise_moon_phase.h"
#include "astronomy/refraction.h"
#include "astronomy/sun.h"

namespace astroclock {
namespace {

SkyNow PreciseSkyAt(const PassTimes& times, const Configuration& config) {
  const double jd_ut = times.JdUt;
  const ApparentSun sun = ApparentSunAt(jd_ut);
  SkyNow now;
  now.Sky = Ephemeris::Precise;
  now.SunLongitude = sun.Longitude;
  now.SunRightAscension = sun.RightAscension;
  now.SunDeclination = sun.Declination;
  now.Apparent = sun;
  now.EquationOfTimeHours = TrueEquationOfTimeHours(sun, jd_ut);
  now.SolarTime = SolarTime(times.MeanLocalTime, now.EquationOfTimeHours);
  now.LocalSiderealTime = ReduceHours((sun.Sidereal + config.Longitude) / 15);
  // The centre seen from the surface, its parallax taken off.
  const ApparentHorizon horizon = ApparentSunHorizon(sun, {config.Latitude, config.Longitude});
  now.SunAzimuthFromSouth = horizon.AzimuthFromSouth;
  now.SunTrueAltitude = horizon.TrueAltitude;
  return now;
}

// Days after a new moon within which no other can come (the shortest
// lunation is some 29.27 days), and after which one has come (the longest
// is some 29.83).
constexpr double kNoNewMoonWithinDays = 25;
constexpr double kNewMoonAfterDays = 30;

MoonNow PreciseMoonAt(const MoonNow& previous, double jd_ut, const ApparentSun& sun, bool search_pending) {
  MoonNow now = previous;
  const MoonPhase phase = PreciseMoonPhaseAt(sun, jd_ut);
  now.Longitude = std::fmod(sun.Longitude + phase.Elongation, 360.0);
  now.IlluminatedFraction = phase.IlluminatedFraction;
  now.LastSearch.reset();
  const double since = jd_ut - previous.LastNewMoonJd;
  // Short of the next new moon the elongation is past 180 degrees still.
  const bool kept_serves =
      since >= 0 && (since < kNoNewMoonWithinDays || (since < kNewMoonAfterDays && phase.Elongation >= 180));
  if (search_pending || !kept_serves) now.LastNewMoonJd = PreciseLastNewMoon(jd_ut);
  return now;
}

}  // namespace

double ShownSunAltitude(const SkyNow& sky) {
  if (sky.Sky == Ephemeris::Precise) return RefractedAltitude(sky.SunTrueAltitude);
  return ShownAltitude(sky.SunTrueAltitude);
}

SkyNow SkyAt(const PassTimes& times, const Configuration& config) {
  if (config.Sky == Ephemeris::Precise) return PreciseSkyAt(times, config);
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

MoonNow MoonAt(const MoonNow& previous, double jd_ut, double sun_longitude, bool search_pending,
               Ephemeris ephemeris) {
  if (ephemeris == Ephemeris::Precise)
    return PreciseMoonAt(previous, jd_ut, ApparentSunAt(jd_ut), search_pending);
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

MoonNow MoonAt(const MoonNow& previous, double jd_ut, const SkyNow& sky, bool search_pending) {
  if (sky.Sky != Ephemeris::Precise) return MoonAt(previous, jd_ut, sky.SunLongitude, search_pending);
  return PreciseMoonAt(previous, jd_ut, sky.Apparent, search_pending);
}

}  // namespace astroclock

#include "astronomy/precise_solar_day.h"

#include "astronomy/altitude_events.h"
#include "astronomy/apparent_sun.h"

namespace astroclock {
namespace {

// The Sun's angular radius at one astronomical unit, arcseconds.
constexpr double kSemiDiameterArcseconds = 959.63;

BodyAt ApparentSunSeenFrom(const GeographicPlace& place) {
  return [place](double jd_ut) {
    const ApparentSun sun = ApparentSunAt(jd_ut);
    const double hour_angle =
        Wrap180(ApparentSiderealDegrees(jd_ut) + place.Longitude - 15 * sun.RightAscension);
    const double geocentric = AltitudeOf(sun.Declination, hour_angle, place.Latitude);
    return BodySample{hour_angle, SurfaceAltitude(geocentric, sun.Distance)};
  };
}

}  // namespace

double SunSemiDiameter(double distance) { return kSemiDiameterArcseconds / 3600 / distance; }

SolarDay PreciseSolarDayOf(const CalendarDate& date, const GeographicPlace& place, const ZoneOffset& offset) {
  const LocalDay day = LocalDayOf(date, offset);
  // The semi-diameter changes by a thousandth of an arcminute in a day: the
  // one of the day's middle serves the whole day.
  const double distance = ApparentSunAt((day.StartUt + day.EndUt) / 2).Distance;
  const double centre_at_sunrise = -(kHorizonRefraction + SunSemiDiameter(distance));
  return SolarDayOfSun(day, ApparentSunSeenFrom(place), centre_at_sunrise, offset);
}

}  // namespace astroclock

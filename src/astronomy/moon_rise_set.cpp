#include "astronomy/moon_rise_set.h"

#include <cmath>

#include "astronomy/moon.h"
#include "astronomy/observed_delta_t.h"

namespace astroclock {
namespace {

constexpr double kRadian = 3.14159265358979323846 / 180;

// The polar radius over the equatorial one (the IAU 1976 ellipsoid).
constexpr double kPolarAxisRatio = 0.99664719;

// Half an hour: the Moon's altitude then changes by at most about 7
// degrees between two samples.
constexpr double kGridStep = 1.0 / 48;

BodyAt MoonSeenFrom(const GeographicPlace& place) {
  return [place](double jd_ut) {
    const TopocentricMoon moon = TopocentricMoonAt(jd_ut, place);
    return BodySample{moon.HourAngle, moon.Altitude + moon.SemiDiameter};
  };
}

}  // namespace

TopocentricMoon TopocentricMoonAt(double jd_ut, const GeographicPlace& place) {
  const double jd_tt = jd_ut + ObservedDeltaTDays(jd_ut);
  const MoonCoordinates moon = MoonPosition(jd_tt, jd_tt);
  const double hour_angle = GreenwichSiderealDegrees(jd_ut) + place.Longitude - 15 * moon.RightAscension;

  // The observer's place relative to the Earth's centre, in equatorial radii.
  const double u = std::atan(kPolarAxisRatio * std::tan(place.Latitude * kRadian));
  const double rho_sin = kPolarAxisRatio * std::sin(u);
  const double rho_cos = std::cos(u);

  const double sin_parallax = std::sin(moon.Parallax);
  const double dec = moon.Declination * kRadian;
  const double ha = hour_angle * kRadian;
  const double denominator = std::cos(dec) - rho_cos * sin_parallax * std::cos(ha);
  const double shift = std::atan2(-rho_cos * sin_parallax * std::sin(ha), denominator);
  const double topo_dec = std::atan2((std::sin(dec) - rho_sin * sin_parallax) * std::cos(shift), denominator);

  TopocentricMoon topo;
  topo.HourAngle = Wrap180(hour_angle - shift / kRadian);
  topo.Declination = topo_dec / kRadian;
  topo.Altitude = AltitudeOf(topo.Declination, topo.HourAngle, place.Latitude);
  // The observer is nearer the Moon than the Earth's centre by about the
  // radius times the sine of the altitude; the disc grows as much.
  const double nearer = 1 - sin_parallax * std::sin(topo.Altitude * kRadian);
  topo.SemiDiameter = std::asin(kMoonRadiusInEarthRadii * sin_parallax) / kRadian / nearer;
  return topo;
}

MoonRiseSet MoonRiseSetOf(const CalendarDate& date, const GeographicPlace& place, const ZoneOffset& offset) {
  const LocalDay day = LocalDayOf(date, offset);
  const BodyAt moon = MoonSeenFrom(place);
  const BodyGrid grid = SampleBody(moon, day.StartUt, day.EndUt, kGridStep);

  MoonRiseSet result;
  const std::vector<AltitudeCrossing> crossings = AltitudeCrossings(moon, grid, -kHorizonRefraction);
  for (const AltitudeCrossing& crossing : crossings) {
    std::optional<ZonedMoment>& event = crossing.Rising ? result.Rise : result.Set;
    if (!event) event = ToLocal(crossing.Jd, offset);
  }
  if (crossings.empty()) {
    result.Kind = grid.Points.front().Body.Altitude >= -kHorizonRefraction ? MoonHorizon::UpAllDay
                                                                           : MoonHorizon::DownAllDay;
  }
  return result;
}

}  // namespace astroclock

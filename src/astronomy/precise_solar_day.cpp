#include "astronomy/precise_solar_day.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "astronomy/altitude_events.h"
#include "astronomy/apparent_sun.h"
#include "astronomy/precise_solar_day_oracle.h"

namespace astroclock {
namespace {

// The Sun's angular radius at one astronomical unit, arcseconds.
constexpr double kSemiDiameterArcseconds = 959.63;

// What the searches need of the apparent Sun at one moment.
struct SunNode {
  double RightAscension = 0;  // hours, any turn
  double Declination = 0;     // degrees
  double Distance = 1;        // astronomical units
  // The apparent sidereal time less the mean one, degrees.
  double EquationOfTheEquinoxes = 0;
};

SunNode SunNodeAt(double jd_ut) {
  const ApparentSun sun = ApparentSunAt(jd_ut);
  return {sun.RightAscension, sun.Declination, sun.Distance,
          Wrap180(sun.Sidereal - GreenwichSiderealDegrees(jd_ut))};
}

// The apparent Sun over a day from its theory at a few nodes, every twelve
// hours from one step before the day's start to past its end, and between
// them by the cubic through the four nearest.  Over half a day the Sun's
// place is so smooth (its quickest wobbles, the Moon's pull on the Earth
// and the nutation's fortnightly term, take two weeks and more) that the
// cubic keeps within a ten-thousandth of an arcsecond of the theory, and the
// times of the day within a millisecond of those found with the theory at
// every sample (precise_solar_day_oracle.h, tested): where the searches of
// a day took some 130 apparent Suns, five serve it.
class SunTrack {
 public:
  SunTrack(double start, double end) : first_(start - kNodeStep) {
    // The cubic of the last stretch, which holds `end`, takes a node past it.
    const int count = static_cast<int>(std::ceil((end - start) / kNodeStep)) + 3;
    nodes_.reserve(count);
    for (int i = 0; i < count; ++i) nodes_.push_back(SunNodeAt(first_ + i * kNodeStep));
    // One turn of right ascension: the cubic must not see the jump at 24 h.
    for (std::size_t i = 1; i < nodes_.size(); ++i) {
      const double step = nodes_[i].RightAscension - nodes_[i - 1].RightAscension;
      nodes_[i].RightAscension -= 24 * std::round(step / 24);
    }
  }

  SunNode At(double jd_ut) const {
    const double position = (jd_ut - first_) / kNodeStep;
    const int last_start = static_cast<int>(nodes_.size()) - 3;
    const int i = std::clamp(static_cast<int>(std::floor(position)), 1, last_start);
    const double u = position - i;
    // Lagrange's weights of the nodes i-1 .. i+2 at u (0 at node i, 1 at i+1).
    const double w0 = -u * (u - 1) * (u - 2) / 6;
    const double w1 = (u + 1) * (u - 1) * (u - 2) / 2;
    const double w2 = -(u + 1) * u * (u - 2) / 2;
    const double w3 = (u + 1) * u * (u - 1) / 6;
    const auto cubic = [&](double SunNode::*field) {
      return w0 * nodes_[i - 1].*field + w1 * nodes_[i].*field + w2 * nodes_[i + 1].*field +
             w3 * nodes_[i + 2].*field;
    };
    return {cubic(&SunNode::RightAscension), cubic(&SunNode::Declination), cubic(&SunNode::Distance),
            cubic(&SunNode::EquationOfTheEquinoxes)};
  }

 private:
  static constexpr double kNodeStep = 0.5;
  double first_;
  std::vector<SunNode> nodes_;
};

constexpr double kRadian = 3.14159265358979323846 / 180;

// The Sun as the searches sample it from one place, the place's sine and
// cosine of the latitude taken once: AltitudeOf and SurfaceAltitude
// (altitude_events.h, apparent_sun.h) with the cosine of the altitude from
// its sine, a third of the work of a sample.
class SunSeenFrom {
 public:
  SunSeenFrom(const SunTrack& track, const GeographicPlace& place)
      : track_(track),
        longitude_(place.Longitude),
        sin_latitude_(std::sin(place.Latitude * kRadian)),
        cos_latitude_(std::cos(place.Latitude * kRadian)) {}

  BodySample operator()(double jd_ut) const {
    const SunNode sun = track_.At(jd_ut);
    const double hour_angle = Wrap180(GreenwichSiderealDegrees(jd_ut) + sun.EquationOfTheEquinoxes +
                                      longitude_ - 15 * sun.RightAscension);
    const double sin_h =
        std::clamp(std::sin(sun.Declination * kRadian) * sin_latitude_ +
                       std::cos(sun.Declination * kRadian) * cos_latitude_ * std::cos(hour_angle * kRadian),
                   -1.0, 1.0);
    const double geocentric = std::asin(sin_h) / kRadian;
    const double parallax = SunHorizontalParallax(sun.Distance) * std::sqrt(1 - sin_h * sin_h);
    return BodySample{hour_angle, geocentric - parallax};
  }

 private:
  const SunTrack& track_;
  double longitude_;
  double sin_latitude_;
  double cos_latitude_;
};

// The upper limb at the refracted horizon, as the centre's altitude.
double CentreAtSunrise(double distance) { return -(kHorizonRefraction + SunSemiDiameter(distance)); }

}  // namespace

double SunSemiDiameter(double distance) { return kSemiDiameterArcseconds / 3600 / distance; }

SolarDay PreciseSolarDayOf(const CalendarDate& date, const GeographicPlace& place, const ZoneOffset& offset) {
  const LocalDay day = LocalDayOf(date, offset);
  const SunTrack track(day.StartUt, day.EndUt);
  // The semi-diameter changes by a thousandth of an arcminute in a day: the
  // one of the day's middle serves the whole day.
  const double distance = track.At((day.StartUt + day.EndUt) / 2).Distance;
  return SolarDayOfSun(day, SunSeenFrom(track, place), CentreAtSunrise(distance), offset);
}

namespace testing {

SolarDay PreciseSolarDayFromTheTheory(const CalendarDate& date, const GeographicPlace& place,
                                      const ZoneOffset& offset) {
  const LocalDay day = LocalDayOf(date, offset);
  const double distance = ApparentSunAt((day.StartUt + day.EndUt) / 2).Distance;
  const BodyAt sun = [&](double jd_ut) {
    const ApparentSun apparent = ApparentSunAt(jd_ut);
    const double hour_angle =
        Wrap180(ApparentSiderealDegrees(jd_ut) + place.Longitude - 15 * apparent.RightAscension);
    const double geocentric = AltitudeOf(apparent.Declination, hour_angle, place.Latitude);
    return BodySample{hour_angle, SurfaceAltitude(geocentric, apparent.Distance)};
  };
  return SolarDayOfSun(day, sun, CentreAtSunrise(distance), offset);
}

}  // namespace testing

}  // namespace astroclock

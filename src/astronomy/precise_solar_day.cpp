#include "astronomy/precise_solar_day.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "astronomy/altitude_events.h"
#include "astronomy/angles.h"
#include "astronomy/apparent_sun.h"
#include "astronomy/cubic_track.h"
#include "astronomy/precise_solar_day_oracle.h"

namespace astroclock {
namespace {

// The Sun's angular radius at one astronomical unit, arcseconds.
constexpr double kSemiDiameterArcseconds = 959.63;

// The mean sidereal time's rate, degrees a day of UT (GreenwichSiderealDegrees).
constexpr double kSiderealRate = 360.98564736629;

// What the searches need of the apparent Sun at one moment, in the forms
// a sample takes them.
struct SunNode {
  // The Greenwich hour angle (the apparent sidereal time less the right
  // ascension) less the mean sidereal turn since the track's first node,
  // degrees, any turn: it changes by a degree a day where the hour angle
  // changes by 361, so that it is what the cubic follows.
  double SlowHourAngle = 0;
  double SinDeclination = 0;
  double CosDeclination = 1;
  double Distance = 1;  // astronomical units
};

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
    // The cubic of the last stretch, which holds `end`, takes a node past it;
    // a date the clock skipped, with no time at all, still has the cubic's four.
    const int count = std::max(4, static_cast<int>(std::ceil((end - start) / kNodeStep)) + 3);
    nodes_.reserve(count);
    for (int i = 0; i < count; ++i) {
      const double jd = first_ + i * kNodeStep;
      const ApparentSun sun = ApparentSunAt(jd);
      nodes_.push_back({sun.Sidereal - 15 * sun.RightAscension - kSiderealRate * (jd - first_),
                        std::sin(sun.Declination * kFullDegree), std::cos(sun.Declination * kFullDegree),
                        sun.Distance});
    }
    // Whole turns apart, from the sidereal time's and the right ascension's
    // each in its own turn: the cubic must not see the jumps.
    for (std::size_t i = 1; i < nodes_.size(); ++i) {
      const double step = nodes_[i].SlowHourAngle - nodes_[i - 1].SlowHourAngle;
      nodes_[i].SlowHourAngle -= 360 * std::round(step / 360);
    }
  }

  // The Greenwich hour angle at jd_ut, degrees, any turn, with the rest.
  struct Sample {
    double HourAngle = 0;
    SunNode Sun;
  };
  Sample At(double jd_ut) const {
    const CubicSpan span((jd_ut - first_) / kNodeStep, static_cast<int>(nodes_.size()));
    const SunNode sun{span.Of(nodes_, &SunNode::SlowHourAngle), span.Of(nodes_, &SunNode::SinDeclination),
                      span.Of(nodes_, &SunNode::CosDeclination), span.Of(nodes_, &SunNode::Distance)};
    return {sun.SlowHourAngle + kSiderealRate * (jd_ut - first_), sun};
  }

 private:
  static constexpr double kNodeStep = 0.5;
  double first_;
  std::vector<SunNode> nodes_;
};

// The Sun as the searches sample it from one place: AltitudeOf and
// SurfaceAltitude (altitude_events.h, apparent_sun.h) with the sines and
// cosines of the latitude and the declination at hand and the cosine of
// the altitude from its sine, a third of the work of a sample.
class SunSeenFrom {
 public:
  SunSeenFrom(const SunTrack& track, const GeographicPlace& place)
      : track_(track),
        longitude_(place.Longitude),
        sin_latitude_(std::sin(place.Latitude * kFullDegree)),
        cos_latitude_(std::cos(place.Latitude * kFullDegree)) {}

  BodySample operator()(double jd_ut) const {
    const SunTrack::Sample sample = track_.At(jd_ut);
    const double hour_angle = Wrap180(sample.HourAngle + longitude_);
    const double sin_h =
        std::clamp(sample.Sun.SinDeclination * sin_latitude_ +
                       sample.Sun.CosDeclination * cos_latitude_ * std::cos(hour_angle * kFullDegree),
                   -1.0, 1.0);
    const double geocentric = std::asin(sin_h) / kFullDegree;
    const double parallax = SunHorizontalParallax(sample.Sun.Distance) * std::sqrt(1 - sin_h * sin_h);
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
  const double distance = track.At((day.StartUt + day.EndUt) / 2).Sun.Distance;
  return SolarDayOfSun(day, SunSeenFrom(track, place), CentreAtSunrise(distance), offset);
}

namespace testing {

SolarDay PreciseSolarDayFromTheTheory(const CalendarDate& date, const GeographicPlace& place,
                                      const ZoneOffset& offset) {
  const LocalDay day = LocalDayOf(date, offset);
  const double distance = ApparentSunAt((day.StartUt + day.EndUt) / 2).Distance;
  const AltitudesFrom altitudes(place.Latitude);
  const BodyAt sun = [&](double jd_ut) {
    const ApparentSun apparent = ApparentSunAt(jd_ut);
    const double hour_angle = Wrap180(apparent.Sidereal + place.Longitude - 15 * apparent.RightAscension);
    const double geocentric = altitudes(apparent.Declination, hour_angle);
    return BodySample{hour_angle, SurfaceAltitude(geocentric, apparent.Distance)};
  };
  return SolarDayOfSun(day, sun, CentreAtSunrise(distance), offset);
}

}  // namespace testing

}  // namespace astroclock

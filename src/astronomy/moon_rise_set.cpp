#include "astronomy/moon_rise_set.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "astronomy/angles.h"
#include "astronomy/cubic_track.h"
#include "astronomy/moon.h"
#include "astronomy/moon_rise_set_oracle.h"
#include "astronomy/observed_delta_t.h"

namespace astroclock {
namespace {

// The polar radius over the equatorial one (the IAU 1976 ellipsoid).
constexpr double kPolarAxisRatio = 0.99664719;

// Half an hour: the Moon's altitude then changes by at most about 7
// degrees between two samples.
constexpr double kGridStep = 1.0 / 48;

// The Moon's place from the Earth's centre, as the topocentric correction
// takes it.
struct GeocentricMoon {
  double RightAscension = 0;  // hours, any turn
  double Declination = 0;     // degrees
  double Parallax = 0;        // radians
};

GeocentricMoon GeocentricMoonAt(double jd_ut) {
  const double jd_tt = jd_ut + ObservedDeltaTDays(jd_ut);
  const MoonCoordinates moon = MoonPosition(jd_tt, jd_tt);
  return {moon.RightAscension, moon.Declination, moon.Parallax};
}

// A day's track ends on the four nodes that start the next day's: a table
// of days, or the sky screen stepping from date to date, asks for them
// again.  The last few nodes are kept by their exact moment, so that a
// node found here is the very one the series gives.
class RecentNodes {
 public:
  GeocentricMoon At(double jd_ut) {
    for (const Node& node : nodes_) {
      if (node.Jd == jd_ut) return node.Moon;
    }
    const GeocentricMoon moon = GeocentricMoonAt(jd_ut);
    nodes_[next_] = {jd_ut, moon};
    next_ = (next_ + 1) % nodes_.size();
    return moon;
  }

  void Forget() { *this = RecentNodes(); }

 private:
  struct Node {
    double Jd = std::numeric_limits<double>::quiet_NaN();  // equal to no moment
    GeocentricMoon Moon;
  };
  // A day's nodes and a few more.
  std::array<Node, 16> nodes_;
  std::size_t next_ = 0;
};

// One per thread: the answers are the series', whichever thread asks.
RecentNodes& RecentNodesOfThisThread() {
  thread_local RecentNodes recent;
  return recent;
}

GeocentricMoon TrackNodeAt(double jd_ut) { return RecentNodesOfThisThread().At(jd_ut); }

// The observer's place relative to the Earth's centre, in equatorial radii.
struct Observer {
  AltitudesFrom Altitudes;
  double Longitude = 0;
  double RhoSin = 0;
  double RhoCos = 0;
};

Observer ObserverAt(const GeographicPlace& place) {
  const double u = std::atan(kPolarAxisRatio * std::tan(place.Latitude * kFullDegree));
  return {AltitudesFrom(place.Latitude), place.Longitude, kPolarAxisRatio * std::sin(u), std::cos(u)};
}

TopocentricMoon SeenFrom(double jd_ut, const GeocentricMoon& moon, const Observer& observer) {
  const double hour_angle = GreenwichSiderealDegrees(jd_ut) + observer.Longitude - 15 * moon.RightAscension;
  const double sin_parallax = std::sin(moon.Parallax);
  const double dec = moon.Declination * kFullDegree;
  const double ha = hour_angle * kFullDegree;
  const double denominator = std::cos(dec) - observer.RhoCos * sin_parallax * std::cos(ha);
  const double shift = std::atan2(-observer.RhoCos * sin_parallax * std::sin(ha), denominator);
  const double topo_dec =
      std::atan2((std::sin(dec) - observer.RhoSin * sin_parallax) * std::cos(shift), denominator);

  TopocentricMoon topo;
  topo.HourAngle = Wrap180(hour_angle - shift / kFullDegree);
  topo.Declination = topo_dec / kFullDegree;
  topo.Altitude = observer.Altitudes(topo.Declination, topo.HourAngle);
  // The observer is nearer the Moon than the Earth's centre by about the
  // radius times the sine of the altitude; the disc grows as much.
  const double nearer = 1 - sin_parallax * std::sin(topo.Altitude * kFullDegree);
  topo.SemiDiameter = std::asin(kMoonRadiusInEarthRadii * sin_parallax) / kFullDegree / nearer;
  return topo;
}

// The Moon's geocentric place over a day from the series at a few nodes,
// every three hours from one before the day's start to two past its end,
// and between them by the cubic through the four nearest.  Over three
// hours the Moon's coordinates are smooth enough that the times of rising
// and setting stay within 2 ms of the series' (tested), and the searches
// of a day take some 130 places of the Moon: a tenth of the series' work.
class MoonTrack {
 public:
  MoonTrack(double start, double end) : first_(start - kNodeStep) {
    const int count = static_cast<int>(std::ceil((end - start) / kNodeStep)) + 4;
    nodes_.reserve(count);
    for (int i = 0; i < count; ++i) nodes_.push_back(TrackNodeAt(first_ + i * kNodeStep));
    // One turn of right ascension: the cubic must not see the jump at 24 h.
    for (std::size_t i = 1; i < nodes_.size(); ++i) {
      const double step = nodes_[i].RightAscension - nodes_[i - 1].RightAscension;
      nodes_[i].RightAscension -= 24 * std::round(step / 24);
    }
  }

  GeocentricMoon At(double jd_ut) const {
    const CubicSpan span((jd_ut - first_) / kNodeStep, static_cast<int>(nodes_.size()));
    return {span.Of(nodes_, &GeocentricMoon::RightAscension), span.Of(nodes_, &GeocentricMoon::Declination),
            span.Of(nodes_, &GeocentricMoon::Parallax)};
  }

 private:
  static constexpr double kNodeStep = 1.0 / 8;
  double first_;
  std::vector<GeocentricMoon> nodes_;
};

BodySample LimbSample(const TopocentricMoon& moon) {
  return BodySample{moon.HourAngle, moon.Altitude + moon.SemiDiameter};
}

MoonRiseSet RiseSetOn(const LocalDay& day, const BodyAt& moon, const ZoneOffset& offset) {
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

}  // namespace

TopocentricMoon TopocentricMoonAt(double jd_ut, const GeographicPlace& place) {
  return SeenFrom(jd_ut, GeocentricMoonAt(jd_ut), ObserverAt(place));
}

MoonRiseSet MoonRiseSetOf(const CalendarDate& date, const GeographicPlace& place, const ZoneOffset& offset) {
  const LocalDay day = LocalDayOf(date, offset);
  const MoonTrack track(day.StartUt, day.EndUt);
  const Observer observer = ObserverAt(place);
  return RiseSetOn(
      day, [&](double jd_ut) { return LimbSample(SeenFrom(jd_ut, track.At(jd_ut), observer)); }, offset);
}

namespace testing {

MoonRiseSet MoonRiseSetFromTheSeries(const CalendarDate& date, const GeographicPlace& place,
                                     const ZoneOffset& offset) {
  const LocalDay day = LocalDayOf(date, offset);
  return RiseSetOn(
      day, [&](double jd_ut) { return LimbSample(TopocentricMoonAt(jd_ut, place)); }, offset);
}

void ForgetRecentMoonNodes() { RecentNodesOfThisThread().Forget(); }

}  // namespace testing

}  // namespace astroclock

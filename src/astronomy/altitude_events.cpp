#include "astronomy/altitude_events.h"

#include <algorithm>
#include <cmath>

#include "astronomy/angles.h"

namespace astroclock {
namespace {

// The moment within (a, b] at which `value` passes from below 0 to 0 or
// above, by the false position with the Illinois halving: a few steps to a
// hundred-millionth of a day where halving an hour took twenty.  `value` is
// fa, below 0, at a and fb, at least 0, at b: the grid's samples there.
template <typename Value>
double Passage(double a, double fa, double b, double fb, Value value) {
  int kept_side = 0;  // which end stayed twice running, to halve its value
  for (int i = 0; i < 60 && b - a > 1e-8; ++i) {
    double c = b - fb * (b - a) / (fb - fa);
    if (!(c > a && c < b)) c = (a + b) / 2;
    const double fc = value(c);
    if (fc >= 0) {
      b = c;
      fb = fc;
      if (kept_side == -1) fa /= 2;
      kept_side = -1;
    } else {
      a = c;
      fa = fc;
      if (kept_side == 1) fb /= 2;
      kept_side = 1;
    }
  }
  return (a + b) / 2;
}

// The moments within the grid at which the hour angle passes `target`
// (0 or 180) from below; the hour angle grows by some 15 degrees an hour,
// so a jump of half a turn between two samples is the wrap, not a passage.
std::vector<double> Transits(const BodyAt& body, const std::vector<GridPoint>& points, double target) {
  std::vector<double> moments;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const double before = Wrap180(points[i - 1].Body.HourAngle - target);
    const double after = Wrap180(points[i].Body.HourAngle - target);
    if (before < 0 && after >= 0 && after - before < 180) {
      moments.push_back(Passage(points[i - 1].Jd, before, points[i].Jd, after,
                                [&](double t) { return Wrap180(body(t).HourAngle - target); }));
    }
  }
  return moments;
}

}  // namespace

double GreenwichSiderealDegrees(double jd_ut) {
  const double d = jd_ut - 2451545.0;
  const double t = d / 36525;
  const double theta = 280.46061837 + 360.98564736629 * d + t * t * (0.000387933 - t / 38710000);
  const double reduced = std::fmod(theta, 360.0);
  return reduced < 0 ? reduced + 360 : reduced;
}

double AltitudeOf(double declination, double hour_angle, double latitude) {
  return AltitudesFrom(latitude)(declination, hour_angle);
}

AltitudesFrom::AltitudesFrom(double latitude)
    : sin_latitude_(std::sin(latitude * kFullDegree)), cos_latitude_(std::cos(latitude * kFullDegree)) {}

double AltitudesFrom::operator()(double declination, double hour_angle) const {
  const double sin_h =
      std::sin(declination * kFullDegree) * sin_latitude_ +
      std::cos(declination * kFullDegree) * cos_latitude_ * std::cos(hour_angle * kFullDegree);
  return std::asin(std::clamp(sin_h, -1.0, 1.0)) / kFullDegree;
}

double Wrap180(double degrees) {
  double wrapped = std::fmod(degrees, 360.0);
  if (wrapped > 180) wrapped -= 360;
  if (wrapped <= -180) wrapped += 360;
  return wrapped;
}

BodyGrid SampleBody(const BodyAt& body, double start, double end, double step) {
  BodyGrid grid;
  const int intervals = std::max(1, static_cast<int>(std::ceil((end - start) / step)));
  grid.Points.reserve(intervals + 5);
  for (int i = 0; i <= intervals; ++i) {
    // The last point is the end itself, however the steps divide the day.
    const double t = i == intervals ? end : start + i * (end - start) / intervals;
    grid.Points.push_back({t, body(t)});
  }
  grid.UpperTransits = Transits(body, grid.Points, 0);
  grid.LowerTransits = Transits(body, grid.Points, 180);
  // The few transits go in among the samples, which are in order already.
  for (const std::vector<double>* transits : {&grid.UpperTransits, &grid.LowerTransits}) {
    for (double t : *transits) {
      const auto later = std::upper_bound(grid.Points.begin(), grid.Points.end(), t,
                                          [](double jd, const GridPoint& point) { return jd < point.Jd; });
      grid.Points.insert(later, {t, body(t)});
    }
  }
  return grid;
}

std::vector<AltitudeCrossing> AltitudeCrossings(const BodyAt& body, const BodyGrid& grid, double altitude) {
  std::vector<AltitudeCrossing> crossings;
  for (std::size_t i = 1; i < grid.Points.size(); ++i) {
    const bool above_before = grid.Points[i - 1].Body.Altitude >= altitude;
    const bool above_after = grid.Points[i].Body.Altitude >= altitude;
    if (above_before == above_after) continue;
    // Below 0 on the side of the grid point before, at least 0 after.
    const double sign = above_after ? 1 : -1;
    const auto value = [&](double altitude_there) { return sign * (altitude_there - altitude); };
    const double jd =
        Passage(grid.Points[i - 1].Jd, value(grid.Points[i - 1].Body.Altitude), grid.Points[i].Jd,
                value(grid.Points[i].Body.Altitude), [&](double t) { return value(body(t).Altitude); });
    crossings.push_back({jd, above_after});
  }
  return crossings;
}

}  // namespace astroclock

// When a body crosses an altitude or the meridian within a stretch of time:
// the searches behind the sky of a day (twilight, solar noon, moonrise).
//
// A body is given as a function of the UT moment; the searches sample it
// on a grid of at most an hour, and every crossing they report is narrowed
// by the false position to under a millisecond.  Between an upper and a lower
// transit a body's altitude only climbs or only falls, so the transits are
// added to the grid: a rising and setting closer together than the grid's
// step (the Sun grazing the horizon near the polar circle) is not missed.
#pragma once

#include <functional>
#include <vector>

namespace astroclock {

// Greenwich mean sidereal time at the UT moment jd_ut, in degrees 0 up to
// 360 (the IAU 1982 expression).
// GreenwichSiderealDegrees(2451545.0) ~ 280.46062
double GreenwichSiderealDegrees(double jd_ut);

// Where a body stands at one moment, as the searches need it.
struct BodySample {
  double HourAngle = 0;  // degrees, west of the meridian, -180 up to 180
  double Altitude = 0;   // degrees, as the crossing thresholds count it
};
using BodyAt = std::function<BodySample(double jd_ut)>;

// The altitude above the horizon, in degrees, of a body at declination
// `declination` and hour angle `hour_angle` (degrees) seen from `latitude`.
double AltitudeOf(double declination, double hour_angle, double latitude);

// The same from one latitude, its sine and cosine taken once for the many
// samples of a search: AltitudesFrom(latitude)(declination, hour_angle) is
// AltitudeOf(declination, hour_angle, latitude) to the last bit.
class AltitudesFrom {
 public:
  explicit AltitudesFrom(double latitude);
  double operator()(double declination, double hour_angle) const;

 private:
  double sin_latitude_;
  double cos_latitude_;
};

// An angle brought into -180 < result <= 180.
double Wrap180(double degrees);

// One sample of a body, kept on the search grid.
struct GridPoint {
  double Jd = 0;
  BodySample Body;
};

// The grid over [start, end]: both ends, every `step` days between, and
// each upper and lower transit, in time order.
struct BodyGrid {
  std::vector<GridPoint> Points;
  std::vector<double> UpperTransits;  // moments of hour angle 0
  std::vector<double> LowerTransits;  // moments of hour angle 180
};
BodyGrid SampleBody(const BodyAt& body, double start, double end, double step);

struct AltitudeCrossing {
  double Jd = 0;
  bool Rising = false;  // true when the body climbs through the altitude
};

// Every crossing of `altitude` degrees after the grid's start up to its
// end, in time order.  A body exactly at the altitude counts as above it, so
// a crossing that falls exactly on a midnight belongs to the day it ends.
std::vector<AltitudeCrossing> AltitudeCrossings(const BodyAt& body, const BodyGrid& grid, double altitude);

}  // namespace astroclock

#include "astronomy/horizon.h"

#include <algorithm>
#include <cmath>

#include "astronomy/angles.h"

namespace astroclock {
namespace {

// The horizon computation's own degree factor.
constexpr double kHorizonDegree = 0.01745329251994;

// The altitude below which refraction is taken as the constant 35 arcminutes;
// there 0.016111 * cot h reaches about 0.5833, so the two pieces meet.
constexpr double kRefractionKnee = 1.581999999934248;

}  // namespace

double LocalSiderealTime(double jd0, double mean_local_time, double longitude) {
  const double t = (jd0 - 2415020) / 36525;
  // Carried 12 hours ahead, as the constant has it.
  double s = 2400.051261667 * t + 18.64606555556 + 2.583333333333e-05 * t * t;
  s = s - 24 * std::floor(s / 24);
  if (s < 0) s += 24;
  double s0 = s - 12;  // Greenwich sidereal time at 0 h UT
  if (s0 < 0) s0 += 24;
  // The place's midnight comes before Greenwich's by its longitude's share
  // of a day, 3 min 56.555 s of sidereal gain a whole day.
  const double at_local_midnight = s0 - 0.06570983333333333 * ((longitude / 15) / 24);
  return 1.002738 * mean_local_time + at_local_midnight;
}

double HourAngle(double sidereal_time, double right_ascension) {
  double hour_angle = sidereal_time - right_ascension;
  if (hour_angle >= 24) {
    hour_angle -= 24;
  } else if (hour_angle < 0) {
    hour_angle += 24;
  }
  return hour_angle;
}

HorizonPosition HorizonCoordinates(double declination, double hour_angle, double latitude) {
  const double d = kHorizonDegree;
  const double sin_dec = std::sin(declination * d);
  const double cos_dec = std::cos(declination * d);
  const double sin_lat = std::sin(latitude * d);
  // A latitude's cosine is never negative; at the poles rounding could make it so.
  const double cos_lat = std::fabs(std::cos(latitude * d));
  const double sin_ha = std::sin(15 * hour_angle * d);
  const double cos_ha = std::cos(15 * hour_angle * d);

  // Near the zenith rounding can carry sin h just past 1.
  const double sin_h = std::clamp(sin_dec * sin_lat + cos_dec * cos_lat * cos_ha, -1.0, 1.0);
  const double cos_h = std::sqrt(std::max(0.0, 1 - sin_h * sin_h));
  const double zenith_distance = ArcTan2(cos_h, sin_h);
  const double sin_z = std::sin(zenith_distance);

  double y = sin_ha * cos_dec;
  double x = -cos_lat * sin_dec + cos_dec * sin_lat * cos_ha;
  // Dividing both by sin z leaves the direction alone; at the zenith or the
  // nadir there is no direction and the undivided pair gives some finite one.
  if (sin_z != 0) {
    y = y / sin_z;
    x = x / sin_z;
  }
  HorizonPosition position;
  position.Azimuth = ArcTan2(y, x) / d;
  position.Altitude = 90 - zenith_distance / d;
  return position;
}

double ShownAltitude(double h) {
  if (h > kRefractionKnee && h < 89.9) return h + 0.016111 * std::tan((90 - h) * kDegree);
  if (h >= -kRefractionKnee && h <= kRefractionKnee) return h + 0.5833333333333;
  if (h > -89.9 && h < -kRefractionKnee) return h + 0.016111 * std::tan((h + 90) * kDegree);
  return h;
}

double ShownAzimuth(double azimuth) {
  double shown = azimuth + 180;
  if (shown >= 360) shown -= 360;
  return shown;
}

double MeanLocalTime(double local_hours, double time_zone, double longitude, double dst_offset) {
  return local_hours - time_zone + longitude / 15 - dst_offset;
}

double SolarTime(double mean_local_time, double equation_of_time_hours) {
  return ReduceHours(mean_local_time - equation_of_time_hours);
}

double ReduceHours(double hours) {
  double reduced = hours - 24 * std::floor(hours / 24);
  if (reduced >= 24) reduced -= 24;  // a hair below 0 rounds up to 24
  return reduced;
}

}  // namespace astroclock

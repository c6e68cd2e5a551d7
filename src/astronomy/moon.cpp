#include "astronomy/moon.h"

#include <cmath>

#include "astronomy/angles.h"
#include "astronomy/moon_series.h"

namespace astroclock {
namespace {

constexpr double kArcsecondsPerRadian = 206264.806247;

double SinDeg(double degrees) { return std::sin(degrees * kDegree); }
double CosDeg(double degrees) { return std::cos(degrees * kDegree); }

struct Elements {
  double MeanLongitude = 0;     // L'
  double SunAnomaly = 0;        // M
  double MoonAnomaly = 0;       // M'
  double Elongation = 0;        // D
  double LatitudeArgument = 0;  // F
  double Node = 0;              // Omega
  double E = 0;                 // eccentricity factor of the Earth's orbit
};

Elements ElementsAt(double t) {
  const double t2 = t * t;
  Elements el;
  el.MeanLongitude = Normalize360(270.4342 + 481267.8831 * t - 0.0011 * t2);
  el.SunAnomaly = Normalize360(358.4758 + 35999.0498 * t - 0.0002 * t2);
  el.MoonAnomaly = Normalize360(296.1046 + 477198.8491 * t + 0.0092 * t2);
  el.Elongation = Normalize360(350.7375 + 445267.1142 * t - 0.0014 * t2);
  el.LatitudeArgument = Normalize360(11.2509 + 483202.0251 * t - 0.0032 * t2);
  // The node keeps its sign (negative for every moment after 1913).
  double node = 259.1833 - 1934.142 * t + 0.0021 * t2;
  if (std::fabs(node) > 360) {
    const double magnitude = std::fabs(node) - 360 * std::floor(std::fabs(node) / 360);
    node = node < 0 ? -magnitude : magnitude;
  }
  el.Node = node;

  // Long-period corrections, in this order; the elements may leave 0..360 a little.
  double s = SinDeg(51.2 + 20.2 * t);
  el.SunAnomaly -= 0.0018 * s;
  el.MoonAnomaly += 0.0008 * s;
  el.Elongation += 0.002 * s;

  s = 0.004 * SinDeg(346.56 + 132.87 * t);
  el.MeanLongitude += s;
  el.MoonAnomaly += s;
  el.Elongation += s;
  el.LatitudeArgument += s;

  s = SinDeg(el.Node);
  el.MeanLongitude += 0.002 * s;
  el.MoonAnomaly += 0.0025 * s;
  el.Elongation += 0.002 * s;
  el.LatitudeArgument -= 0.0247 * s;

  el.LatitudeArgument -= 0.0043 * SinDeg(275.05 + el.Node - 2.3 * t);
  el.E = 1 - 0.002495 * t - 0.0000075 * t2;
  return el;
}

double Argument(const SeriesTerm& term, const Elements& el) {
  return term.D * el.Elongation + term.M * el.SunAnomaly + term.MoonAnomaly * el.MoonAnomaly +
         term.F * el.LatitudeArgument;
}

// Each series is added term by term, in table order, onto its starting value.
template <std::size_t N>
double SineSeries(double sum, const std::array<SeriesTerm, N>& series, const Elements& el) {
  for (const SeriesTerm& term : series) {
    double value = term.Coefficient * SinDeg(Argument(term, el));
    if (term.TimesE) value *= el.E;
    sum += value;
  }
  return sum;
}

template <std::size_t N>
double CosineSeries(double sum, const std::array<SeriesTerm, N>& series, const Elements& el) {
  for (const SeriesTerm& term : series) sum += term.Coefficient * CosDeg(Argument(term, el));
  return sum;
}

}  // namespace

double MoonLongitude(double jd) {
  const double t = (jd - 2415020) / 36525;
  const Elements el = ElementsAt(t);
  // The same operations as MoonPosition's longitude; the change of equinox
  // to the moment's own adds zero and leaves it unchanged.
  double longitude = Normalize360(SineSeries(el.MeanLongitude, kLongitudeSeries, el)) * kDegree;
  return longitude - 2 * kPi * std::floor(longitude / (2 * kPi));
}

MoonCoordinates MoonPosition(double jd, double jd_epoch) {
  const double t = (jd - 2415020) / 36525;
  const Elements el = ElementsAt(t);

  // Degrees up to the conversion below.
  double longitude = Normalize360(SineSeries(el.MeanLongitude, kLongitudeSeries, el));
  double latitude = SineSeries(0, kLatitudeSeries, el);
  latitude *= 1 - 0.0004664 * CosDeg(el.Node) - 0.0000754 * CosDeg(el.Node + 275.05 - 2.3 * t);

  double parallax = CosineSeries(0.950724, kParallaxSeries, el);

  // Radians from here on.
  longitude *= kDegree;
  latitude *= kDegree;
  parallax *= kDegree;
  const double distance = (6378.14 / std::sin(parallax)) / 149597870;

  // First-order precession in ecliptic coordinates, from the moment to the
  // epoch; nothing changes when they are the same day.
  const double t1 = t;
  const double t2 = (jd_epoch - 2415020) / 36525;
  const double tm = (t1 + t2) / 2;
  const double p = (5025.6 + 2.2 * tm) / kArcsecondsPerRadian;
  const double axis = 3.036015 + 0.0159358 * tm;
  const double dt = t1 - t2;
  const double precession = p * dt;
  const double eta = (47.1 / kArcsecondsPerRadian) * dt;
  const double w = kPi + longitude - precession / 2 - axis;
  longitude = longitude - precession + std::cos(w) * eta * std::sin(latitude) / std::cos(latitude);
  latitude = latitude - std::sin(w) * eta;

  longitude = longitude - 2 * kPi * std::floor(longitude / (2 * kPi));

  // Equatorial coordinates on the epoch's obliquity.
  const double obliquity = (23 * 3600 + 27 * 60 + 8.26 - 46.845 * t2) / kArcsecondsPerRadian;
  const double cos_e = std::cos(obliquity);
  const double sin_e = std::sin(obliquity);
  const double cos_b = std::cos(latitude);
  const double tan_b = std::sin(latitude) / cos_b;
  const double sin_l = std::sin(longitude);
  const double x = cos_b * distance * std::cos(longitude);
  const double y = cos_b * distance * (cos_e * sin_l - sin_e * tan_b);
  const double z = cos_b * distance * (sin_e * sin_l + cos_e * tan_b);
  const double right_ascension = ArcTan2(y, x);
  double declination = ArcTan2(z, std::sqrt(y * y + x * x));
  if (declination > kPi) declination -= 2 * kPi;

  MoonCoordinates moon;
  moon.Longitude = longitude;
  moon.Latitude = latitude;
  moon.Distance = distance;
  moon.RightAscension = right_ascension / kDegree / 15;
  moon.Declination = declination / kDegree;
  moon.Parallax = parallax;
  return moon;
}

}  // namespace astroclock

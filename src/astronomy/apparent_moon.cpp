#include "astronomy/apparent_moon.h"

#include <cmath>

#include "astronomy/apparent_moon_series.h"
#include "astronomy/nutation.h"
#include "astronomy/unit_circle.h"

namespace astroclock {
namespace {

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;

using Multiples = UnitMultiples<kMaxLunarMultiple>;

struct MeanElements {
  Multiples D, M, MoonAnomaly, F;
  double EccentricityFactor;  // E

  UnitPoint Argument(const LunarArgument& a) const {
    return Times(Times(D(a.D), M(a.M)), Times(MoonAnomaly(a.MoonAnomaly), F(a.F)));
  }
  // E for a term with the Sun's anomaly once, E squared for twice.
  double Eccentricity(const LunarArgument& a) const {
    if (a.M == 0) return 1;
    if (a.M == 1 || a.M == -1) return EccentricityFactor;
    return EccentricityFactor * EccentricityFactor;
  }
};

double SinDegrees(double degrees) { return std::sin(std::fmod(degrees, 360) * kRadiansPerDegree); }

}  // namespace

ApparentMoon ApparentMoonAtTT(double jd_tt) { return ApparentMoonAtTT(jd_tt, NutationAt(jd_tt).Longitude); }

ApparentMoon ApparentMoonAtTT(double jd_tt, double nutation_in_longitude) {
  const double t = (jd_tt - 2451545) / 36525;  // Julian centuries from J2000.0

  // The mean elements, degrees: the Moon's mean longitude (referred to the
  // mean equinox of the date, light time included), its mean elongation,
  // the Sun's and the Moon's mean anomalies, the argument of latitude.
  const double mean_longitude =
      218.3164477 + t * (481267.88123421 + t * (-0.0015786 + t * (1 / 538841.0 - t / 65194000)));
  const double d = 297.8501921 + t * (445267.1114034 + t * (-0.0018819 + t * (1 / 545868.0 - t / 113065000)));
  const double m = 357.5291092 + t * (35999.0502909 + t * (-0.0001536 + t / 24490000));
  const double moon_anomaly =
      134.9633964 + t * (477198.8675055 + t * (0.0087414 + t * (1 / 69699.0 - t / 14712000)));
  const double f =
      93.2720950 + t * (483202.0175233 + t * (-0.0036539 + t * (-1 / 3526000.0 + t / 863310000)));
  // The arguments of the additive terms: Venus (a1), Jupiter (a3) and the
  // flattening of the Earth (a2).
  const double a1 = 119.75 + 131.849 * t;
  const double a2 = 53.09 + 479264.290 * t;
  const double a3 = 313.45 + 481266.484 * t;

  const MeanElements elements{Multiples(d), Multiples(m), Multiples(moon_anomaly), Multiples(f),
                              1 - t * (0.002516 + 0.0000074 * t)};

  double longitude = 0;  // 0.000001 degree
  double distance = 0;   // 0.001 km
  for (const LongitudeDistanceTerm& term : kLongitudeDistanceTerms) {
    const UnitPoint argument = elements.Argument(term.Argument);
    const double e = elements.Eccentricity(term.Argument);
    longitude += term.Longitude * e * argument.Sin;
    distance += term.Distance * e * argument.Cos;
  }
  double latitude = 0;  // 0.000001 degree
  for (const LatitudeTerm& term : kLatitudeTerms) {
    latitude += term.Latitude * elements.Eccentricity(term.Argument) * elements.Argument(term.Argument).Sin;
  }
  longitude += 3958 * SinDegrees(a1) + 1962 * SinDegrees(mean_longitude - f) + 318 * SinDegrees(a2);
  latitude += -2235 * SinDegrees(mean_longitude) + 382 * SinDegrees(a3) + 175 * SinDegrees(a1 - f) +
              175 * SinDegrees(a1 + f) + 127 * SinDegrees(mean_longitude - moon_anomaly) -
              115 * SinDegrees(mean_longitude + moon_anomaly);

  ApparentMoon moon;
  double apparent = mean_longitude + longitude / 1e6 + nutation_in_longitude;
  apparent = std::fmod(apparent, 360);
  if (apparent < 0) apparent += 360;
  if (apparent >= 360) apparent = 0;  // a hair below 0 rounds up to 360
  moon.Longitude = apparent;
  moon.Latitude = latitude / 1e6;
  moon.Distance = 385000.56 + distance / 1000;
  return moon;
}

}  // namespace astroclock

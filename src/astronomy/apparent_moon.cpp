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

// The theory's mean elements at one moment, degrees: the Moon's mean
// longitude (referred to the mean equinox of the date, light time
// included), its mean elongation, the Sun's and the Moon's mean anomalies,
// the argument of latitude, and the arguments of the additive terms: Venus
// (a1), Jupiter (a3) and the flattening of the Earth (a2).
struct MoonTheory {
  explicit MoonTheory(double jd_tt)
      : T((jd_tt - 2451545) / 36525),  // Julian centuries from J2000.0
        MeanLongitude(218.3164477 +
                      T * (481267.88123421 + T * (-0.0015786 + T * (1 / 538841.0 - T / 65194000)))),
        D(297.8501921 + T * (445267.1114034 + T * (-0.0018819 + T * (1 / 545868.0 - T / 113065000)))),
        M(357.5291092 + T * (35999.0502909 + T * (-0.0001536 + T / 24490000))),
        MoonAnomaly(134.9633964 + T * (477198.8675055 + T * (0.0087414 + T * (1 / 69699.0 - T / 14712000)))),
        F(93.2720950 + T * (483202.0175233 + T * (-0.0036539 + T * (-1 / 3526000.0 + T / 863310000)))),
        A1(119.75 + 131.849 * T),
        A2(53.09 + 479264.290 * T),
        A3(313.45 + 481266.484 * T),
        Elements{Multiples(D), Multiples(M), Multiples(MoonAnomaly), Multiples(F),
                 1 - T * (0.002516 + 0.0000074 * T)} {}

  // The additive terms of the longitude, 0.000001 degree.
  double AdditiveLongitude() const {
    return 3958 * SinDegrees(A1) + 1962 * SinDegrees(MeanLongitude - F) + 318 * SinDegrees(A2);
  }

  double T;
  double MeanLongitude, D, M, MoonAnomaly, F;
  double A1, A2, A3;
  MeanElements Elements;
};

}  // namespace

ApparentMoon ApparentMoonAtTT(double jd_tt) { return ApparentMoonAtTT(jd_tt, NutationAt(jd_tt).Longitude); }

ApparentMoon ApparentMoonAtTT(double jd_tt, double nutation_in_longitude) {
  const MoonTheory theory(jd_tt);
  double longitude = 0;  // 0.000001 degree
  double distance = 0;   // 0.001 km
  for (const LongitudeDistanceTerm& term : kLongitudeDistanceTerms) {
    const UnitPoint argument = theory.Elements.Argument(term.Argument);
    const double e = theory.Elements.Eccentricity(term.Argument);
    longitude += term.Longitude * e * argument.Sin;
    distance += term.Distance * e * argument.Cos;
  }
  double latitude = 0;  // 0.000001 degree
  for (const LatitudeTerm& term : kLatitudeTerms) {
    latitude += term.Latitude * theory.Elements.Eccentricity(term.Argument) *
                theory.Elements.Argument(term.Argument).Sin;
  }
  longitude += theory.AdditiveLongitude();
  latitude += -2235 * SinDegrees(theory.MeanLongitude) + 382 * SinDegrees(theory.A3) +
              175 * SinDegrees(theory.A1 - theory.F) + 175 * SinDegrees(theory.A1 + theory.F) +
              127 * SinDegrees(theory.MeanLongitude - theory.MoonAnomaly) -
              115 * SinDegrees(theory.MeanLongitude + theory.MoonAnomaly);

  ApparentMoon moon;
  double apparent = theory.MeanLongitude + longitude / 1e6 + nutation_in_longitude;
  apparent = std::fmod(apparent, 360);
  if (apparent < 0) apparent += 360;
  if (apparent >= 360) apparent = 0;  // a hair below 0 rounds up to 360
  moon.Longitude = apparent;
  moon.Latitude = latitude / 1e6;
  moon.Distance = 385000.56 + distance / 1000;
  return moon;
}

double MoonLongitudeOfTheMeanEquinoxAtTT(double jd_tt) {
  const MoonTheory theory(jd_tt);
  double longitude = 0;  // 0.000001 degree
  for (const LongitudeDistanceTerm& term : kLongitudeDistanceTerms) {
    longitude += term.Longitude * theory.Elements.Eccentricity(term.Argument) *
                 theory.Elements.Argument(term.Argument).Sin;
  }
  return theory.MeanLongitude + (longitude + theory.AdditiveLongitude()) / 1e6;
}

}  // namespace astroclock

#include "astronomy/apparent_moon.h"

#include <cmath>

#include "astronomy/angles.h"
#include "astronomy/apparent_moon_series.h"
#include "astronomy/lunar_elements.h"
#include "astronomy/nutation.h"
#include "astronomy/unit_circle.h"

namespace astroclock {
namespace {

struct MeanElements {
  LunarMultiples<> Multiples;
  double EccentricityFactor;  // E

  UnitPoint Argument(const LunarArgument& a) const { return Multiples.Argument(a); }
  // E for a term with the Sun's anomaly once, E squared for twice.
  double Eccentricity(const LunarArgument& a) const {
    if (a.M == 0) return 1;
    if (a.M == 1 || a.M == -1) return EccentricityFactor;
    return EccentricityFactor * EccentricityFactor;
  }
};

double SinDegrees(double degrees) { return std::sin(std::fmod(degrees, 360) * kFullDegree); }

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
        Mean(T),
        A1(119.75 + 131.849 * T),
        A2(53.09 + 479264.290 * T),
        A3(313.45 + 481266.484 * T),
        Elements{LunarMultiples<>(Mean), 1 - T * (0.002516 + 0.0000074 * T)} {}

  // The additive terms of the longitude, 0.000001 degree.
  double AdditiveLongitude() const {
    return 3958 * SinDegrees(A1) + 1962 * SinDegrees(MeanLongitude - Mean.F) + 318 * SinDegrees(A2);
  }

  double T;
  double MeanLongitude;
  LunarMeanElements Mean;
  double A1, A2, A3;
  MeanElements Elements;
};

// The periodic terms of the longitude with the additive ones, 0.000001
// degree, and those of the distance, 0.001 km, when they are asked for.
struct PeriodicSums {
  double Longitude = 0;
  double Distance = 0;
};

template <bool kWithDistance>
PeriodicSums LongitudeTermsOf(const MoonTheory& theory) {
  PeriodicSums sums;
  for (const LongitudeDistanceTerm& term : kLongitudeDistanceTerms) {
    const UnitPoint argument = theory.Elements.Argument(term.Argument);
    const double e = theory.Elements.Eccentricity(term.Argument);
    sums.Longitude += term.Longitude * e * argument.Sin;
    if constexpr (kWithDistance) sums.Distance += term.Distance * e * argument.Cos;
  }
  sums.Longitude += theory.AdditiveLongitude();
  return sums;
}

}  // namespace

ApparentMoon ApparentMoonAtTT(double jd_tt) { return ApparentMoonAtTT(jd_tt, NutationAt(jd_tt).Longitude); }

ApparentMoon ApparentMoonAtTT(double jd_tt, double nutation_in_longitude) {
  const MoonTheory theory(jd_tt);
  const PeriodicSums sums = LongitudeTermsOf<true>(theory);
  double latitude = 0;  // 0.000001 degree
  for (const LatitudeTerm& term : kLatitudeTerms) {
    latitude += term.Latitude * theory.Elements.Eccentricity(term.Argument) *
                theory.Elements.Argument(term.Argument).Sin;
  }
  latitude += -2235 * SinDegrees(theory.MeanLongitude) + 382 * SinDegrees(theory.A3) +
              175 * SinDegrees(theory.A1 - theory.Mean.F) + 175 * SinDegrees(theory.A1 + theory.Mean.F) +
              127 * SinDegrees(theory.MeanLongitude - theory.Mean.MoonAnomaly) -
              115 * SinDegrees(theory.MeanLongitude + theory.Mean.MoonAnomaly);

  ApparentMoon moon;
  moon.Longitude = Reduce360(theory.MeanLongitude + sums.Longitude / 1e6 + nutation_in_longitude);
  moon.Latitude = latitude / 1e6;
  moon.Distance = 385000.56 + sums.Distance / 1000;
  return moon;
}

double MoonLongitudeOfTheMeanEquinoxAtTT(double jd_tt) {
  const MoonTheory theory(jd_tt);
  return theory.MeanLongitude + LongitudeTermsOf<false>(theory).Longitude / 1e6;
}

}  // namespace astroclock

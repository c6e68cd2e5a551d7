// The mean elements of the lunar series (apparent_moon_series.h) and the
// points of their multiples, which put a term's argument together: the
// apparent Moon takes them with all its terms, the phase searches' rough
// Moon with the largest few.
#pragma once

#include "astronomy/apparent_moon_series.h"
#include "astronomy/unit_circle.h"

namespace astroclock {

// The elements' mean motions, degrees a Julian century: the linear terms
// of their polynomials, and the rates of the terms built from them.
inline constexpr double kElongationMotion = 445267.1114034;
inline constexpr double kSunAnomalyMotion = 35999.0502909;
inline constexpr double kMoonAnomalyMotion = 477198.8675055;
inline constexpr double kLatitudeArgumentMotion = 483202.0175233;

// Degrees, at t Julian centuries of Terrestrial Time from J2000.0.
struct LunarMeanElements {
  explicit LunarMeanElements(double t)
      : D(297.8501921 + t * (kElongationMotion + t * (-0.0018819 + t * (1 / 545868.0 - t / 113065000)))),
        M(357.5291092 + t * (kSunAnomalyMotion + t * (-0.0001536 + t / 24490000))),
        MoonAnomaly(134.9633964 +
                    t * (kMoonAnomalyMotion + t * (0.0087414 + t * (1 / 69699.0 - t / 14712000)))),
        F(93.2720950 +
          t * (kLatitudeArgumentMotion + t * (-0.0036539 + t * (-1 / 3526000.0 + t / 863310000)))) {}

  double D;            // the Moon's mean elongation
  double M;            // the Sun's mean anomaly
  double MoonAnomaly;  // the Moon's mean anomaly M'
  double F;            // the Moon's argument of latitude
};

// The multiples of the four elements up to kMax, and the argument of a term
// from them.
template <int kMax = kMaxLunarMultiple>
struct LunarMultiples {
  using Multiples = UnitMultiples<kMax>;

  explicit LunarMultiples(const LunarMeanElements& e) : D(e.D), M(e.M), MoonAnomaly(e.MoonAnomaly), F(e.F) {}

  UnitPoint Argument(const LunarArgument& a) const {
    return Times(Times(D(a.D), M(a.M)), Times(MoonAnomaly(a.MoonAnomaly), F(a.F)));
  }

  Multiples D, M, MoonAnomaly, F;
};

}  // namespace astroclock

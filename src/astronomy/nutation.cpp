#include "astronomy/nutation.h"

#include <array>

#include "astronomy/unit_circle.h"

namespace astroclock {
namespace {

struct NutationTerm {
  int D = 0;  // multiples of the Moon's mean elongation,
  int M = 0;  // the Sun's mean anomaly,
  int MoonAnomaly = 0;
  int F = 0;     // the Moon's argument of latitude
  int Node = 0;  // and the longitude of its ascending node
  // In 0.0001": sine terms of the longitude, cosine terms of the obliquity,
  // each a constant and a rate per Julian century.
  double Longitude = 0, LongitudeRate = 0;
  double Obliquity = 0, ObliquityRate = 0;
};

// clang-format off
constexpr std::array<NutationTerm, 20> kNutationTerms = {{
    // D   M  M'  F  node   longitude         obliquity
    { 0,  0,  0,  0,  1, -171996, -174.2,  92025,  8.9},
    {-2,  0,  0,  2,  2,  -13187,   -1.6,   5736, -3.1},
    { 0,  0,  0,  2,  2,   -2274,   -0.2,    977, -0.5},
    { 0,  0,  0,  0,  2,    2062,    0.2,   -895,  0.5},
    { 0,  1,  0,  0,  0,    1426,   -3.4,     54, -0.1},
    { 0,  0,  1,  0,  0,     712,    0.1,     -7,  0},
    {-2,  1,  0,  2,  2,    -517,    1.2,    224, -0.6},
    { 0,  0,  0,  2,  1,    -386,   -0.4,    200,  0},
    { 0,  0,  1,  2,  2,    -301,    0,      129, -0.1},
    {-2, -1,  0,  2,  2,     217,   -0.5,    -95,  0.3},
    {-2,  0,  1,  0,  0,    -158,    0,        0,  0},
    {-2,  0,  0,  2,  1,     129,    0.1,    -70,  0},
    { 0,  0, -1,  2,  2,     123,    0,      -53,  0},
    { 2,  0,  0,  0,  0,      63,    0,        0,  0},
    { 0,  0,  1,  0,  1,      63,    0.1,    -33,  0},
    { 2,  0, -1,  2,  2,     -59,    0,       26,  0},
    { 0,  0, -1,  0,  1,     -58,   -0.1,     32,  0},
    { 0,  0,  1,  2,  1,     -51,    0,       27,  0},
    {-2,  0,  2,  0,  0,      48,    0,        0,  0},
    { 0,  0, -2,  2,  1,      46,    0,      -24,  0},
}};
// clang-format on

double Centuries(double jd_tt) { return (jd_tt - 2451545) / 36525; }

}  // namespace

Nutation NutationAt(double jd_tt) {
  const double t = Centuries(jd_tt);
  // The theory's own fundamental arguments, degrees.
  const double d = 297.85036 + t * (445267.111480 + t * (-0.0019142 + t / 189474));
  const double m = 357.52772 + t * (35999.050340 + t * (-0.0001603 - t / 300000));
  const double moon_anomaly = 134.96298 + t * (477198.867398 + t * (0.0086972 + t / 56250));
  const double f = 93.27191 + t * (483202.017538 + t * (-0.0036825 + t / 327270));
  const double node = 125.04452 + t * (-1934.136261 + t * (0.0020708 + t / 450000));

  // No element is taken more than twice in the terms kept.
  const UnitMultiples<2> multiples[] = {UnitMultiples<2>(d), UnitMultiples<2>(m),
                                        UnitMultiples<2>(moon_anomaly), UnitMultiples<2>(f),
                                        UnitMultiples<2>(node)};
  double longitude = 0;  // 0.0001"
  double obliquity = 0;
  for (const NutationTerm& term : kNutationTerms) {
    const UnitPoint argument = Times(Times(Times(multiples[0](term.D), multiples[1](term.M)),
                                           Times(multiples[2](term.MoonAnomaly), multiples[3](term.F))),
                                     multiples[4](term.Node));
    longitude += (term.Longitude + term.LongitudeRate * t) * argument.Sin;
    obliquity += (term.Obliquity + term.ObliquityRate * t) * argument.Cos;
  }
  return {longitude / 3600e4, obliquity / 3600e4};
}

double MeanObliquityDegrees(double jd_tt) {
  const double t = Centuries(jd_tt);
  return 23 + 26.0 / 60 + (21.448 + t * (-46.8150 + t * (-0.00059 + t * 0.001813))) / 3600;
}

}  // namespace astroclock

#include "astronomy/seasons.h"

#include <cmath>

#include "astronomy/angles.h"
#include "astronomy/observed_delta_t.h"
#include "astronomy/sun.h"

namespace astroclock {
namespace {

// Coefficients of Y^0 .. Y^4 of the mean events' Julian Ephemeris Days.
using Polynomial = std::array<double, 5>;

// Y = year / 1000, for 1000 BC .. AD 1000.
constexpr std::array<Polynomial, 4> kFirstMillennia = {{
    {1721139.29189, 365242.13740, 0.06134, 0.00111, -0.00071},
    {1721233.25401, 365241.72562, -0.05323, 0.00907, 0.00025},
    {1721325.70455, 365242.49558, -0.11677, -0.00297, 0.00074},
    {1721414.39987, 365242.88257, -0.00769, -0.00933, -0.00006},
}};

// Y = (year - 2000) / 1000, for AD 1000 .. 3000.
constexpr std::array<Polynomial, 4> kLaterMillennia = {{
    {2451623.80984, 365242.37404, 0.05169, -0.00411, -0.00057},
    {2451716.56767, 365241.62603, 0.00325, 0.00888, -0.00030},
    {2451810.21715, 365242.01767, -0.11575, 0.00337, 0.00078},
    {2451900.05952, 365242.74049, -0.06223, -0.00823, 0.00032},
}};

// The periodic terms: amplitude (in 0.00001 day), phase and rate (degrees,
// degrees per Julian century) of each cosine.
struct PeriodicTerm {
  double Amplitude;
  double Phase;
  double Rate;
};
constexpr std::array<PeriodicTerm, 24> kPeriodicTerms = {{
    {485, 324.96, 1934.136}, {203, 337.23, 32964.467}, {199, 342.08, 20.186},   {182, 27.85, 445267.112},
    {156, 73.14, 45036.886}, {136, 171.52, 22518.443}, {77, 222.54, 65928.934}, {74, 296.72, 3034.906},
    {70, 243.58, 9037.513},  {58, 119.81, 33718.147},  {52, 297.17, 150.678},   {50, 21.02, 2281.226},
    {45, 247.54, 29929.562}, {44, 325.15, 31555.956},  {29, 60.93, 4443.417},   {18, 155.12, 67555.328},
    {17, 288.79, 4562.452},  {16, 198.04, 62894.029},  {14, 199.76, 31436.921}, {12, 95.39, 14577.848},
    {12, 287.11, 31931.756}, {12, 320.81, 34777.259},  {9, 227.73, 1222.114},   {8, 15.45, 16859.074},
}};

double Evaluate(const Polynomial& p, double y) {
  return p[0] + y * (p[1] + y * (p[2] + y * (p[3] + y * p[4])));
}

// The event's Julian Ephemeris Day by the polynomial and the periodic terms.
double TabulatedEvent(double year, int season) {
  const double mean = year < 1000 ? Evaluate(kFirstMillennia[season], year / 1000)
                                  : Evaluate(kLaterMillennia[season], (year - 2000) / 1000);
  const double t = (mean - 2451545) / 36525;
  const double w = (35999.373 * t - 2.47) * kFullDegree;
  const double speed = 1 + 0.0334 * std::cos(w) + 0.0007 * std::cos(2 * w);
  double sum = 0;
  for (const PeriodicTerm& term : kPeriodicTerms)
    sum += term.Amplitude * std::cos((term.Phase + term.Rate * t) * kFullDegree);
  return mean + 0.00001 * sum / speed;
}

// The moment at which the clock's own Sun reaches the event's longitude,
// by Newton's steps from the mean event; the Sun gains about 360 degrees
// in 365.24 days, so 58 days per radian of longitude.  The clock's Sun
// moves at a constant mean rate; the slow quadratic term of the mean
// longitude, which reaches a quarter of a degree in 3000 years, is added.
double SearchedEvent(double year, int season) {
  double jde = Evaluate(kLaterMillennia[season], 0) + 365.242189 * (year - 2000);
  for (int i = 0; i < 8; ++i) {
    const double t = (jde - 2451545) / 36525;
    const double longitude = SunPosition(jde).Longitude + 0.0003032 * t * t;
    const double behind = 90.0 * season - longitude;
    const double step = 58.13 * std::sin(behind * kFullDegree);
    jde += step;
    if (std::fabs(step) < 1e-7) break;
  }
  return jde;
}

}  // namespace

std::array<double, 4> SeasonsOfYear(double year) {
  std::array<double, 4> moments{};
  const bool tabulated = year >= -1000 && year <= 3000;
  for (int season = 0; season < 4; ++season) {
    const double jde = tabulated ? TabulatedEvent(year, season) : SearchedEvent(year, season);
    // TT to UT: the difference is taken at the event itself.
    moments[season] = jde - ObservedDeltaTDays(jde);
  }
  return moments;
}

}  // namespace astroclock

#include "astronomy/observed_delta_t.h"

#include <gtest/gtest.h>

#include <cmath>

namespace astroclock {
namespace {

double JdOfYear(double year) { return 2451544.5 + (year - 2000) * 365.25; }

// The historical record the polynomials were fitted to (the reconstruction
// from ancient eclipses and, later, telescopic timings), in seconds.  The
// ancient values are uncertain by minutes themselves.
TEST(ObservedDeltaT, TheHistoricalRecord) {
  struct Case {
    double Year, Seconds, Tolerance;
  };
  const Case cases[] = {
      {-1000, 25400, 100}, {-500, 17190, 100}, {0, 10580, 50}, {500, 5710, 30},
      {1000, 1570, 20},    {1500, 200, 5},     {1600, 120, 2}, {1700, 9, 1},
      {1800, 14, 1},       {1900, -3, 1},      {1950, 29, 1},  {2000, 64, 1},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(ObservedDeltaTSeconds(JdOfYear(c.Year)), c.Seconds, c.Tolerance) << c.Year;
}

// The pieces join without a step, and far out the long-term parabola takes over.
TEST(ObservedDeltaT, ContinuousAcrossThePieces) {
  for (double year : {-500.0, 500.0, 1600.0, 1700.0, 1800.0, 1860.0, 1900.0, 1920.0, 1941.0, 1961.0, 1986.0,
                      2005.0, 2050.0, 2150.0}) {
    const double before = ObservedDeltaTSeconds(JdOfYear(year) - 1e-3);
    const double after = ObservedDeltaTSeconds(JdOfYear(year) + 1e-3);
    EXPECT_NEAR(after, before, 0.5) << year;
  }
  EXPECT_NEAR(ObservedDeltaTSeconds(JdOfYear(-4712)), -20 + 32 * std::pow((-4712 - 1820) / 100.0, 2), 1);
  EXPECT_NEAR(ObservedDeltaTDays(JdOfYear(32768)), (-20 + 32 * std::pow((32768 - 1820) / 100.0, 2)) / 86400,
              1e-4);
}

}  // namespace
}  // namespace astroclock

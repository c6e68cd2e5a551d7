#include "astronomy/nutation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace astroclock {
namespace {

constexpr double kArcsecond = 1.0 / 3600;

// The literature's worked example, 10 April 1987 at 0 h TT, from the full
// theory: the twenty terms kept reach it within a few hundredths of an
// arcsecond.
TEST(Nutation, PublishedWorkedExample) {
  const Nutation nutation = NutationAt(2446895.5);
  EXPECT_NEAR(nutation.Longitude, -3.788 * kArcsecond, 0.05 * kArcsecond);
  EXPECT_NEAR(nutation.Obliquity, 9.443 * kArcsecond, 0.05 * kArcsecond);
  EXPECT_NEAR(MeanObliquityDegrees(2446895.5), 23 + 26.0 / 60 + 27.407 / 3600, 0.001 * kArcsecond);
}

// The node's 18.6-year term dominates: over two of its periods the
// nutation swings through nearly its whole range and no further.
TEST(Nutation, StaysWithinItsRange) {
  double least_longitude = 0, most_longitude = 0;
  for (double jd = 2451545; jd < 2451545 + 2 * 6798.4; jd += 3.7) {
    const Nutation nutation = NutationAt(jd);
    least_longitude = std::fmin(least_longitude, nutation.Longitude);
    most_longitude = std::fmax(most_longitude, nutation.Longitude);
    EXPECT_LT(std::fabs(nutation.Obliquity), 10.3 * kArcsecond) << jd;
  }
  EXPECT_LT(least_longitude, -17 * kArcsecond);
  EXPECT_GT(least_longitude, -19.5 * kArcsecond);
  EXPECT_GT(most_longitude, 17 * kArcsecond);
  EXPECT_LT(most_longitude, 19.5 * kArcsecond);
}

}  // namespace
}  // namespace astroclock

/*
 * Compares the interim Sun's longitude and distance with tabulated reference rows, and records the
 * worst longitude error as a test property.
 */
#include "astronomy/interim_sun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "astronomy/precise_moon_reference.h"

namespace astroclock {
namespace {

using testing::kMomentRows;
using testing::MomentRow;

constexpr double kArcsecond = 1.0 / 3600;

// At the reference's own TT, so that only the theories are compared.
TEST(InterimSun, AgreesWithTheReferenceAtTheSameUniformTime) {
  double worst = 0;
  for (const MomentRow& row : kMomentRows) {
    const InterimSun sun = InterimApparentSunAtTT(row.Jd + row.DeltaTSeconds / 86400);
    // Taken the short way round the circle, so 359.9999 against 0.0001 counts as -0.0002 degree
    // and not nearly a full turn.
    const double off = std::remainder(sun.Longitude - row.SunLongitude, 360);
    EXPECT_NEAR(off, 0, 2 * kArcsecond) << std::to_string(row.Jd);
    EXPECT_NEAR(sun.Distance, row.SunDistanceAu, 3e-5) << std::to_string(row.Jd);
    worst = std::max(worst, std::fabs(off));
  }
  ::testing::Test::RecordProperty("worst_longitude_arcsec", std::to_string(worst / kArcsecond));
}

}  // namespace
}  // namespace astroclock

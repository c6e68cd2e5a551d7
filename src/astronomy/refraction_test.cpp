#include "astronomy/refraction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "astronomy/apparent_sun_reference.h"

namespace astroclock {
namespace {

using namespace apparent_sun_reference;

// python3-ephem's refraction in its standard air (tests/reference/apparent_sun.py),
// of the Sun's altitudes from the zenith down to 5 degrees below the horizon:
// within 1' down to -1 degree, none below.
TEST(RefractionReference, SeenAltitudeOfTheSun) {
  double worst = 0;
  for (const SunMomentRow& row : kSunMomentRows) {
    const double h = row.GeometricAltitude;
    if (h < -1) {
      EXPECT_EQ(RefractedAltitude(h), h);
      continue;
    }
    EXPECT_NEAR(RefractedAltitude(h), row.RefractedAltitude, 1.0 / 60)
        << row.Place << " " << row.Jd << " at " << h;
    worst = std::max(worst, std::fabs(RefractedAltitude(h) - row.RefractedAltitude) * 60);
  }
  RecordProperty("worst_arcminutes", std::to_string(worst));
}

TEST(Refraction, TheWorkedExamples) {
  EXPECT_NEAR(RefractedAltitude(0), 0.47465, 1e-5);
  EXPECT_NEAR(RefractedAltitude(45), 45.01659, 1e-5);
  EXPECT_NEAR(RefractedAltitude(-1), -0.36465, 1e-5);
  EXPECT_EQ(RefractedAltitude(-1.01), -1.01);
  EXPECT_EQ(RefractedAltitude(-90), -90);
  EXPECT_EQ(RefractedAltitude(90), 90);
}

// From -1 degree up to the zenith the seen altitude climbs with the
// geometric one and never falls below it: the order of the sky is kept.
TEST(Refraction, KeepsTheOrderOfAltitudesAndVanishesAtTheZenith) {
  double previous = RefractedAltitude(-1);
  for (double h = -1 + 0.001; h <= 90; h += 0.001) {
    const double seen = RefractedAltitude(h);
    ASSERT_TRUE(std::isfinite(seen)) << h;
    ASSERT_GE(seen, h) << h;
    ASSERT_GT(seen, previous) << h;
    previous = seen;
  }
  EXPECT_NEAR(RefractedAltitude(89.9), 89.9, 0.01 / 60);
}

}  // namespace
}  // namespace astroclock

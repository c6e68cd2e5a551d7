#include "astronomy/angles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace astroclock {
namespace {

TEST(ArcTan2, EveryQuadrantAxisAndTheOrigin) {
  struct Case {
    double y, x, radians;
    const char* why;
  } const cases[] = {
      {1, 0, kPi / 2, "positive y axis"},
      {-1, 0, 3 * kPi / 2, "negative y axis"},
      {0, 0, 3 * kPi / 2, "the origin counts as the negative y axis"},
      {0, 1, 0, "positive x axis"},
      {0, -1, kPi, "negative x axis"},
      {1, 1, kPi / 4, "first quadrant, |x| not above |y|"},
      {1, -1, 3 * kPi / 4, "second quadrant"},
      {-1, -1, 5 * kPi / 4, "third quadrant"},
      {-1, 1, 7 * kPi / 4, "fourth quadrant: never negative"},
      {-1, 2, 2 * kPi - 0.46364760900081, "fourth quadrant, |x| above |y|"},
      {2, -1, kPi - 1.10714871779409, "second quadrant, |y| above |x|"},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(ArcTan2(c.y, c.x), c.radians, 1e-12) << c.y << ", " << c.x << ": " << c.why;
  }
}

// The engine's pi is the short 3.14159265359, not the full double (which
// lies 2e-13 above it, within the tolerance of the table above): the axes
// fall on it exactly, and the degree factor is built from it.
TEST(ArcTan2, TheAxesFallOnTheShortPi) {
  EXPECT_EQ(ArcTan2(0, -1), 3.14159265359);
  EXPECT_EQ(ArcTan2(1, 0), 3.14159265359 / 2);
  EXPECT_EQ(ArcTan2(0, 0), 3 * 3.14159265359 / 2);
  EXPECT_EQ(kDegree, 2 * 3.14159265359 / 360);
}

TEST(ArcTan2, StaysWithinOneTurn) {
  for (double a = -7; a <= 7; a += 0.01) {
    const double r = ArcTan2(std::sin(a), std::cos(a));
    EXPECT_GE(r, 0) << a;
    EXPECT_LE(r, 2 * kPi) << a;
  }
}

TEST(Reduction, FracPartAndNormalize360) {
  EXPECT_DOUBLE_EQ(FracPart(2.75), 0.75);
  EXPECT_DOUBLE_EQ(FracPart(-0.25), 0.75);
  EXPECT_DOUBLE_EQ(FracPart(-3), 0);
  EXPECT_DOUBLE_EQ(Normalize360(725), 5);
  EXPECT_DOUBLE_EQ(Normalize360(-90), 270);
  EXPECT_DOUBLE_EQ(Normalize360(-720), 0);
  EXPECT_DOUBLE_EQ(Normalize360(360), 0);
}

}  // namespace
}  // namespace astroclock

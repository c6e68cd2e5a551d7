#include "astronomy/principal_phases.h"

#include <gtest/gtest.h>

namespace astroclock {
namespace {

// From 0:00 of 21 March 2002 in Moscow: the first quarter is the very
// event the main screen's quarter line shows that day, by the same search.
TEST(NextPrincipalPhases, FromMoscowsMidnightOf21March2002) {
  const std::array<NearestPhase, 4> phases = NextPrincipalPhases(2452354.375);
  EXPECT_EQ(phases[0].Target, 90);
  EXPECT_NEAR(phases[0].Jd, 2452355.6047, 1e-4);
  EXPECT_NEAR(phases[0].Jd, NearestPhaseSearch(2452354.875).Jd, 2e-6);
  EXPECT_EQ(phases[0].Phase, PrincipalPhase::FirstQuarter);
  EXPECT_EQ(phases[1].Target, 180);
  EXPECT_EQ(phases[1].Phase, PrincipalPhase::FullMoon);
  EXPECT_EQ(phases[2].Target, 270);
  EXPECT_EQ(phases[2].Phase, PrincipalPhase::LastQuarter);
  EXPECT_EQ(phases[3].Target, 0);
  EXPECT_EQ(phases[3].Phase, PrincipalPhase::NewMoon);
}

// Wherever the day starts in the lunation: one event of each kind, in the
// order of the lunation, all after the start, and the first within a
// quarter of a lunation of it.
TEST(NextPrincipalPhases, FromEveryStartOfTheLunation) {
  for (double from = 2452354.375; from < 2452354.375 + 60; from += 0.7) {
    const std::array<NearestPhase, 4> p = NextPrincipalPhases(from);
    EXPECT_GE(p[0].Jd, from - 1e-6) << from;
    EXPECT_LT(p[0].Jd - from, 8.5) << from;
    for (int i = 1; i < 4; ++i) {
      EXPECT_EQ(p[i].Target, p[i - 1].Target == 270 ? 0 : p[i - 1].Target + 90) << from;
      EXPECT_GT(p[i].Jd - p[i - 1].Jd, 5.5) << from;
      EXPECT_LT(p[i].Jd - p[i - 1].Jd, 8.5) << from;
    }
  }
}

// An event a second after the start is the first; one a second before is
// left for the day before, and its kind comes last, a lunation on.
TEST(NextPrincipalPhases, AnEventAtTheStart) {
  const double first_quarter = NextPrincipalPhases(2452354.375)[0].Jd;
  const double second = 1.0 / 86400;
  EXPECT_NEAR(NextPrincipalPhases(first_quarter - second)[0].Jd, first_quarter, 2e-6);
  const std::array<NearestPhase, 4> after = NextPrincipalPhases(first_quarter + second);
  EXPECT_EQ(after[0].Target, 180);
  EXPECT_EQ(after[3].Target, 90);
  EXPECT_GT(after[3].Jd - first_quarter, 29);
}

}  // namespace
}  // namespace astroclock

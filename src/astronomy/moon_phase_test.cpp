/*
 * Holds the phase functions to known moments, class edges and day counts. The moments go through
 * the real solar and lunar series, so their tolerances are loose, while the class and age tests
 * take plain numbers and compare exactly. The calendar date test joins the two, passing a computed
 * elongation on to the classifier.
 */
#include "astronomy/moon_phase.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calendar_math/numeric.h"

namespace astroclock {
namespace {

TEST(MoonPhaseAt, KnownMoments) {
  struct Case {
    double jd, elongation, fraction, percent;
  } const cases[] = {
      {2452354.875, 81.25, 0.424, 42},  // 21 March 2002, 12:00 Moscow
      {2451545.0, 302.9, 0.228, 23},    // J2000.0
  };
  for (const auto& c : cases) {
    const MoonPhase phase = MoonPhaseAt(c.jd);
    EXPECT_NEAR(phase.Elongation, c.elongation, 0.05) << c.jd;
    EXPECT_NEAR(phase.IlluminatedFraction, c.fraction, 0.0005) << c.jd;
    // The percentage is checked after rounding as well: 0.424 gives 42.
    EXPECT_EQ(RoundHalfEven(100 * phase.IlluminatedFraction), c.percent) << c.jd;
  }
}

// Each class is probed at its lower edge and just below its upper one. At the target itself the
// phase counts as passed, so 180 is not ahead while 179.999 is.
TEST(PhaseClassOf, WindowsStartAtTheirLowerEdge) {
  using enum PrincipalPhase;
  struct Case {
    double elongation, target;
    PrincipalPhase phase;
    bool ahead;
  } const cases[] = {
      {0, 0, NewMoon, false},        {44.999, 0, NewMoon, false},
      {45, 90, FirstQuarter, true},  {134.999, 90, FirstQuarter, false},
      {135, 180, FullMoon, true},    {179.999, 180, FullMoon, true},
      {180, 180, FullMoon, false},   {224.999, 180, FullMoon, false},
      {225, 270, LastQuarter, true}, {314.999, 270, LastQuarter, false},
      {315, 0, NewMoon, true},       {359.999, 0, NewMoon, true},
  };
  for (const auto& c : cases) {
    const PhaseClass phase_class = PhaseClassOf(c.elongation);
    EXPECT_EQ(phase_class.Target, c.target) << c.elongation;
    EXPECT_EQ(phase_class.Phase, c.phase) << c.elongation;
    EXPECT_EQ(PrincipalPhaseAhead(c.elongation), c.ahead) << c.elongation;
  }
}

TEST(DeltaT, KnownValues) {
  EXPECT_NEAR(DeltaT(2415020) * 1440, 0.41, 1e-12);
  EXPECT_NEAR(DeltaT(2452361.5) * 1440, 2.164, 0.001);
  // Far from 1900 the square term rules: T is about -66.12, so 0.41 - 79.69 + 2182.40 is some 2103
  // minutes, or 1.46 days.
  EXPECT_NEAR(DeltaT(0), 1.46, 0.005);
  EXPECT_NEAR(DeltaT(0) * 1440, 2103, 0.5);
}

TEST(PhaseOfCalendarDate, NoonUtOnTheEphemerisScale) {
  // 28 March 2002: the full moon comes later that day.
  const MoonPhase march28 = PhaseOfCalendarDate(2452361.5);
  EXPECT_NEAR(march28.Elongation, 176.2, 0.05);
  EXPECT_NEAR(march28.IlluminatedFraction, 0.999, 0.0005);
  EXPECT_EQ(RoundHalfEven(100 * march28.IlluminatedFraction), 100);
  EXPECT_EQ(PhaseClassOf(march28.Elongation).Phase, PrincipalPhase::FullMoon);
  EXPECT_TRUE(PrincipalPhaseAhead(march28.Elongation));

  // Noon of this date is J2000.0 plus about a minute or two, hence nearly the fraction of the
  // J2000.0 row above.
  const MoonPhase y2000 = PhaseOfCalendarDate(2451544.5);
  EXPECT_NEAR(y2000.IlluminatedFraction, 0.228, 0.001);
  EXPECT_EQ(RoundHalfEven(100 * y2000.IlluminatedFraction), 23);
  EXPECT_EQ(PhaseClassOf(y2000.Elongation).Phase, PrincipalPhase::LastQuarter);

  // DeltaT is taken of the date's 0 h, not of its noon.
  const double jd0 = 2451546.5;
  // Taking DeltaT at noon instead would move the moment by only about 2e-8 day, so the comparison
  // has to be this tight to notice.
  EXPECT_DOUBLE_EQ(PhaseOfCalendarDate(jd0).Elongation, MoonPhaseAt(jd0 + 0.5 + DeltaT(jd0)).Elongation);
}

TEST(MoonAge, CountsFromOneOnTheDayOfNewMoon) {
  EXPECT_EQ(MoonAge(2452354.875, 2452347.5872), 8);
  EXPECT_EQ(MoonAge(2452347.5873, 2452347.5872), 1);
  // The count steps up a full 24 hours after the new moon, not at midnight.
  EXPECT_EQ(MoonAge(2452348.5872, 2452347.5872), 2);
}

}  // namespace
}  // namespace astroclock

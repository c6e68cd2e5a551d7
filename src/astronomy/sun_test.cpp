/*
 * Checks the solar theory in three ways: against fixed values at known moments, against the ranges
 * promised for its results, and against the instants of real equinoxes and solstices. The step
 * after the true longitude is also called directly, to reach the one longitude where its quotient
 * has no value. The equation of time is tested by sign and size. Each test stands alone, with no
 * shared state.
 */
#include "astronomy/sun.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calendar_math/julian_day.h"

namespace astroclock {
namespace {

// The date gives its 0:00 UT and the hours are added as a fraction of a day: 20 March 2000, 7:35
// is 2451623.5 + 0.31597.
double Jd(double day, double month, double year, double ut_hours) {
  return DateToJulianDay({day, month, year}) + ut_hours / 24;
}

// Difference of two directions in degrees, -180..180.
double AngleDifference(double a, double b) { return std::remainder(a - b, 360.0); }

TEST(SunPosition, KnownMoments) {
  struct Case {
    double jd, longitude, right_ascension, declination;
    const char* why;
  } const cases[] = {
      {2451545.0, 280.384, 18.753, -23.033, "J2000.0"},
      {2452446.0, 89.004, 5.9277, 23.435, "22 June 2002, noon UT"},
      {2452354.875, 0.585, 0.0358, 0.23, "21 March 2002, 12:00 Moscow"},
  };
  for (const auto& c : cases) {
    const SunCoordinates sun = SunPosition(c.jd);
    EXPECT_NEAR(sun.Longitude, c.longitude, 0.001) << c.why;
    EXPECT_NEAR(sun.RightAscension, c.right_ascension, 0.001) << c.why;
    EXPECT_NEAR(sun.Declination, c.declination, 0.003) << c.why;
  }
}

TEST(SunPosition, ResultsStayInTheirRangesOverAYear) {
  // The span of 366 days takes in the wrap of longitude and right ascension to 0, and the step of
  // 0.37 days varies the time of day sampled.
  for (double jd = 2452275.5; jd < 2452275.5 + 366; jd += 0.37) {
    const SunCoordinates sun = SunPosition(jd);
    EXPECT_GE(sun.Longitude, 0);
    EXPECT_LT(sun.Longitude, 360);
    EXPECT_GE(sun.RightAscension, 0);
    EXPECT_LT(sun.RightAscension, 24);
    // The declination cannot exceed the obliquity, about 23.439 degrees in 2002.
    EXPECT_LE(std::fabs(sun.Declination), 23.45);
  }
}

TEST(SunFromTrueLongitude, OppositeTheEquinoxTheRightAscensionIsTwelveHours) {
  // Half the theory's own full circle: the half-angle quotient is 0 over 0.
  const double half_circle = 6.283185307 / 2;
  const double obliquity = 23.44 * 6.283185307 / 360;
  const SunCoordinates sun = SunFromTrueLongitude(half_circle, std::cos(obliquity), std::sin(obliquity));
  EXPECT_DOUBLE_EQ(sun.Longitude, 180);
  // Exact, because the branch for a zero denominator assigns 12: the cosine rounds to -1, and z is
  // so small (about 4e-11) that its square is lost and rho is 1.
  EXPECT_EQ(sun.RightAscension, 12);
  EXPECT_NEAR(sun.Declination, 0, 1e-8);
}

// Equinoxes and solstices as published in the almanacs (UT); the theory
// takes its time argument as UT, which costs it well under an arcminute.
TEST(SunPosition, MatchesTheRealSkyAtEquinoxesAndSolstices) {
  struct Case {
    double jd, longitude;
    const char* why;
  } const cases[] = {
      {Jd(20, 3, 2000, 7 + 35.0 / 60), 0, "March equinox 2000, 07:35 UT"},
      {Jd(20, 6, 2020, 21 + 43.0 / 60), 90, "June solstice 2020, 21:43 UT"},
      {Jd(23, 9, 2002, 4 + 55.0 / 60), 180, "September equinox 2002, 04:55 UT"},
      {Jd(21, 12, 2017, 16 + 28.0 / 60), 270, "December solstice 2017, 16:28 UT"},
  };
  for (const auto& c : cases) {
    const SunCoordinates sun = SunPosition(c.jd);
    EXPECT_NEAR(AngleDifference(sun.Longitude, c.longitude), 0, 2.0 / 60) << c.why;
    // At these four points right ascension and longitude agree (0, 6, 12 and 18 h are 0, 90, 180
    // and 270 degrees). The signed difference lets a result just under 360 pass as close to 0.
    EXPECT_NEAR(AngleDifference(sun.RightAscension * 15, c.longitude), 0, 2.0 / 60) << c.why;
  }
  EXPECT_NEAR(SunPosition(Jd(20, 3, 2000, 7 + 35.0 / 60)).Declination, 0, 2.0 / 60);
  EXPECT_NEAR(SunPosition(Jd(21, 12, 2017, 16 + 28.0 / 60)).Declination, -23.437, 2.0 / 60);
}

TEST(EquationOfTime, SignIsMeanMinusApparent) {
  // Early November the sundial runs about 16 minutes ahead; mid-February
  // about 14 minutes behind.
  EXPECT_NEAR(EquationOfTime(220) * 60, -16.4, 0.3);
  // By the formula 7.7 * sin(404) is 5.35 and 9.5 * sin(652) is -8.81, so the difference is 14.16
  // minutes.
  EXPECT_NEAR(EquationOfTime(326) * 60, 14.2, 0.3);
  EXPECT_NEAR(EquationOfTime(0.5846), 0.1226, 0.0001);
}

}  // namespace
}  // namespace astroclock

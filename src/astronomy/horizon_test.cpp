/*
 * Checks the horizon computations against worked values, limit cases and, for sidereal time, a
 * second formula coded here. SeeSun chains the calls in the order their results depend on each
 * other: the UT moment gives the Sun, the mean local time gives the sidereal time, and the two
 * together give the hour angle and the place in the sky. Sidereal time is kept unreduced along the
 * way, so the tests reduce it or compare it modulo 24 hours.
 */
#include "astronomy/horizon.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astronomy/sun.h"
#include "calendar_math/julian_day.h"
#include "calendar_math/text_format.h"
#include "cp866/cp866.h"

namespace astroclock {
namespace {

// The Sun seen from a place at a local clock time, as the main loop forms it.
struct SunSeen {
  SunCoordinates Sun;
  double EquationOfTimeHours;
  double MeanLocalTime;
  double SiderealTime;  // not reduced
  HorizonPosition Horizon;
};

SunSeen SeeSun(double latitude, double longitude, double time_zone, double dst_offset,
               CalendarDate local_date, double local_hours) {
  // Zone and summer time both come off the clock to reach UT: noon in zone 3 on 21 March 2002 is 9
  // h UT, 2452354.5 + 0.375 = 2452354.875.
  const double jd_ut = DateToJulianDay(local_date) + (local_hours - time_zone - dst_offset) / 24;
  SunSeen seen;
  seen.Sun = SunPosition(jd_ut);
  seen.EquationOfTimeHours = EquationOfTime(seen.Sun.Longitude);
  seen.MeanLocalTime = MeanLocalTime(local_hours, time_zone, longitude, dst_offset);
  // The Julian Day must be that of the local date, even when UT is on another date, because the
  // mean local time is counted from 0 h UT of that same date.
  seen.SiderealTime = LocalSiderealTime(DateToJulianDay(local_date), seen.MeanLocalTime, longitude);
  seen.Horizon = HorizonCoordinates(seen.Sun.Declination,
                                    HourAngle(seen.SiderealTime, seen.Sun.RightAscension), latitude);
  return seen;
}

// Greenwich mean sidereal time in hours by the IAU 1982 formula.
double Gmst1982(double jd_ut) {
  // Julian Days change at noon, so the half-day shift finds the 0 h UT at or before the moment:
  // 2452354.75 gives 2452354.5. The polynomial holds for that midnight, and the hours since are
  // added at the sidereal rate.
  const double jd0 = std::floor(jd_ut - 0.5) + 0.5;
  const double tu = (jd0 - 2451545) / 36525;
  const double seconds = 24110.54841 + 8640184.812866 * tu + 0.093104 * tu * tu - 6.2e-6 * tu * tu * tu +
                         1.00273790935 * (jd_ut - jd0) * 86400;
  return ReduceHours(seconds / 3600);
}

double HourDifference(double a, double b) { return std::remainder(a - b, 24.0); }

TEST(HorizonCoordinates, MoscowAtNoonOnTheEquinox) {
  const SunSeen seen = SeeSun(55.75, 37.62, 3, 0, {21, 3, 2002}, 12);
  EXPECT_NEAR(seen.EquationOfTimeHours, 0.1226, 0.0001);  // 7 min 21 s
  EXPECT_NEAR(seen.MeanLocalTime, 11.508, 1e-12);
  EXPECT_NEAR(SolarTime(seen.MeanLocalTime, seen.EquationOfTimeHours), 11.385, 0.001);
  EXPECT_NEAR(ReduceHours(seen.SiderealTime), 23.422, 0.001);
  EXPECT_NEAR(seen.Horizon.Azimuth, 348.88, 0.01);
  EXPECT_NEAR(ShownAzimuth(seen.Horizon.Azimuth), 168.88, 0.01);
  EXPECT_NEAR(seen.Horizon.Altitude, 33.980, 0.001);
  // Refraction adds 0.016111 * tan(56.02°), about 0.024 degree.
  EXPECT_NEAR(ShownAltitude(seen.Horizon.Altitude), 34.004, 0.001);
}

TEST(HorizonCoordinates, SiderealTimeAgreesWithTheStandardFormulaAtEveryHour) {
  struct Place {
    double longitude, time_zone;
  } const places[] = {{0, 0}, {37.62, 3}, {-74.0, -5}, {150.9, 10}};
  for (const Place& place : places) {
    for (double ut : {0.0, 6.0, 12.0, 18.0}) {
      const double local_hours = ut + place.time_zone;  // may pass 24: MeanLocalTime counts on
      const double jd_ut = DateToJulianDay({21, 3, 2002}) + ut / 24;
      // The local date of the clock, and the clock's hours on it.
      const double day_shift = std::floor(local_hours / 24);
      // 18 h UT in zone 10 is hour 28, hence 4 h on the 22nd; 0 h UT in zone -5 is hour -5, hence
      // 19 h on the 20th.
      const CalendarDate local_date{21 + day_shift, 3, 2002};
      const SunSeen seen =
          SeeSun(0, place.longitude, place.time_zone, 0, local_date, local_hours - 24 * day_shift);
      const double expected = ReduceHours(Gmst1982(jd_ut) + place.longitude / 15);
      EXPECT_NEAR(HourDifference(seen.SiderealTime, expected), 0, 0.1 / 3600)
          << "longitude " << place.longitude << ", " << ut << " h UT";
    }
  }
}

TEST(HorizonCoordinates, ClockJustAfterMidnightFarEastOfThePlace) {
  // Zone 10 at Moscow's longitude: at 00:30 local the mean local time is
  // about -7 h, still counted from 0 h UT of the local date.
  const SunSeen seen = SeeSun(55.75, 37.62, 10, 0, {22, 3, 2002}, 0.5);
  // 0.5 - 10 + 2.508 = -6.992; a positive value would mean the case no longer tests a negative
  // time.
  ASSERT_LT(seen.MeanLocalTime, 0);
  const double jd_ut = DateToJulianDay({22, 3, 2002}) + (0.5 - 10) / 24;
  EXPECT_NEAR(HourDifference(seen.SiderealTime, Gmst1982(jd_ut) + 37.62 / 15), 0, 0.1 / 3600);
}

TEST(HourAngle, OneTurnAtMost) {
  EXPECT_NEAR(HourAngle(23.422, 0.0358), 23.3862, 1e-12);
  EXPECT_DOUBLE_EQ(HourAngle(1, 23), 2);
  EXPECT_DOUBLE_EQ(HourAngle(30, 2), 4);
  // 50 - 1 = 49 loses a single turn, so the result may stay above 24.
  EXPECT_DOUBLE_EQ(HourAngle(50, 1), 25) << "east of the zone's meridian before midnight";
}

TEST(ReduceHours, BringsAnyHourIntoTheDay) {
  struct Case {
    double hours, reduced;
  } const cases[] = {
      {23.422, 23.422}, {24, 0}, {24.5, 0.5}, {48.52, 0.52}, {-1, 23}, {-25, 23}, {0, 0},
  };
  for (const auto& c : cases) EXPECT_NEAR(ReduceHours(c.hours), c.reduced, 1e-12) << c.hours;
  // Adding 24 to so small a negative number rounds to exactly 24, which the second subtraction in
  // ReduceHours must bring to 0.
  EXPECT_LT(ReduceHours(-1e-17), 24);
}

TEST(ReduceHours, EastOfTheZoneMeridianJustBeforeMidnight) {
  // Longitude 37.5 in zone 2 at 23:59: the unreduced sidereal time passes 48 h.
  const SunSeen seen = SeeSun(50.45, 37.5, 2, 0, {21, 9, 2002}, 23 + 59.0 / 60);
  // The mean local time is 23.983 - 2 + 2.5 = 24.483 h. Past 48, taking off one turn would still
  // leave more than 24, so this guards the case the test is for.
  ASSERT_GT(seen.SiderealTime, 48);
  EXPECT_EQ(FormatClock(ReduceHours(seen.SiderealTime)), "  0:31:24");
}

TEST(SolarTime, OneTurnOfTheDay) {
  EXPECT_NEAR(SolarTime(11.508, 0.1226), 11.3854, 1e-12);
  EXPECT_NEAR(SolarTime(0.05, 0.1), 23.95, 1e-12);
  EXPECT_NEAR(SolarTime(24.1, -0.1), 0.2, 1e-12);
}

TEST(ShownAltitude, RefractionPiecesAndTheirLimits) {
  struct Case {
    double altitude, shown, tolerance;
  } const cases[] = {
      {1.0, 1.5833, 0.0001},
      {-1.0, -0.4167, 0.0001},
      {89.95, 89.95, 0},
      {-89.95, -89.95, 0},
      {90, 90, 0},
      {10, 10.091, 0.001},
      {-10, -9.909, 0.001},
      {0, 0.5833333333333, 0},
      {1.582, 2.1653, 0.0001},
      {-1.582, -0.9987, 0.0001},
      {45, 45.016111, 1e-6},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(ShownAltitude(c.altitude), c.shown, c.tolerance) << c.altitude;
  }
  // The pieces meet at the knee, to far below the arcminute that is shown.
  const double knee = 1.581999999934248;
  // The knee itself belongs to the constant piece, and 1e-9 beyond it the tangent applies. The
  // value repeats kRefractionKnee, which is local to horizon.cpp, so the two must change together.
  EXPECT_NEAR(ShownAltitude(knee + 1e-9), ShownAltitude(knee), 1e-4);
  EXPECT_NEAR(ShownAltitude(-knee - 1e-9), ShownAltitude(-knee), 1e-4);
}

TEST(ShownAzimuth, CountsFromTheNorth) {
  EXPECT_DOUBLE_EQ(ShownAzimuth(0), 180);
  EXPECT_DOUBLE_EQ(ShownAzimuth(180), 0);
  EXPECT_DOUBLE_EQ(ShownAzimuth(270), 90);
  EXPECT_NEAR(ShownAzimuth(348.88), 168.88, 1e-12);
}

TEST(HorizonCoordinates, SunAtTheZenithStaysFinite) {
  // With the declination equal to the latitude and the hour angle zero,
  // rounding carries sin h a hair above 1 at these latitudes.
  for (double latitude : {4.5, 13.0, 20.5, -20.5}) {
    const HorizonPosition h = HorizonCoordinates(latitude, 0, latitude);
    EXPECT_TRUE(std::isfinite(h.Altitude)) << latitude;
    EXPECT_TRUE(std::isfinite(h.Azimuth)) << latitude;
    EXPECT_NEAR(h.Altitude, 90, 1e-6) << latitude;
    // No direction exists at the zenith, so any azimuth in the range will do.
    EXPECT_GE(h.Azimuth, 0);
    EXPECT_LE(h.Azimuth, 360);
    EXPECT_EQ(FormatAngle(ShownAltitude(h.Altitude)), "+ 90°00'"_cp866) << latitude;
    EXPECT_TRUE(std::isfinite(ShownAzimuth(h.Azimuth)));
  }
}

TEST(HorizonCoordinates, AtThePolesTheAltitudeIsTheDeclination) {
  for (double declination : {23.4, -23.4, 5.0}) {
    const HorizonPosition north = HorizonCoordinates(declination, 3, 90);
    // At a pole the cosine of the latitude vanishes, so the hour angle of 3 has no effect on the
    // altitude, and the south pole only turns its sign.
    const HorizonPosition south = HorizonCoordinates(declination, 3, -90);
    EXPECT_NEAR(north.Altitude, declination, 1e-6);
    EXPECT_NEAR(south.Altitude, -declination, 1e-6);
    EXPECT_TRUE(std::isfinite(north.Azimuth));
    EXPECT_TRUE(std::isfinite(south.Azimuth));
  }
}

}  // namespace
}  // namespace astroclock

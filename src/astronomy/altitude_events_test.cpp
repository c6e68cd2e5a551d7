#include "astronomy/altitude_events.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace astroclock {
namespace {

constexpr double kHour = 1.0 / 24;

TEST(GreenwichSiderealDegrees, PublishedValues) {
  EXPECT_NEAR(GreenwichSiderealDegrees(2451545.0), 280.46061837, 1e-7);
  // 10 April 1987, 0h UT: 13h 10m 46.3668s.
  EXPECT_NEAR(GreenwichSiderealDegrees(2446895.5), (13 + 10 / 60.0 + 46.3668 / 3600) * 15, 1e-5);
  // 10 April 1987, 19:21 UT: 8h 34m 57.0896s.
  EXPECT_NEAR(GreenwichSiderealDegrees(2446896.30625), (8 + 34 / 60.0 + 57.0896 / 3600) * 15, 1e-5);
  // Before the epoch the value stays within one turn.
  const double far_past = GreenwichSiderealDegrees(0.5);
  EXPECT_GE(far_past, 0);
  EXPECT_LT(far_past, 360);
}

TEST(Wrap180, IntoHalfTurnsEitherSide) {
  EXPECT_EQ(Wrap180(0), 0);
  EXPECT_EQ(Wrap180(180), 180);
  EXPECT_EQ(Wrap180(-180), 180);
  EXPECT_EQ(Wrap180(190), -170);
  EXPECT_EQ(Wrap180(-190), 170);
  EXPECT_EQ(Wrap180(540), 180);
  EXPECT_EQ(Wrap180(-725), -5);
}

TEST(AltitudeOf, PolesEquatorAndMeridian) {
  EXPECT_NEAR(AltitudeOf(23.4, 77, 90), 23.4, 1e-9);  // at the pole the altitude is the declination
  EXPECT_NEAR(AltitudeOf(0, 0, 0), 90, 1e-9);
  EXPECT_NEAR(AltitudeOf(0, 90, 0), 0, 1e-9);
  EXPECT_NEAR(AltitudeOf(10, 0, 55), 45, 1e-9);     // on the meridian: 90 - latitude + declination
  EXPECT_NEAR(AltitudeOf(10, 180, 55), -25, 1e-9);  // below the pole
}

// A star at a fixed declination, the hour angle turning 15 degrees an hour
// from -30 at the start.
BodyAt Star(double declination, double latitude, double start) {
  return [=](double jd) {
    const double hour_angle = Wrap180(-30 + 15 * (jd - start) / kHour);
    return BodySample{hour_angle, AltitudeOf(declination, hour_angle, latitude)};
  };
}

// The latitude's sine and cosine taken once change no bit of an altitude:
// the classic searches sample through it and must give what they gave with
// every sine computed in the one expression.
TEST(AltitudesFrom, AltitudeOfToTheLastBit) {
  constexpr double kRadian = std::numbers::pi / 180;
  for (double latitude : {-90.0, -66.56, -33.87, 0.0, 0.0001, 23.44, 55.75, 78.22, 90.0}) {
    const AltitudesFrom altitudes(latitude);
    for (double declination = -29; declination <= 29; declination += 3.7) {
      for (double hour_angle = -180; hour_angle <= 180; hour_angle += 13.3) {
        const double sin_h =
            std::sin(declination * kRadian) * std::sin(latitude * kRadian) +
            std::cos(declination * kRadian) * std::cos(latitude * kRadian) * std::cos(hour_angle * kRadian);
        const double expected = std::asin(std::clamp(sin_h, -1.0, 1.0)) / kRadian;
        ASSERT_EQ(altitudes(declination, hour_angle), expected)
            << latitude << " " << declination << " " << hour_angle;
        ASSERT_EQ(AltitudeOf(declination, hour_angle, latitude), expected);
      }
    }
  }
}

TEST(SampleBody, FindsTheTransits) {
  const double start = 2452354.5;
  const BodyGrid grid = SampleBody(Star(20, 50, start), start, start + 1, kHour);
  ASSERT_EQ(grid.UpperTransits.size(), 1u);
  ASSERT_EQ(grid.LowerTransits.size(), 1u);
  EXPECT_NEAR(grid.UpperTransits[0], start + 2 * kHour, 1e-6);
  EXPECT_NEAR(grid.LowerTransits[0], start + 14 * kHour, 1e-6);
  EXPECT_EQ(grid.Points.front().Jd, start);
  EXPECT_EQ(grid.Points.back().Jd, start + 1);
  for (std::size_t i = 1; i < grid.Points.size(); ++i) EXPECT_LT(grid.Points[i - 1].Jd, grid.Points[i].Jd);
}

TEST(AltitudeCrossings, RisingAndSettingInTimeOrder) {
  const double start = 2452354.5;
  const BodyAt star = Star(20, 50, start);
  const BodyGrid grid = SampleBody(star, start, start + 1, kHour);
  const std::vector<AltitudeCrossing> crossings = AltitudeCrossings(star, grid, 0);
  ASSERT_EQ(crossings.size(), 2u);
  EXPECT_FALSE(crossings[0].Rising);
  EXPECT_TRUE(crossings[1].Rising);
  // cos H = -tan(dec) tan(lat): set and rise symmetric about the lower transit.
  const double half_arc =
      std::acos(-std::tan(20 * std::numbers::pi / 180) * std::tan(50 * std::numbers::pi / 180)) * 180 /
      std::numbers::pi / 15;
  EXPECT_NEAR(crossings[0].Jd, start + (2 + half_arc) * kHour, 1e-6);
  EXPECT_NEAR(crossings[1].Jd, start + (26 - half_arc) * kHour, 1e-6);
}

// A body that climbs only 0.05 degree above the altitude, for a few minutes
// around its transit: the hourly samples alone all lie below it.
TEST(AltitudeCrossings, AGrazingPassBetweenTwoSamplesIsFound) {
  const double start = 2452354.5;
  const double latitude = 60, declination = -29.9;  // culminates at 0.1 degree
  const BodyAt star = Star(declination, latitude, start + 0.3 * kHour);
  const BodyGrid grid = SampleBody(star, start, start + 1, kHour);
  const std::vector<AltitudeCrossing> crossings = AltitudeCrossings(star, grid, 0.05);
  ASSERT_EQ(crossings.size(), 2u);
  EXPECT_TRUE(crossings[0].Rising);
  EXPECT_FALSE(crossings[1].Rising);
  EXPECT_LT(crossings[1].Jd - crossings[0].Jd, kHour);
  EXPECT_NEAR((crossings[0].Jd + crossings[1].Jd) / 2, grid.UpperTransits.at(0), 1e-6);
}

TEST(AltitudeCrossings, NoneForACircumpolarBody) {
  const double start = 2452354.5;
  const BodyAt star = Star(60, 50, start);
  const BodyGrid grid = SampleBody(star, start, start + 1, kHour);
  EXPECT_TRUE(AltitudeCrossings(star, grid, 0).empty());
}

}  // namespace
}  // namespace astroclock

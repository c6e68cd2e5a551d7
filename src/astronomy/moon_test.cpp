/*
 * Checks the lunar position against fixed reference values, against its own continuity and ranges,
 * and against an independent conversion to the equator. ExpectMoon compares a whole result with
 * one row of Expected, and the other tests sample many moments in a loop. The last test ties
 * MoonLongitude to MoonPosition exactly, since callers of the short form count on the same bits.
 */
#include "astronomy/moon.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astronomy/angles.h"

namespace astroclock {
namespace {

// Angles are in degrees here, though MoonCoordinates keeps longitude, latitude and parallax in
// radians; ExpectMoon converts those three before comparing.
struct Expected {
  double longitude_deg, latitude_deg, distance_au, right_ascension_h, declination_deg, parallax_deg;
};

void ExpectMoon(const MoonCoordinates& moon, const Expected& e) {
  EXPECT_NEAR(moon.Longitude / kDegree, e.longitude_deg, 0.0001);
  EXPECT_NEAR(moon.Latitude / kDegree, e.latitude_deg, 0.0001);
  EXPECT_NEAR(moon.Distance, e.distance_au, 0.000001);
  EXPECT_NEAR(moon.RightAscension, e.right_ascension_h, 0.0001);
  EXPECT_NEAR(moon.Declination, e.declination_deg, 0.0001);
  EXPECT_NEAR(moon.Parallax / kDegree, e.parallax_deg, 0.000001);
}

TEST(MoonPosition, AtJ2000) {
  const MoonCoordinates moon = MoonPosition(2451545.0, 2451545.0);
  ExpectMoon(moon, {223.3175, 5.1716, 0.002690, 14.8297, -10.8990, 0.908124});
  EXPECT_NEAR(moon.Longitude, 3.897626, 0.000001);
}

TEST(MoonPosition, MoscowEquinoxNoon2002) {
  ExpectMoon(MoonPosition(2452354.875, 2452354.875), {81.8398, 0.0324, 0.002589, 5.4077, 23.2201, 0.943516});
}

// Only the epoch differs between the two calls. The equinox shift carries the longitude from
// 223.3175 to 224.7152 degrees, about 1.398 in a century, while distance and parallax must not
// depend on the epoch.
TEST(MoonPosition, ACenturyOfPrecessionMovesOnlyTheEclipticCoordinates) {
  const MoonCoordinates now = MoonPosition(2451545.0, 2451545.0);
  const MoonCoordinates later = MoonPosition(2451545.0, 2451545.0 + 36525);
  EXPECT_NEAR(later.Longitude / kDegree, 224.7152, 0.0001);
  EXPECT_NEAR(later.Latitude / kDegree, 5.1618, 0.0001);
  EXPECT_NEAR((later.Longitude - now.Longitude) / kDegree, 1.398, 0.001);
  EXPECT_DOUBLE_EQ(later.Distance, now.Distance);
  EXPECT_DOUBLE_EQ(later.Parallax, now.Parallax);
}

TEST(MoonPosition, BeforeAndAfter1900TheSameWay) {
  // Around the theory's epoch T changes sign; the Moon moves on smoothly,
  // about 0.55 degree an hour, and every result stays in its range.
  double previous = MoonPosition(2415019.0, 2415019.0).Longitude;
  for (double jd = 2415019.0 + 1.0 / 24; jd < 2415021.0; jd += 1.0 / 24) {
    const MoonCoordinates moon = MoonPosition(jd, jd);
    // The remainder folds the step into half a turn either way, so passing from 359.8 to 0.35
    // degrees counts as 0.55 and not as -359.45.
    const double step = std::remainder(moon.Longitude - previous, 2 * kPi) / kDegree;
    EXPECT_GT(step, 0.4) << jd;
    EXPECT_LT(step, 0.7) << jd;
    previous = moon.Longitude;
  }
  // All four moments lie before the theory's epoch, where T is negative and a reduction to one
  // turn must still end at zero or above. The last is a hair short of the epoch, yet still
  // distinct from it as a double.
  for (double jd : {0.0, 1000000.0, 2299160.5, 2415020.0 - 1e-9}) {
    const MoonCoordinates moon = MoonPosition(jd, jd);
    EXPECT_GE(moon.Longitude, 0) << jd;
    EXPECT_LT(moon.Longitude, 2 * kPi) << jd;
    EXPECT_GE(moon.RightAscension, 0) << jd;
    EXPECT_LT(moon.RightAscension, 24) << jd;
    EXPECT_LE(std::fabs(moon.Latitude / kDegree), 5.4) << jd;
    EXPECT_LE(std::fabs(moon.Declination), 29) << jd;
    EXPECT_GT(moon.Parallax / kDegree, 0.88) << jd;
    EXPECT_LT(moon.Parallax / kDegree, 1.03) << jd;
  }
}

TEST(MoonPosition, EquatorialCoordinatesFollowFromTheEcliptic) {
  // The same point converted independently, on the epoch's obliquity.
  for (double jd = 2451545.0; jd < 2451545.0 + 28; jd += 1.7) {
    const MoonCoordinates m = MoonPosition(jd, jd);
    const double t = (jd - 2415020) / 36525;
    // The obliquity is in arcseconds, about 23.45 degrees at T = 0; the divisor is the number of
    // arcseconds in a radian.
    const double obliquity = (84428.26 - 46.845 * t) / 206264.806247;
    // A unit vector in ecliptic axes, turned about the x axis, which points to the equinox, by the
    // obliquity.
    const double x = std::cos(m.Latitude) * std::cos(m.Longitude);
    const double y = std::cos(m.Latitude) * std::sin(m.Longitude) * std::cos(obliquity) -
                     std::sin(m.Latitude) * std::sin(obliquity);
    const double z = std::cos(m.Latitude) * std::sin(m.Longitude) * std::sin(obliquity) +
                     std::sin(m.Latitude) * std::cos(obliquity);
    // atan2 gives -12 to 12 hours but RightAscension runs from 0 to 24; the remainder drops the
    // whole turn, so -9.17 and 14.83 agree.
    const double ra = std::remainder(std::atan2(y, x) * 12 / M_PI - m.RightAscension, 24.0);
    EXPECT_NEAR(ra, 0, 1e-6) << jd;
    EXPECT_NEAR(std::asin(z) * 180 / M_PI, m.Declination, 1e-5) << jd;
  }
}

}  // namespace
}  // namespace astroclock

namespace astroclock {
namespace {

// The searches rely on the short form giving exactly the full one's longitude.
TEST(MoonLongitude, IsTheFullPositionsLongitudeBitForBit) {
  // Steps of about 2670 days cover the long range, with T of both signs. The assertion stops at
  // the first mismatch instead of reporting thousands.
  for (double jd = -0.5; jd < 13689590.5; jd += 3652.4219 * 0.731) {
    ASSERT_EQ(MoonLongitude(jd), MoonPosition(jd, jd).Longitude) << "JD " << jd;
  }
  // Steps of about 20 minutes over 60 days take in two full circuits of the Moon, including the
  // wrap at a full turn.
  for (double jd = 2451545.0; jd < 2451545.0 + 60; jd += 0.0137) {
    ASSERT_EQ(MoonLongitude(jd), MoonPosition(jd, jd).Longitude) << "JD " << jd;
  }
}

}  // namespace
}  // namespace astroclock

// The apparent Sun against an independent ephemeris: the table that
// tests/reference/apparent_sun.py computes with python3-ephem for places
// from the equator to beyond the polar circles in 1700, 2024 and 2400.
#include "astronomy/apparent_sun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "astronomy/apparent_sun_reference.h"
#include "astronomy/horizon.h"
#include "astronomy/nutation.h"
#include "astronomy/observed_delta_t.h"

namespace astroclock {
namespace {

using namespace apparent_sun_reference;

constexpr double kArcminute = 1.0 / 60;
constexpr double kArcsecond = 1.0 / 3600;
constexpr double kSecondOfTime = 1.0 / 240;  // degrees

// The precise setting's targets are 0.2' for the Sun's longitude and
// declination, 0.5 s for the sidereal time, 2 s for the equation of time and
// 1' for the altitude and azimuth shown.  The table keeps far inside them,
// and is held to its own figures with some room, so that a lost correction
// (the nutation, a term of the aberration or of the parallax) shows.
constexpr double kPlaceTolerance = 3 * kArcsecond;                // worst of the table 0.8"
constexpr double kRightAscensionTolerance = 0.2 * kSecondOfTime;  // 0.05 s
constexpr double kEquationOfTimeTolerance = 0.5 / 3600;           // hours
constexpr double kSiderealTolerance = 0.1 * kSecondOfTime;
constexpr double kShownAltitudeTolerance = 0.5 * kArcminute;  // 0.27', the refraction's
constexpr double kTrueAltitudeTolerance = 3 * kArcsecond;
constexpr double kAzimuthTolerance = 0.2 * kArcminute;

std::string Describe(const SunMomentRow& row) {
  char text[96];
  std::snprintf(text, sizeof text, "%s at %.6f", row.Place, row.Jd);
  return text;
}

double Wrap(double degrees) { return std::remainder(degrees, 360.0); }

// The distance within 1e-4 AU, 0.1" of the semi-diameter.
TEST(ApparentSunReference, ApparentPlace) {
  double worst_longitude = 0, worst_declination = 0, worst_ra = 0;
  for (const SunMomentRow& row : kSunMomentRows) {
    const ApparentSun sun = ApparentSunAt(row.Jd);
    const double longitude = Wrap(sun.Longitude - row.SunLongitude);
    const double ra = Wrap(15 * (sun.RightAscension - row.RightAscension));
    EXPECT_NEAR(longitude, 0, kPlaceTolerance) << Describe(row);
    EXPECT_NEAR(ra, 0, kRightAscensionTolerance) << Describe(row);
    EXPECT_NEAR(sun.Declination, row.Declination, kPlaceTolerance) << Describe(row);
    EXPECT_NEAR(sun.Distance, row.Distance, 1e-4) << Describe(row);
    EXPECT_GE(sun.Longitude, 0);
    EXPECT_LT(sun.Longitude, 360);
    EXPECT_GE(sun.RightAscension, 0);
    EXPECT_LT(sun.RightAscension, 24);
    worst_longitude = std::max(worst_longitude, std::fabs(longitude) * 3600);
    worst_ra = std::max(worst_ra, std::fabs(ra) * 240);
    worst_declination = std::max(worst_declination, std::fabs(sun.Declination - row.Declination) * 3600);
  }
  RecordProperty("worst_longitude_arcseconds", std::to_string(worst_longitude));
  RecordProperty("worst_right_ascension_seconds", std::to_string(worst_ra));
  RecordProperty("worst_declination_arcseconds", std::to_string(worst_declination));
}

TEST(ApparentSunReference, EquationOfTimeAndSiderealTime) {
  for (const SunMomentRow& row : kSunMomentRows) {
    EXPECT_NEAR(TrueEquationOfTimeHours(row.Jd), row.EquationOfTime, kEquationOfTimeTolerance)
        << Describe(row);
    EXPECT_NEAR(Wrap(ApparentSiderealDegrees(row.Jd) - row.Sidereal), 0, kSiderealTolerance) << Describe(row);
  }
}

// The combination the main screen shows: the altitude refracted down to
// -1 degree and geometric below, within 1' of what the reference sees
// there; the azimuth within 1' of arc on the sky (at the zenith every
// azimuth is the same point).
TEST(ApparentSunReference, AltitudeAndAzimuthAtAPlace) {
  for (const SunMomentRow& row : kSunMomentRows) {
    const ApparentHorizon horizon = ApparentSunHorizon(row.Jd, {row.Latitude, row.Longitude});
    const double seen = row.GeometricAltitude >= -1 ? row.RefractedAltitude : row.GeometricAltitude;
    EXPECT_NEAR(horizon.ShownAltitude, seen, kShownAltitudeTolerance) << Describe(row);
    EXPECT_NEAR(horizon.TrueAltitude, row.GeometricAltitude, kTrueAltitudeTolerance) << Describe(row);
    const double azimuth = Wrap(ShownAzimuth(horizon.AzimuthFromSouth) - row.Azimuth);
    EXPECT_NEAR(azimuth * std::cos(row.GeometricAltitude * 3.14159265358979 / 180), 0, kAzimuthTolerance)
        << Describe(row);
    if (row.GeometricAltitude < 80) {
      EXPECT_NEAR(azimuth, 0, kAzimuthTolerance) << Describe(row);
    }
  }
}

// The Sun computed once serves the figures of the same moment.
TEST(ApparentSun, AComputedSunGivesTheSameFigures) {
  for (const SunMomentRow& row : kSunMomentRows) {
    const ApparentSun sun = ApparentSunAt(row.Jd);
    EXPECT_EQ(TrueEquationOfTimeHours(sun, row.Jd), TrueEquationOfTimeHours(row.Jd)) << Describe(row);
    const GeographicPlace place{row.Latitude, row.Longitude};
    EXPECT_EQ(ApparentSunHorizon(sun, place).ShownAltitude, ApparentSunHorizon(row.Jd, place).ShownAltitude);
    EXPECT_EQ(sun.Sidereal, ApparentSiderealDegrees(row.Jd)) << Describe(row);
    EXPECT_EQ(sun.NutationInLongitude, NutationAt(row.Jd + ObservedDeltaTDays(row.Jd)).Longitude)
        << Describe(row);
  }
}

// The longitude of the mean equinox is the apparent one less the nutation,
// turn for turn; the parallax is the one SurfaceAltitude takes off.
TEST(ApparentSun, LongitudeOfTheMeanEquinoxAndTheParallax) {
  for (const SunMomentRow& row : kSunMomentRows) {
    const double jd_tt = row.Jd + ObservedDeltaTDays(row.Jd);
    const ApparentSun sun = ApparentSunAt(row.Jd);
    EXPECT_NEAR(std::remainder(
                    SunLongitudeOfTheMeanEquinoxAtTT(jd_tt) + sun.NutationInLongitude - sun.Longitude, 360),
                0, 1e-9)
        << Describe(row);
  }
  EXPECT_NEAR(SunLongitudeOfTheMeanEquinoxAtTT(2452354.875), 1080.57227, 1e-5);
  EXPECT_NEAR(SunHorizontalParallax(1), 8.794 / 3600, 1e-12);
  EXPECT_NEAR(SunHorizontalParallax(0.9833), 8.943 / 3600, 1e-6);  // early January
  for (double altitude : {-1.0, 0.0, 30.0, 89.0}) {
    EXPECT_DOUBLE_EQ(
        SurfaceAltitude(altitude, 1.0167),
        altitude - SunHorizontalParallax(1.0167) * std::cos(altitude * 3.14159265358979323846 / 180));
  }
}

// The equation of time counts the UT from midnight and the sundial from
// noon: through a year in steps of 7.5 minutes (0 h UT and the sundial's
// midnight among them) it stays within its 17 minutes and moves by its
// own small rate, never by a day.
TEST(ApparentSun, EquationOfTimeRunsSmoothlyThroughMidnights) {
  for (double start : {2342143.5, 2460310.5, 2597940.5}) {  // 1700, 2024, 2400
    double previous = TrueEquationOfTimeHours(start);
    for (double jd = start; jd < start + 366; jd += 1.0 / 192) {
      const double e = TrueEquationOfTimeHours(jd);
      ASSERT_LT(std::fabs(e), 0.29) << jd;
      ASSERT_NEAR(e, previous, 0.5 / 3600) << jd;  // 30 s a day at most
      previous = e;
    }
  }
}

// The worked examples of the header.
TEST(ApparentSun, MoscowAtTheEquinoxOf2002) {
  const ApparentSun sun = ApparentSunAt(2452354.875);
  EXPECT_NEAR(sun.Longitude, 0.56828, 1e-5);
  EXPECT_NEAR(sun.RightAscension, 0.034758, 1e-6);
  EXPECT_NEAR(sun.Declination, 0.22609, 1e-5);
  EXPECT_NEAR(sun.Distance, 0.996153, 1e-6);
  EXPECT_NEAR(TrueEquationOfTimeHours(2452354.875), 0.120929, 1e-6);
  EXPECT_NEAR(ApparentSiderealDegrees(2451545.0), 280.457070, 1e-6);
  const ApparentHorizon horizon = ApparentSunHorizon(2452354.875, {55.75, 37.62});
  EXPECT_NEAR(horizon.AzimuthFromSouth, 348.8915, 1e-4);
  EXPECT_NEAR(horizon.TrueAltitude, 33.9730, 1e-4);
  EXPECT_NEAR(horizon.ShownAltitude, 33.9976, 1e-4);
}

}  // namespace
}  // namespace astroclock

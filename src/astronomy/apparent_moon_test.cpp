#include "astronomy/apparent_moon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "astronomy/nutation.h"
#include "astronomy/precise_moon_reference.h"

namespace astroclock {
namespace {

using testing::InTargetYears;
using testing::kMomentRows;
using testing::MomentRow;

constexpr double kArcsecond = 1.0 / 3600;

double AngleBetween(double a, double b) { return std::remainder(a - b, 360); }

// The worked example of the truncated theory as the literature publishes
// it (12 April 1992, 0 h TT), the nutation in longitude +16.595" included.
TEST(ApparentMoon, PublishedWorkedExample) {
  const ApparentMoon moon = ApparentMoonAtTT(2448724.5);
  EXPECT_NEAR(moon.Longitude, 133.167265, 0.1 * kArcsecond);
  EXPECT_NEAR(moon.Latitude, -3.229126, 0.01 * kArcsecond);
  EXPECT_NEAR(moon.Distance, 368409.7, 0.1);
}

// The longitude of the mean equinox is the apparent one less the nutation,
// on every turn: over the table's moments (1600..2500) and far from them.
TEST(ApparentMoon, LongitudeOfTheMeanEquinoxIsTheApparentLessTheNutation) {
  EXPECT_NEAR(MoonLongitudeOfTheMeanEquinoxAtTT(2448724.5), -36946.83735, 1e-5);
  std::vector<double> moments = {-1e6, 0, 2451545, 3e6, 4e6};
  for (const MomentRow& row : kMomentRows) moments.push_back(row.Jd);
  for (double jd : moments) {
    const double nutation = NutationAt(jd).Longitude;
    const double mean_equinox = MoonLongitudeOfTheMeanEquinoxAtTT(jd);
    EXPECT_NEAR(AngleBetween(mean_equinox + nutation, ApparentMoonAtTT(jd, nutation).Longitude), 0, 1e-9)
        << std::to_string(jd);
  }
}

// Against the reference at the same Terrestrial Time (the reference's own
// TT - UT), so that the theories are compared and not the two guesses of the
// Earth's rotation.
TEST(ApparentMoon, AgreesWithTheReferenceAtTheSameUniformTime) {
  double worst_longitude = 0, worst_latitude = 0, worst_distance = 0;
  for (const MomentRow& row : kMomentRows) {
    const ApparentMoon moon = ApparentMoonAtTT(row.Jd + row.DeltaTSeconds / 86400);
    const std::string where = std::to_string(row.Jd);
    // Two truncated theories, each some arcseconds from the full one: 11" apart
    // at most over the table.
    const double spare = InTargetYears(row.Jd) ? 1 : 2;
    EXPECT_NEAR(AngleBetween(moon.Longitude, row.MoonLongitude), 0, spare * 15 * kArcsecond) << where;
    EXPECT_NEAR(moon.Latitude, row.MoonLatitude, spare * 15 * kArcsecond) << where;
    EXPECT_NEAR(moon.Distance, row.MoonDistanceKm, spare * 15) << where;
    EXPECT_GE(moon.Longitude, 0);
    EXPECT_LT(moon.Longitude, 360);
    if (!InTargetYears(row.Jd)) continue;
    worst_longitude = std::max(worst_longitude, std::fabs(AngleBetween(moon.Longitude, row.MoonLongitude)));
    worst_latitude = std::max(worst_latitude, std::fabs(moon.Latitude - row.MoonLatitude));
    worst_distance = std::max(worst_distance, std::fabs(moon.Distance - row.MoonDistanceKm));
  }
  ::testing::Test::RecordProperty("worst_longitude_arcsec", std::to_string(worst_longitude / kArcsecond));
  ::testing::Test::RecordProperty("worst_latitude_arcsec", std::to_string(worst_latitude / kArcsecond));
  ::testing::Test::RecordProperty("worst_distance_km", std::to_string(worst_distance));
}

}  // namespace
}  // namespace astroclock

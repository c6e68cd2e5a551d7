#include "astronomy/seasons.h"

#include <gtest/gtest.h>

#include "calendar_math/julian_day.h"

namespace astroclock {
namespace {

constexpr double kMinute = 1.0 / 1440;

// Published almanac moments (UT) of the events of 2002, to the minute.
TEST(SeasonsOfYear, TheAlmanacOf2002) {
  const std::array<double, 4> seasons = SeasonsOfYear(2002);
  const double expected[] = {
      DateToJulianDay({20, 3, 2002}) + (19 + 16 / 60.0) / 24,
      DateToJulianDay({21, 6, 2002}) + (13 + 24 / 60.0) / 24,
      DateToJulianDay({23, 9, 2002}) + (4 + 55 / 60.0) / 24,
      DateToJulianDay({22, 12, 2002}) + (1 + 14 / 60.0) / 24,
  };
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(seasons[i], expected[i], 2 * kMinute) << i;
}

// Over every year the calendar shows, the events come in order, a season
// apart, and each year's follow the year before's.
TEST(SeasonsOfYear, InOrderOverTheWholeCalendar) {
  double previous_december = 0;
  for (double year = -4712; year <= 32768; year += 1) {
    const std::array<double, 4> s = SeasonsOfYear(year);
    for (int i = 1; i < 4; ++i) {
      EXPECT_GT(s[i] - s[i - 1], 85) << year;
      EXPECT_LT(s[i] - s[i - 1], 97) << year;
    }
    if (previous_december != 0) {
      EXPECT_GT(s[0] - previous_december, 85) << year;
      EXPECT_LT(s[0] - previous_december, 97) << year;
    }
    previous_december = s[3];
    if (HasFailure()) break;
  }
}

// Where the tabulated span ends and the search with the clock's own Sun
// takes over, the events move by a year's step and no more than some hours.
TEST(SeasonsOfYear, TheSeamsOfTheTabulatedSpan) {
  for (double last_tabulated : {-1000.0, 3000.0}) {
    const double outside = last_tabulated < 0 ? last_tabulated - 1 : last_tabulated + 1;
    const double inside_neighbour = last_tabulated < 0 ? last_tabulated + 1 : last_tabulated - 1;
    const std::array<double, 4> a = SeasonsOfYear(inside_neighbour);
    const std::array<double, 4> b = SeasonsOfYear(last_tabulated);
    const std::array<double, 4> c = SeasonsOfYear(outside);
    for (int i = 0; i < 4; ++i) {
      // The year's step across the seam, against the step just inside it.
      const double inside_step = b[i] - a[i];
      const double seam_step = c[i] - b[i];
      EXPECT_NEAR(seam_step, inside_step, 3.0 / 24) << last_tabulated << " " << i;
    }
  }
}

}  // namespace
}  // namespace astroclock

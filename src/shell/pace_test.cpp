/*
 * Checks HundredthsToNextShownSecond with a table of times of day at the clock's rate and at the
 * sidereal rate. Each row is tested twice: against the expected count, and against the texts
 * FormatClock gives at that count and one hundredth before it.
 */
#include "shell/pace.h"

#include <gtest/gtest.h>

#include "calendar_math/text_format.h"

namespace astroclock {
namespace {

double Hours(int h, int m, double s) { return h + m / 60.0 + s / 3600; }

struct NextSecondCase {
  double hours;
  double rate;
  int hundredths;
  const char* why;
};

TEST(HundredthsToNextShownSecond, FirstHundredthThatShowsAnotherSecond) {
  // In the last row 0.51 + 0.49 * 1.002738 is 1.0013 but 0.51 + 0.48 * 1.002738 is only 0.9913, so
  // 49 is the first.
  const NextSecondCase cases[] = {
      {Hours(10, 0, 0), 1, 100, "on the whole second: a full second to go"},
      {Hours(10, 0, 0.5), 1, 50, ""},
      {Hours(10, 0, 0.99), 1, 1, ""},
      {Hours(10, 0, 0.995), 1, 1, "between hundredths: the next one"},
      {Hours(23, 59, 59.5), 1, 50, "the last second of the day"},
      {Hours(10, 0, 0.9995), 1, 100, "within the clock texts' hair of the next second: already shown"},
      {Hours(10, 0, 0), kSiderealRate, 100, "sidereal seconds are shorter: 0.99727 s"},
      {Hours(10, 0, 0.009), kSiderealRate, 99, ""},
      {Hours(10, 0, 0.004), kSiderealRate, 100, "0.004 + 0.99 * 1.002738 falls short"},
      {Hours(10, 0, 0.5), kSiderealRate, 50, ""},
      {Hours(10, 0, 0.51), kSiderealRate, 49, "the sidereal second comes a hundredth early"},
  };
  for (const auto& c : cases) {
    const int k = HundredthsToNextShownSecond(c.hours, c.rate);
    EXPECT_EQ(k, c.hundredths) << FormatClock(c.hours) << " +"
                               << (c.hours * 3600 - static_cast<long>(c.hours * 3600)) << " " << c.why;
    // The defining property: unchanged one hundredth before, changed at it.
    const std::string shown = FormatClock(c.hours);
    // An hour has 360000 hundredths of a second.
    EXPECT_NE(FormatClock(c.hours + c.rate * k / 360000.0), shown) << c.why;
    // The count is never below 1; at 1 the hundredth before is the starting moment itself.
    if (k > 1) {
      EXPECT_EQ(FormatClock(c.hours + c.rate * (k - 1) / 360000.0), shown) << c.why;
    }
  }
}

}  // namespace
}  // namespace astroclock

/*
 * Runs RoundClock on a fake clock and compares the time it then shows with the expected whole
 * minute. A table covers both sides of the 30-second limit and the carries into hour, day and
 * year. A second test makes the fake refuse and expects its time unchanged.
 */
#include "utility_screens/clock_rounding.h"

#include <gtest/gtest.h>

#include "fakes/fake_clock.h"

namespace astroclock {
namespace {

TEST(RoundClock, ToTheNearestMinuteOnAFakeClock) {
  struct Case {
    LocalDateTime before;
    LocalDateTime after;
  };
  const Case cases[] = {
      {LocalMoment(2002, 3, 21, 12, 34, 30, 990000),
       LocalMoment(2002, 3, 21, 12, 34, 0)},  // hundredths play no part
      {LocalMoment(2002, 3, 21, 12, 34, 31), LocalMoment(2002, 3, 21, 12, 35, 0)},
      {LocalMoment(2002, 3, 21, 8, 0, 5, 500000), LocalMoment(2002, 3, 21, 8, 0, 0)},
      {LocalMoment(2002, 3, 21, 12, 59, 45), LocalMoment(2002, 3, 21, 13, 0, 0)},
      {LocalMoment(2002, 3, 21, 0, 0, 0), LocalMoment(2002, 3, 21, 0, 0, 0)},
      {LocalMoment(2002, 3, 21, 23, 59, 30, 999999), LocalMoment(2002, 3, 21, 23, 59, 0)},
      {LocalMoment(2003, 12, 31, 23, 59, 31),
       LocalMoment(2004, 1, 1, 0, 0, 0)},  // the date moves on with the hour
      {LocalMoment(2004, 2, 28, 23, 59, 59), LocalMoment(2004, 2, 29, 0, 0, 0)},  // into a leap day
  };
  for (const Case& c : cases) {
    FakeClock clock(c.before);
    EXPECT_TRUE(RoundClock(clock));
    // One set even for 0:00:00, already a whole minute: RoundClock sets the result without
    // comparing it first.
    ASSERT_EQ(clock.SetTimeCalls().size(), 1u);
    LocalDateTime now = clock.Now();
    LocalDateTime expected = c.after;
    // Copied from the result, so the comparison below ignores the weekday; new_year checks it
    // separately.
    expected.Weekday = now.Weekday;
    EXPECT_EQ(now, expected) << c.before.Hour << ":" << c.before.Minute << ":" << c.before.Second;
  }
  FakeClock new_year(LocalMoment(2003, 12, 31, 23, 59, 31));
  RoundClock(new_year);
  EXPECT_EQ(new_year.Now().Weekday, 4);  // 1 January 2004 was a Thursday
}

TEST(RoundClock, RefusedByTheSystem) {
  FakeClock clock(LocalMoment(2002, 3, 21, 12, 34, 40));
  clock.RefuseSetTime(true);
  EXPECT_FALSE(RoundClock(clock));
  // Rounding would have given 12:35:00, so either field would reveal a change.
  EXPECT_EQ(clock.Now().Minute, 34);
  EXPECT_EQ(clock.Now().Second, 40);
  // CP866 has one byte per character, so size() counts columns.
  EXPECT_LE(kClockNotSetNotice.size(), 64u);  // it fits on the key line beside its text
}

}  // namespace
}  // namespace astroclock

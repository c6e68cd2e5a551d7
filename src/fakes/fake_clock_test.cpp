/*
 * Tests the fake clock by setting it, moving it and reading it back, so that one reading exercises
 * both directions of the calendar arithmetic. The cases gather where that arithmetic can slip:
 * midnight, leap days, century years and years below 1. The last test walks the day numbers one by
 * one and checks the two conversion functions against each other.
 */
#include "fakes/fake_clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

namespace astroclock {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;

struct WeekdayCase {
  int year, month, day, weekday;
};

TEST(FakeClock, WeekdaysOfTheProlepticGregorianCalendar) {
  // Dates before 1970 have negative day numbers, where the remainder for the weekday and the era
  // division need their sign handling.
  const WeekdayCase cases[] = {
      {1970, 1, 1, 4},     // the start of the day count, a Thursday
      {2000, 1, 1, 6},     // a Saturday
      {2002, 3, 21, 4},    // a Thursday
      {2024, 2, 29, 4},    // a leap day
      {1582, 10, 15, 5},   // the first Gregorian day, a Friday
      {1, 1, 1, 1},        // a Monday
      {0, 1, 1, 6},        // year 0 is a leap year: two days earlier
      {-4713, 11, 24, 1},  // the Gregorian date of JD 0, a Monday
      {32768, 1, 1, 1},    // the last year the holidays screen reaches
  };
  for (const auto& c : cases) {
    FakeClock clock(LocalMoment(c.year, c.month, c.day));
    const LocalDateTime now = clock.Now();
    EXPECT_EQ(now.Weekday, c.weekday) << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(now.Year, c.year);
    EXPECT_EQ(now.Month, c.month);
    EXPECT_EQ(now.Day, c.day);
  }
}

struct CarryCase {
  LocalDateTime start;
  std::int64_t advance_us;
  LocalDateTime expected;
  int weekday;
  const char* what;
};

TEST(FakeClock, AdvanceCarriesThroughEveryField) {
  // Negative steps borrow a day: 10:00 less 11 hours is -1 hour, which Advance turns into day -1
  // and 23:00. The step of 86400000000 microseconds is one whole day, so the time of day must stay
  // at 12.
  const CarryCase cases[] = {
      {LocalMoment(2004, 3, 27, 23, 59, 59, 999999), 1, LocalMoment(2004, 3, 28), 0, "midnight"},
      {LocalMoment(2023, 12, 31, 23, 59, 59, 999999), 1, LocalMoment(2024, 1, 1), 1, "new year"},
      {LocalMoment(2024, 2, 28, 12), 86400000000LL, LocalMoment(2024, 2, 29, 12), 4, "leap day"},
      {LocalMoment(2100, 2, 28, 12), 86400000000LL, LocalMoment(2100, 3, 1, 12), 1, "no leap day in 2100"},
      {LocalMoment(2000, 2, 28, 12), 86400000000LL, LocalMoment(2000, 2, 29, 12), 2, "but in 2000"},
      {LocalMoment(0, 1, 1), -1, LocalMoment(-1, 12, 31, 23, 59, 59, 999999), 5, "back into a negative year"},
      {LocalMoment(-1, 12, 31, 23, 59, 59, 999999), 1, LocalMoment(0, 1, 1), 6, "and out of it"},
      {LocalMoment(2002, 3, 21, 21, 30, 17, 0), 995000, LocalMoment(2002, 3, 21, 21, 30, 17, 995000), 4,
       "hundredths"},
      {LocalMoment(2002, 3, 21, 10), -11LL * 3600000000LL, LocalMoment(2002, 3, 20, 23), 3,
       "backwards over midnight"},
  };
  for (const auto& c : cases) {
    FakeClock clock(c.start);
    clock.Advance(microseconds(c.advance_us));
    LocalDateTime expected = c.expected;
    // LocalMoment leaves the weekday unset while Now() computes it, so it is filled in before the
    // two are compared as a whole.
    expected.Weekday = c.weekday;
    EXPECT_EQ(clock.Now(), expected) << c.what;
  }
}

TEST(FakeClock, HundredthsOfTheMicroseconds) {
  // 999999 microseconds are 99 hundredths, cut off and not rounded up to 100. One microsecond more
  // carries into second 18 and starts the hundredths again at 0.
  FakeClock clock(LocalMoment(2002, 3, 21, 21, 30, 17, 999999));
  EXPECT_EQ(clock.Now().Hundredths(), 99);
  clock.Advance(microseconds(1));
  EXPECT_EQ(clock.Now().Hundredths(), 0);
  EXPECT_EQ(clock.Now().Second, 18);
}

TEST(FakeClock, SetTimeCarriesAndIsRecorded) {
  FakeClock clock(LocalMoment(2004, 10, 30, 23, 59, 40));
  EXPECT_TRUE(clock.SetTime(LocalMoment(2004, 10, 30, 24, 0, 0)));
  EXPECT_EQ(clock.Now(), [] {
    LocalDateTime t = LocalMoment(2004, 10, 31);
    t.Weekday = 0;
    return t;
  }()) << "hour 24 is 0:00 of the next day";
  // 23 hours and 60 minutes are 86400 seconds, exactly one day, so December 31 becomes January 1.
  EXPECT_TRUE(clock.SetTime(LocalMoment(2004, 12, 31, 23, 60, 0)));
  EXPECT_EQ(clock.Now().Year, 2005) << "minute 60 carries into the next year";
  ASSERT_EQ(clock.SetTimeCalls().size(), 2u);
  // The record holds the moment as it was passed in, hour 24 included, and not the normalised time
  // the clock then shows.
  EXPECT_EQ(clock.SetTimeCalls()[0].Hour, 24);
}

TEST(FakeClock, RefusedSetTimeChangesNothing) {
  FakeClock clock(LocalMoment(2004, 10, 30, 12, 0, 30));
  clock.RefuseSetTime(true);
  const LocalDateTime before = clock.Now();
  EXPECT_FALSE(clock.SetTime(LocalMoment(2004, 10, 30, 12, 1, 0)));
  EXPECT_EQ(clock.Now(), before);
  EXPECT_EQ(clock.SetTimeCalls().size(), 1u) << "the attempt is still recorded";
}

TEST(FakeClock, PauseAdvancesWithoutWaiting) {
  FakeClock clock(LocalMoment(2004, 1, 1, 23, 59, 58));
  // Four seconds from 23:59:58 lead to 0:00:02 of the next day, which the day and the second below
  // confirm.
  clock.Pause(milliseconds(4000));
  EXPECT_EQ(clock.Now().Day, 2);
  EXPECT_EQ(clock.Now().Second, 2);
  ASSERT_EQ(clock.Pauses().size(), 1u);
  EXPECT_EQ(clock.Pauses()[0], milliseconds(4000));
}

TEST(CivilDays, RoundTripOfEveryDayFrom4713BcTo32768) {
  std::int64_t year;
  int month, day;
  // Starts the walk from the day before its first, December 31 of -4714, so that the first pass of
  // the loop already has a predecessor to compare with.
  CivilFromDays(DaysFromCivil(-4713, 1, 1) - 1, year, month, day);
  ASSERT_EQ(year, -4714);
  // Covers more than 13 million days. The checks inside are ASSERTs, so the first wrong day ends
  // the test instead of being followed by a flood of failures.
  for (std::int64_t days = DaysFromCivil(-4713, 1, 1); days <= DaysFromCivil(32768, 12, 31); ++days) {
    std::int64_t next_year;
    int next_month, next_day;
    CivilFromDays(days, next_year, next_month, next_day);
    // Each day follows the one before: the next day of the month, or the 1st.
    if (next_day != 1) {
      ASSERT_TRUE(next_year == year && next_month == month && next_day == day + 1) << days;
    } else {
      // A 1st must follow either December, with the year going up by one and the month back to 1,
      // or another month of the same year.
      ASSERT_TRUE(month == 12 ? next_year == year + 1 && next_month == 1
                              : next_year == year && next_month == month + 1)
          << days;
    }
    // The way back must give the same number, which also rules out two day numbers sharing one
    // date.
    ASSERT_EQ(DaysFromCivil(next_year, next_month, next_day), days);
    year = next_year;
    month = next_month;
    day = next_day;
  }
}

}  // namespace
}  // namespace astroclock

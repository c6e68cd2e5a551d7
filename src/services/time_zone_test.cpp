/*
 * Checks the conversions between UTC instants and local date-times, and the searches for local
 * times that a zone's clocks repeat or skip. The plain conversions take fixed offsets; the
 * searches ask FakeTimeZone objects whose transitions are set by hand, so no result depends on the
 * machine's zone database. Local times are written as year, month, day, weekday, hour, minute,
 * second, microsecond. LocalTimeAt must fill in the weekday, while the inputs of the searches
 * mostly leave it 0 because it is not read.
 */
#include "services/time_zone.h"

#include <gtest/gtest.h>

#include "fakes/fake_time_zone.h"

namespace astroclock {
namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

TEST(LocalTimeAt, DateTimeAndWeekdayOnEitherSideOfTheOffset) {
  struct Case {
    UtcInstant instant;
    seconds offset;
    LocalDateTime local;  // weekday 0 = Sunday
  };
  // The last two rows go through the 400-year reduction. JD 0 falls on day -2440588 from 1970: the
  // division gives -16 cycles and rest -103036, which is corrected to -17 and 43061. That day is
  // 2087-11-24, and 2087 - 17 * 400 = -4713. The year 32768 comes out as 2368 + 76 * 400.
  const Case cases[] = {
      {UtcMoment(2025, 1, 15, 20), hours(5) + minutes(30), {2025, 1, 16, 4, 1, 30, 0, 0}},
      {UtcMoment(1970, 1, 1), seconds(0), {1970, 1, 1, 4, 0, 0, 0, 0}},
      // Before 1970 the day still starts at midnight, not at the instant 0.
      {UtcMoment(1969, 12, 31, 23, 59, 59, 999999), seconds(0), {1969, 12, 31, 3, 23, 59, 59, 999999}},
      {UtcMoment(1970, 1, 1, 2), hours(-5), {1969, 12, 31, 3, 21, 0, 0, 0}},
      {UtcMoment(2024, 2, 29, 23, 30), hours(1), {2024, 3, 1, 5, 0, 30, 0, 0}},
      {UtcMoment(2000, 2, 28, 23), hours(2), {2000, 2, 29, 2, 1, 0, 0, 0}},  // divisible by 400: leap
      {UtcMoment(1900, 2, 28, 23), hours(2), {1900, 3, 1, 4, 1, 0, 0, 0}},   // by 100 only: not leap
      {UtcMoment(2025, 3, 30, 1, 0, 0, 250000), hours(2), {2025, 3, 30, 0, 3, 0, 0, 250000}},
      // Past the years of the standard library's calendar, both ways.
      {UtcMoment(32767, 12, 31, 23), hours(2), {32768, 1, 1, 1, 1, 0, 0, 0}},
      {UtcMoment(-4713, 11, 24, 12), seconds(0), {-4713, 11, 24, 1, 12, 0, 0, 0}},  // JD 0, a Monday
  };
  for (const Case& c : cases) {
    const LocalDateTime local = LocalTimeAt(c.instant, c.offset);
    EXPECT_EQ(local, c.local) << c.local.Year << "-" << c.local.Month << "-" << c.local.Day << " "
                              << c.local.Hour << ":" << c.local.Minute << " got " << local.Year << "-"
                              << local.Month << "-" << local.Day << " " << local.Hour << ":" << local.Minute
                              << " weekday " << local.Weekday;
  }
}

// A reading and its offset give back the instant it was read at.
TEST(InstantOfReading, LocalTimeLessTheOffset) {
  EXPECT_EQ(InstantOfReading({2025, 1, 16, 4, 1, 30, 0, 0}, hours(5) + minutes(30)),
            UtcMoment(2025, 1, 15, 20));
  EXPECT_EQ(InstantOfReading({2002, 3, 21, 4, 21, 30, 17, 250000}, hours(10)),
            UtcMoment(2002, 3, 21, 11, 30, 17, 250000));
  EXPECT_EQ(InstantOfReading({1969, 12, 31, 3, 21, 0, 0, 0}, hours(-5)), UtcMoment(1970, 1, 1, 2));
  // From 23:30 UTC on 29 February, +14 h and +5:45 carry the local date into March and -12 h keeps
  // it on the leap day, so the round trip crosses the month's end. The outer seconds() give the
  // braced list the single element type it needs.
  for (const seconds offset :
       {seconds(hours(-12)), seconds(0), seconds(hours(14)), seconds(hours(5) + minutes(45))}) {
    const UtcInstant instant = UtcMoment(2024, 2, 29, 23, 30, 5, 123456);
    EXPECT_EQ(InstantOfReading(LocalTimeAt(instant, offset), offset), instant) << offset.count();
  }
}

TEST(LocalTimeAt, AWholeCycleOfFourHundredYearsLater) {
  // 400 Gregorian years are 146097 days: the same date and weekday.
  const UtcInstant start = UtcMoment(2025, 3, 30, 1);
  // This lands in the year 42025, beyond the standard calendar's 32767, yet at about 1.26e18
  // microseconds it still fits a 64-bit count.
  const UtcInstant later = start + std::chrono::days(146097) * 100;
  const LocalDateTime a = LocalTimeAt(start, hours(2));
  const LocalDateTime b = LocalTimeAt(later, hours(2));
  EXPECT_EQ(b.Year, a.Year + 40000);
  EXPECT_EQ(b.Month, a.Month);
  EXPECT_EQ(b.Day, a.Day);
  EXPECT_EQ(b.Weekday, a.Weekday);
  EXPECT_EQ(b.Hour, a.Hour);
}

TEST(InstantOfLocalTime, OnceTwiceOrSkippedByTheSwitches) {
  FakeTimeZone berlin("Europe/Berlin", hours(1));
  berlin.Switch(UtcMoment(2025, 3, 30, 1), hours(2), hours(1))
      .Switch(UtcMoment(2025, 10, 26, 1), hours(1), hours(1));
  struct Case {
    LocalDateTime local;
    UtcInstant instant;
  };
  // For the skipped 02:30, the old offset of 1 h gives 01:30 UTC, already in summer time, and the
  // new one of 2 h gives 00:30 UTC, still in winter; neither holds, so the earlier period's End is
  // returned. For 02:30 in October the summer offset is tried first and holds at 00:30 UTC, which
  // is why the first showing wins.
  const Case cases[] = {
      {LocalDateTime{2025, 3, 30, 0, 0, 0, 0, 0},
       UtcMoment(2025, 3, 29, 23)},  // the midnight before the switch
      {LocalDateTime{2025, 3, 30, 0, 1, 59, 59, 999999}, UtcMoment(2025, 3, 30, 0, 59, 59, 999999)},
      {LocalDateTime{2025, 3, 30, 0, 2, 30, 0, 0}, UtcMoment(2025, 3, 30, 1)},  // skipped: the switch
      {LocalDateTime{2025, 3, 30, 0, 3, 0, 0, 0}, UtcMoment(2025, 3, 30, 1)},
      {LocalDateTime{2025, 3, 31, 0, 0, 0, 0, 0}, UtcMoment(2025, 3, 30, 22)},
      {LocalDateTime{2025, 10, 26, 0, 2, 30, 0, 0}, UtcMoment(2025, 10, 26, 0, 30)},  // twice: the first
      {LocalDateTime{2025, 10, 26, 0, 3, 0, 0, 0}, UtcMoment(2025, 10, 26, 2)},
      {LocalDateTime{2025, 10, 27, 0, 0, 0, 0, 0}, UtcMoment(2025, 10, 26, 23)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InstantOfLocalTime(berlin, c.local), c.instant)
        << c.local.Month << "-" << c.local.Day << " " << c.local.Hour << ":" << c.local.Minute;
  }
}

// Only a jump forward leaves local times out, from the old offset's reading
// of the switch (included) to the new one's (excluded); a jump back repeats
// them, and they are shown.
TEST(JumpOverLocalTime, TheGapOfAJumpForward) {
  FakeTimeZone berlin("Europe/Berlin", hours(1));
  berlin.Switch(UtcMoment(2025, 3, 30, 1), hours(2), hours(1))
      .Switch(UtcMoment(2025, 10, 26, 1), hours(1), hours(1));
  // Monrovia left its mean time of -0:44:30 at its midnight of 7 January 1972.
  FakeTimeZone monrovia("Africa/Monrovia", -(minutes(44) + seconds(30)));
  // 00:44:30 UTC less 44:30 is local midnight, so the gap runs from 00:00:00 to 00:44:30: offsets
  // need not be whole minutes.
  monrovia.Switch(UtcMoment(1972, 1, 7, 0, 44, 30), seconds(0), seconds(0));
  // Apia crossed the date line: 30 December 2011 never came there.
  FakeTimeZone apia("Pacific/Apia", hours(-10));
  // By the old offset the switch reads 30 December 00:00, by the new one 31 December 00:00: a gap
  // of 24 hours.
  apia.Switch(UtcMoment(2011, 12, 30, 10), hours(14), hours(13));
  struct Case {
    const FakeTimeZone* zone;
    LocalDateTime local;
    std::optional<ClockJump> jump;
  };
  // The ends of a jump come from LocalTimeAt and so carry real weekdays: 0 here because the day is
  // a Sunday, but 5 and 6 in the Apia row.
  const ClockJump berlin_spring{{2025, 3, 30, 0, 2, 0, 0, 0}, {2025, 3, 30, 0, 3, 0, 0, 0}};
  const Case cases[] = {
      {&berlin, {2025, 3, 30, 0, 1, 59, 59, 999999}, std::nullopt},
      {&berlin, {2025, 3, 30, 0, 2, 0, 0, 0}, berlin_spring},
      {&berlin, {2025, 3, 30, 0, 2, 30, 0, 0}, berlin_spring},
      {&berlin, {2025, 3, 30, 0, 2, 59, 59, 999999}, berlin_spring},
      {&berlin, {2025, 3, 30, 0, 3, 0, 0, 0}, std::nullopt},
      {&berlin, {2025, 10, 26, 0, 2, 30, 0, 0}, std::nullopt},  // twice
      {&berlin, {2025, 7, 1, 0, 12, 0, 0, 0}, std::nullopt},
      {&monrovia,
       {1972, 1, 7, 0, 0, 20, 0, 0},
       ClockJump{{1972, 1, 7, 5, 0, 0, 0, 0}, {1972, 1, 7, 5, 0, 44, 30, 0}}},
      {&monrovia, {1972, 1, 7, 0, 0, 44, 30, 0}, std::nullopt},
      {&apia,
       {2011, 12, 30, 0, 12, 0, 0, 0},
       ClockJump{{2011, 12, 30, 5, 0, 0, 0, 0}, {2011, 12, 31, 6, 0, 0, 0, 0}}},
      {&apia, {2011, 12, 29, 0, 23, 59, 59, 0}, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(JumpOverLocalTime(*c.zone, c.local), c.jump)
        << c.zone->Name() << " " << c.local.Month << "-" << c.local.Day << " " << c.local.Hour << ":"
        << c.local.Minute << ":" << c.local.Second;
  }
}

TEST(ZonePeriod, OffsetsInHoursAndTheStretchTheyHold) {
  const ZonePeriod lord_howe_summer{.Offset = hours(11),
                                    .StandardOffset = hours(10) + minutes(30),
                                    .SummerTime = true,
                                    .Begin = UtcMoment(2024, 10, 5, 15, 30),
                                    .End = UtcMoment(2025, 4, 5, 15)};
  // Exact comparison of doubles works here because 11, 10.5 and 0.5 have exact binary forms.
  EXPECT_EQ(lord_howe_summer.OffsetHours(), 11);
  EXPECT_EQ(lord_howe_summer.StandardOffsetHours(), 10.5);
  EXPECT_EQ(lord_howe_summer.SummerOffsetHours(), 0.5);
  EXPECT_TRUE(lord_howe_summer.Contains(UtcMoment(2024, 10, 5, 15, 30)));  // Begin counts
  EXPECT_TRUE(lord_howe_summer.Contains(UtcMoment(2025, 4, 5, 14, 59, 59, 999999)));
  EXPECT_FALSE(lord_howe_summer.Contains(UtcMoment(2025, 4, 5, 15)));  // End does not
  EXPECT_FALSE(lord_howe_summer.Contains(UtcMoment(2024, 10, 5, 15, 29, 59)));

  // Begin and End keep their defaults, min and max, so the period has no bound on either side.
  const ZonePeriod new_york_winter{.Offset = hours(-5), .StandardOffset = hours(-5)};
  EXPECT_EQ(new_york_winter.OffsetHours(), -5);
  EXPECT_EQ(new_york_winter.SummerOffsetHours(), 0);
  EXPECT_TRUE(new_york_winter.Contains(UtcMoment(-30000, 1, 1)));  // no transitions: all time
}

}  // namespace
}  // namespace astroclock

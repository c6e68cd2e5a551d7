#include "astronomy/local_day.h"

#include <gtest/gtest.h>

namespace astroclock {
namespace {

constexpr double kHour = 1.0 / 24;

// Moscow's clock in 2002: zone 3, summer time from 2:00 on 31 March
// (23:00 UT on 30 March) to 3:00 summer time on 27 October (23:00 UT on
// 26 October).
double MoscowOffset2002(double jd_ut) {
  const double summer_from = DateToJulianDay({30, 3, 2002}) + 23 * kHour;
  const double summer_to = DateToJulianDay({26, 10, 2002}) + 23 * kHour;
  return jd_ut >= summer_from && jd_ut < summer_to ? 4 : 3;
}

TEST(LocalDay, AFixedZone) {
  const LocalDay day = LocalDayOf({21, 3, 2002}, FixedOffset(3));
  EXPECT_DOUBLE_EQ(day.StartUt, 2452354.375);
  EXPECT_DOUBLE_EQ(day.EndUt, 2452355.375);
  // A fraction of the day field is the same date.
  EXPECT_DOUBLE_EQ(LocalDayOf({21.75, 3, 2002}, FixedOffset(3)).StartUt, 2452354.375);
  // West of Greenwich the day starts later in UT.
  EXPECT_DOUBLE_EQ(LocalDayOf({21, 3, 2002}, FixedOffset(-5)).StartUt, 2452354.5 + 5 * kHour);
}

TEST(LocalDay, SummerTimeMakesDaysOf23And25Hours) {
  struct Case {
    CalendarDate Date;
    double Hours;
  };
  const Case cases[] = {
      {{30, 3, 2002}, 24},  {{31, 3, 2002}, 23},   // the clock skips 2:00..3:00
      {{1, 4, 2002}, 24},   {{27, 10, 2002}, 25},  // 2:00..3:00 twice
      {{28, 10, 2002}, 24},
  };
  for (const Case& c : cases) {
    const LocalDay day = LocalDayOf(c.Date, MoscowOffset2002);
    EXPECT_NEAR((day.EndUt - day.StartUt) / kHour, c.Hours, 1e-6) << c.Date.Day << "." << c.Date.Month;
  }
  // The summer day starts an hour earlier in UT.
  EXPECT_DOUBLE_EQ(LocalDayOf({1, 4, 2002}, MoscowOffset2002).StartUt,
                   DateToJulianDay({1, 4, 2002}) - 4 * kHour);
}

TEST(LocalDay, AClockThatJumpsOverMidnightStartsTheDayAtTheJump) {
  // From +3 to +4 at the moment the old clock reaches 0:00 of 1 May.
  const double midnight = DateToJulianDay({1, 5, 2002});
  const double jump = midnight - 3 * kHour;
  const ZoneOffset offset = [jump](double jd_ut) { return jd_ut < jump ? 3.0 : 4.0; };
  const LocalDay day = LocalDayOf({1, 5, 2002}, offset);
  EXPECT_EQ(day.StartUt, jump);
  EXPECT_DOUBLE_EQ(day.EndUt, midnight + 1 - 4 * kHour);
  EXPECT_EQ(LocalDayOf({30, 4, 2002}, offset).EndUt, jump);
}

// Samoa skipped 30 December 2011: its clock went from 24:00 of the 29th
// at UT-10 to 0:00 of the 31st at UT+14.  The rounds of UtOfLocal go back
// and forth a day apart there, and once gave the 29th no time at all and
// the 30th the 29th's hours.
TEST(LocalDay, ADateTheClockSkippedHasNoTime) {
  const double jump = DateToJulianDay({30, 12, 2011}) + 10 * kHour;
  const ZoneOffset samoa = [jump](double jd_ut) { return jd_ut < jump ? -10.0 : 14.0; };
  const LocalDay before = LocalDayOf({29, 12, 2011}, samoa);
  const LocalDay skipped = LocalDayOf({30, 12, 2011}, samoa);
  const LocalDay after = LocalDayOf({31, 12, 2011}, samoa);
  EXPECT_DOUBLE_EQ(before.StartUt, DateToJulianDay({29, 12, 2011}) + 10 * kHour);
  EXPECT_EQ(before.EndUt, jump);
  EXPECT_EQ(skipped.StartUt, jump);
  EXPECT_EQ(skipped.EndUt, jump);
  EXPECT_EQ(after.StartUt, jump);
  EXPECT_DOUBLE_EQ(after.EndUt, jump + 1);
  // Within the skipped date any moment is the jump too.
  EXPECT_EQ(UtOfLocal(DateToJulianDay({30, 12, 2011}) + 0.5, samoa), jump);
}

TEST(LocalDay, TheCalendarReformIsOneDay) {
  const LocalDay last_julian = LocalDayOf({4, 10, 1582}, FixedOffset(2));
  const LocalDay first_gregorian = LocalDayOf({15, 10, 1582}, FixedOffset(2));
  EXPECT_DOUBLE_EQ(last_julian.EndUt, first_gregorian.StartUt);
}

TEST(ZonedMoment, BothWays) {
  const ZonedMoment m = ToLocal(2452354.75, FixedOffset(3));
  EXPECT_DOUBLE_EQ(m.JdUt, 2452354.75);
  EXPECT_DOUBLE_EQ(m.LocalJd, 2452354.875);
  EXPECT_DOUBLE_EQ(UtOfLocal(2452354.875, FixedOffset(3)), 2452354.75);
  // The offset is that of the moment itself.
  const double summer = DateToJulianDay({1, 7, 2002});
  EXPECT_DOUBLE_EQ(ToLocal(summer, MoscowOffset2002).LocalJd, summer + 4 * kHour);
}

}  // namespace
}  // namespace astroclock

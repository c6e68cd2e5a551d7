/*
 * Checks ReadClock without a loaded zone, where the file's time zone and the summer-time rule make
 * the offsets. Readings pass through FakeClock so that they carry a weekday, which the rule needs
 * beside the day and month. Read supplies an empty ClockZones, and the results are compared either
 * as numbers or as the formatted text of a date and a clock.
 */
#include "shell/clock_reading.h"

#include <gtest/gtest.h>

#include <string>

#include "calendar_math/julian_day.h"
#include "calendar_math/numeric.h"
#include "calendar_math/text_format.h"
#include "cp866/cp866.h"
#include "fakes/fake_clock.h"

namespace astroclock {
namespace {

// A reading as the computer's clock gives it, the weekday included.
LocalDateTime Reading(int year, int month, int day, int hour, int minute, int second, int microsecond = 0) {
  FakeClock clock(LocalMoment(year, month, day, hour, minute, second, microsecond));
  return clock.Now();
}

Configuration Place(double time_zone, bool dst_disabled = false) {
  Configuration config;
  config.TimeZone = time_zone;
  config.DstDisabled = dst_disabled;
  return config;
}

// Without any zone of the database.
PassTimes Read(const LocalDateTime& reading, const Configuration& config) {
  // The offset is used only with a zone in Local, so nullopt has no effect on the result here.
  ClockZones none;
  return ReadClock(reading, std::nullopt, config, none);
}

// A date as the time lines write it: the day's fraction dropped.
std::string Date(const CalendarDate& date) {
  // At UT 22:30 on the 10th, Day is about 10.94, which Int turns into 10.
  return Cp866ToUtf8(FormatDate(Int(date.Day), date.Month, date.Year));
}

struct SummerTimeCase {
  int year, month, day, hour, minute;
  bool dst_disabled;
  double offset;
  const char* why;
};

// Day, month and weekday alone decide: 23:59 and 0:00 differ only because the date changes between
// them, and the hour is not looked at.
TEST(ReadClock, SummerTimeTurnsAtLocalMidnightOfTheLastSundays) {
  const SummerTimeCase cases[] = {
      {2004, 3, 27, 23, 59, false, 0, "Saturday before the last Sunday of March"},
      {2004, 3, 28, 0, 0, false, 1, "the last Sunday of March, from midnight"},
      {2004, 10, 30, 23, 59, false, 1, "the Saturday before the last Sunday of October"},
      {2004, 10, 31, 0, 0, false, 0, "the last Sunday of October, whole"},
      {2003, 3, 29, 12, 0, false, 0, ""},
      {2003, 3, 30, 0, 0, false, 1, "2003 starts on 30 March"},
      {2003, 10, 25, 23, 59, false, 1, "and runs through 25 October"},
      {2003, 10, 26, 0, 0, false, 0, ""},
      {2004, 3, 25, 12, 0, false, 0, "a late March weekday before the last Sunday"},
      {2004, 7, 15, 12, 0, false, 1, "midsummer"},
      {2004, 12, 15, 12, 0, false, 0, "winter"},
      {2004, 7, 15, 12, 0, true, 0, "dst=no: never"},
      {2004, 3, 28, 12, 0, true, 0, ""},
  };
  for (const auto& c : cases) {
    const PassTimes time =
        Read(Reading(c.year, c.month, c.day, c.hour, c.minute, 0), Place(10, c.dst_disabled));
    EXPECT_EQ(time.DstOffset, c.offset) << c.day << "." << c.month << "." << c.year << " " << c.why;
  }
}

// 21 March 2002 is a Thursday before the last Sunday of the month, so the file's 10 hours are the
// whole offset and 21:30 becomes 11:30 UT.
TEST(ReadClock, TypicalPassOfTheEvening) {
  // 21:30:17.25 on 21 March 2002 at TimeZone 10, summer time not yet in force.
  const PassTimes time = Read(Reading(2002, 3, 21, 21, 30, 17, 257000), Place(10));
  EXPECT_EQ(time.Weekday, 4);
  // 257000 microseconds hold 25 whole hundredths, and 17.25 is exact in binary, so equality can be
  // asked.
  EXPECT_EQ(time.LocalSeconds, 17.25) << "hundredths only";
  EXPECT_EQ(time.DstOffset, 0);
  EXPECT_NEAR(time.LocalTimeOfDay, 21 + 30 / 60.0 + 17.25 / 3600, 1e-12);
  const double jd_date = DateToJulianDay({21, 3, 2002});
  // A double of this size steps by about 4.7e-10 of a day, so 1e-9 leaves room for two such steps,
  // under a tenth of a millisecond.
  EXPECT_NEAR(time.JdUt, jd_date + (11 + 30 / 60.0 + 17.25 / 3600) / 24, 1e-9);
  EXPECT_NEAR(time.JdLocalMidnight, jd_date - 10.0 / 24, 1e-12);
  EXPECT_EQ(time.JdLocalDate, jd_date);
  EXPECT_EQ(time.LocalDate, (CalendarDate{21, 3, 2002}));
  EXPECT_EQ(Date(time.UtDate), "21 мар 2002");
  EXPECT_EQ(FormatClock(time.UtHours), " 11:30:17");
  EXPECT_EQ(Date(time.MoscowDate), "21 мар 2002");
  EXPECT_EQ(FormatClock(time.MoscowHours), " 14:30:17");
}

struct ZoneCase {
  LocalDateTime reading;
  double time_zone;
  const char* ut_date;
  const char* ut_clock;
  const char* moscow_date;
  const char* moscow_clock;
  const char* why;
};

// Traced for the second case: 9:30 less 10 + 1 hours is -1.5, so UT is 22:30 of 10 July; 22.5 plus
// 3 + 1 hours is 26.5, so Moscow shows 2:30 of 11 July.
TEST(ReadClock, UniversalAndMoscowTimeAcrossDateLines) {
  const ZoneCase cases[] = {
      {Reading(2002, 1, 10, 5, 0, 0), 10, " 9 янв 2002", " 19:00:00", " 9 янв 2002", " 22:00:00",
       "early morning far east: UT still on the day before"},
      {Reading(2002, 7, 11, 9, 30, 0), 10, "10 июл 2002", " 22:30:00", "11 июл 2002", "  2:30:00",
       "UT 22:30 in summer: Moscow already on the next date, never at 24"},
      {Reading(2002, 1, 10, 20, 0, 0), -5, "11 янв 2002", "  1:00:00", "11 янв 2002", "  4:00:00",
       "a zone west of Greenwich: UT five hours after the local clock"},
      {Reading(2002, 12, 31, 23, 59, 59), 0, "31 дек 2002", " 23:59:59", " 1 янв 2003", "  2:59:59",
       "Moscow in the next year"},
      {Reading(2002, 3, 1, 4, 15, 0), 5.5, "28 фев 2002", " 22:45:00", " 1 мар 2002", "  1:45:00",
       "a zone of half an hour"},
  };
  for (const auto& c : cases) {
    const PassTimes time = Read(c.reading, Place(c.time_zone));
    EXPECT_EQ(Date(time.UtDate), c.ut_date) << c.why;
    EXPECT_EQ(FormatClock(time.UtHours), c.ut_clock) << c.why;
    EXPECT_EQ(Date(time.MoscowDate), c.moscow_date) << c.why;
    EXPECT_EQ(FormatClock(time.MoscowHours), c.moscow_clock) << c.why;
    // The number is checked beside the text, since the wrap at 24 is done on the value itself.
    EXPECT_LT(time.MoscowHours, 24) << c.why;
  }
}

// At TimeZone 3 the local clock agrees with the Moscow line either way: 12 - 4 = 8 UT and 8 + 3 +
// 1 = 12, or with dst off 12 - 3 = 9 and 9 + 3 = 12.
TEST(ReadClock, SummerTimeMovesUniversalAndMoscowTimeAlike) {
  const PassTimes summer = Read(Reading(2002, 7, 11, 12, 0, 0), Place(3));
  EXPECT_EQ(FormatClock(summer.UtHours), "  8:00:00");
  EXPECT_EQ(FormatClock(summer.MoscowHours), " 12:00:00");
  const PassTimes off = Read(Reading(2002, 7, 11, 12, 0, 0), Place(3, true));
  EXPECT_EQ(FormatClock(off.UtHours), "  9:00:00");
  EXPECT_EQ(FormatClock(off.MoscowHours), " 12:00:00") << "dst=no: Moscow without summer time too";
}

}  // namespace
}  // namespace astroclock

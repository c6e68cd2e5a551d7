/*
 * Checks the choice of zones at start, the messages that go with it, and what ReadClock makes of a
 * reading once zones are loaded. Most of the ReadClock tests build a UTC instant, express it as
 * the reading of a computer at some offset, and hand over reading and offset together.
 * SystemZoneDatabase serves where real switches matter; FakeZoneDatabase and NoZoneDatabase serve
 * where names, plain offsets or the absence of a zone are enough. LoadClockZones has to run before
 * ReadClock, since its Zones are the state that ReadClock reads and updates.
 */
#include "shell/clock_zones.h"

#include <gtest/gtest.h>

#include <string>

#include "calendar_math/numeric.h"
#include "calendar_math/text_format.h"
#include "cp866/cp866.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_time_zone.h"
#include "shell/clock_reading.h"
#include "system_zones/system_zone_database.h"

namespace astroclock {
namespace {

using std::chrono::hours;
using std::chrono::seconds;

Configuration Place(double time_zone, bool dst_disabled, std::string zone = "") {
  Configuration config;
  config.TimeZone = time_zone;
  config.DstDisabled = dst_disabled;
  config.ZoneInfo = std::move(zone);
  config.FileName = "/opt/clock/astroclock.ini";
  return config;
}

// The reading of a computer kept on UTC at the instant.
LocalDateTime UtcReading(UtcInstant instant) { return LocalTimeAt(instant, seconds(0)); }

std::string Clock(const CalendarDate& date, double clock_hours) {
  return Cp866ToUtf8(FormatDate(Int(date.Day), date.Month, date.Year) + " " + FormatClock(clock_hours));
}

std::string LocalClock(const PassTimes& time) {
  return Cp866ToUtf8(FormatDate(time.LocalDate.Day, time.LocalDate.Month, time.LocalDate.Year) + " " +
                     FormatClock(time.LocalTimeOfDay));
}

// Moscow as Europe/Moscow kept it, whatever the file says: summer time up to
// 2010, UT+4 all year from 27 March 2011, UT+3 from 26 October 2014, and no
// summer time at all in 1975.
TEST(ReadClock, MoscowFromTheDatabaseAtItsSwitches) {
  SystemZoneDatabase database;
  struct Case {
    UtcInstant instant;
    const char* moscow;
  } const cases[] = {
      {UtcMoment(2010, 3, 27, 22, 59), "28 мар 2010   1:59:00"},
      {UtcMoment(2010, 3, 27, 23, 0), "28 мар 2010   3:00:00"},
      {UtcMoment(2010, 10, 30, 22, 59), "31 окт 2010   2:59:00"},
      {UtcMoment(2010, 10, 30, 23, 0), "31 окт 2010   2:00:00"},
      {UtcMoment(2011, 3, 26, 22, 59), "27 мар 2011   1:59:00"},
      {UtcMoment(2011, 3, 26, 23, 0), "27 мар 2011   3:00:00"},
      {UtcMoment(2012, 1, 15, 12, 0), "15 янв 2012  16:00:00"},
      {UtcMoment(2014, 10, 25, 21, 59), "26 окт 2014   1:59:00"},
      {UtcMoment(2014, 10, 25, 22, 0), "26 окт 2014   1:00:00"},
      {UtcMoment(2025, 7, 1, 12, 0), " 1 июл 2025  15:00:00"},
      {UtcMoment(1975, 7, 1, 12, 0), " 1 июл 1975  15:00:00"},
  };
  // Two files far apart must give the same Moscow text. Both have dst off, so the summer hour
  // handed to the Moscow offset is 0 and a time at UT+4 can come only from the database.
  for (const Configuration& file : {Place(0, true), Place(10, true)}) {
    LoadedZones zones = LoadClockZones(database, file, {}, std::nullopt);
    ASSERT_TRUE(zones.Zones.Moscow.FromDatabase());
    for (const Case& c : cases) {
      // A computer kept in the file's zone reads its local time.
      const seconds offset = seconds(static_cast<long long>(file.TimeZone * 3600));
      // ReadClock undoes this: at TimeZone 10 the instant 12:00 UT reads 22:00, (22 - 10) / 24
      // leads back to 12:00, and UT+4 in January 2012 makes 16:00.
      const LocalDateTime reading = LocalTimeAt(c.instant, offset);
      // An instant such as 23:00 UT stands exactly on a switch. The Julian Day it passes through
      // is rounded to the hundredth, or it might fall on the old side.
      const PassTimes time = ReadClock(reading, offset, file, zones.Zones);
      EXPECT_EQ(Clock(time.MoscowDate, time.MoscowHours), c.moscow) << file.TimeZone;
    }
  }
}

// Without the database the Moscow line keeps the old rule: UT + 3 h and the
// local clock's summer hour.
TEST(ReadClock, MoscowByTheOldRuleWithoutTheDatabase) {
  NoZoneDatabase none;
  const Configuration file = Place(3, false);
  LoadedZones zones = LoadClockZones(none, file, {}, std::nullopt);
  // In July with dst on, 15:00 at TimeZone 3 is 15 - 4 = 11 UT, and the old rule gives 11 + 3 + 1
  // = 15.
  const PassTimes summer = ReadClock(LocalMoment(2012, 7, 1, 15, 0, 0), std::nullopt, file, zones.Zones);
  EXPECT_EQ(Clock(summer.MoscowDate, summer.MoscowHours), " 1 июл 2012  15:00:00");
  EXPECT_EQ(summer.DstOffset, 1);
}

// `summer_hours` is a double because Lord Howe moves its clocks by half an hour: 10.5 + 0.5 puts
// 1:00 UT at 12:00.
struct ZoneCase {
  const char* zone;
  UtcInstant instant;
  const char* local;
  double standard_offset, summer_hours;
  const char* universal;
};

// A computer kept on UTC, the clock of the zone the file names: the local
// date and time, the standard offset and the summer hour at each instant, and
// the UT line the instant itself.
TEST(ReadClock, TheFilesZoneOnAComputerKeptOnUtc) {
  SystemZoneDatabase database;
  const ZoneCase cases[] = {
      {"America/New_York", UtcMoment(2025, 7, 1, 16, 0), " 1 июл 2025  12:00:00", -5, 1,
       " 1 июл 2025  16:00:00"},
      {"America/New_York", UtcMoment(2025, 3, 9, 6, 59), " 9 мар 2025   1:59:00", -5, 0,
       " 9 мар 2025   6:59:00"},
      {"America/New_York", UtcMoment(2025, 3, 9, 7, 0), " 9 мар 2025   3:00:00", -5, 1,
       " 9 мар 2025   7:00:00"},
      {"America/New_York", UtcMoment(2025, 11, 2, 5, 59), " 2 ноя 2025   1:59:00", -5, 1,
       " 2 ноя 2025   5:59:00"},
      {"America/New_York", UtcMoment(2025, 11, 2, 6, 0), " 2 ноя 2025   1:00:00", -5, 0,
       " 2 ноя 2025   6:00:00"},
      {"Europe/Berlin", UtcMoment(2025, 3, 30, 0, 59), "30 мар 2025   1:59:00", 1, 0,
       "30 мар 2025   0:59:00"},
      {"Europe/Berlin", UtcMoment(2025, 3, 30, 1, 0), "30 мар 2025   3:00:00", 1, 1, "30 мар 2025   1:00:00"},
      {"Australia/Sydney", UtcMoment(2025, 1, 15, 1, 0), "15 янв 2025  12:00:00", 10, 1,
       "15 янв 2025   1:00:00"},
      {"Asia/Kolkata", UtcMoment(2025, 1, 15, 20, 0), "16 янв 2025   1:30:00", 5.5, 0,
       "15 янв 2025  20:00:00"},
      {"Australia/Lord_Howe", UtcMoment(2025, 1, 15, 1, 0), "15 янв 2025  12:00:00", 10.5, 0.5,
       "15 янв 2025   1:00:00"},
      {"Asia/Vladivostok", UtcMoment(2025, 7, 1, 16, 30), " 2 июл 2025   2:30:00", 10, 0,
       " 1 июл 2025  16:30:00"},
  };
  for (const ZoneCase& c : cases) {
    // The file's timezone 3 is the standard offset of none of the cases, so a result that leaned
    // on it instead of the zone would show.
    const Configuration file = Place(3, false, c.zone);
    LoadedZones zones = LoadClockZones(database, file, {}, seconds(0));
    ASSERT_TRUE(zones.Zones.Local) << c.zone;
    EXPECT_TRUE(zones.Notice.empty()) << c.zone;
    const PassTimes time = ReadClock(UtcReading(c.instant), seconds(0), file, zones.Zones);
    EXPECT_EQ(LocalClock(time), c.local) << c.zone;
    EXPECT_EQ(time.StandardOffset, c.standard_offset) << c.zone;
    EXPECT_EQ(time.DstOffset, c.summer_hours) << c.zone;
    // On 2 November New York shows 1:00 to 1:59 twice, and local time and offsets together must
    // lead back to the right instant: 1:59 + 5 - 1 is 5:59 UT, and a minute later 1:00 + 5 is
    // 6:00.
    EXPECT_EQ(Clock(time.UtDate, time.UtHours), c.universal) << c.zone;
  }
}

// The instant is the computer's, whatever zone the computer keeps: a
// computer in Berlin shows the clock of Vladivostok.
TEST(ReadClock, TheFilesZoneOnAComputerInAnotherZone) {
  SystemZoneDatabase database;
  const Configuration file = Place(1, false, "Asia/Vladivostok");
  LoadedZones zones = LoadClockZones(database, file, {}, hours(2));
  const UtcInstant instant = UtcMoment(2025, 7, 1, 16, 30);
  // The reading is 18:30; less the computer's 2 h it is 16:30 UT, and Vladivostok's 10 h make it
  // 2:30 of the next day. Without the offset the reading would be taken as UT and land two hours
  // late.
  const PassTimes time = ReadClock(LocalTimeAt(instant, hours(2)), hours(2), file, zones.Zones);
  EXPECT_EQ(LocalClock(time), " 2 июл 2025   2:30:00");
  EXPECT_EQ(Clock(time.UtDate, time.UtHours), " 1 июл 2025  16:30:00");
}

// The local midnight that began the day is the zone's own, even on the day
// of a switch.
TEST(ReadClock, LocalMidnightOfTheZoneOnTheDayOfASwitch) {
  SystemZoneDatabase database;
  const Configuration file = Place(0, false, "Europe/Berlin");
  LoadedZones zones = LoadClockZones(database, file, {}, seconds(0));
  // At 10:00 UT Berlin is already at UT+2, yet its midnight was still at UT+1. Subtracting the
  // offset of the moment would give 22:00 UT, an hour early, so the midnight has to be looked up
  // on its own.
  const PassTimes after_switch =
      ReadClock(UtcReading(UtcMoment(2025, 3, 30, 10, 0)), seconds(0), file, zones.Zones);
  // 0:00 CET of 30 March is 23:00 UT of 29 March.
  EXPECT_NEAR(after_switch.JdLocalMidnight, DateToJulianDay({29, 3, 2025}) + 23.0 / 24, 1e-9);
}

TEST(LoadClockZones, WhatTheUserIsTold) {
  // Only these two zones exist here, so "Europe/Moskow" fails by lookup, while "../../etc/passwd"
  // fails already by its shape; both end in the same kind of notice.
  FakeZoneDatabase database;
  database.Add(FakeTimeZone("Europe/Moscow", hours(3)));
  database.Add(FakeTimeZone("Asia/Novosibirsk", hours(7)));
  database.SetSystemZone("Asia/Novosibirsk");
  struct Case {
    Configuration file;
    std::optional<seconds> computer;
    bool local_zone;
    const char* notice;
  } const cases[] = {
      {Place(10, false), hours(10), false, ""},
      {Place(10, false), seconds(0), false,
       "Пояс компьютера UT+0, файла UT+10: добавьте строку zoneinfo=..."},
      // 21 March is a winter date: the file's summer hour does not count.
      {Place(3, false), hours(4), false, "Пояс компьютера UT+4, файла UT+3: добавьте строку zoneinfo=..."},
      {Place(5.5, true), hours(5) + std::chrono::minutes(30), false, ""},
      // A computer on Monrovia's mean time, to 1972.
      {Place(0, true), -(std::chrono::minutes(44) + seconds(30)), false,
       "Компьютер UT-0:44, файл UT+0: добавьте строку zoneinfo=..."},
      {Place(10, false), std::nullopt, false, ""},  // a clock that tells no offset
      {Place(10, false, "Asia/Novosibirsk"), seconds(0), true, ""},
      {Place(10, false, "system"), seconds(0), true, ""},
      {Place(10, false, "Europe/Moskow"), seconds(0), false,
       "Нет пояса Europe/Moskow: время по timezone и dst"},
      {Place(10, false, "../../etc/passwd"), seconds(0), false,
       "Нет пояса ../../etc/passwd: время по timezone и dst"},
      {Place(10, false, "America/" + std::string(60, 'x')), seconds(0), false,
       "Нет пояса America/xxxxxxxxxxxxxxxxxx...: время по timezone и dst"},
  };
  for (const auto& c : cases) {
    // No function for the computer's town is given, so a mismatch leaves the value of zoneinfo
    // open. For UT+0 against UT+10 the long form takes 63 characters and fits; for UT-0:44 against
    // UT+0 it would take 65, so the shorter one is expected.
    const LoadedZones zones =
        LoadClockZones(database, c.file, LocalMoment(2002, 3, 21, 21, 30, 17), c.computer);
    EXPECT_EQ(zones.Zones.Local.has_value(), c.local_zone) << c.file.ZoneInfo;
    const TimeZone* local = LocalZone(zones.Zones);
    EXPECT_EQ(local != nullptr, c.local_zone) << c.file.ZoneInfo;
    if (local != nullptr) {
      EXPECT_EQ(local->Name(), "Asia/Novosibirsk") << c.file.ZoneInfo;
    }
    EXPECT_EQ(Cp866ToUtf8(zones.Notice), c.notice) << c.file.ZoneInfo;
    EXPECT_LE(zones.Notice.size(), static_cast<std::size_t>(kNoticeWidth)) << c.file.ZoneInfo;
    EXPECT_EQ(zones.Report.empty(), zones.Notice.empty()) << c.file.ZoneInfo;
    // Moscow is loaded ahead of the zoneinfo test, so it is there even when the file's zone is
    // refused.
    EXPECT_TRUE(zones.Zones.Moscow.FromDatabase());
  }
  // The empty reading is not looked at: a zoneinfo value ends the work before the offsets are
  // compared.
  const LoadedZones misspelt = LoadClockZones(database, Place(10, false, "Europe/Moskow"), {}, seconds(0));
  EXPECT_EQ(
      Cp866ToUtf8(misspelt.Report),
      "Файл настроек /opt/clock/astroclock.ini: нет пояса Europe/Moskow в базе часовых поясов, время по "
      "timezone и dst");
}

TEST(LoadClockZones, AComputerOnAnotherOffsetIsToldTheLineToAdd) {
  // The offsets are compared without any lookup, and the town's zone is only checked for its
  // spelling, so no zone has to load.
  NoZoneDatabase database;
  struct Case {
    double file;
    seconds computer;
    const char* zone;  // of the computer's town, "" none
    const char* notice;
  } const cases[] = {
      {10, hours(6), "Asia/Omsk", "Пояс компьютера UT+6, файла UT+10: добавьте zoneinfo=Asia/Omsk"},
      // The shorter form, for the name to fit.
      {10, hours(3), "Europe/Moscow", "Компьютер UT+3, файл UT+10: добавьте zoneinfo=Europe/Moscow"},
      {10, hours(-5), "America/New_York", "Компьютер UT-5, файл UT+10: добавьте zoneinfo=America/New_York"},
      // No room for the name: the line's key alone.
      {10, hours(-3), "America/Argentina/Buenos_Aires",
       "Компьютер UT-3, файл UT+10: добавьте строку zoneinfo=..."},
      {-9.5, hours(10) + std::chrono::minutes(30), "Australia/Lord_Howe",
       "Компьютер UT+10.5, файл UT-9.5: добавьте строку zoneinfo=..."},
      // Not a database's name: never written into the line.
      {10, hours(0), "../etc/x", "Пояс компьютера UT+0, файла UT+10: добавьте строку zoneinfo=..."},
  };
  // For Asia/Omsk the long form takes 62 characters and fits. For Europe/Moscow it would take 66,
  // so the next form is used, with 59. For Buenos Aires even that one needs 76, and the form
  // without a name takes 56.
  for (const Case& c : cases) {
    const LoadedZones zones =
        LoadClockZones(database, Place(c.file, true), LocalMoment(2002, 3, 21, 21, 30, 17), c.computer,
                       [&c] { return std::string(c.zone); });
    EXPECT_EQ(Cp866ToUtf8(zones.Notice), c.notice) << c.zone;
    EXPECT_LE(zones.Notice.size(), static_cast<std::size_t>(kNoticeWidth)) << c.zone;
  }
  // The report has no width to keep, so the name that forced a shorter notice stands here in the
  // full sentence.
  const LoadedZones moscow = LoadClockZones(database, Place(10, true), LocalMoment(2002, 3, 21, 21, 30, 17),
                                            hours(3), [] { return std::string("Europe/Moscow"); });
  EXPECT_EQ(
      Cp866ToUtf8(moscow.Report),
      "Пояс компьютера UT+3 не совпадает с UT+10 файла настроек /opt/clock/astroclock.ini: добавьте в него "
      "строку zoneinfo=Europe/Moscow, и время будет по поясу компьютера, или задайте свое место: "
      "astroclock --place=Город --save");
  // Without a town's zone the report can only ask for the zone of the place and give an example;
  // it does not say that the time will follow the computer's zone.
  const LoadedZones unknown =
      LoadClockZones(database, Place(10, true), LocalMoment(2002, 3, 21, 21, 30, 17), hours(0));
  EXPECT_EQ(
      Cp866ToUtf8(unknown.Report),
      "Пояс компьютера UT+0 не совпадает с UT+10 файла настроек /opt/clock/astroclock.ini: добавьте в него "
      "строку zoneinfo= с поясом места из базы часовых поясов (например zoneinfo=Europe/Moscow) или задайте "
      "свое место: astroclock --place=Город --save");
}

TEST(InstantOfJulianDay, ToTheHundredthAndBack) {
  EXPECT_EQ(InstantOfJulianDay(2440587.5), UtcMoment(1970, 1, 1));
  // 1.0 / 24 has no exact binary form, so an hour reached through a Julian Day may fall
  // microseconds short; at a switch that would pick the old offset.
  EXPECT_EQ(InstantOfJulianDay(DateToJulianDay({30, 3, 2025}) + 1.0 / 24 - 1e-10), UtcMoment(2025, 3, 30, 1))
      << "a hair before the hour is the hour";
  // A Julian Day cannot hold every microsecond, so the check allows 1e-9 of a day, about 86
  // microseconds.
  EXPECT_NEAR(JulianDayOfInstant(UtcMoment(2002, 3, 21, 11, 30, 17)),
              DateToJulianDay({21, 3, 2002}) + (11 + 30 / 60.0 + 17 / 3600.0) / 24, 1e-9);
}

}  // namespace
}  // namespace astroclock

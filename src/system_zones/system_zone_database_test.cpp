#include "system_zones/system_zone_database.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "fakes/fake_time_zone.h"
#include "fakes/temp_folder.h"

namespace astroclock {
namespace {

// "2025-03-30 03:00:00 Sun"
std::string Text(const LocalDateTime& t) {
  static const char* const kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d %s", t.Year, t.Month, t.Day, t.Hour,
                t.Minute, t.Second, kWeekdays[t.Weekday]);
  return text;
}

// The local times, standard offsets and summer hours were computed from the
// same database with Python's zoneinfo (datetime.astimezone; utcoffset() -
// dst(), dst()), and agree with the published dates of each switch.
struct ZoneCase {
  const char* zone;
  UtcInstant instant;
  const char* local;
  double standard_hours;
  double summer_hours;
};

const ZoneCase kZoneCases[] = {
    {"Europe/Moscow", UtcMoment(1975, 7, 1, 12), "1975-07-01 15:00:00 Tue", 3, 0},  // no summer time yet
    // 28 March 2010: the last summer time, from 02:00 local.
    {"Europe/Moscow", UtcMoment(2010, 3, 27, 22, 59, 59), "2010-03-28 01:59:59 Sun", 3, 0},
    {"Europe/Moscow", UtcMoment(2010, 3, 27, 23), "2010-03-28 03:00:00 Sun", 3, 1},
    // 27 March 2011: UT+4 all year, as standard time.
    {"Europe/Moscow", UtcMoment(2011, 3, 26, 22, 59, 59), "2011-03-27 01:59:59 Sun", 3, 0},
    {"Europe/Moscow", UtcMoment(2011, 3, 26, 23), "2011-03-27 03:00:00 Sun", 4, 0},
    {"Europe/Moscow", UtcMoment(2012, 7, 1, 12), "2012-07-01 16:00:00 Sun", 4, 0},
    // 26 October 2014: back to UT+3 all year; 01:00-02:00 comes twice.
    {"Europe/Moscow", UtcMoment(2014, 10, 25, 21, 59, 59), "2014-10-26 01:59:59 Sun", 4, 0},
    {"Europe/Moscow", UtcMoment(2014, 10, 25, 22), "2014-10-26 01:00:00 Sun", 3, 0},
    {"Europe/Moscow", UtcMoment(2020, 7, 1, 12), "2020-07-01 15:00:00 Wed", 3, 0},
    // The last Sundays of March and October, at 01:00 UTC.
    {"Europe/Berlin", UtcMoment(2025, 3, 30, 0, 59, 59), "2025-03-30 01:59:59 Sun", 1, 0},
    {"Europe/Berlin", UtcMoment(2025, 3, 30, 1), "2025-03-30 03:00:00 Sun", 1, 1},
    {"Europe/Berlin", UtcMoment(2025, 10, 26, 0, 59, 59), "2025-10-26 02:59:59 Sun", 1, 1},
    {"Europe/Berlin", UtcMoment(2025, 10, 26, 1), "2025-10-26 02:00:00 Sun", 1, 0},
    // The second Sunday of March and the first of November, at 02:00 local.
    {"America/New_York", UtcMoment(2025, 3, 9, 6, 59, 59), "2025-03-09 01:59:59 Sun", -5, 0},
    {"America/New_York", UtcMoment(2025, 3, 9, 7), "2025-03-09 03:00:00 Sun", -5, 1},
    {"America/New_York", UtcMoment(2025, 11, 2, 5, 59, 59), "2025-11-02 01:59:59 Sun", -5, 1},
    {"America/New_York", UtcMoment(2025, 11, 2, 6), "2025-11-02 01:00:00 Sun", -5, 0},
    // Summer in January; it ends on the first Sunday of April.
    {"Australia/Sydney", UtcMoment(2025, 1, 15, 12), "2025-01-15 23:00:00 Wed", 10, 1},
    {"Australia/Sydney", UtcMoment(2025, 4, 5, 15, 59, 59), "2025-04-06 02:59:59 Sun", 10, 1},
    {"Australia/Sydney", UtcMoment(2025, 4, 5, 16), "2025-04-06 02:00:00 Sun", 10, 0},
    {"Australia/Sydney", UtcMoment(2025, 7, 15, 12), "2025-07-15 22:00:00 Tue", 10, 0},
    // Half an hour off the hour, all year; the local date is ahead of UT's.
    {"Asia/Kolkata", UtcMoment(2025, 1, 15, 20), "2025-01-16 01:30:00 Thu", 5.5, 0},
    {"Asia/Kolkata", UtcMoment(2025, 7, 15, 20), "2025-07-16 01:30:00 Wed", 5.5, 0},
    // Summer time of half an hour, switched at 02:00 local.
    {"Australia/Lord_Howe", UtcMoment(2025, 1, 15, 12), "2025-01-15 23:00:00 Wed", 10.5, 0.5},
    {"Australia/Lord_Howe", UtcMoment(2025, 4, 5, 14, 59, 59), "2025-04-06 01:59:59 Sun", 10.5, 0.5},
    {"Australia/Lord_Howe", UtcMoment(2025, 4, 5, 15), "2025-04-06 01:30:00 Sun", 10.5, 0},
    {"Australia/Lord_Howe", UtcMoment(2025, 10, 4, 15, 29, 59), "2025-10-05 01:59:59 Sun", 10.5, 0},
    {"Australia/Lord_Howe", UtcMoment(2025, 10, 4, 15, 30), "2025-10-05 02:30:00 Sun", 10.5, 0.5},
    // Summer time that came with a new standard offset (EET): Python's
    // zoneinfo agrees.
    {"Europe/Moscow", UtcMoment(1991, 7, 1, 12), "1991-07-01 15:00:00 Mon", 2, 1},
    // British Double Summer Time: two hours ahead of GMT, on top of summer
    // time (here Python's zoneinfo guesses one hour over BST).
    {"Europe/London", UtcMoment(1944, 6, 1, 12), "1944-06-01 14:00:00 Thu", 0, 2},
};

TEST(SystemZoneDatabase, LocalTimeStandardOffsetAndSummerHourAcrossTransitions) {
  SystemZoneDatabase database;
  for (const ZoneCase& c : kZoneCases) {
    const auto zone = database.Load(c.zone);
    ASSERT_NE(zone, nullptr) << c.zone;
    const ZonePeriod period = zone->PeriodAt(c.instant);
    EXPECT_EQ(Text(LocalTimeAt(c.instant, period.Offset)), c.local) << c.zone << " " << c.local;
    EXPECT_EQ(period.StandardOffsetHours(), c.standard_hours) << c.zone << " " << c.local;
    EXPECT_EQ(period.SummerOffsetHours(), c.summer_hours) << c.zone << " " << c.local;
    EXPECT_EQ(period.SummerTime, c.summer_hours != 0) << c.zone << " " << c.local;
    EXPECT_TRUE(period.Contains(c.instant)) << c.zone << " " << c.local;
  }
}

TEST(SystemZoneDatabase, APeriodRunsFromOneTransitionToTheNext) {
  struct Case {
    const char* zone;
    UtcInstant inside;
    UtcInstant begin, end;
  };
  const Case cases[] = {
      {"Europe/Berlin", UtcMoment(2025, 7, 1), UtcMoment(2025, 3, 30, 1), UtcMoment(2025, 10, 26, 1)},
      {"America/New_York", UtcMoment(2025, 7, 1), UtcMoment(2025, 3, 9, 7), UtcMoment(2025, 11, 2, 6)},
      {"Australia/Lord_Howe", UtcMoment(2025, 7, 1), UtcMoment(2025, 4, 5, 15),
       UtcMoment(2025, 10, 4, 15, 30)},
      // UT+4 all year, three and a half years long.
      {"Europe/Moscow", UtcMoment(2012, 7, 1), UtcMoment(2011, 3, 26, 23), UtcMoment(2014, 10, 25, 22)},
      // On the transition itself the new period has begun.
      {"Europe/Berlin", UtcMoment(2025, 3, 30, 1), UtcMoment(2025, 3, 30, 1), UtcMoment(2025, 10, 26, 1)},
      {"Europe/Berlin", UtcMoment(2025, 3, 30, 0, 59, 59, 999999), UtcMoment(2024, 10, 27, 1),
       UtcMoment(2025, 3, 30, 1)},
  };
  SystemZoneDatabase database;
  for (const Case& c : cases) {
    const auto zone = database.Load(c.zone);
    ASSERT_NE(zone, nullptr) << c.zone;
    const ZonePeriod period = zone->PeriodAt(c.inside);
    EXPECT_EQ(period.Begin, c.begin) << c.zone;
    EXPECT_EQ(period.End, c.end) << c.zone;
  }
}

TEST(SystemZoneDatabase, APeriodWithoutAFurtherTransitionStillHoldsTheInstant) {
  SystemZoneDatabase database;
  const auto kolkata = database.Load("Asia/Kolkata");  // the same offset since 1945
  ASSERT_NE(kolkata, nullptr);
  for (const UtcInstant instant : {UtcMoment(2025, 7, 1), UtcMoment(2600, 1, 1, 23, 59, 59)}) {
    const ZonePeriod period = kolkata->PeriodAt(instant);
    EXPECT_TRUE(period.Contains(instant));
    EXPECT_EQ(period.OffsetHours(), 5.5);
  }
  // Far beyond the transitions the file lists, summer time still follows
  // the zone's rules, and a period never claims the other season.
  const auto berlin = database.Load("Europe/Berlin");
  ASSERT_NE(berlin, nullptr);
  const ZonePeriod summer = berlin->PeriodAt(UtcMoment(3000, 7, 1));
  const ZonePeriod winter = berlin->PeriodAt(UtcMoment(3000, 1, 15));
  EXPECT_EQ(summer.OffsetHours(), 2);
  EXPECT_EQ(winter.OffsetHours(), 1);
  EXPECT_FALSE(summer.Contains(UtcMoment(3000, 1, 15)));
  EXPECT_FALSE(winter.Contains(UtcMoment(3000, 7, 1)));
}

// The instants from Python's zoneinfo (fold 0: the earlier of a repeated
// local time); a skipped local time gives the instant the clocks jumped.
TEST(SystemZoneDatabase, TheInstantOfALocalTime) {
  struct Case {
    const char* zone;
    LocalDateTime local;  // the weekday is not read
    UtcInstant instant;
  };
  const Case cases[] = {
      {"Europe/Berlin", {2025, 3, 30, 0, 0, 0, 0, 0}, UtcMoment(2025, 3, 29, 23)},
      {"Europe/Berlin", {2025, 3, 30, 0, 2, 30, 0, 0}, UtcMoment(2025, 3, 30, 1)},  // skipped
      {"Europe/Berlin", {2025, 10, 26, 0, 2, 30, 0, 0}, UtcMoment(2025, 10, 26, 0, 30)},
      {"America/New_York", {2025, 11, 2, 0, 1, 30, 0, 0}, UtcMoment(2025, 11, 2, 5, 30)},
      {"Australia/Sydney", {2025, 4, 6, 0, 0, 0, 0, 0}, UtcMoment(2025, 4, 5, 13)},
      {"Asia/Kolkata", {2025, 1, 16, 0, 0, 0, 0, 0}, UtcMoment(2025, 1, 15, 18, 30)},
      {"Australia/Lord_Howe", {2025, 10, 5, 0, 2, 15, 0, 0}, UtcMoment(2025, 10, 4, 15, 30)},  // skipped
      {"Australia/Lord_Howe", {2025, 4, 6, 0, 1, 45, 0, 0}, UtcMoment(2025, 4, 5, 14, 45)},
      // Chile switches at midnight: the day of the spring switch begins at
      // 01:00, and 23:00-24:00 comes twice on the eve of the autumn one.
      {"America/Santiago", {2025, 9, 7, 0, 0, 0, 0, 0}, UtcMoment(2025, 9, 7, 4)},
      {"America/Santiago", {2025, 9, 6, 0, 23, 59, 0, 0}, UtcMoment(2025, 9, 7, 3, 59)},
      {"America/Santiago", {2025, 4, 5, 0, 23, 30, 0, 0}, UtcMoment(2025, 4, 6, 2, 30)},
      // Skipped by a zone's last transition, after which the database
      // names none: Monrovia's mean time of -0:44:30 gave way to GMT at its
      // midnight, Novosibirsk went from UT+6 to UT+7.
      {"Africa/Monrovia", {1972, 1, 7, 0, 0, 20, 0, 0}, UtcMoment(1972, 1, 7, 0, 44, 30)},
      {"Africa/Monrovia", {1972, 1, 6, 0, 23, 59, 59, 0}, UtcMoment(1972, 1, 7, 0, 44, 29)},
      {"Asia/Novosibirsk", {2016, 7, 24, 0, 2, 30, 0, 0}, UtcMoment(2016, 7, 23, 20)},
      {"Asia/Novosibirsk", {2016, 7, 24, 0, 3, 0, 0, 0}, UtcMoment(2016, 7, 23, 20)},
  };
  SystemZoneDatabase database;
  for (const Case& c : cases) {
    const auto zone = database.Load(c.zone);
    ASSERT_NE(zone, nullptr) << c.zone;
    EXPECT_EQ(InstantOfLocalTime(*zone, c.local), c.instant)
        << c.zone << " " << c.local.Month << "-" << c.local.Day << " " << c.local.Hour << ":"
        << c.local.Minute;
  }
}

TEST(SystemZoneDatabase, ANameThatDoesNotLoadGivesNoZone) {
  SystemZoneDatabase database;
  for (const char* name : {"Europe/Moskow", "", "Europe", "Europe/", "/no/such/file"}) {
    EXPECT_EQ(database.Load(name), nullptr) << name;
  }
  const auto zone = database.Load("Asia/Novosibirsk");
  ASSERT_NE(zone, nullptr);
  EXPECT_EQ(zone->Name(), "Asia/Novosibirsk");
}

TEST(ComputerZone, TheTzVariableWhenSetElseLocaltime) {
  TempFolder folder;
  const std::string link = folder / "localtime";
  std::filesystem::create_symlink("/usr/share/zoneinfo/Australia/Sydney", link);
  struct Case {
    const char* tz;
    const char* name;
    double january_hours, july_hours, standard_hours;
  };
  const Case cases[] = {
      {"Asia/Kolkata", "Asia/Kolkata", 5.5, 5.5, 5.5},
      {":Asia/Tokyo", "Asia/Tokyo", 9, 9, 9},  // the C library's form of a file name
      {"EST5EDT", "EST5EDT", -5, -4, -5},      // a file of the database before a rule
      // POSIX rules, which name no file.
      {"JST-9", "JST-9", 9, 9, 9},
      {"EST5EDT,M3.2.0,M11.1.0", "EST5EDT,M3.2.0,M11.1.0", -5, -4, -5},
      {":<+0330>-3:30", "<+0330>-3:30", 3.5, 3.5, 3.5},
      // Empty, as if unset.
      {"", "Australia/Sydney", 11, 10, 10},
      {":", "Australia/Sydney", 11, 10, 10},
      {nullptr, "Australia/Sydney", 11, 10, 10},
  };
  for (const Case& c : cases) {
    const char* tz = c.tz ? c.tz : "(unset)";
    const auto zone = LoadComputerZone(c.tz, link);
    ASSERT_NE(zone, nullptr) << tz;
    EXPECT_EQ(zone->Name(), c.name) << tz;
    EXPECT_EQ(zone->PeriodAt(UtcMoment(2025, 1, 15)).OffsetHours(), c.january_hours) << tz;
    EXPECT_EQ(zone->PeriodAt(UtcMoment(2025, 7, 15)).OffsetHours(), c.july_hours) << tz;
    EXPECT_EQ(zone->PeriodAt(UtcMoment(2025, 7, 15)).StandardOffsetHours(), c.standard_hours) << tz;
  }
}

// A TZ that is neither a zone of the database nor a rule leaves the C
// library on UTC, whatever /etc/localtime is: no zone, so that the program
// says so instead of telling another zone's time.
TEST(ComputerZone, ATzThatIsNeitherAZoneNorARuleGivesNone) {
  TempFolder folder;
  const std::string link = folder / "localtime";
  std::filesystem::create_symlink("/usr/share/zoneinfo/Australia/Sydney", link);
  for (const char* tz : {"Nowhere/Zone", "JST-9,", "EST5EDT,M13.2.0,M11.1.0", "JST", ":foo"}) {
    EXPECT_EQ(LoadComputerZone(tz, link), nullptr) << tz;
  }
}

// The database's zone reads the TZ variable of the process.
TEST(SystemZoneDatabase, TheSystemZoneOfAPosixRuleInTz) {
  const char* saved = std::getenv("TZ");
  const std::optional<std::string> before = saved ? std::optional<std::string>(saved) : std::nullopt;
  SystemZoneDatabase database;
  setenv("TZ", "JST-9", 1);
  const auto tokyo = database.LoadSystem();
  setenv("TZ", "JST-9,", 1);
  const auto misspelt = database.LoadSystem();
  if (before) {
    setenv("TZ", before->c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  ASSERT_NE(tokyo, nullptr);
  EXPECT_EQ(tokyo->Name(), "JST-9");
  EXPECT_EQ(tokyo->PeriodAt(UtcMoment(2025, 7, 1)).StandardOffsetHours(), 9);
  EXPECT_EQ(misspelt, nullptr);
}

TEST(ComputerZone, ACopiedZoneFileIsNamedByItsPath) {
  TempFolder folder;
  const std::string copy = folder / "localtime";
  std::filesystem::copy_file("/usr/share/zoneinfo/America/New_York", copy);
  const auto zone = LoadComputerZone(nullptr, copy);
  ASSERT_NE(zone, nullptr);
  EXPECT_EQ(zone->Name(), copy);
  EXPECT_EQ(zone->PeriodAt(UtcMoment(2025, 7, 1)).OffsetHours(), -4);
}

TEST(ComputerZone, NoneWhenNeitherLoads) {
  TempFolder folder;
  folder.Write("localtime", "not a zone file");
  EXPECT_EQ(LoadComputerZone("Nowhere/Zone", folder / "localtime"), nullptr);
  EXPECT_EQ(LoadComputerZone(nullptr, folder / "missing"), nullptr);
}

}  // namespace
}  // namespace astroclock

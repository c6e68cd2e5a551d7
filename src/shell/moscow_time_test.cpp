#include "shell/moscow_time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/fake_time_zone.h"
#include "system_zones/system_zone_database.h"

namespace astroclock {
namespace {

// Moscow's offsets as published: summer time (UT+4) from 28 March 2010,
// 02:00 local; UT+4 all year from 27 March 2011, 02:00; UT+3 all year from
// 26 October 2014, 02:00 (local summer time, 22:00 UT).  No summer time in
// 1975.  The second before and the instant of each switch, in UT.
TEST(MoscowTime, OffsetsFromTheDatabaseOnBothSidesOfEachSwitch) {
  struct Case {
    UtcInstant instant;
    double hours;  // with a local clock on summer time, which must not count
  };
  const Case cases[] = {
      {UtcMoment(1975, 1, 15, 12), 3},
      {UtcMoment(1975, 7, 15, 12), 3},
      {UtcMoment(2010, 3, 27, 22, 59, 59), 3},
      {UtcMoment(2010, 3, 27, 23), 4},
      {UtcMoment(2010, 10, 30, 22, 59, 59), 4},  // the last return to UT+3 in winter
      {UtcMoment(2010, 10, 30, 23), 3},
      {UtcMoment(2011, 3, 26, 22, 59, 59), 3},
      {UtcMoment(2011, 3, 26, 23), 4},
      {UtcMoment(2011, 10, 30, 12), 4},  // no return in the autumn of 2011
      {UtcMoment(2014, 10, 25, 21, 59, 59), 4},
      {UtcMoment(2014, 10, 25, 22), 3},
      {UtcMoment(2025, 7, 1, 12), 3},  // summer with the default file's dst=yes
  };
  SystemZoneDatabase database;
  MoscowTime moscow(database);
  ASSERT_TRUE(moscow.FromDatabase());
  for (const Case& c : cases) {
    EXPECT_EQ(moscow.OffsetHours(c.instant, 1), c.hours)
        << "Unix time " << c.instant.time_since_epoch().count();
  }
}

TEST(MoscowTime, WithoutTheZoneThreeHoursAndTheLocalSummerHour) {
  FakeZoneDatabase empty;
  MoscowTime moscow(empty);
  EXPECT_FALSE(moscow.FromDatabase());
  EXPECT_EQ(moscow.OffsetHours(UtcMoment(2025, 1, 15), 0), 3);
  EXPECT_EQ(moscow.OffsetHours(UtcMoment(2025, 7, 15), 1), 4);
  EXPECT_EQ(empty.Requests(), std::vector<std::string>{"Europe/Moscow"});
}

TEST(MoscowTime, TheZonesOffsetWhateverTheLocalSummerHour) {
  FakeZoneDatabase database;
  database.Add(FakeTimeZone("Europe/Moscow", std::chrono::hours(3))
                   .Switch(UtcMoment(2011, 3, 26, 23), std::chrono::hours(4), std::chrono::hours(4))
                   .Switch(UtcMoment(2014, 10, 25, 22), std::chrono::hours(3), std::chrono::hours(3)));
  MoscowTime moscow(database);
  ASSERT_TRUE(moscow.FromDatabase());
  EXPECT_EQ(moscow.OffsetHours(UtcMoment(2011, 3, 26, 22, 59, 59), 0), 3);
  EXPECT_EQ(moscow.OffsetHours(UtcMoment(2011, 3, 26, 23), 0), 4);
  EXPECT_EQ(moscow.OffsetHours(UtcMoment(2012, 7, 1), 1), 4);
  EXPECT_EQ(moscow.OffsetHours(UtcMoment(2014, 10, 25, 22), 1), 3);
}

}  // namespace
}  // namespace astroclock

#include "shell/daily_recomputation.h"

#include <gtest/gtest.h>

#include <string>

#include "shell/clock_zones.h"
#include "shell/testing/main_loop_harness.h"
#include "system_zones/system_zone_database.h"

namespace astroclock {
namespace {

using testing::MainLoopHarness;

// Places east of the 180th meridian whose clocks keep the date of the west:
// the sunrise and sunset lines show the times of the clock's own date, and
// the sundial line knows that the Sun is up.
TEST(DailyRecomputation, AcrossTheDateLineShowsTheTimesOfTheLocalDate) {
  struct Case {
    const char* place;
    double latitude, longitude, time_zone;
    LocalDateTime moment;
    const char *sunrise_line, *sunset_line, *row_10;
  } const cases[] = {
      // Showed 30:24 and 42:38.
      {"Kiritimati",
       1.87,
       -157.4,
       14,
       {2024, 6, 21, 5, 12, 0, 0, 0},
       "Восход солнца:   6:24",
       "Заход солнца:   18:38 ",
       "Склонение Солнца:         + 23°26'"},
      // Showed 30:49 and 42:07.
      {"Apia",
       -13.83,
       -171.77,
       13,
       {2024, 6, 21, 5, 12, 0, 0, 0},
       "Восход солнца:   6:49",
       "Заход солнца:   18:07 ",
       "Склонение Солнца:         + 23°26'"},
      // Showed the equation of time all day.
      {"Kiritimati",
       1.87,
       -157.4,
       14,
       {2024, 5, 21, 2, 10, 0, 0, 0},
       "Восход солнца:   6:20",
       "Заход солнца:   18:32 ",
       "По солнечным часам:         9:33:"},
  };
  for (const auto& c : cases) {
    Configuration place = testing::DefaultPlace();
    place.Latitude = c.latitude;
    place.Longitude = c.longitude;
    place.TimeZone = c.time_zone;
    place.DstDisabled = true;
    MainLoopHarness h(c.moment, place);
    h.StartAndRun(1);
    EXPECT_EQ(h.CellsLike(3, 40, c.sunrise_line), c.sunrise_line) << c.place;
    EXPECT_EQ(h.CellsLike(4, 40, c.sunset_line), c.sunset_line) << c.place;
    EXPECT_EQ(h.Cells(4, 62, 77), std::string(16, ' ')) << c.place << ": no polar note";
    EXPECT_EQ(h.CellsLike(10, 40, c.row_10), c.row_10) << c.place;
  }
}

// A clock more than 3 hours from its place's mean time shows the sunrise and
// sunset of its own date, and the sundial line follows the Sun over
// midnight; every zone's own town shows its times as before, after
// midnight included.
TEST(DailyRecomputation, AClockFarFromItsPlaceShowsTheTimesOfItsDate) {
  struct Case {
    const char* place;
    double latitude, longitude, time_zone;
    bool summer_time;
    LocalDateTime moment;
    const char *sunrise_line, *sunset_line, *row_10;
  } const cases[] = {
      // The default town on a computer kept on UTC, 9.1 hours behind: showed
      // - 4:24 and, at 21:00, the equation of time, the Sun up since 19:35.
      {"the default town on UT+0",
       50.21511111111,
       136.8953055556,
       0,
       false,
       {2026, 4, 28, 2, 21, 0, 0, 0},
       "Восход солнца:  19:35",
       "Заход солнца:   10:06 ",
       "По солнечным часам:         6:09:"},
      {"the default town on UT+0 at noon, its night",
       50.21511111111,
       136.8953055556,
       0,
       false,
       {2026, 4, 28, 2, 12, 0, 0, 0},
       "Восход солнца:  19:35",
       "Заход солнца:   10:06 ",
       "Уравнение времени:        - 0:02:"},
      // 9.3 hours ahead: showed 28:29, and the equation of time at 2:00.
      {"139.7 W on UT+0",
       50.21511111111,
       -139.7,
       0,
       false,
       {2024, 4, 25, 4, 2, 0, 0, 0},
       "Восход солнца:  14:06",
       "Заход солнца:    4:29 ",
       "По солнечным часам:        16:43:"},
      // As before: white nights' sunset after midnight, and Nome's, 2 hours
      // ahead of its mean time, 3 in summer time.
      {"Murmansk",
       68.97,
       33.08,
       3,
       false,
       {2025, 5, 20, 2, 23, 50, 0, 0},
       "Восход солнца:   1:25",
       "Заход солнца:   24:19 ",
       "По солнечным часам:        23:0"},
      {"Nome",
       64.5,
       -165.41,
       -9,
       true,
       {2025, 6, 1, 0, 23, 50, 0, 0},
       "Восход солнца:   4:49",
       "Заход солнца:   25:11 ",
       "По солнечным часам:        20:5"},
  };
  for (const auto& c : cases) {
    Configuration place = testing::DefaultPlace();
    place.Latitude = c.latitude;
    place.Longitude = c.longitude;
    place.TimeZone = c.time_zone;
    place.DstDisabled = !c.summer_time;
    MainLoopHarness h(c.moment, place);
    h.StartAndRun(1);
    EXPECT_EQ(h.CellsLike(3, 40, c.sunrise_line), c.sunrise_line) << c.place;
    EXPECT_EQ(h.CellsLike(4, 40, c.sunset_line), c.sunset_line) << c.place;
    EXPECT_EQ(h.Cells(4, 62, 77), std::string(16, ' ')) << c.place << ": no polar note";
    EXPECT_EQ(h.CellsLike(10, 40, c.row_10), c.row_10) << c.place;
  }
}

// The default town with zoneinfo=Etc/UTC, as on a computer kept on UTC.
TEST(DailyRecomputation, TheDefaultTownOnEtcUtc) {
  Configuration config = testing::DefaultPlace();
  config.ZoneInfo = "Etc/UTC";
  DeriveConfiguration(config);
  const LocalDateTime utc{2026, 4, 28, 2, 21, 0, 0, 0};
  SystemZoneDatabase database;
  MainLoopHarness h(
      utc, {.Config = config, .Zones = LoadClockZones(database, config, utc, std::chrono::seconds(0)).Zones});
  h.clock.SetUtcOffset(std::chrono::seconds(0));
  ASSERT_TRUE(h.program.Zones.Local);
  h.StartAndRun(1);
  EXPECT_EQ(h.CellsLike(3, 40, "Восход солнца:  19:35"), "Восход солнца:  19:35");
  EXPECT_EQ(h.CellsLike(4, 40, "Заход солнца:   10:06 "), "Заход солнца:   10:06 ");
}

}  // namespace
}  // namespace astroclock

// The main loop on a zone of the time-zone database: a computer kept on UTC
// whose configuration names the zone of its place.
#include <gtest/gtest.h>

#include <string>

#include "astronomy/phase_search.h"
#include "shell/main_loop.h"
#include "shell/quarter_line.h"
#include "shell/testing/main_loop_harness.h"
#include "system_zones/system_zone_database.h"

namespace astroclock {
namespace {

using std::chrono::seconds;
using testing::MainLoopHarness;

Configuration PlaceIn(const char* zone, double latitude, double longitude) {
  Configuration config = testing::DefaultPlace();
  config.Latitude = latitude;
  config.Longitude = longitude;
  config.ZoneInfo = zone;
  DeriveConfiguration(config);
  return config;
}

// A harness whose fake computer keeps UTC and whose program tells the time
// in the configuration's zone.
struct ZonedHarness {
  ZonedHarness(const LocalDateTime& utc, const Configuration& config)
      : h(utc, {.Config = config, .Zones = LoadClockZones(database, config, utc, seconds(0)).Zones}) {
    h.clock.SetUtcOffset(seconds(0));
  }
  SystemZoneDatabase database;
  MainLoopHarness h;
};

TEST(MainLoopInAZone, NewYorkOnAComputerKeptOnUtc) {
  ZonedHarness zoned({2025, 7, 1, 2, 16, 0, 0, 0}, PlaceIn("America/New_York", 40.71, -74.01));
  MainLoopHarness& h = zoned.h;
  ASSERT_TRUE(h.program.Zones.Local);
  h.StartAndRun(1);
  EXPECT_NE(h.Row(1).find("Час. пояс: UT-5 ("), std::string::npos) << h.Row(1);
  EXPECT_EQ(h.Cells(3, 13, 23), " 1 июл 2025");
  EXPECT_EQ(h.Cells(9, 30, 31), "00");
  EXPECT_EQ(h.Cells(5, 5, 28), "   █ ▀▀▀█      █▀▀█ █▀▀█") << "12:00";
  EXPECT_EQ(h.Cells(11, 2, 34), "Московское:  1 июл 2025  19:00:00");
  EXPECT_EQ(h.Cells(12, 3, 34), "Всемирное:  1 июл 2025  16:00:00");
}

// Monrovia kept its mean time, -0:44:30, to 1972: row 1 tells it in hours
// and minutes and keeps the town; at the switch to GMT the row is written
// anew, with nothing of the longer one left.
TEST(MainLoopInAZone, AnOffsetOfOldInHoursAndMinutes) {
  Configuration monrovia = PlaceIn("Africa/Monrovia", 6.3, -10.8);
  monrovia.TownText = Text("Монровия."_cp866);
  DeriveConfiguration(monrovia);
  ZonedHarness zoned({1970, 6, 1, 1, 12, 0, 0, 0}, monrovia);
  MainLoopHarness& h = zoned.h;
  h.StartAndRun(1);
  const std::string row = h.Row(1);
  EXPECT_NE(row.find("Час. пояс: UT-0:44 (Монровия)"), std::string::npos) << row;
  EXPECT_EQ(h.Cells(12, 3, 34), "Всемирное:  1 июн 1970  12:00:00");
  EXPECT_EQ(h.Cells(9, 30, 31), "30") << "11:15:30 local time, its seconds";
  h.clock.Set({1972, 1, 7, 5, 1, 0, 0, 0});
  h.Run(1);
  const std::string after = h.Row(1);
  const std::size_t first = after.find_first_not_of(' ');
  EXPECT_EQ(after.substr(first, after.find_last_not_of(' ') + 1 - first),
            "Широта: + 6°18' Долгота: - 10°48' Час. пояс: UT+0 (Монровия)")
      << "after the switch";
}

// Berlin switches on 30 March 2025 at 1:00 UT (2:00 CET becomes 3:00 CEST).
// The day is recomputed once, at its own midnight; its sunrise, after the
// switch, is told in summer time even when the day was computed before it;
// the day before had its sunrise an hour earlier by the clock.
TEST(MainLoopInAZone, TheDayOfASwitch) {
  const Configuration berlin = PlaceIn("Europe/Berlin", 52.52, 13.405);
  ZonedHarness zoned({2025, 3, 29, 6, 22, 30, 0, 0}, berlin);  // 23:30 CET on the 29th
  MainLoopHarness& h = zoned.h;
  h.StartAndRun(1);
  const std::string sunrise_29 = h.screen.RowBytes(3).substr(54, 6);  // " hh:mm" after the label
  h.clock.Set({2025, 3, 29, 6, 23, 30, 0, 0});  // 0:30 CET on the 30th, before the switch
  h.Run(1);
  const std::string sunrise_30 = h.screen.RowBytes(3).substr(54, 6);
  h.screen.WriteAt(8, 40, "quarter row left alone");
  for (int hour = 1; hour < 22; ++hour) {  // to 23:00 CEST
    h.clock.Set({2025, 3, 30, 0, hour, 0, 0, 0});
    h.Run(1);
    EXPECT_EQ(h.Cells(8, 40, 61), "quarter row left alone") << hour << " h UT: recomputed again";
    EXPECT_EQ(h.screen.RowBytes(3).substr(54, 6), sunrise_30);
  }
  EXPECT_EQ(h.Cells(3, 40, 54), "Восход солнца: ");
  const auto minutes = [](const std::string& clock) {
    return std::stoi(clock.substr(0, 3)) * 60 + std::stoi(clock.substr(4, 2));
  };
  const int minutes_29 = minutes(sunrise_29);
  const int minutes_30 = minutes(sunrise_30);
  EXPECT_NEAR(minutes_30 - minutes_29, 60 - 2, 1) << sunrise_29 << " / " << sunrise_30;
  h.clock.Set({2025, 3, 30, 0, 22, 0, 0, 0});  // 0:00 CEST on the 31st
  h.Run(1);
  EXPECT_NE(h.Cells(8, 40, 61), "quarter row left alone") << "the next date recomputes";
}

// The new moon of 29 March 2025 seen from the next days, in summer time:
// told with the winter offset of its own moment.
TEST(MainLoopInAZone, AQuarterOnTheOtherSideOfTheSwitch) {
  ZonedHarness zoned({2025, 3, 31, 1, 10, 0, 0, 0}, PlaceIn("Europe/Berlin", 52.52, 13.405));
  MainLoopHarness& h = zoned.h;
  h.StartAndRun(1);
  const NearestPhase quarter = NearestPhaseSearch(h.program.Time.JdUt);
  ASSERT_EQ(quarter.Phase, PrincipalPhase::NewMoon);
  const std::string winter = Cp866ToUtf8(QuarterLineText(quarter.Jd, quarter.Phase, 1));
  EXPECT_EQ(h.CellsLike(8, 40, winter), winter);
  // The Moon series puts it at 11:00 UT: 12:00 CET, not 13:00 CEST.
  EXPECT_EQ(h.Cells(8, 40, 73), "Новолуние:      29 мар 2025  12:00");
}

}  // namespace
}  // namespace astroclock

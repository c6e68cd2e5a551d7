#include "shell/daily_recomputation.h"

#include <gtest/gtest.h>

#include <string>

#include "shell/testing/main_loop_harness.h"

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

}  // namespace
}  // namespace astroclock

/*
 * Checks the sky screen against the configuration and against the main screen, which must agree on
 * phase names, sunrise and sunset. The screen tests run a first pass to draw the main screen and
 * select a day, then queue F2 with the keys meant for the sky screen. One further pass consumes
 * them all, and its outcome tells whether the screen was left for a restart or the program quit.
 */
#include "shell/sky_place.h"

#include <gtest/gtest.h>

#include "shell/quarter_line.h"
#include "shell/testing/main_loop_harness.h"

namespace astroclock {
namespace {

using testing::DefaultPlace;
using testing::MainLoopHarness;

// The fourth field is the day of the week counted from Sunday as 0, so this Thursday is 4.
constexpr LocalDateTime kTypicalMoment{2002, 3, 21, 4, 21, 30, 17, 0};

// Columns count from 1 and both ends are included: 3 to 17 takes 15 bytes from offset 2. The cut
// is made in CP866, where a cell is one byte; in UTF-8 a Cyrillic letter takes two and could be
// split.
std::string Cells(const TextScreen& screen, int row, int first, int last) {
  return Cp866ToUtf8(screen.RowBytes(row).substr(first - 1, last - first + 1));
}

TEST(SkyPlace, FromTheConfiguration) {
  Configuration config = DefaultPlace();
  const SkyPlace place = SkyPlaceOf(config);
  EXPECT_EQ(place.Place.Latitude, config.Latitude);
  EXPECT_EQ(place.Place.Longitude, config.Longitude);
  EXPECT_EQ(place.TimeZone, 10);
  EXPECT_EQ(Cp866ToUtf8(place.Town), "Зареск");
  // Noon UT on 21 March 2002, then on 30 June, when summer time adds an hour to zone 10.
  EXPECT_EQ(place.Clock(2452355.0), 10) << "winter";
  EXPECT_EQ(place.Clock(2452456.0), 11) << "summer";
  config.TownName.clear();
  EXPECT_TRUE(SkyPlaceOf(config).Town.empty());
}

// The sky screen names the phases as the quarter line does.
TEST(SkyPlace, PhaseNamesAreTheQuarterLines) {
  MainLoopHarness h(kTypicalMoment);
  h.StartAndRun(1);
  // Both keys are queued before the pass, because the sky screen reads its keys within the pass
  // that opens it.
  h.keyboard.Add(keys::kF2);
  h.keyboard.Add(keys::kEsc);
  RunPass(h.program);
  for (int row = 16; row <= 19; ++row) {
    const std::string label = Utf8ToCp866(Cells(h.display.Last(), row, 3, 17));
    // Only the part before the colon is the name. Both sides are compared as CP866 bytes, and each
    // row may match whichever of the four phases it holds.
    const std::string name = label.substr(0, label.find(':'));
    bool found = false;
    for (PrincipalPhase phase : {PrincipalPhase::NewMoon, PrincipalPhase::FirstQuarter,
                                 PrincipalPhase::FullMoon, PrincipalPhase::LastQuarter}) {
      const std::string_view quarter = QuarterLabel(phase);
      found = found || quarter.substr(0, quarter.find(':')) == name;
    }
    EXPECT_TRUE(found) << Cp866ToUtf8(label);
  }
}

// The sky screen's sunrise and sunset are the main screen's rows 3 and 4,
// polar days and summer time included.
struct SunCase {
  const char* what;
  LocalDateTime moment;
  // The zone is the standard offset in hours, without summer time: Moscow keeps 3 in July too.
  double latitude, longitude, zone;
};

const SunCase kSunCases[] = {
    {"the typical pass", kTypicalMoment, 50.21511111111, 136.8953055556, 10},
    {"the first day of summer time", {2002, 3, 31, 0, 12, 0, 0, 0}, 55.75, 37.62, 3},
    {"summer", {2002, 7, 1, 1, 12, 0, 0, 0}, 55.75, 37.62, 3},
    {"the first day after summer time", {2002, 10, 27, 0, 12, 0, 0, 0}, 55.75, 37.62, 3},
    {"polar day", {2002, 6, 21, 5, 12, 0, 0, 0}, 68.97, 33.08, 3},
    {"polar night", {2002, 12, 21, 6, 12, 0, 0, 0}, 68.97, 33.08, 3},
    {"west of Greenwich", {2002, 1, 15, 2, 12, 0, 0, 0}, 40.71, -74.01, -5},
    // Clocks far from their places' mean time show the times of their own
    // date, the sunset first; a white night's sunset after midnight stays.
    {"far behind", {2026, 4, 28, 2, 21, 0, 0, 0}, 50.21511111111, 136.8953055556, 0},
    {"far ahead", {2024, 4, 25, 4, 2, 0, 0, 0}, 50.21511111111, -139.7, 0},
    {"a white night", {2025, 5, 20, 2, 12, 0, 0, 0}, 68.97, 33.08, 3},
};

TEST(SkyPlace, SunriseAndSunsetAreTheMainScreens) {
  for (const SunCase& c : kSunCases) {
    Configuration config = DefaultPlace();
    config.Latitude = c.latitude;
    config.Longitude = c.longitude;
    config.TimeZone = c.zone;
    MainLoopHarness h(c.moment, config);
    h.StartAndRun(1);
    // The main screen's times are read before F2 is queued, as the next pass draws the sky screen.
    const std::string sunrise = h.Cells(3, 55, 60);
    const std::string sunset = h.Cells(4, 55, 60);
    h.keyboard.Add(keys::kF2);
    h.keyboard.Add(keys::kEsc);
    EXPECT_EQ(RunPass(h.program), PassOutcome::Restart) << c.what;
    const TextScreen& sky = h.display.Last();
    const auto time = [](std::string text) {
      // The main screen writes a missing time "нет   ", the sky screen "   нет".
      return text == "нет   " ? std::string("   нет") : text;
    };
    // Six cells, as many as columns 55 to 60 of the main screen.
    EXPECT_EQ(Cells(sky, 4, kSkyValueColumn, kSkyValueColumn + 5), time(sunrise)) << c.what;
    EXPECT_EQ(Cells(sky, 5, kSkyValueColumn, kSkyValueColumn + 5), time(sunset)) << c.what;
  }
}

TEST(SkyPlace, F2WalksTheDaysAndTheSelectionStays) {
  MainLoopHarness h(kTypicalMoment);
  h.StartAndRun(1);
  // From 21 March the keys lead to 22, stay there on the unknown "x", then go to 23, back to 22
  // and to 23 again. The second F2 closes the screen.
  for (const std::string& key :
       {keys::kF2, keys::kDown, std::string("x"), keys::kDown, keys::kUp, keys::kDown, keys::kF2})
    h.keyboard.Add(key);
  EXPECT_EQ(RunPass(h.program), PassOutcome::Restart);
  EXPECT_EQ(h.display.Last().RowText(1).rfind("  Солнце и Луна: 23 мар 2002, Зареск", 0), 0u);
  EXPECT_EQ(h.program.Calendar.Selected, (CalendarDate{23, 3, 2002}));
  // The keys used inside the sky screen must not reach the main loop as its last key.
  EXPECT_EQ(h.program.Loop.LastKey, "");
  EXPECT_FALSE(h.program.Loop.PreviousLocalDate) << "the next pass recomputes the day";
  EXPECT_TRUE(h.screen == TextScreen()) << "the screen is cleared for the restart";
  h.StartAndRun(1);
  // 2452357 is 23 March, two days after the clock's date, so the restart has not moved the
  // selection back to today.
  EXPECT_EQ(h.CellsLike(24, 45, "JD= 2452357 "), "JD= 2452357 ") << "the selection stays";
  EXPECT_EQ(h.CellsLike(3, 40, "Восход солнца:   6:56"), "Восход солнца:   6:56")
      << "the main screen is back";
  EXPECT_EQ(h.CellsLike(12, 3, "Всемирное"), "Всемирное");
}

TEST(SkyPlace, F2BeforeTheFirstDayAndQuitInside) {
  MainLoopHarness h(kTypicalMoment);
  // The program is armed but no pass has run, so no day is selected when the first F2 arrives.
  ArmRestart(h.program);
  EXPECT_EQ(h.Press(keys::kF2), PassOutcome::Continue) << "no selection yet: nothing opens";
  // A single poll shows that F2 was read by the main loop and no sky screen went on to wait for
  // keys.
  EXPECT_EQ(h.keyboard.Polls(), 1);
  h.keyboard.Add(keys::kF2);
  h.keyboard.Add(keys::kQuit);
  // That first pass has selected a day, so this F2 does open the screen, and quitting inside it
  // ends the program instead of restarting the main screen.
  EXPECT_EQ(RunPass(h.program), PassOutcome::Exit);
}

}  // namespace
}  // namespace astroclock

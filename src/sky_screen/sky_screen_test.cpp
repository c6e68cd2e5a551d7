#include "sky_screen/sky_screen.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cp866/cp866.h"
#include "fakes/recording_display.h"
#include "fakes/screen_rows.h"
#include "fakes/scripted_keyboard.h"

namespace astroclock {
namespace {

// The value written at a row, from the value column, trailing blanks cut.
std::string ValueAt(const TextScreen& screen, int row) {
  return Trimmed(Cp866ToUtf8(screen.RowBytes(row).substr(kSkyValueColumn - 1)));
}

SkyPlace Place(double latitude, double longitude, double zone, std::string_view town_utf8 = "") {
  return {{latitude, longitude}, zone, FixedOffset(zone), Utf8ToCp866(town_utf8), {}};
}

const SkyPlace kMoscow = Place(55.75, 37.62, 3, "Москва");

// clang-format off
const std::vector<std::string> kMoscowEquinox2002 = {
    "  Солнце и Луна: 21 мар 2002, Москва",
    "  широта + 55°45', долгота + 37°37'; время местное",
    "",
    "  Восход:                    6:31",
    "  Заход:                    18:44",
    "  Полдень:                  12:36   высота + 34°29'",
    "  Долгота дня:              12 ч 13 мин",
    "  Гражданские сумерки:       5:53 - 19:21",
    "  Навигационные сумерки:     5:09 - 20:05",
    "  Астрономические сумерки:   4:22 - 20:52",
    "",
    "  Восход луны:               9:20",
    "  Заход луны:                2:05",
    "  Фаза луны в полдень:      42 %  ( 8 й день)",
    "",
    "  Перв. четверть:          22 мар 2002   5:30",
    "  Полнолуние:              28 мар 2002  21:27",
    "  Посл. четверть:           4 апр 2002  18:32",
    "  Новолуние:               12 апр 2002  22:24",
    "",
    "  Весеннее равноденствие:  20 мар 2002  22:16",
    "  Летнее солнцестояние:    21 июн 2002  16:24",
    "  Осеннее равноденствие:   23 сен 2002   7:55",
    "  Зимнее солнцестояние:    22 дек 2002   4:14",
    "  <↑> - день назад, <↓> - день вперед, <F2>, <Esc> - возврат",
};
// clang-format on

// The figures agree with sky_day.h's worked example and with the main
// screen's sunrise and sunset of that day (6:31:59 and 18:44:21), and the
// first quarter with the quarter line's.
TEST(SkyScreen, MoscowOnTheEquinoxRowByRow) {
  TextScreen screen;
  DrawSky(screen, {21, 3, 2002}, kMoscow);
  EXPECT_EQ(Rows(screen), kMoscowEquinox2002);
}

// A window of 24 rows does without the key row, as on the main screen,
// whatever the screen's spare row was before (the day jump's prompt).
TEST(SkyScreen, AWindowOfTwentyFourRowsLeavesOutTheKeys) {
  TextScreen screen;
  screen.SetSpareRow(24);
  DrawSky(screen, {21, 3, 2002}, kMoscow);
  const std::vector<std::string> without_keys(kMoscowEquinox2002.begin(), kMoscowEquinox2002.end() - 1);
  EXPECT_EQ(ShortWindowRows(screen), without_keys);
}

TEST(SkyScreen, ADayJumpsFractionShowsTheWholeDay) {
  TextScreen whole, fraction;
  DrawSky(whole, {21, 3, 2002}, kMoscow);
  DrawSky(fraction, {21.75, 3, 2002}, kMoscow);
  EXPECT_TRUE(whole == fraction);
}

TEST(SkyScreen, LabelsCyanValuesWhiteKeysDarkGrey) {
  TextScreen screen;
  DrawSky(screen, {21, 3, 2002}, kMoscow);
  EXPECT_EQ(screen.CellAt(1, 3).Foreground, kWhite);
  EXPECT_EQ(screen.CellAt(2, 3).Foreground, kDarkGrey);
  for (int row : {4, 8, 12, 16, 24}) {
    EXPECT_EQ(screen.CellAt(row, kSkyLabelColumn).Foreground, kCyan) << row;
    EXPECT_EQ(screen.CellAt(row, kSkyValueColumn + 4).Foreground, kWhite) << row;
    EXPECT_EQ(screen.CellAt(row, kSkyValueColumn + 4).Background, kBlack) << row;
  }
  EXPECT_EQ(screen.CellAt(kSkyKeyRow, 3).Foreground, kDarkGrey);
  EXPECT_EQ(screen.Foreground(), kWhite);
}

// Murmansk has polar day and night; St Petersburg's white nights have no
// nautical dusk; the Moon of 3 March 2002 in Moscow does not rise, and in
// Murmansk it stays up or down for whole days.  python3-ephem gives the
// same: Murmansk's nautical twilight of 21 December 8:44:34 to 16:46:43,
// Moscow's moonset of 3 March at 9:05:37 and its next moonrise on 4 March
// at 0:04.  The sunrise and sunset are the main screen's short rule (ephem:
// 4:34:52 and 23:26:04 for St Petersburg).
struct DayCase {
  const char* what;
  CalendarDate date;
  SkyPlace place;
  std::vector<std::pair<int, std::string>> values;  // row, value from the value column
};

const DayCase kDayCases[] = {
    {"polar day",
     {21, 6, 2002},
     Place(68.97, 33.08, 4),
     {{4, "нет"}, {5, "нет"}, {7, "полярный день"}, {8, "нет -   нет"}, {10, "нет -   нет"}}},
    {"polar night",
     {21, 12, 2002},
     Place(68.97, 33.08, 3),
     {{4, "нет"}, {5, "нет"}, {7, "полярная ночь"}, {9, "8:44 - 16:46"}}},
    {"white night",
     {21, 6, 2002},
     Place(59.94, 30.31, 4),
     {{4, "4:34"}, {5, "23:25"}, {7, "18 ч 51 мин"}, {9, "нет -   нет"}, {10, "нет -   нет"}}},
    // Days with one event of the short rule, at the edges of polar day and
    // night: the accurate daylight (python3-ephem: 0:15 to 23:31, 23 h 16 min;
    // 23 h 44 min; 12:12 to 13:39).
    {"polar day ends", {27, 7, 2024}, Place(70, 0, 0), {{4, "нет"}, {5, "23:39"}, {7, "23 ч 15 мин"}}},
    {"polar day begins", {1, 6, 2024}, Place(67, 0, 0), {{4, "0:22"}, {5, "нет"}, {7, "23 ч 45 мин"}}},
    {"polar night ends", {20, 2, 2024}, Place(79.5, 170, 12), {{4, "нет"}, {5, "12:56"}, {7, "1 ч 28 мин"}}},
    // The default town on a clock of UT+0, 9.1 hours behind its mean time:
    // the times of the date, the sunset first, and the day from the sunrise
    // to the next sunset.  python3-ephem: 19:32:33 and 10:06:32.
    {"a clock far behind",
     {28, 4, 2026},
     Place(50.21511111111, 136.8953055556, 0),
     {{4, "19:35"}, {5, "10:06"}, {7, "14 ч 31 мин"}}},
    {"no moonrise", {3, 3, 2002}, kMoscow, {{12, "нет"}, {13, "9:05"}}},
    {"Moon up all day",
     {12, 6, 2002},
     Place(68.97, 33.08, 4),
     {{12, "нет   весь день над горизонтом"}, {13, "нет"}}},
    {"Moon down all day",
     {25, 6, 2002},
     Place(68.97, 33.08, 4),
     {{12, "нет   весь день под горизонтом"}, {13, "нет"}}},
};

TEST(SkyScreen, PolarWhiteNightsAndMoonlessDays) {
  for (const DayCase& c : kDayCases) {
    TextScreen screen;
    DrawSky(screen, c.date, c.place);
    for (const auto& [row, value] : c.values) {
      std::string shown = ValueAt(screen, row);
      shown.erase(0, shown.find_first_not_of(' '));
      EXPECT_EQ(shown, value) << c.what << ", row " << row;
    }
  }
}

// Every row within the screen for the calendar's whole range and every
// zone, the poles and the date line included; and each day's screen is the
// same whatever stood there before.
TEST(SkyScreen, EveryRowFitsAndNothingOfTheDayBeforeStays) {
  const CalendarDate dates[] = {{1, 1, -4712}, {29, 2, -4712}, {31, 12, -1001}, {1, 1, 0},
                                {4, 10, 1582}, {15, 10, 1582}, {21, 3, 2002},   {31, 12, 9999},
                                {1, 1, 10000}, {29, 2, 32000}, {22, 9, 32768}};
  const SkyPlace places[] = {Place(89.99, 180, 14, "Очень длинное название населенного пункта на краю света"),
                             Place(-89.99, -180, -12),
                             Place(66.56, 0, 0),
                             Place(0, 179.9, -11),
                             Place(-33.87, 151.21, 10),
                             Place(27.7, 85.3, 5.75),
                             Place(-44, -176.5, 12.75),
                             Place(55.75, 37.62, 3, "Москва")};
  TextScreen previous;
  DrawSky(previous, {20, 12, 32000}, places[0]);
  for (const SkyPlace& place : places) {
    for (const CalendarDate& date : dates) {
      for (const SkyRow& row : SkyRowsOf(date, place)) {
        const int column = row.Label.empty() ? 1 : kSkyValueColumn;
        EXPECT_LE(column - 1 + static_cast<int>(row.Value.size()), TextScreen::kColumns)
            << "row " << row.Row << " of " << date.Day << "." << date.Month << "." << date.Year;
        if (!row.Label.empty()) {
          EXPECT_LT(kSkyLabelColumn + static_cast<int>(row.Label.size()), kSkyValueColumn);
        }
      }
      TextScreen fresh;
      DrawSky(fresh, date, place);
      DrawSky(previous, date, place);
      EXPECT_TRUE(previous == fresh) << date.Day << "." << date.Month << "." << date.Year;
    }
  }
}

TEST(SkyScreen, ALongTownGivesWayBeforeTheDate) {
  TextScreen screen;
  DrawSky(screen, {1, 1, -4712}, Place(0, 0, 0, std::string(90, 'x')));
  const std::string title = screen.RowBytes(1);
  EXPECT_EQ(Cp866ToUtf8(title.substr(0, 39)), "  Солнце и Луна:  1 янв 4713 до н.э., x");
  EXPECT_EQ(title.back(), 'x') << "the name fills the row to its end";
}

CalendarState SelectedDate(double day, double month, double year) {
  CalendarState calendar;
  calendar.Selected = {day, month, year};
  calendar.SelectedJd = DateToJulianDay(calendar.Selected);
  calendar.HasSelection = true;
  return calendar;
}

struct KeyCase {
  std::vector<std::string> keys;
  CalendarDate start;
  CalendarDate selected;  // when the screen has closed
  int presents;
  ModalEnd end;
  std::optional<CalendarDate> shown = {};  // the day of the last drawing; none: the selected date
};

const KeyCase kKeyCases[] = {
    {{keys::kDown, keys::kEsc}, {21, 3, 2002}, {22, 3, 2002}, 2, ModalEnd::Leave},
    {{keys::kUp, keys::kUp, keys::kF2}, {1, 3, 2004}, {28, 2, 2004}, 3, ModalEnd::Leave},
    {{keys::kDown, keys::kUp, keys::kEsc}, {21, 3, 2002}, {21, 3, 2002}, 3, ModalEnd::Leave},
    {{keys::kDown, keys::kF2}, {4, 10, 1582}, {15, 10, 1582}, 2, ModalEnd::Leave},
    // After a day jump by a fraction the screen shows the day that contains
    // the moment of the JD line, half a day after the selected date's time:
    // 26 December 21:36 shows 27 December, whose 09:36 the JD line tells.
    {{keys::kEsc}, {26.9, 12, 2026}, {26.9, 12, 2026}, 1, ModalEnd::Leave, CalendarDate{27, 12, 2026}},
    {{keys::kDown, keys::kEsc},
     {26.75, 12, 2026},
     {27.75, 12, 2026},
     2,
     ModalEnd::Leave,
     CalendarDate{28, 12, 2026}},
    {{keys::kUp, keys::kEsc},
     {1.25, 1, 2027},
     {31.25, 12, 2026},
     2,
     ModalEnd::Leave,
     CalendarDate{31, 12, 2026}},
    {{keys::kDown, keys::kEsc}, {2.5, 1, 2000}, {3.5, 1, 2000}, 2, ModalEnd::Leave, CalendarDate{4, 1, 2000}},
    // Other keys do nothing, and nothing is drawn again for them.
    {{"x", keys::kLeft, keys::kPageUp, keys::kHome, keys::kF1, keys::kEsc},
     {21, 3, 2002},
     {21, 3, 2002},
     1,
     ModalEnd::Leave},
    // The calendar's range holds.
    {{keys::kUp, keys::kEsc}, {1, 1, -4712}, {1, 1, -4712}, 2, ModalEnd::Leave},
    {{keys::kDown, keys::kEsc}, {22, 9, 32768}, {22, 9, 32768}, 2, ModalEnd::Leave},
    {{keys::kDown, keys::kQuit}, {21, 3, 2002}, {22, 3, 2002}, 2, ModalEnd::Quit},
};

TEST(SkyScreen, UpAndDownMoveTheSelectionEscAndF2Leave) {
  for (const KeyCase& c : kKeyCases) {
    TextScreen screen;
    RecordingDisplay display;
    ScriptedKeyboard keyboard(c.keys);
    CalendarState calendar = SelectedDate(c.start.Day, c.start.Month, c.start.Year);
    EXPECT_EQ(ShowSky({screen, keyboard, display}, calendar, kMoscow), c.end);
    EXPECT_EQ(calendar.Selected, c.selected) << c.start.Day << "." << c.start.Month << "." << c.start.Year;
    EXPECT_EQ(calendar.SelectedJd, DateToJulianDay(c.selected));
    EXPECT_EQ(display.Presents(), c.presents);
    EXPECT_EQ(keyboard.DryPolls(), 0);
    TextScreen expected;
    DrawSky(expected, c.shown.value_or(c.selected), kMoscow);
    EXPECT_TRUE(screen == expected) << "the last drawing is of the day selected";
  }
}

TEST(SkyScreen, WaitsASecondAtATime) {
  TextScreen screen;
  RecordingDisplay display;
  ScriptedKeyboard keyboard;
  keyboard.AddIdle(3);
  keyboard.Add(keys::kEsc);
  CalendarState calendar = SelectedDate(21, 3, 2002);
  EXPECT_EQ(ShowSky({screen, keyboard, display}, calendar, kMoscow), ModalEnd::Leave);
  EXPECT_EQ(display.Presents(), 1);
  EXPECT_EQ(keyboard.Polls(), 4);
  for (const auto wait : keyboard.Waits()) EXPECT_EQ(wait, std::chrono::seconds(1));
}

// The main screen's sunrise rule takes the zone and the date's summer time
// as the clock shows them at the date's noon.
TEST(SkyScreen, SunriseInputsOfADateWithSummerTime) {
  SkyPlace place = kMoscow;
  place.Clock = [](double jd_ut) {
    return jd_ut >= 2453092.375 - 3.0 / 24 ? 4.0 : 3.0;
  };  // from 28.3.2004 0:00
  const SunriseInputs before = SunriseInputsFor({27, 3, 2004}, place);
  EXPECT_EQ(before.DstOffset, 0);
  EXPECT_EQ(before.JdLocalMidnight, 2453091.5 - 3.0 / 24);
  const SunriseInputs after = SunriseInputsFor({28.5, 3, 2004}, place);
  EXPECT_EQ(after.DstOffset, 1);
  EXPECT_EQ(after.TimeZone, 3);
  EXPECT_EQ(after.JdLocalMidnight, 2453092.5 - 4.0 / 24);
  EXPECT_EQ(after.Latitude, 55.75);
  EXPECT_EQ(after.Longitude, 37.62);
  place.TimeZone = 3.7;
  place.Clock = FixedOffset(4.7);
  EXPECT_EQ(SunriseInputsFor({28, 3, 2004}, place).DstOffset, 1) << "not a hair off";
}

}  // namespace
}  // namespace astroclock

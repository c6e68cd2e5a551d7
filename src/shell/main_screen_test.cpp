/*
 * Checks the drawing steps of the main screen by running each on a TextScreen and reading back the
 * text and colours of exact cells. Inputs are built by hand, so neither a clock nor an ephemeris
 * is involved. Where wiping matters, the row is first filled with other text or drawn twice, and
 * the expected strings include the trailing blanks.
 */
#include "shell/main_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "cp866/cp866.h"
#include "fakes/screen_rows.h"
#include "shell/testing/main_loop_harness.h"

namespace astroclock {
namespace {

// Rows and columns count from 1 and `last` is included: 40 to 80 takes 41 bytes from offset 39.
// The cut is made in CP866, where a cell is one byte; after conversion to UTF-8 a Cyrillic letter
// takes two and the columns would no longer match.
std::string Cells(const TextScreen& screen, int row, int first, int last) {
  return Cp866ToUtf8(screen.RowBytes(row).substr(first - 1, last - first + 1));
}

// The daily lines from the sunrise values: hours and minutes with the seconds
// dropped, «нет» for an event that does not happen, and the day's note,
// which near the polar circle comes from the one event that ended polar.
TEST(DrawSunriseSunset, TimesNoneAndTheNote) {
  using enum PolarState;
  // 6.5332 h is 6:31.99 and shows 6:31, so minutes are not rounded up. A value before midnight
  // keeps its sign, -0.25 giving "- 0:15", and is not turned into 23:45. The hours of an event
  // marked polar, such as 24.5 in the last case, must not appear.
  struct Case {
    SunriseResult sun;
    const char *row3, *row4;
  } const cases[] = {
      {{6.5332, 18.7393, None, None, {}}, "Восход солнца:   6:31", "Заход солнца:   18:44"},
      {{1.8, 23.1, PolarDay, PolarDay, {}}, "Восход солнца: нет", "Заход солнца:  нет    (полярный день)"},
      {{1.8, 23.1, PolarNight, PolarNight, {}},
       "Восход солнца: нет",
       "Заход солнца:  нет    (полярная ночь)"},
      {{1.8, 23.99, PolarDay, None, {}}, "Восход солнца: нет", "Заход солнца:   23:59 (полярный день)"},
      {{-0.25, 24.5, None, PolarNight, {}}, "Восход солнца: - 0:15", "Заход солнца:  нет    (полярная ночь)"},
  };
  for (const auto& c : cases) {
    TextScreen screen;
    DrawSunriseSunset(screen, c.sun);
    EXPECT_EQ(Trimmed(Cells(screen, 3, 40, 80)), c.row3);
    EXPECT_EQ(Trimmed(Cells(screen, 4, 40, 80)), c.row4);
    EXPECT_EQ(screen.CellAt(3, 40).Foreground, kWhite);
    EXPECT_EQ(screen.CellAt(4, 40).Foreground, kWhite);
  }
}

// Odd lengths land on a half, and the cases go both ways: 79 gives 1.5 and goes up to 2, 77 gives
// 2.5 and goes down to 2. Plain truncation would fail the first, rounding halves up the second.
TEST(StatusLineColumn, CentredWithHalvesToTheEvenColumn) {
  EXPECT_EQ(StatusLineColumn(80), 1);
  EXPECT_EQ(StatusLineColumn(79), 2) << "41 - 39.5 = 1.5";
  EXPECT_EQ(StatusLineColumn(61), 10) << "41 - 30.5 = 10.5, the default place";
  EXPECT_EQ(StatusLineColumn(77), 2) << "41 - 38.5 = 2.5";
  EXPECT_EQ(StatusLineColumn(0), 41);
}

TEST(DrawStatusAndKeyLines, FullWidthStatusLineFillsRowOne) {
  TextScreen screen;
  const std::string status(80, '#');
  DrawStatusAndKeyLines(screen, status, "");
  EXPECT_EQ(screen.RowText(1), std::string(80, '#'));
  EXPECT_EQ(screen.CellAt(1, 80).Foreground, kDarkGrey);
  EXPECT_EQ(screen.RowText(2), std::string(80, ' ')) << "row 1 never scrolls into row 2";
  // The key line has 45 characters, so it fills columns 17 to 61.
  EXPECT_EQ(Cells(screen, 25, 17, 61), "<F1> - помощь, <P> - праздники, <Esc> - выход");
  EXPECT_EQ(screen.CellAt(25, 17).Foreground, kDarkGrey);
}

TEST(DrawStatusAndKeyLines, NoticeTakesTheKeyLinesPlaceAndGivesItBackWhole) {
  TextScreen screen;
  DrawStatusAndKeyLines(screen, "", Text("Часы не изменены"_cp866));
  EXPECT_EQ(Cells(screen, 25, 17, 80), "Часы не изменены" + std::string(48, ' ')) << "no key left showing";
  // 64 characters fill columns 17 to 80 exactly, the longest notice that fits the row.
  const std::string longest(64, '!');
  DrawStatusAndKeyLines(screen, "", longest);
  EXPECT_EQ(Cells(screen, 25, 17, 80), longest);
  // A notice that takes the place of a longer one while it is shown (the
  // clock could not be set while a notice of the configuration stood).
  DrawStatusAndKeyLines(screen, "", Text("Часы не изменены"_cp866));
  EXPECT_EQ(Cells(screen, 25, 17, 80), "Часы не изменены" + std::string(48, ' '))
      << "nothing of the longer one left";
  EXPECT_EQ(screen.CellAt(25, 17).Foreground, kLightRed);
  WipeKeyLineNotice(screen);
  DrawStatusAndKeyLines(screen, "", "");
  // The whole row is compared, 16 + 45 + 19 = 80 cells, so a remnant on either side of the keys
  // would show.
  EXPECT_EQ(Cells(screen, 25, 1, 80),
            std::string(16, ' ') + "<F1> - помощь, <P> - праздники, <Esc> - выход" + std::string(19, ' '));
}

TEST(DrawGlyph, EachGlyphFiveRowsOfFour) {
  TextScreen screen;
  screen.SetForeground(kLightGreen);
  // Lays the glyphs out four to a band, with bands at rows 1, 7 and 13 and columns 1, 6, 11 and
  // 16. Glyph 11, the colon, goes to row 13, column 16, and ends in column 19.
  for (int glyph = 0; glyph < 12; ++glyph) DrawGlyph(screen, 1 + 6 * (glyph / 4), 1 + 5 * (glyph % 4), glyph);
  // Rows of the glyphs 0..3, 4..7 and 8..11, each glyph 4 cells and a gap.
  const char* expected[] = {
      "█▀▀█    █ ▀▀▀█ ▀▀▀█", "█  █    █    █    █", "█  █    █ █▀▀▀ ▀▀▀█",
      "█  █    █ █       █", "█▄▄█    █ █▄▄▄ ▄▄▄█", "",
      "█  █ █▀▀▀ █▀▀▀ ▀▀▀█", "█  █ █    █       █", "█▄▄█ ▀▀▀█ █▀▀█    █",
      "   █    █ █  █    █", "   █ ▄▄▄█ █▄▄█    █", "",
      "█▀▀█ █▀▀█          ", "█  █ █  █       ██ ", "█▀▀█ █▄▄█          ",
      "█  █    █       ██ ", "█▄▄█ ▄▄▄█          ",
  };
  for (int row = 1; row <= 17; ++row) {
    std::string text = expected[row - 1];
    // Rows 6 and 12 are the gaps between bands and are not compared.
    if (text.empty()) continue;
    EXPECT_EQ(Cells(screen, row, 1, 19), text) << "row " << row;
  }
  EXPECT_EQ(screen.CellAt(1, 1).Foreground, kLightGreen);
}

// Most such fractions of an hour are not exact in binary, so the clock must still arrive at the
// very second given here, 9:05:07 and not 9:05:06.
PassTimes AtLocalTime(int hour, int minute, int second) {
  PassTimes time;
  time.LocalDate = {21, 3, 2002};
  time.LocalTimeOfDay = hour + minute / 60.0 + second / 3600.0;
  return time;
}

TEST(DrawBigClock, ColonShownInEvenSecondsHiddenInOdd) {
  // The 24 columns from 5 hold five glyphs of four cells with a gap after each but the last: hours
  // at 5 and 10, the colon at 15, minutes at 20 and 25. Row 6 is the second row of the digits,
  // which stand on rows 5 to 9; the colon has its dots on rows 6 and 8.
  struct Case {
    int hour, minute, second;
    const char* digits_row_2;  // columns 5..28 of row 6
    bool colon;
    const char* seconds;
  } cases[] = {
      {9, 5, 7, "█  █ █  █      █  █ █   ", false, "07"},
      {13, 30, 0, "   █    █  ██     █ █  █", true, "00"},
      {21, 30, 17, "   █    █         █ █  █", false, "17"},
      {0, 0, 58, "█  █ █  █  ██  █  █ █  █", true, "58"},
  };
  for (const auto& c : cases) {
    TextScreen screen;
    DrawBigClock(screen, AtLocalTime(c.hour, c.minute, c.second));
    EXPECT_EQ(Cells(screen, 6, 5, 28), c.digits_row_2) << c.hour << ":" << c.minute << ":" << c.second;
    EXPECT_EQ(Cells(screen, 6, 15, 18), c.colon ? " ██ " : "    ") << c.second;
    EXPECT_EQ(Cells(screen, 8, 15, 18), c.colon ? " ██ " : "    ") << c.second;
    EXPECT_EQ(Cells(screen, 9, 30, 31), c.seconds);
    EXPECT_EQ(Cells(screen, 3, 13, 23), "21 мар 2002");
    EXPECT_EQ(screen.CellAt(6, 8).Foreground, kLightGreen);
    EXPECT_EQ(screen.CellAt(9, 30).Foreground, kLightGreen);
  }
}

TEST(DrawBigClock, HoursBeforeTenShowALeadingZeroGlyph) {
  TextScreen screen;
  DrawBigClock(screen, AtLocalTime(9, 5, 7));
  EXPECT_EQ(Cells(screen, 5, 5, 28), "█▀▀█ █▀▀█      █▀▀█ █▀▀▀");
  EXPECT_EQ(Cells(screen, 9, 5, 28), "█▄▄█ ▄▄▄█      █▄▄█ ▄▄▄█");
}

// The age counts the day in progress: 11.3 days give 12, and 0.2 gives 1. The second line is one
// character shorter and is drawn over the first, so its trailing blanks have to wipe the old
// bracket in column 73.
TEST(DrawMoonPhaseLine, PercentageAndAgeAsPrintedNumbers) {
  TextScreen screen;
  MoonNow moon;
  moon.IlluminatedFraction = 0.57;
  const double jd_ut = 2452354.875;
  moon.LastNewMoonJd = jd_ut - 11.3;
  DrawMoonPhaseLine(screen, moon, jd_ut);
  EXPECT_EQ(Cells(screen, 7, 40, 75), "Фаза луны:      57 %  ( 12 й день)  ");
  EXPECT_EQ(screen.CellAt(7, 40).Foreground, kWhite);
  moon.IlluminatedFraction = 0.125;
  moon.LastNewMoonJd = jd_ut - 0.2;
  DrawMoonPhaseLine(screen, moon, jd_ut);
  EXPECT_EQ(Cells(screen, 7, 40, 74), "Фаза луны:      12 %  ( 1 й день)  ") << "12.5 goes to 12";
}

// An empty row_9 means that the row must be blank from column 40 to 78.
struct SunLinesCase {
  double declination;
  double local_hours;
  const char* row_9;
  const char* row_10;
  int colour;
  const char* why;
};

TEST(DrawSunLines, CoordinatesNearEquinoxesAndSolsticesElseSundialOrEquationOfTime) {
  const SunLinesCase cases[] = {
      {0.3, 12, "Долгота Солнца:           + 0°45'00\"   ", "Склонение Солнца:         + 0°18'00\"   ",
       kLightBlue, "near an equinox"},
      {23.44, 12, "Долгота Солнца:           + 0°45'00\"   ", "Склонение Солнца:         + 23°26'24\"   ",
       kLightBlue, "near a solstice"},
      {-23.44, 12, "Долгота Солнца:           + 0°45'00\"   ", "Склонение Солнца:         - 23°26'24\"   ",
       kLightBlue, ""},
      {10, 12, "", "По солнечным часам:        11:40:00  ", kCyan, "by day"},
      {10, 21, "", "Уравнение времени:        - 0:16:12  ", kCyan, "by night"},
      {10, 6, "", "Уравнение времени:        - 0:16:12  ", kCyan, "at the moment of sunrise: not yet day"},
      {-0.5, 12, "", "По солнечным часам:        11:40:00  ", kCyan, "-0.5 is no longer near the equinox"},
  };
  for (const auto& c : cases) {
    TextScreen screen;
    // The filler shows that row 9 is really wiped when only row 10 has text; otherwise old
    // coordinates would stay beside the sundial time.
    screen.WriteAt(9, 1, std::string(80, 'x'));
    SkyNow sky;
    sky.SunDeclination = c.declination;
    sky.SunLongitude = 0.75;
    sky.SolarTime = 11 + 40 / 60.0;
    sky.EquationOfTimeHours = -(16 / 60.0 + 12 / 3600.0);
    SunriseResult today;
    today.SunriseHours = 6;
    today.SunsetHours = 18;
    DrawSunLines(screen, sky, SundialTimeShown(sky, c.local_hours, today));
    const std::string row_9 = *c.row_9 ? c.row_9 : std::string(39, ' ');
    EXPECT_EQ(Cells(screen, 9, 40, 78), row_9) << c.why;
    // The width is taken from the CP866 form, one byte per cell, since the UTF-8 size would count
    // each Cyrillic letter and the degree sign twice.
    EXPECT_EQ(Cells(screen, 10, 40, 40 + static_cast<int>(Utf8ToCp866(c.row_10).size()) - 1), c.row_10)
        << c.why;
    EXPECT_EQ(screen.CellAt(10, 40).Foreground, c.colour) << c.why;
    EXPECT_EQ(screen.CellAt(9, 40).Foreground, c.colour) << c.why;
  }
}

// By day is after the sunrise and before the sunset; on a clock far from
// its place's mean time, whose sunset of the date comes first, from the
// sunrise over midnight to the sunset.
TEST(SundialTimeShown, FromSunriseToSunsetOverMidnightWhenTheSunsetComesFirst) {
  // Both ends are excluded. Hours outside 0 to 24 are compared as they stand: 23.9 is still before
  // a sunset at 24.3, and 0.5 is after a sunrise at -1.2. With sunrise 19.58 and sunset 10.11,
  // being past either one is enough: 21 is after the sunrise, 3 is before the sunset, 12 is
  // neither.
  struct Case {
    double sunrise, sunset, local_hours;
    bool shown;
    const char* why;
  } const cases[] = {
      {6, 18, 12, true, "by day"},
      {6, 18, 21, false, "by night"},
      {6, 18, 6, false, "at the moment of sunrise"},
      {2.5, 24.3, 23.9, true, "a white night's sunset after midnight"},
      {-1.2, 9.7, 0.5, true, "a sunrise of the evening before"},
      {19.58, 10.11, 21, true, "the default town on UT+0: after the sunrise"},
      {19.58, 10.11, 3, true, "after midnight"},
      {19.58, 10.11, 12, false, "between the sunset and the sunrise"},
      {19.58, 10.11, 19.58, false, "at the moment of sunrise"},
      {19.58, 10.11, 10.11, false, "at the moment of sunset"},
  };
  SkyNow sky;
  sky.SunDeclination = 14;  // neither near an equinox nor near a solstice
  for (const auto& c : cases) {
    SunriseResult today;
    today.SunriseHours = c.sunrise;
    today.SunsetHours = c.sunset;
    EXPECT_EQ(SundialTimeShown(sky, c.local_hours, today), c.shown) << c.why;
  }
  // The same hours gave true above with a declination of 14, so only the declination can make this
  // false.
  sky.SunDeclination = 0.2;
  SunriseResult far;
  far.SunriseHours = 19.58;
  far.SunsetHours = 10.11;
  EXPECT_FALSE(SundialTimeShown(sky, 21, far)) << "near an equinox the coordinates are shown";
}

TEST(DrawAltitudeAzimuth, AltitudeThenAzimuthAtColumn57) {
  TextScreen screen;
  screen.WriteAt(5, 40, std::string(41, 'x'));
  SkyNow sky;
  sky.SunTrueAltitude = -12.5;  // shown raised by refraction: -12.427
  sky.SunAzimuthFromSouth = 0;  // due south
  DrawAltitudeAzimuth(screen, sky);
  // The altitude part takes columns 40 to 56 and the azimuth part 57 to 75, blanks included; the
  // five x left over show where the wiping ends. 0.427° is 25.6', shown as 25 because the fraction
  // is dropped, and due south becomes 180° when counted from the north.
  EXPECT_EQ(Cells(screen, 5, 40, 80), "Высота:- 12°25'  Азимут:+ 180°00'   xxxxx");
  EXPECT_EQ(screen.CellAt(5, 40).Foreground, kLightGrey);
  EXPECT_EQ(screen.CellAt(5, 57).Foreground, kLightGrey);
}

}  // namespace
}  // namespace astroclock

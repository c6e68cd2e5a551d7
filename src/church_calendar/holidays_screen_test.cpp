/*
 * Checks the holidays page on two levels. DrawHolidays is called straight on a TextScreen and its
 * cells are compared with expected rows, colours and columns. ShowHolidays is run with a
 * ScriptedKeyboard that hands it keys and a RecordingDisplay that keeps what was presented, and
 * its ModalEnd tells how the page was left. The CalendarState passed in is both input and result:
 * its selected year decides which page opens, and the page keys and Home write the new selection
 * back into it. A script therefore ends with a key that closes the page, and the tests read the
 * calendar after the call returns.
 */
#include "church_calendar/holidays_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fakes/recording_display.h"
#include "fakes/screen_rows.h"
#include "fakes/scripted_keyboard.h"

namespace astroclock {
namespace {

struct HolidaysCase {
  double year;
  std::vector<std::string> rows;  // rows 1..24, trailing blanks dropped
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// HolidaysCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const HolidaysCase& c, std::ostream* os) { *os << c.year; }

// clang-format off
const HolidaysCase kHolidaysCases[] = {
    {2024,
     {
          "  Празднование православных праздников в  2024 году",
          "  (по григорианскому календарю):",
          "",
          "  Рождество Христово:                        7 янв 2024",
          "  Новый год:                                14 янв 2024",
          "  Крещение Господне:                        19 янв 2024",
          "  Сретение Господне:                        15 фев 2024",
          "  Масленица:                                17 мар 2024",
          "  Благовещение Пресвятой Богородицы:         7 апр 2024",
          "  Вербное воскресение (Вход во Иерусалим):  28 апр 2024 Григорианская пасха:",
          "  Пасха - Светлое Христово Воскресение:      5 май 2024 31 мар 2024",
          "  Вознесение Господне:                      13 июн 2024",
          "  Троица:                                   23 июн 2024",
          "  Преображение Господне:                    19 авг 2024",
          "  Успение Пресвятой Богородицы:             28 авг 2024",
          "  Рождество пресвятой Богородицы:           21 сен 2024",
          "  Воздвижение Креста Господня:              27 сен 2024",
          "  Введение во храм Пресвятой Богородицы:     4 дек 2024",
          "",
          "",
          "",
          "",
          "",
          "    ( PgUp, PgDn, Ctrl-PgUp/PgDn, Home )",
     }},
    {0,
     {
          "  Празднование православных праздников в  1 д.н.э. году",
          "",
          "  Рождество Христово:                       25 дек 2 до н.э.",
          "  Новый год:                                 1 янв 1 до н.э.",
          "  Крещение Господне:                         6 янв 1 до н.э.",
          "  Сретение Господне:                         2 фев 1 до н.э.",
          "  Масленица:                                22 фев 1 до н.э.",
          "  Благовещение Пресвятой Богородицы:        25 мар 1 до н.э.",
          "  Вербное воскресение (Вход во Иерусалим):   4 апр 1 до н.э.",
          "  Пасха - Светлое Христово Воскресение:     11 апр 1 до н.э.",
          "  Вознесение Господне:                      20 май 1 до н.э.",
          "  Троица:                                   30 май 1 до н.э.",
          "  Преображение Господне:                     6 авг 1 до н.э.",
          "  Успение Пресвятой Богородицы:             15 авг 1 до н.э.",
          "  Рождество пресвятой Богородицы:            8 сен 1 до н.э.",
          "  Воздвижение Креста Господня:              14 сен 1 до н.э.",
          "  Введение во храм Пресвятой Богородицы:    21 ноя 1 до н.э.",
          "",
          "",
          "",
          "",
          "",
          "",
          "    ( PgUp, PgDn, Ctrl-PgUp/PgDn, Home )",
     }},
    {1582,
     {
          "  Празднование православных праздников в  1582 году",
          "  (по григорианскому календарю):",
          "",
          "  Рождество Христово:                       25 дек 1581",
          "  Новый год:                                 1 янв 1582",
          "  Крещение Господне:                         6 янв 1582",
          "  Сретение Господне:                         2 фев 1582",
          "  Масленица:                                25 фев 1582",
          "  Благовещение Пресвятой Богородицы:        25 мар 1582",
          "  Вербное воскресение (Вход во Иерусалим):   8 апр 1582",
          "  Пасха - Светлое Христово Воскресение:     15 апр 1582",
          "  Вознесение Господне:                      24 май 1582",
          "  Троица:                                    3 июн 1582",
          "  Преображение Господне:                     6 авг 1582",
          "  Успение Пресвятой Богородицы:             15 авг 1582",
          "  Рождество пресвятой Богородицы:            8 сен 1582",
          "  Воздвижение Креста Господня:              14 сен 1582",
          "  Введение во храм Пресвятой Богородицы:     1 дек 1582",
          "",
          "",
          "",
          "",
          "",
          "    ( PgUp, PgDn, Ctrl-PgUp/PgDn, Home )",
     }},
    {1583,
     {
          "  Празднование православных праздников в  1583 году",
          "  (по григорианскому календарю):",
          "",
          "  Рождество Христово:                        4 янв 1583",
          "  Новый год:                                11 янв 1583",
          "  Крещение Господне:                        16 янв 1583",
          "  Сретение Господне:                        12 фев 1583",
          "  Масленица:                                20 фев 1583",
          "  Благовещение Пресвятой Богородицы:         4 апр 1583",
          "  Вербное воскресение (Вход во Иерусалим):   3 апр 1583 Григорианская пасха:",
          "  Пасха - Светлое Христово Воскресение:     10 апр 1583 10 апр 1583",
          "  Вознесение Господне:                      19 май 1583",
          "  Троица:                                   29 май 1583",
          "  Преображение Господне:                    16 авг 1583",
          "  Успение Пресвятой Богородицы:             25 авг 1583",
          "  Рождество пресвятой Богородицы:           18 сен 1583",
          "  Воздвижение Креста Господня:              24 сен 1583",
          "  Введение во храм Пресвятой Богородицы:     1 дек 1583",
          "",
          "",
          "",
          "",
          "",
          "    ( PgUp, PgDn, Ctrl-PgUp/PgDn, Home )",
     }},
};
// clang-format on

class HolidaysScreenTest : public testing::TestWithParam<HolidaysCase> {};

// The four years stand on either side of the page's changes of layout. Year 0 has no line about
// the Gregorian calendar, so its list begins one row higher; 1582 has that line but no Gregorian
// Easter; 1583 is the first with both, and there the two Easters fall on the same day; in 2024
// they differ.
TEST_P(HolidaysScreenTest, ShowsTheYearRowByRow) {
  const HolidaysCase& c = GetParam();
  TextScreen screen;
  // Row 20 is blank in all four expected pages, so text left over from the earlier screen would
  // fail the comparison of that row.
  screen.WriteAt(20, 1, "the main screen, to be cleared");
  DrawHolidays(screen, c.year);

  // This has to stop the test, not just record a failure: the loop below indexes rows[row - 1] up
  // to 23 and would read past the end of a shorter list.
  ASSERT_EQ(c.rows.size(), 24u);
  for (int row = 1; row <= 24; ++row)
    EXPECT_EQ(Trimmed(screen.RowText(row)), c.rows[row - 1]) << "row " << row;
  // Row 25 is checked apart because the expected pages hold 24 rows only.
  EXPECT_EQ(Trimmed(screen.RowText(25)), "");
  EXPECT_EQ(ShortWindowRows(screen), c.rows) << "a window of 24 rows shows the page whole, its keys included";

  // Light cyan for the Easter row, dark grey for the Gregorian Easter and,
  // beside it, for the key line; white for everything else.  Never a background.
  const bool western = c.year > 1582;
  // The line about the Gregorian calendar pushes the list down by one. Easter is the eighth feast:
  // in year 0 the list starts on row 3 and Easter stands on row 10, in 1582 it starts on row 4 and
  // Easter stands on row 11.
  const int easter_row = c.year > 1581 ? 11 : 10;
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      const Cell& cell = screen.CellAt(row, column);
      EXPECT_EQ(cell.Background, kBlack) << row << "," << column;
      // A blank shows no foreground, so its colour is left free. Its background does show, which
      // is why that check comes before this line.
      if (cell.Character == ' ') continue;
      int expected = kWhite;
      // Row 11 carries both Easters, so the row alone cannot decide the colour. In 2024 the cells
      // of "5 май 2024" lie left of column 57 and are light cyan, while "31 мар 2024" starts at 57
      // and is dark grey.
      const bool beside_the_list = western && (row == 10 || row == 11) && column >= 57;
      if (row == easter_row && !beside_the_list) expected = kLightCyan;
      if (beside_the_list) expected = kDarkGrey;
      // The key line is dark grey only in years that have the Gregorian block; in the cases for 0
      // and 1582 it is expected in white.
      if (row == 24 && western) expected = kDarkGrey;
      EXPECT_EQ(cell.Foreground, expected) << row << "," << column;
    }
  }
  // The screen's current colour is part of the result too: left at cyan or grey, it would carry
  // over into whatever is written next without setting a colour.
  EXPECT_EQ(screen.Foreground(), kWhite);
}

INSTANTIATE_TEST_SUITE_P(Years, HolidaysScreenTest, testing::ValuesIn(kHolidaysCases),
                         [](const testing::TestParamInfo<HolidaysCase>& test) {
                           // GoogleTest allows only letters, digits and underscores in a test
                           // name. The cast to int gives "Year2024", whereas std::to_string on the
                           // double would give "2024.000000" with a full stop in it.
                           return "Year" + std::to_string(static_cast<int>(test.param.year));
                         });

// Every reachable year, the five-digit ones included: on rows 10 and 11 one
// blank parts the longer of the two feast dates from the Western Easter
// beside them.
TEST(HolidaysScreen, TextsNeverRunTogether) {
  // The count starts at 1583 because earlier pages have no Gregorian block to measure. Counting in
  // a double is exact here, as whole numbers of this size have no rounding.
  for (double year = 1583; year <= kLatestSelectableYear; ++year) {
    TextScreen screen;
    DrawHolidays(screen, year);
    // The block's title has no leading blank: its first dark grey letter.
    int western = 45;
    // The scan begins at column 45, where a two-digit day starts, to stay clear of the feast
    // names. Both conditions are needed: a blank may carry dark grey as well, and the dates
    // themselves are letters of another colour.
    while (western <= 80 && (screen.CellAt(10, western).Character == ' ' ||
                             screen.CellAt(10, western).Foreground != kDarkGrey))
      ++western;
    // If no dark grey letter is found, the scan ends at 81 and this stops the test before the
    // columns are compared. It also ends the long loop at the first bad year instead of reporting
    // thousands.
    ASSERT_LE(western, 80) << year;
    // Takes the last used column of both rows, so the longer date counts. With four-digit years
    // "28 апр 2024" fills columns 45 to 55, column 56 is blank and the block begins at 57, hence
    // western - 2. A date that ends one column later needs the block one column further right.
    int dates_end = 0;
    for (int row : {10, 11})
      for (int column = 45; column < western; ++column)
        if (screen.CellAt(row, column).Character != ' ') dates_end = std::max(dates_end, column);
    ASSERT_EQ(dates_end, western - 2) << year;
    // The block keeps its column while the dates have four-digit years.
    if (year < 10000) {
      // Checked on its own because the test above it compares only distances: dates and block
      // could shift together and still be one blank apart.
      ASSERT_EQ(western, 57) << year;
    }
  }
}

// A fixed day, so that Home has a known target whatever the computer's clock says. The order is
// day, month, year.
const CalendarDate kToday{21, 3, 2002};

// Fills in the selection and leaves the rest of the state at its defaults. The date is not checked
// here, so 29 February can be given for a year that has none.
CalendarState SelectedDate(double day, double month, double year) {
  CalendarState calendar;
  calendar.Selected = {day, month, year};
  return calendar;
}

// One page key pressed once: year_shown is expected both on the page and in the calendar
// afterwards. The name also becomes the test's name, so it may hold only letters, digits and
// underscores.
struct PageCase {
  const char* name;
  double start_year;
  std::string key;
  double year_shown;
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
const PageCase kPageCases[] = {
    {"PageDownAtYearZeroStays", 0, keys::kPageDown, 0},
    {"CtrlPageDownFromFiveStopsAtZero", 5, keys::kCtrlPageDown, 0},
    {"CtrlPageUpMovesTenYears", 2024, keys::kCtrlPageUp, 2034},
    {"PageUpMovesOneYear", 2024, keys::kPageUp, 2025},
    {"PageDownMovesOneYearBack", 2024, keys::kPageDown, 2023},
    {"CtrlPageDownMovesTenYearsBack", 2024, keys::kCtrlPageDown, 2014},
    // The calendar's range ends in 32768.
    {"PageUpStopsAtTheLastYear", 32768, keys::kPageUp, 32768},
    {"CtrlPageUpStopsAtTheLastYear", 32765, keys::kCtrlPageUp, 32768},
    {"CtrlPageUpReachesTheLastYear", 32758, keys::kCtrlPageUp, 32768},
};
// clang-format on

class HolidaysPageKeyTest : public testing::TestWithParam<PageCase> {};

// At both ends a step is cut short, not refused: 5 less ten stops at 0, and 32765 plus ten stops
// at 32768. The case from 32758 lands on the last year exactly. The start is 29 February on
// purpose, since a step such as 2024 to 2025 reaches a year without that day.
TEST_P(HolidaysPageKeyTest, PagesAndKeepsTheYearSelected) {
  const PageCase& c = GetParam();
  TextScreen screen;
  RecordingDisplay display;
  // The Esc is what ends the call after the page key and gives the Leave expected below.
  ScriptedKeyboard keyboard({c.key, keys::kEsc});
  CalendarState calendar = SelectedDate(29, 2, c.start_year);

  EXPECT_EQ(ShowHolidays({screen, keyboard, display}, calendar, kToday), ModalEnd::Leave);

  TextScreen expected;
  DrawHolidays(expected, c.year_shown);
  // One present for the page as it opens and one after the key. The second is expected even where
  // the year cannot move, as with PgDn at year 0.
  EXPECT_EQ(display.Presents(), 2);
  // The title row names the year, so it is enough to tell which page was shown. The rest of the
  // page is covered by the row-by-row test.
  EXPECT_EQ(display.Last().RowText(1), expected.RowText(1));
  EXPECT_EQ(calendar.Selected.Year, c.year_shown);
  // Day and month stay as they were: the calendar normalises them later.
  EXPECT_EQ(calendar.Selected.Day, 29);
  EXPECT_EQ(calendar.Selected.Month, 2);
}

INSTANTIATE_TEST_SUITE_P(Keys, HolidaysPageKeyTest, testing::ValuesIn(kPageCases),
                         [](const testing::TestParamInfo<PageCase>& test) { return test.param.name; });

// Home replaces the whole selected date, unlike the page keys, which change only the year. The
// PgUp before it shows that Home also works after the year has been moved.
TEST(HolidaysScreen, HomeSelectsToday) {
  TextScreen screen;
  RecordingDisplay display;
  ScriptedKeyboard keyboard({keys::kPageUp, keys::kHome, keys::kEsc});
  CalendarState calendar = SelectedDate(29, 2, 1900);

  EXPECT_EQ(ShowHolidays({screen, keyboard, display}, calendar, kToday), ModalEnd::Leave);
  EXPECT_EQ(calendar.Selected.Day, 21);
  EXPECT_EQ(calendar.Selected.Month, 3);
  EXPECT_EQ(calendar.Selected.Year, 2002);
  EXPECT_EQ(Trimmed(display.Last().RowText(1)), "  Празднование православных праздников в  2002 году");
}

TEST(HolidaysScreen, NegativeYearDoesNotOpen) {
  TextScreen screen;
  screen.WriteAt(3, 1, "main screen");
  // A full copy, so that the comparison after the call covers the cells' colours as well as their
  // text, as far as TextScreen's equality does.
  const TextScreen before = screen;
  RecordingDisplay display;
  ScriptedKeyboard keyboard({keys::kEsc});
  CalendarState calendar = SelectedDate(1, 1, -1);

  EXPECT_EQ(ShowHolidays({screen, keyboard, display}, calendar, kToday), ModalEnd::NotOpened);
  EXPECT_EQ(screen, before);
  EXPECT_EQ(display.Presents(), 0);
  // The script holds an Esc, yet no poll may happen: a page that does not open must leave the
  // waiting key for whoever reads the keyboard next.
  EXPECT_EQ(keyboard.Polls(), 0);
  EXPECT_EQ(calendar.Selected.Year, -1);
}

// Esc, like any key that is not a page key, leaves the screen; the program
// goes on.  Polls that find nothing wait up to a second each: no spinning.
TEST(HolidaysScreen, WaitsForAKeyAndLeavesOnAnyOther) {
  // One sample of each kind: Esc, a letter, an arrow and a function key. The braced list must have
  // a single element type, hence the explicit std::string around the letter.
  for (const std::string& key : {keys::kEsc, std::string("q"), keys::kUp, keys::kF1}) {
    TextScreen screen;
    RecordingDisplay display;
    ScriptedKeyboard keyboard;
    keyboard.AddIdle(3);
    keyboard.Add(key);
    CalendarState calendar = SelectedDate(5, 5, 2024);

    EXPECT_EQ(ShowHolidays({screen, keyboard, display}, calendar, kToday), ModalEnd::Leave);
    EXPECT_EQ(display.Presents(), 1);
    // Three idle polls and the one that brings the key make four. With a single present expected
    // above, an idle poll must not draw the page again.
    EXPECT_EQ(keyboard.Polls(), 4);
    for (const auto wait : keyboard.Waits()) EXPECT_EQ(wait, std::chrono::seconds(1));
    EXPECT_EQ(calendar.Selected.Year, 2024);
  }
}

// A request to end the program must come back as Quit, not as Leave, so that the caller can tell
// it from a key that only closes the page. It is tried after a PgUp, when the page has already
// been redrawn once.
TEST(HolidaysScreen, SignalToEndWhileWaitingQuits) {
  TextScreen screen;
  RecordingDisplay display;
  ScriptedKeyboard keyboard({keys::kPageUp, keys::kQuit});
  CalendarState calendar = SelectedDate(5, 5, 2024);
  EXPECT_EQ(ShowHolidays({screen, keyboard, display}, calendar, kToday), ModalEnd::Quit);
}

}  // namespace
}  // namespace astroclock

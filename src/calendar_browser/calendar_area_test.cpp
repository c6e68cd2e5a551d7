#include "calendar_browser/calendar_area.h"

#include <gtest/gtest.h>

#include <string>

#include "astronomy/precise_moon_phase.h"
#include "calendar_browser/calendar_phase_label.h"
#include "cp866/cp866.h"
#include "fakes/screen_rows.h"
#include "services/keyboard.h"

namespace astroclock {
namespace {

const CalendarDate kToday{21, 3, 2002};

CalendarState Selected(const CalendarDate& date) {
  CalendarState calendar;
  calendar.Selected = date;
  return calendar;
}

CalendarDate Selection(const CalendarState& calendar) { return calendar.Selected; }

// A calendar key as the main screen takes it: the selection moved, then the
// area drawn.
void Navigate(TextScreen& screen, CalendarState& calendar, const std::string& key) {
  calendar.ApplyKey(key, kToday);
  calendar.Layout = DrawCalendarArea(screen, calendar);
}

// The text of `length` cells from (row, column), as UTF-8.
std::string Text(const TextScreen& screen, int row, int column, int length) {
  return Cp866ToUtf8(screen.RowBytes(row).substr(column - 1, length));
}

// The characters on blue in the grid whose left column is `left`.
std::string MarkedText(const TextScreen& screen, int left) {
  std::string marked;
  for (int row = 17; row <= 23; ++row) {
    for (int column = left; column <= left + 21; ++column) {
      if (screen.CellAt(row, column).Background == kBlue)
        marked.push_back(screen.CellAt(row, column).Character);
    }
  }
  return marked;
}

struct NavigationCase {
  const char* name;
  CalendarDate start;
  std::string key;
  CalendarDate expected;
  CalendarDate old_style;
  // The civil title at column 30 (empty: the single Julian grid at column 45)
  // and the Julian title.
  std::string civil_title;
  std::string julian_title;
  std::string civil_marked, julian_marked;
  std::string jd_line;
};

void PrintTo(const NavigationCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
const NavigationCase kNavigationCases[] = {
    {"UpAtTheEarliestDateStays", {1, 1, -4712}, keys::kUp, {1, 1, -4712}, {1, 1, -4712}, "",
     "Январь, 4713 д.н.э.(ст)", "", " 1 ", "JD= 0"},
    {"LeftAtTheEarliestDateStays", {3, 1, -4712}, keys::kLeft, {1, 1, -4712}, {1, 1, -4712}, "",
     "Январь, 4713 д.н.э.(ст)", "", " 1 ", "JD= 0"},
    {"PageDownAtTheEarliestYearStays", {1, 1, -4712}, keys::kPageDown, {1, 1, -4712}, {1, 1, -4712}, "",
     "Январь, 4713 д.н.э.(ст)", "", " 1 ", "JD= 0"},
    {"CtrlPageDownAtTheEarliestYearStays", {1, 1, -4712}, keys::kCtrlPageDown, {1, 1, -4712}, {1, 1, -4712}, "",
     "Январь, 4713 д.н.э.(ст)", "", " 1 ", "JD= 0"},
    {"CtrlPageDownStopsAtTheEarliestYear", {15, 3, -4705}, keys::kCtrlPageDown, {15, 3, -4712}, {15, 3, -4712}, "",
     "Март, 4713 д.н.э.(ст)", "", " 15", "JD= 74"},
    {"PageUpFromLeapDay", {29, 2, 2004}, keys::kPageUp, {1, 3, 2005}, {16, 2, 2005}, "Март, 2005",
     "Февраль, 2005(ст)", " 1 ", " 16", "JD= 2453431"},
    {"PageDownFromLeapDay", {29, 2, 2004}, keys::kPageDown, {1, 3, 2003}, {16, 2, 2003}, "Март, 2003",
     "Февраль, 2003(ст)", " 1 ", " 16", "JD= 2452700"},
    {"DownOverTheReform", {4, 10, 1582}, keys::kDown, {15, 10, 1582}, {5, 10, 1582}, "Октябрь, 1582",
     "Октябрь, 1582(ст)", " 15", " 5 ", "JD= 2299161"},
    {"UpBackOverTheReform", {15, 10, 1582}, keys::kUp, {4, 10, 1582}, {4, 10, 1582}, "Октябрь, 1582",
     "Октябрь, 1582(ст)", " 4 ", " 4 ", "JD= 2299160"},
    {"UpToTheLastSingleGridDay", {1, 10, 1582}, keys::kUp, {30, 9, 1582}, {30, 9, 1582}, "", "Сентябрь, 1582(ст)",
     "", " 30", "JD= 2299156"},
    {"DownToTheFirstTwoGridDay", {30, 9, 1582}, keys::kDown, {1, 10, 1582}, {1, 10, 1582}, "Октябрь, 1582",
     "Октябрь, 1582(ст)", " 1 ", " 1 ", "JD= 2299157"},
    {"PageDownIntoTheSkippedDays", {10, 10, 1583}, keys::kPageDown, {20, 10, 1582}, {10, 10, 1582},
     "Октябрь, 1582", "Октябрь, 1582(ст)", " 20", " 10", "JD= 2299166"},
    {"NoKeyRedraws", {1, 1, 2000}, "", {1, 1, 2000}, {19, 12, 1999}, "Январь, 2000", "Декабрь, 1999(ст)", " 1 ",
     " 19", "JD= 2451545"},
    {"OtherKeyRedraws", {1, 1, 2000}, "x", {1, 1, 2000}, {19, 12, 1999}, "Январь, 2000", "Декабрь, 1999(ст)", " 1 ",
     " 19", "JD= 2451545"},
    {"LeftMovesAWeekBack", {5, 1, 2000}, keys::kLeft, {29, 12, 1999}, {16, 12, 1999}, "Декабрь, 1999",
     "Декабрь, 1999(ст)", " 29", " 16", "JD= 2451542"},
    {"RightMovesAWeek", {28, 2, 1900}, keys::kRight, {7, 3, 1900}, {23, 2, 1900}, "Март, 1900",
     "Февраль, 1900(ст)", " 7 ", " 23", "JD= 2415086"},
    {"CtrlPageUpMovesTenYears", {31, 12, 1999}, keys::kCtrlPageUp, {31, 12, 2009}, {18, 12, 2009}, "Декабрь, 2009",
     "Декабрь, 2009(ст)", " 31", " 18", "JD= 2455197"},
    {"HomeSelectsToday", {1, 1, -4712}, keys::kHome, {21, 3, 2002}, {8, 3, 2002}, "Март, 2002", "Март, 2002(ст)",
     " 21", " 8 ", "JD= 2452355"},
    // A day carrying a fraction (after a fractional day jump) keeps it and marks nothing.
    {"FractionStaysThroughDown", {2.5, 1, 2000}, keys::kDown, {3.5, 1, 2000}, {21.5, 12, 1999}, "Январь, 2000",
     "Декабрь, 1999(ст)", "", "", "JD= 2451547.5"},
    {"FractionStaysThroughPageUp", {2.5, 1, 2000}, keys::kPageUp, {2.5, 1, 2001}, {20.5, 12, 2000}, "Январь, 2001",
     "Декабрь, 2000(ст)", "", "", "JD= 2451912.5"},
    {"HomeDropsTheFraction", {2.5, 1, 2000}, keys::kHome, {21, 3, 2002}, {8, 3, 2002}, "Март, 2002",
     "Март, 2002(ст)", " 21", " 8 ", "JD= 2452355"},
    // The latest date, 22 September 32768, bounds every key that moves forward.
    {"DownAtTheLatestDateStays", {22, 9, 32768}, keys::kDown, {22, 9, 32768}, {22, 1, 32768}, "Сентябрь, 32768",
     "Январь, 32768(ст)", " 22", " 22", "JD= 13689591"},
    {"RightStopsAtTheLatestDate", {20, 9, 32768}, keys::kRight, {22, 9, 32768}, {22, 1, 32768}, "Сентябрь, 32768",
     "Январь, 32768(ст)", " 22", " 22", "JD= 13689591"},
    {"PageUpStopsAtTheLatestDate", {1, 12, 32767}, keys::kPageUp, {22, 9, 32768}, {22, 1, 32768}, "Сентябрь, 32768",
     "Январь, 32768(ст)", " 22", " 22", "JD= 13689591"},
    {"CtrlPageUpStopsAtTheLatestDate", {1, 1, 32760}, keys::kCtrlPageUp, {22, 9, 32768}, {22, 1, 32768},
     "Сентябрь, 32768", "Январь, 32768(ст)", " 22", " 22", "JD= 13689591"},
    {"PageUpWithinTheLastYear", {1, 1, 32767}, keys::kPageUp, {1, 1, 32768}, {2, 5, 32767}, "Январь, 32768",
     "Май, 32767(ст)", " 1 ", " 2 ", "JD= 13689326"},
};
// clang-format on

class NavigationTest : public testing::TestWithParam<NavigationCase> {};

TEST_P(NavigationTest, MovesAndDrawsTheSelectedDate) {
  const NavigationCase& c = GetParam();
  TextScreen screen;
  CalendarState calendar = Selected(c.start);
  Navigate(screen, calendar, c.key);

  EXPECT_EQ(Selection(calendar), c.expected);
  EXPECT_EQ(calendar.SelectedJd, DateToJulianDay(c.expected));
  EXPECT_EQ(calendar.OldStyle, c.old_style);

  const bool two_grids = !c.civil_title.empty();
  EXPECT_EQ(calendar.Layout, two_grids ? CalendarLayout::CivilAndJulian : CalendarLayout::JulianOnly);
  if (two_grids) {
    EXPECT_EQ(Trimmed(Text(screen, 15, 30, 26)), c.civil_title);
    EXPECT_EQ(Trimmed(Text(screen, 15, 56, 25)), c.julian_title);
    EXPECT_EQ(MarkedText(screen, 30), c.civil_marked);
    EXPECT_EQ(MarkedText(screen, 56), c.julian_marked);
    EXPECT_EQ(screen.CellAt(17, 30).Foreground, kLightGrey);  // "Пн" of the civil grid
    EXPECT_EQ(screen.CellAt(17, 56).Foreground, kDarkGrey);   // and of the Julian one
  } else {
    EXPECT_EQ(Trimmed(Text(screen, 15, 1, 80)), std::string(44, ' ') + c.julian_title);
    EXPECT_EQ(MarkedText(screen, 45), c.julian_marked);
    EXPECT_EQ(screen.CellAt(17, 45).Foreground, kLightGrey);
  }
  EXPECT_EQ(Trimmed(screen.RowText(24)), std::string(44, ' ') + c.jd_line);
  EXPECT_EQ(screen.CellAt(24, 45).Foreground, kGreen);
  EXPECT_EQ(screen.Foreground(), kWhite);
}

INSTANTIATE_TEST_SUITE_P(Keys, NavigationTest, testing::ValuesIn(kNavigationCases),
                         [](const testing::TestParamInfo<NavigationCase>& test) { return test.param.name; });

// The rectangle is blanked, light grey on black, when the layout changes,
// and only then: the grids of the same layout overwrite each other in place.
TEST(Navigation, ClearsTheAreaOnlyWhenTheLayoutChanges) {
  struct Step {
    std::string key;
    bool cleared;
  };
  const Step steps[] = {
      {"", true},              // 1 October 1582: the first drawing of two grids clears
      {keys::kDown, false},    // 2 October
      {keys::kUp, false},      // 1 October
      {keys::kUp, true},       // 30 September: the single grid
      {keys::kUp, false},      // 29 September
      {keys::kRight, true},    // 6 October: two grids again
      {keys::kPageUp, false},  // 1583
      {keys::kHome, false},    // today
      {keys::kCtrlPageDown, false},
  };
  TextScreen screen;
  CalendarState calendar = Selected({1, 10, 1582});
  for (const Step& step : steps) {
    // Row 16 is never drawn by the grids; column 78 is the rectangle's last.
    screen.SetForeground(kYellow);
    screen.SetBackground(kRed);
    screen.WriteAt(16, 30, "Z");
    screen.WriteAt(24, 78, "Z");
    screen.WriteAt(15, 29, "Y");  // outside the rectangle
    screen.WriteAt(25, 50, "Y");
    Navigate(screen, calendar, step.key);
    for (const auto& [row, column] : {std::pair{16, 30}, std::pair{24, 78}}) {
      const Cell& cell = screen.CellAt(row, column);
      if (step.cleared) {
        EXPECT_EQ(cell, (Cell{' ', kLightGrey, kBlack})) << step.key.size() << " at " << row << "," << column;
      } else {
        EXPECT_EQ(cell.Character, 'Z') << row << "," << column;
      }
    }
    EXPECT_EQ(screen.CellAt(15, 29).Character, 'Y');
    EXPECT_EQ(screen.CellAt(25, 50).Character, 'Y');
  }
}

TEST(Navigation, NoClearingForAFirstSingleGrid) {
  TextScreen screen;
  screen.WriteAt(16, 30, "Z");
  CalendarState calendar = Selected({1, 1, 1000});
  Navigate(screen, calendar, "");
  EXPECT_EQ(screen.CellAt(16, 30).Character, 'Z');
  EXPECT_EQ(calendar.Layout, CalendarLayout::JulianOnly);
}

// The phase at 12:00 UT of the selected day (ephemeris time), in dark grey
// on row 13; the arrow stands after the name while the event is ahead.
TEST(Navigation, PhaseLineOfTheSelectedDay) {
  struct Phase {
    CalendarDate date;
    std::string line;
  };
  const Phase phases[] = {
      {{1, 1, 2000}, "Фаза луны:  23 % (Посл. четверть)"},
      {{28, 3, 2002}, "Фаза луны:  100 % (Полнолуние←)"},  // full moon at 18:25 UT
      {{29, 3, 2002}, "Фаза луны:  99 % (←Полнолуние)"},
      {{12, 3, 2002}, "Фаза луны:  2 % (Новолуние←)"},  // new moon on 14 March 02:03 UT
      {{14, 3, 2002}, "Фаза луны:  0 % (←Новолуние)"},
      {{21, 3, 2002}, "Фаза луны:  44 % (Перв. четверть)"},
  };
  for (const Phase& p : phases) {
    TextScreen screen;
    screen.WriteAt(13, 40, std::string(41, '#'));
    CalendarState calendar = Selected(p.date);
    Navigate(screen, calendar, "");
    const std::string row = Text(screen, 13, 40, 41);
    EXPECT_EQ(Trimmed(row.substr(0, row.find('#'))), p.line);
    EXPECT_EQ(screen.CellAt(13, 40).Foreground, kDarkGrey);
  }
}

// A longer line is wiped by a shorter one written after it: a longer label,
// and a percentage of more digits (a week back from the first quarter to
// the new moon once left the quarter's ")" standing).
TEST(Navigation, PhaseLineWipesTheLongerOne) {
  struct Change {
    CalendarDate before, after;
    std::string line;
  };
  const Change changes[] = {
      {{1, 1, 2000}, {29, 3, 2002}, "Фаза луны:  99 % (←Полнолуние)"},
      {{21, 3, 2002}, {14, 3, 2002}, "Фаза луны:  0 % (←Новолуние)"},
      {{28, 3, 2002}, {12, 3, 2002}, "Фаза луны:  2 % (Новолуние←)"},
  };
  for (const Change& c : changes) {
    TextScreen screen;
    CalendarState calendar = Selected(c.before);
    Navigate(screen, calendar, "");
    calendar = Selected(c.after);
    Navigate(screen, calendar, "");
    EXPECT_EQ(Trimmed(screen.RowText(13)), std::string(39, ' ') + c.line);
  }
}

// After a day jump by a count with many decimals the Julian Day has 16
// digits; the line of a whole day drawn after it leaves none of them.
TEST(Navigation, JulianDayLineWipesALongerNumber) {
  TextScreen screen;
  CalendarState calendar = Selected({2.123456789, 1, 2000});
  Navigate(screen, calendar, "");
  ASSERT_EQ(Trimmed(Text(screen, 24, 45, 36)), "JD= 2451546.123456789");
  calendar = Selected({1, 1, -4712});
  Navigate(screen, calendar, "");
  EXPECT_EQ(Trimmed(Text(screen, 24, 1, 80)), std::string(44, ' ') + "JD= 0");
}

TEST(Navigation, TodaysMonthOnTheMainScreen) {
  TextScreen screen;
  DrawTodaysMonth(screen, {21, 3, 2002});
  EXPECT_EQ(Trimmed(Text(screen, 15, 4, 24)), "Март, 2002");
  EXPECT_EQ(Text(screen, 20, 4, 22), "Чт     7  14 21 28    ");
  EXPECT_EQ(screen.CellAt(15, 4).Foreground, kWhite);
  EXPECT_EQ(screen.CellAt(17, 4).Foreground, kWhite);
  EXPECT_EQ(MarkedText(screen, 4), " 21");
}

// The precise setting's phase line: the precise Moon of the selected day.
// In 500 BC the two settings' Moons stand some 0.4 degree apart: on 17 March the full
// moon is just ahead in one and just past in the other.
TEST(Navigation, PhaseLineOfThePreciseSetting) {
  const auto line = [](const CalendarDate& date, Ephemeris ephemeris) {
    TextScreen screen;
    CalendarState calendar = Selected(date);
    calendar.ApplyKey("", kToday);
    calendar.Layout = DrawCalendarArea(screen, calendar, ephemeris);
    return Trimmed(Text(screen, 13, 40, 41));
  };
  for (const CalendarDate date :
       {CalendarDate{21, 3, -500}, CalendarDate{8, 4, 2024}, CalendarDate{1, 1, 2400}}) {
    CalendarState calendar = Selected(date);
    calendar.ApplyKey("", kToday);
    const MoonPhase precise = PrecisePhaseOfCalendarDate(calendar.SelectedJd);
    EXPECT_EQ(line(date, Ephemeris::Precise),
              Trimmed("Фаза луны: " + Cp866ToUtf8(MoonPercentText(precise.IlluminatedFraction)) + " " +
                      Cp866ToUtf8(CalendarPhaseLabel(precise.Elongation))))
        << date.Year;
    TextScreen screen;
    Navigate(screen, calendar, "");
    EXPECT_EQ(line(date, Ephemeris::Classic), Trimmed(Text(screen, 13, 40, 41))) << "classic is the default";
  }
  EXPECT_NE(line({17, 3, -500}, Ephemeris::Precise), line({17, 3, -500}, Ephemeris::Classic));
}

}  // namespace
}  // namespace astroclock

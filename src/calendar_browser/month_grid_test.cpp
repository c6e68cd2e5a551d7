#include "calendar_browser/month_grid.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cp866/cp866.h"

namespace astroclock {
namespace {

enum class Grid { Civil, Julian };

struct Month {
  Grid calendar;
  double year, month, marked_day;
};

// The blue background of the marked day: its weekday row (1 = Monday) and
// the columns it covers, counted from the grid's left column as 1.
struct Mark {
  int weekday_row;
  int first_column, last_column;
};

struct GridCase {
  const char* name;
  Month month;
  int base_colour;
  std::optional<Month> drawn_before;  // in the same place, first
  // Columns 1..30 of the title row and of the seven weekday rows; the area
  // was filled with '#' before, so every blank shown is one the grid wrote.
  std::string title;
  std::vector<std::string> rows;
  std::optional<Mark> mark;
};

// clang-format off
const GridCase kGridCases[] = {
    {"CivilOctober1582HasTwentyOneDays", {Grid::Civil, 1582, 10, 15}, 7, {},
     "Октябрь, 1582            #####",
     {"Пн# 1  18 25          ########",
      "Вт# 2  19 26          ########",
      "Ср# 3  20 27          ########",
      "Чт# 4  21 28          ########",
      "Пт# 15 22 29          ########",
      "Сб# 16 23 30          ########",
      "Вс# 17 24 31          ########"},
     Mark{5, 4, 6}},
    // The last day before the new style still carries the Julian marker.
    {"CivilSeptember1582", {Grid::Civil, 1582, 9, 30}, 7, {},
     "Сентябрь, 1582(J)        #####",
     {"Пн#    3  10 17 24    ########",
      "Вт#    4  11 18 25    ########",
      "Ср#    5  12 19 26    ########",
      "Чт#    6  13 20 27    ########",
      "Пт#    7  14 21 28    ########",
      "Сб# 1  8  15 22 29    ########",
      "Вс# 2  9  16 23 30    ########"},
     // The fifth column's trailing blank is the sixth column's first character.
     Mark{7, 16, 18}},
    {"JulianOctober1582HasThirtyOneDays", {Grid::Julian, 1582, 10, 1}, 8, {},
     "Октябрь, 1582(ст)        #####",
     {"Пн# 1  8  15 22 29    ########",
      "Вт# 2  9  16 23 30    ########",
      "Ср# 3  10 17 24 31    ########",
      "Чт# 4  11 18 25       ########",
      "Пт# 5  12 19 26       ########",
      "Сб# 6  13 20 27       ########",
      "Вс# 7  14 21 28       ########"},
     Mark{1, 4, 6}},
    // 1900 is common in the civil calendar: a marked 29 marks nothing.
    {"CivilFebruary1900", {Grid::Civil, 1900, 2, 29}, 15, {},
     "Февраль, 1900            #####",
     {"Пн#    5  12 19 26    ########",
      "Вт#    6  13 20 27    ########",
      "Ср#    7  14 21 28    ########",
      "Чт# 1  8  15 22       ########",
      "Пт# 2  9  16 23       ########",
      "Сб# 3  10 17 24       ########",
      "Вс# 4  11 18 25       ########"},
     {}},
    {"JulianFebruary1900IsLeap", {Grid::Julian, 1900, 2, 29}, 8, {},
     "Февраль, 1900(ст)        #####",
     {"Пн#    7  14 21 28    ########",
      "Вт# 1  8  15 22 29    ########",
      "Ср# 2  9  16 23       ########",
      "Чт# 3  10 17 24       ########",
      "Пт# 4  11 18 25       ########",
      "Сб# 5  12 19 26       ########",
      "Вс# 6  13 20 27       ########"},
     Mark{2, 16, 18}},
    {"CivilFebruary2000IsLeap", {Grid::Civil, 2000, 2, 29}, 7, {},
     "Февраль, 2000            #####",
     {"Пн#    7  14 21 28    ########",
      "Вт# 1  8  15 22 29    ########",
      "Ср# 2  9  16 23       ########",
      "Чт# 3  10 17 24       ########",
      "Пт# 4  11 18 25       ########",
      "Сб# 5  12 19 26       ########",
      "Вс# 6  13 20 27       ########"},
     Mark{2, 16, 18}},
    {"JulianFebruary2000MarkedZero", {Grid::Julian, 2000, 2, 0}, 8, {},
     "Февраль, 2000(ст)        #####",
     {"Пн# 1  8  15 22 29    ########",
      "Вт# 2  9  16 23       ########",
      "Ср# 3  10 17 24       ########",
      "Чт# 4  11 18 25       ########",
      "Пт# 5  12 19 26       ########",
      "Сб# 6  13 20 27       ########",
      "Вс# 7  14 21 28       ########"},
     {}},
    // The 1st on a Sunday: cells 7 to 37, and the sixth column in use.
    {"CivilAugust2004", {Grid::Civil, 2004, 8, 31}, 15, {},
     "Август, 2004             #####",
     {"Пн#    2  9  16 23 30 ########",
      "Вт#    3  10 17 24 31 ########",
      "Ср#    4  11 18 25    ########",
      "Чт#    5  12 19 26    ########",
      "Пт#    6  13 20 27    ########",
      "Сб#    7  14 21 28    ########",
      "Вс# 1  8  15 22 29    ########"},
     // In the sixth column the blue covers the trailing blank as well.
     Mark{2, 19, 22}},
    // Four full weeks: columns 5 and 6 are blanked, the month drawn before is gone.
    {"CivilFebruary2010WipesLongerMonth", {Grid::Civil, 2010, 2, 28}, 15, Month{Grid::Civil, 2004, 8, 31},
     "Февраль, 2010            #####",
     {"Пн# 1  8  15 22       ########",
      "Вт# 2  9  16 23       ########",
      "Ср# 3  10 17 24       ########",
      "Чт# 4  11 18 25       ########",
      "Пт# 5  12 19 26       ########",
      "Сб# 6  13 20 27       ########",
      "Вс# 7  14 21 28       ########"},
     Mark{7, 13, 15}},
    {"JulianJanuary4713BC", {Grid::Julian, -4712, 1, 1}, 7, {},
     "Январь, 4713 д.н.э.(ст)  #####",
     {"Пн# 1  8  15 22 29    ########",
      "Вт# 2  9  16 23 30    ########",
      "Ср# 3  10 17 24 31    ########",
      "Чт# 4  11 18 25       ########",
      "Пт# 5  12 19 26       ########",
      "Сб# 6  13 20 27       ########",
      "Вс# 7  14 21 28       ########"},
     Mark{1, 4, 6}},
    {"CivilFebruaryOfYearZeroIsLeap", {Grid::Civil, 0, 2, 29}, 7, {},
     "Февраль, 1 д.н.э.(J)     #####",
     {"Пн#    2  9  16 23    ########",
      "Вт#    3  10 17 24    ########",
      "Ср#    4  11 18 25    ########",
      "Чт#    5  12 19 26    ########",
      "Пт#    6  13 20 27    ########",
      "Сб#    7  14 21 28    ########",
      "Вс# 1  8  15 22 29    ########"},
     Mark{7, 16, 18}},
    {"JulianFebruaryOfYearMinus4IsLeap", {Grid::Julian, -4, 2, 29}, 8, {},
     "Февраль, 5 д.н.э.(ст)    #####",
     {"Пн#    7  14 21 28    ########",
      "Вт# 1  8  15 22 29    ########",
      "Ср# 2  9  16 23       ########",
      "Чт# 3  10 17 24       ########",
      "Пт# 4  11 18 25       ########",
      "Сб# 5  12 19 26       ########",
      "Вс# 6  13 20 27       ########"},
     Mark{2, 16, 18}},
};
// clang-format on

void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }

class MonthGridTest : public testing::TestWithParam<GridCase> {};

constexpr int kTop = 5;
constexpr int kLeft = 3;
constexpr int kWidth = 30;

void Draw(TextScreen& screen, const Month& m, int base_colour) {
  if (m.calendar == Grid::Civil) {
    DrawMonthGrid(screen, kTop, kLeft, m.year, m.month, m.marked_day, base_colour);
  } else {
    DrawJulianMonthGrid(screen, kTop, kLeft, m.year, m.month, m.marked_day, base_colour);
  }
}

std::string Columns(const TextScreen& screen, int row) {
  return Cp866ToUtf8(screen.RowBytes(row).substr(kLeft - 1, kWidth));
}

TEST_P(MonthGridTest, DrawsTextAndColours) {
  const GridCase& c = GetParam();
  TextScreen screen;
  screen.SetForeground(kYellow);
  screen.SetBackground(kMagenta);
  for (int row = kTop - 2; row <= kTop + 6; ++row) screen.WriteAt(row, kLeft, std::string(kWidth, '#'));
  screen.SetForeground(kCyan);
  screen.SetBackground(kRed);
  if (c.drawn_before) Draw(screen, *c.drawn_before, c.base_colour);
  Draw(screen, c.month, c.base_colour);

  EXPECT_EQ(Columns(screen, kTop - 2), c.title);
  ASSERT_EQ(c.rows.size(), 7u);
  for (int j = 1; j <= 7; ++j) EXPECT_EQ(Columns(screen, kTop - 1 + j), c.rows[j - 1]) << "weekday row " << j;

  // The title, in the base colour.
  const std::string title = Utf8ToCp866(c.title);
  const int title_length =
      static_cast<int>(title.find('#') == std::string::npos ? title.size() : title.find('#'));
  for (int col = 1; col <= title_length; ++col) {
    const Cell& cell = screen.CellAt(kTop - 2, kLeft - 1 + col);
    EXPECT_EQ(cell.Foreground, c.base_colour) << "title column " << col;
    EXPECT_EQ(cell.Background, kBlack) << "title column " << col;
  }
  // Labels and cells: Saturday and Sunday light red, blue only behind the marked day.
  for (int j = 1; j <= 7; ++j) {
    const int foreground = j >= 6 ? kLightRed : c.base_colour;
    for (int col = 1; col <= 22; ++col) {
      if (col == 3) continue;  // between the labels and the first week column: never written
      const Cell& cell = screen.CellAt(kTop - 1 + j, kLeft - 1 + col);
      const bool marked =
          c.mark && c.mark->weekday_row == j && col >= c.mark->first_column && col <= c.mark->last_column;
      EXPECT_EQ(cell.Foreground, foreground) << "row " << j << " column " << col;
      EXPECT_EQ(cell.Background, marked ? kBlue : kBlack) << "row " << j << " column " << col;
    }
  }
  EXPECT_EQ(screen.Foreground(), c.base_colour);
  EXPECT_EQ(screen.Background(), kBlack);
}

INSTANTIATE_TEST_SUITE_P(EdgeMonths, MonthGridTest, testing::ValuesIn(kGridCases),
                         [](const testing::TestParamInfo<GridCase>& test) { return test.param.name; });

// A title always takes 25 columns: it wipes the longest title of another era
// drawn there before (paging from 4713 BC to AD 9, or the clock set so), and
// the main screen's title at column 4 never reaches the calendar's grid at
// column 30.
TEST(MonthGrid, TitleWipesALongerOneAndStopsBeforeTheNextGrid) {
  struct Case {
    const char* what;
    bool julian_before, julian_after;
    double year_before, year_after;
    const char* title;  // columns 4..30
  } cases[] = {
      {"Julian grid across the era", true, true, -4712, 9, "Сентябрь, 9(ст)          ##"},
      {"civil grid across the era", false, false, -4712, 9, "Сентябрь, 9(J)           ##"},
      {"Julian grid after the civil one", false, true, -4712, 2004, "Сентябрь, 2004(ст)       ##"},
      {"the longest title itself", false, true, 2004, -4712, "Сентябрь, 4713 д.н.э.(ст)##"},
  };
  for (const auto& c : cases) {
    TextScreen screen;
    screen.WriteAt(15, 1, std::string(80, '#'));
    const auto draw = [&](bool julian, double year) {
      if (julian) {
        DrawJulianMonthGrid(screen, 17, 4, year, 9, 0, kWhite);
      } else {
        DrawMonthGrid(screen, 17, 4, year, 9, 0, kWhite);
      }
    };
    draw(c.julian_before, c.year_before);
    draw(c.julian_after, c.year_after);
    EXPECT_EQ(Cp866ToUtf8(screen.RowBytes(15).substr(3, 27)), c.title) << c.what;
  }
}

// A day that the month lacks, or a day with a fraction (after a fractional
// day jump), marks no cell.
TEST(MonthGrid, UnmatchedMarkedDayLeavesEveryCellBlack) {
  // 5..14 are the days October 1582 skips.
  for (const double marked : {0.0, 32.0, 2.5, 10.0}) {
    TextScreen screen;
    DrawMonthGrid(screen, 17, 30, 1582, 10, marked, 7);
    for (int row = 17; row <= 23; ++row) {
      for (int col = 30; col <= 51; ++col) {
        EXPECT_EQ(screen.CellAt(row, col).Background, kBlack) << marked << " at " << row << "," << col;
      }
    }
  }
}

}  // namespace
}  // namespace astroclock

#include "calendar_browser/month_grid.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "calendar_math/julian_day.h"
#include "calendar_math/text_format.h"
#include "cp866/cp866.h"

namespace astroclock {
namespace {

enum class GridCalendar { Civil, Julian };

constexpr int kWeekColumns = 6;
constexpr int kCells = 7 * kWeekColumns;

bool IsReformMonth(GridCalendar calendar, double year, double month) {
  return calendar == GridCalendar::Civil && year == 1582 && month == 10;
}

double MonthLength(GridCalendar calendar, double year, double month) {
  if (IsReformMonth(calendar, year, month)) return 21;  // 1..4, then 15..31
  if (month == 2) {
    const bool leap = calendar == GridCalendar::Civil ? IsLeapYear(year) : IsJulianLeapYear(year);
    return leap ? 29 : 28;
  }
  if (month == 1 || month == 3 || month == 5 || month == 7 || month == 8 || month == 10 || month == 12)
    return 31;
  return 30;
}

// Weekday of the 1st, 1 = Monday .. 7 = Sunday.
int FirstWeekday(GridCalendar calendar, double year, double month) {
  const CalendarDate first{1, month, year};
  const double w = calendar == GridCalendar::Civil ? WeekdayOfDate(first) : WeekdayOfJulianDate(first);
  return w == 0 ? 7 : static_cast<int>(w);  // [1, 7]
}

// Cell n (1-based) of the six weeks holds its day number, or 0 when empty.
std::array<double, kCells + 1> FillCells(GridCalendar calendar, double year, double month) {
  std::array<double, kCells + 1> cells{};
  const int first = FirstWeekday(calendar, year, month);
  const int length = static_cast<int>(MonthLength(calendar, year, month));
  double counter = 0;
  for (int i = first; i <= first + length - 1; ++i) {  // i <= 37
    counter += 1;
    if (IsReformMonth(calendar, year, month) && counter == 5) counter = 15;
    cells[i] = counter;
  }
  return cells;
}

// A cell's day (1..31) as PrintedNumber writes it, made once: every grid
// drawn writes some thirty of them.
std::string_view DayCellText(double day) {
  static const std::array<std::string, 32> texts = [] {
    std::array<std::string, 32> t;
    for (int d = 1; d <= 31; ++d) t[d] = PrintedNumber(d);
    return t;
  }();
  return texts[static_cast<std::size_t>(day)];
}

// What a title and its blanks take: the longest title of the calendar's
// years, "Сентябрь, 4713 д.н.э.(ст)".
constexpr std::size_t kTitleColumns = 25;

// The marker and the blanks after it.
std::string Marker(GridCalendar calendar, double year, double month) {
  if (calendar == GridCalendar::Julian) return Text("(ст)"_cp866) + "      ";
  if (year > 1582 || (year == 1582 && month >= 10)) return "          ";
  return "(J)       ";
}

void DrawGrid(GridCalendar calendar, TextScreen& screen, int top, int left, double year, double month,
              double marked_day, int base_colour) {
  screen.SetForeground(base_colour);
  screen.SetBackground(kBlack);
  const std::array<double, kCells + 1> cells = FillCells(calendar, year, month);

  // Always the same width, so that the title wipes any title drawn there
  // before and stops short of the next grid to the right (26 columns on).
  std::string title = MonthName(month) + "," + YearText(year) + Marker(calendar, year, month);
  title.resize(kTitleColumns, ' ');
  screen.WriteAt(top - 2, left, title);

  static constexpr std::string_view kLabels[7] = {"Пн"_cp866, "Вт"_cp866, "Ср"_cp866, "Чт"_cp866,
                                                  "Пт"_cp866, "Сб"_cp866, "Вс"_cp866};
  for (int j = 1; j <= 7; ++j) {
    screen.SetForeground(j >= 6 ? kLightRed : base_colour);
    screen.WriteAt(top - 1 + j, left, kLabels[j - 1]);
  }

  // Left to right, so that each cell overwrites the last character of its left neighbour.
  for (int k = 1; k <= kWeekColumns; ++k) {
    for (int j = 1; j <= 7; ++j) {
      const double day = cells[7 * (k - 1) + j];
      screen.MoveCursor(top - 1 + j, left + 3 * k);
      screen.SetForeground(j >= 6 ? kLightRed : base_colour);
      screen.SetBackground(kBlack);
      if (day != 0 && day == marked_day) screen.SetBackground(kBlue);
      screen.Write(day != 0 ? DayCellText(day) : "    ");
    }
  }

  screen.SetForeground(base_colour);
  screen.SetBackground(kBlack);
}

}  // namespace

void DrawMonthGrid(TextScreen& screen, int top, int left, double year, double month, double marked_day,
                   int base_colour) {
  DrawGrid(GridCalendar::Civil, screen, top, left, year, month, marked_day, base_colour);
}

void DrawJulianMonthGrid(TextScreen& screen, int top, int left, double year, double month, double marked_day,
                         int base_colour) {
  DrawGrid(GridCalendar::Julian, screen, top, left, year, month, marked_day, base_colour);
}

}  // namespace astroclock

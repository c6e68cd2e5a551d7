#include "church_calendar/holidays_screen.h"

#include <algorithm>
#include <cmath>

#include "calendar_math/text_format.h"
#include "church_calendar/easter.h"
#include "church_calendar/feasts.h"
#include "cp866/cp866.h"
#include "services/keyboard.h"

namespace astroclock {
namespace {

// The names stand two blanks in, the dates in one column after the longest.
constexpr int kFeastDateColumn = 45;
constexpr int kWesternEasterColumn = 57;
// The page keys stop at 1 BC, the first year the screen opens for.
constexpr double kEarliestHolidaysYear = 0;

std::string CivilDateText(double jd) {
  const CalendarDate date = JulianDayToDate(jd);
  return FormatDate(date.Day, date.Month, date.Year);
}

bool IsPageKey(const std::string& key) {
  return key == keys::kHome || key == keys::kPageDown || key == keys::kPageUp || key == keys::kCtrlPageDown ||
         key == keys::kCtrlPageUp;
}

}  // namespace

void DrawHolidays(TextScreen& screen, double year) {
  screen.Clear();
  screen.SetForeground(kWhite);
  screen.SetBackground(kBlack);

  screen.Write(Text("  Празднование православных праздников в "_cp866) + YearText(year) +
               Text(" году "_cp866));
  screen.NewLine();
  if (year > 1581) {
    screen.Write("  (по григорианскому календарю):"_cp866);
    screen.NewLine();
  }
  screen.NewLine();

  const std::array<FeastDay, kFeastCount> feasts = FeastsOfYear(year);
  // The Western Easter stands beside rows 10 and 11 at column 57, one blank
  // after the dates there; from AD 10000 on those dates are a digit longer,
  // and the block moves right so that a blank still parts them.
  int western_column = kWesternEasterColumn;
  for (std::size_t i = 0; i < kFeastCount; ++i) {
    if (i == kEasterFeast) screen.SetForeground(kLightCyan);
    screen.Write("  ");
    screen.Write(feasts[i].Name);
    screen.Write(":");
    screen.PadTo(kFeastDateColumn);
    screen.Write(CivilDateText(feasts[i].JulianDay));
    if (screen.CursorRow() == 10 || screen.CursorRow() == 11)
      western_column = std::max(western_column, screen.CursorColumn() + 1);
    screen.SetForeground(kWhite);
    screen.NewLine();
  }

  const bool western_easter = year > 1582;
  if (western_easter) {
    const EasterDate western = GregorianEaster(year);
    screen.SetForeground(kDarkGrey);
    screen.WriteAt(10, western_column, "Григорианская пасха:"_cp866);
    screen.WriteAt(11, western_column, FormatDate(western.Day, western.Month, year));
  }
  screen.SetForeground(western_easter ? kDarkGrey : kWhite);
  screen.WriteAt(24, 5, "( PgUp, PgDn, Ctrl-PgUp/PgDn, Home )");
  screen.SetForeground(kWhite);
}

ModalEnd ShowHolidays(const Console& console, CalendarState& calendar, const CalendarDate& today) {
  if (calendar.Selected.Year < kEarliestHolidaysYear) return ModalEnd::NotOpened;
  for (;;) {
    DrawHolidays(console.Screen, calendar.Selected.Year);
    console.Output.Present(console.Screen);
    const std::string key = WaitForKey(console.Keys);
    if (key == keys::kQuit) return ModalEnd::Quit;
    if (!IsPageKey(key)) return ModalEnd::Leave;
    calendar.StepYear(key, today, kEarliestHolidaysYear);
  }
}

}  // namespace astroclock

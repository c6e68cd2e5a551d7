#include "calendar_browser/calendar_navigation.h"

#include "astronomy/moon_phase.h"
#include "calendar_browser/calendar_phase_label.h"
#include "calendar_browser/month_grid.h"
#include "calendar_math/numeric.h"
#include "calendar_math/text_format.h"
#include "cp866/cp866.h"
#include "services/keyboard.h"

namespace astroclock {
namespace {

// JD of 00:00 of 30 September 1582 (Julian): after it both calendars are shown.
constexpr double kLastSingleGridJd = 2299155.5;
// "JD=", a printed number of a sign, 16 digits and the point, ten blanks.
constexpr std::size_t kJulianDayLineColumns = 3 + 19 + 10;
// "Фаза луны: ", " 100 ", "% " and the longest label, "(Перв. четверть) ".
constexpr std::size_t kPhaseLineColumns = 35;
// The light-grey-on-black attribute that the rectangle is blanked with.
constexpr int kBlankAttribute = 7;

void MoveByDays(CalendarState& calendar, const std::string& key) {
  if (key == keys::kUp) calendar.SelectedJd -= 1;
  if (key == keys::kDown) calendar.SelectedJd += 1;
  if (key == keys::kLeft) calendar.SelectedJd -= 7;
  if (key == keys::kRight) calendar.SelectedJd += 7;
  if ((key == keys::kUp || key == keys::kLeft) && calendar.SelectedJd < kEarliestSelectableJd) {
    calendar.SelectedJd = kEarliestSelectableJd;
  }
}

// Day and month stay; only the year moves.
void MoveByYears(CalendarState& calendar, const std::string& key, const CalendarDate& today) {
  if (key == keys::kHome) calendar.Selected = today;
  double& year = calendar.Selected.Year;
  year = YearAfterPageKey(year, key);
  if ((key == keys::kPageDown || key == keys::kCtrlPageDown) && year < kEarliestSelectableYear) {
    year = kEarliestSelectableYear;
  }
}

// Runs the date through its Julian Day and back: a day that the month or the
// calendar lacks becomes the day it stands for.  Past the latest date the
// selection stops there, whichever key carried it.
void Normalise(CalendarState& calendar) {
  calendar.SelectedJd = DateToJulianDay(calendar.Selected);
  if (calendar.SelectedJd > kLatestSelectableJd) calendar.SelectedJd = kLatestSelectableJd;
  calendar.Selected = JulianDayToDate(calendar.SelectedJd);
}

void DrawGrids(TextScreen& screen, CalendarState& calendar) {
  if (calendar.SelectedJd > kLastSingleGridJd) {
    if (calendar.Layout != CalendarLayout::CivilAndJulian) {
      screen.ClearWindow(15, 30, 24, 78, kBlankAttribute);
      calendar.Layout = CalendarLayout::CivilAndJulian;
    }
    const CalendarDate& civil = calendar.Selected;
    DrawMonthGrid(screen, 17, 30, civil.Year, civil.Month, civil.Day, kLightGrey);
    const CalendarDate& julian = calendar.OldStyle;
    DrawJulianMonthGrid(screen, 17, 56, julian.Year, julian.Month, julian.Day, kDarkGrey);
  } else {
    if (calendar.Layout != CalendarLayout::JulianOnly) {
      screen.ClearWindow(15, 30, 24, 78, kBlankAttribute);
      calendar.Layout = CalendarLayout::JulianOnly;
    }
    const CalendarDate& julian = calendar.OldStyle;
    DrawJulianMonthGrid(screen, 17, 45, julian.Year, julian.Month, julian.Day, kLightGrey);
  }
}

// The Julian Day number of the selected day's noon.  The blanks wipe a
// longer number: after a day jump by a count with many decimals it may have
// 16 digits, so the line always takes the room of the longest.
void DrawJulianDayLine(TextScreen& screen, const CalendarState& calendar) {
  std::string line = "JD=" + PrintedNumber(calendar.SelectedJd + 0.5) + "          ";
  if (line.size() < kJulianDayLineColumns) line.resize(kJulianDayLineColumns, ' ');
  screen.SetForeground(kGreen);
  screen.WriteAt(24, 45, line);
}

void DrawPhaseLine(TextScreen& screen, const CalendarState& calendar) {
  const MoonPhase phase = PhaseOfCalendarDate(calendar.SelectedJd);
  constexpr std::string_view kTitle = "Фаза луны: "_cp866;
  std::string line = std::string(kTitle) + PrintedNumber(RoundHalfEven(100 * phase.IlluminatedFraction)) +
                     "% " + CalendarPhaseLabel(phase.Elongation);
  // The labels' blanks wipe a longer label, not a longer percentage: the
  // line always takes the room of "100 %" and the longest label, so that a
  // selected day of 5 % leaves nothing of one of 44 % beside it.
  if (line.size() < kPhaseLineColumns) line.resize(kPhaseLineColumns, ' ');
  screen.SetForeground(kDarkGrey);
  screen.WriteAt(13, 40, line);
}

}  // namespace

void NavigateCalendar(TextScreen& screen, CalendarState& calendar, const std::string& key,
                      const CalendarDate& today) {
  calendar.SelectedJd = DateToJulianDay(calendar.Selected);
  MoveByDays(calendar, key);
  calendar.Selected = JulianDayToDate(calendar.SelectedJd);
  MoveByYears(calendar, key, today);
  Normalise(calendar);
  calendar.OldStyle = JulianDayToJulianDate(calendar.SelectedJd);

  DrawGrids(screen, calendar);
  DrawJulianDayLine(screen, calendar);
  DrawPhaseLine(screen, calendar);
  screen.SetForeground(kWhite);
}

double YearAfterPageKey(double year, const std::string& key) {
  if (key == keys::kPageDown) return year - 1;
  if (key == keys::kPageUp) return year + 1;
  if (key == keys::kCtrlPageDown) return year - 10;
  if (key == keys::kCtrlPageUp) return year + 10;
  return year;
}

void SelectTodayOnce(CalendarState& calendar, const CalendarDate& today) {
  if (calendar.HasSelection) return;
  calendar.Selected = today;
  calendar.SelectedJd = DateToJulianDay(today);
  calendar.HasSelection = true;
}

void DrawTodaysMonth(TextScreen& screen, const CalendarDate& today) {
  DrawMonthGrid(screen, 17, 4, today.Year, today.Month, today.Day, kWhite);
}

}  // namespace astroclock

#include "calendar_browser/calendar_area.h"

#include "astronomy/moon_phase.h"
#include "astronomy/precise_moon_phase.h"
#include "calendar_browser/calendar_phase_label.h"
#include "calendar_browser/month_grid.h"
#include "calendar_math/text_format.h"
#include "cp866/cp866.h"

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

CalendarLayout DrawGrids(TextScreen& screen, const CalendarState& calendar) {
  const CalendarLayout layout =
      calendar.SelectedJd > kLastSingleGridJd ? CalendarLayout::CivilAndJulian : CalendarLayout::JulianOnly;
  if (layout != calendar.Layout) screen.ClearWindow(15, 30, 24, 78, kBlankAttribute);
  const CalendarDate& julian = calendar.OldStyle;
  if (layout == CalendarLayout::CivilAndJulian) {
    const CalendarDate& civil = calendar.Selected;
    DrawMonthGrid(screen, 17, 30, civil.Year, civil.Month, civil.Day, kLightGrey);
    DrawJulianMonthGrid(screen, 17, 56, julian.Year, julian.Month, julian.Day, kDarkGrey);
  } else {
    DrawJulianMonthGrid(screen, 17, 45, julian.Year, julian.Month, julian.Day, kLightGrey);
  }
  return layout;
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

void DrawPhaseLine(TextScreen& screen, const CalendarState& calendar, Ephemeris ephemeris) {
  const MoonPhase phase = PhaseOfCalendarDateBy(ephemeris, calendar.SelectedJd);
  constexpr std::string_view kTitle = "Фаза луны: "_cp866;
  std::string line = std::string(kTitle) + MoonPercentText(phase.IlluminatedFraction) + " " +
                     CalendarPhaseLabel(phase.Elongation);
  // The labels' blanks wipe a longer label, not a longer percentage: the
  // line always takes the room of "100 %" and the longest label, so that a
  // selected day of 5 % leaves nothing of one of 44 % beside it.
  if (line.size() < kPhaseLineColumns) line.resize(kPhaseLineColumns, ' ');
  screen.SetForeground(kDarkGrey);
  screen.WriteAt(13, 40, line);
}

}  // namespace

CalendarLayout DrawCalendarArea(TextScreen& screen, const CalendarState& calendar, Ephemeris ephemeris) {
  const CalendarLayout layout = DrawGrids(screen, calendar);
  DrawJulianDayLine(screen, calendar);
  DrawPhaseLine(screen, calendar, ephemeris);
  screen.SetForeground(kWhite);
  return layout;
}

void DrawTodaysMonth(TextScreen& screen, const CalendarDate& today) {
  DrawMonthGrid(screen, 17, 4, today.Year, today.Month, today.Day, kWhite);
}

}  // namespace astroclock

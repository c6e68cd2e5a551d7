// The perpetual calendar's selected date, kept for the whole run, and every
// way it moves.
//
// The calendar keys, the sky screen, the holidays screen and the day jump
// all move it, each through one of the operations below, which keep it
// within the selectable range; the selection is today's date from the first
// daily recomputation on.
#pragma once

#include <string>

#include "calendar_math/julian_day.h"

namespace astroclock {

// The range of the selection, so that every date reached is shown
// correctly: JDs of 00:00 of 1 January 4713 BC and 22 September 32768.
inline constexpr double kEarliestSelectableJd = -0.5;
inline constexpr double kLatestSelectableJd = 13689590.5;
inline constexpr double kEarliestSelectableYear = -4712;
inline constexpr double kLatestSelectableYear = 32768;

// What the calendar area holds: before October 1582 the Julian month alone,
// after it the civil and the Julian month side by side.
enum class CalendarLayout { JulianOnly, CivilAndJulian };

struct CalendarState {
  // The selected date in the civil calendar (astronomical years), normalised
  // by every move but the holidays screen's, which changes the year alone.
  // The day is whole, except after a day jump by a fractional count: the
  // fraction then stays through every key but Home.
  CalendarDate Selected;
  double SelectedJd = 0;  // of the selected date's 00:00 when the day is whole; never below -0.5
  // The same day in the Julian calendar (old style), as the calendar keys
  // last left it.
  CalendarDate OldStyle;
  // The layout on the screen.  Before anything is drawn the area is blank,
  // which a single grid needs no wiping of either.
  CalendarLayout Layout = CalendarLayout::JulianOnly;
  // False until the selection has been set to today for the first time.
  bool HasSelection = false;

  // The first time it is called, makes today's date the selection; later
  // calls leave the selection alone, so it survives midnight and every restart.
  void SelectTodayOnce(const CalendarDate& today);

  // Selects the moment `jd`, or the nearer end of the selectable range.
  // Every move below ends here.
  void SelectJulianDay(double jd);

  // Moves the selected moment by `days` (negative: back), the fraction of a
  // day kept; it stops at either end of the range.
  void MoveByDays(double days);

  // A calendar key: Up and Down move one day, Left and Right seven (the
  // grids lay a week out as a column), PgUp and PgDn one year, Ctrl-PgUp and
  // Ctrl-PgDn ten years, Home returns to `today`; any other key (or none)
  // moves nothing.  The year stops at 4713 BC, the date at 22 September
  // 32768.  The result is normalised, OldStyle with it: 29 February carried
  // into a common year becomes 1 March, a day carried into 5..14 October
  // 1582 comes back ten days later.
  void ApplyKey(const std::string& key, const CalendarDate& today);

  // The day jump by `days` (negative: back).  A jump back past the earliest
  // date lands on the first day at the same time of day, but never before
  // its 00:00.
  void JumpByDays(double days);

  // A page key of a screen that selects a year: Home takes `today`'s date,
  // the page keys move the year as ApplyKey does, and it stays within
  // `earliest_year`..32768.  Day and month stay as they are, unnormalised
  // (29 February waits through the common years), and so does SelectedJd,
  // until the next ApplyKey: at the latest the calendar's redraw on the way
  // back to the main screen.
  void StepYear(const std::string& key, const CalendarDate& today, double earliest_year);

  // The whole day that contains the selected moment: the moment the JD line
  // and the calendar's phase tell, noon of a whole selected day, half a day
  // after the selected date's own time when a day jump left a fraction.
  // {26.9, 12, 2026} (26 December 21:36) gives {27, 12, 2026}, the day of
  // JD= 2461401.9 (27 December 09:36).
  CalendarDate DayOfSelectedMoment() const;
};

}  // namespace astroclock

// The perpetual calendar of the main screen: paging the selected date with
// the cursor and page keys, and drawing the calendar area.
//
// The area is rows 15..24 of columns 30..78: from 1 October 1582 (of the
// Julian calendar) on, the civil month at column 30 and the Julian month
// beside it at column 56; before that only the Julian month, in the middle
// at column 45, since both calendars agree.  Row 24 holds the Julian Day
// line, row 13 from column 40 the Moon's phase on the selected day.  The
// rectangle is blanked only when the layout changes; otherwise each drawing
// overwrites the last one in place.
//
// Every reachable date lies between 1 January 4713 BC (JD -0.5) and
// 22 September 32768 (JD 13689590.5), the range the day jump also keeps to.
#pragma once

#include <string>

#include "calendar_browser/calendar_state.h"
#include "calendar_math/julian_day.h"
#include "text_screen/text_screen.h"

namespace astroclock {

// Applies `key` to the selected date and redraws the calendar area and the
// phase line.  Up and Down move one day, Left and Right seven (the grids lay
// a week out as a column), PgUp and PgDn one year, Ctrl-PgUp and Ctrl-PgDn
// ten years, Home returns to `today`; any other key (or none) just redraws.
// The result is normalised: 29 February carried into a common year becomes
// 1 March, a day carried into 5..14 October 1582 comes back ten days later.
// Leaves the foreground white.  The caller empties its key afterwards.
void NavigateCalendar(TextScreen& screen, CalendarState& calendar, const std::string& key,
                      const CalendarDate& today);

// The year that a page key steps to: PgUp and PgDn one year, Ctrl-PgUp and
// Ctrl-PgDn ten; any other key keeps it.  Each screen bounds it itself.
// YearAfterPageKey(2024, keys::kCtrlPageDown) == 2014
double YearAfterPageKey(double year, const std::string& key);

// The first time it is called, makes today's date the selection; later calls
// leave the selection alone, so it survives midnight and every restart.
void SelectTodayOnce(CalendarState& calendar, const CalendarDate& today);

// Today's month on the main screen: the civil grid at row 17, column 4, in
// white, today marked.
void DrawTodaysMonth(TextScreen& screen, const CalendarDate& today);

}  // namespace astroclock

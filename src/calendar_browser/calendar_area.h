// The perpetual calendar of the main screen: the calendar area, drawn
// from the selection that calendar_state.h moves.
//
// The area is rows 15..24 of columns 30..78: from 1 October 1582 (of the
// Julian calendar) on, the civil month at column 30 and the Julian month
// beside it at column 56; before that only the Julian month, in the middle
// at column 45, since both calendars agree.  Row 24 holds the Julian Day
// line, row 13 from column 40 the Moon's phase on the selected day.  The
// rectangle is blanked only when the layout changes; otherwise each drawing
// overwrites the last one in place.
#pragma once

#include "astronomy/ephemeris.h"
#include "calendar_browser/calendar_state.h"
#include "calendar_math/julian_day.h"
#include "text_screen/text_screen.h"

namespace astroclock {

// Draws the calendar area and the phase line for the selection (as the
// calendar keys leave it: normalised, OldStyle with it) and returns the
// layout drawn; the rectangle is blanked first when `calendar.Layout`, the
// layout on the screen, is another.  Leaves the foreground white.  The
// phase line's Moon is the classic one (PhaseOfCalendarDate) or the precise
// one (PrecisePhaseOfCalendarDate), as the configuration chooses.
CalendarLayout DrawCalendarArea(TextScreen& screen, const CalendarState& calendar,
                                Ephemeris ephemeris = Ephemeris::Classic);

// Today's month on the main screen: the civil grid at row 17, column 4, in
// white, today marked.
void DrawTodaysMonth(TextScreen& screen, const CalendarDate& today);

}  // namespace astroclock

// The holidays screen: the dates of fifteen Orthodox feasts in one year.
//
// It shows the calendar's selected year, in the civil calendar (Julian up
// to 4 October 1582, Gregorian after), with the Western Easter beside the
// list from 1583 on.  The page keys move through the years, Home goes back
// to today's year; the year reached stays selected in the calendar.  Any
// other key leaves.  The page keys are named on row 24 and row 25 stays
// empty: a window of 24 rows leaves out that empty row (the spare row a
// clearing sets) and shows the page whole.
#pragma once

#include <string>

#include "calendar_browser/calendar_state.h"
#include "calendar_math/julian_day.h"
#include "modal_screen/modal_screen.h"
#include "text_screen/text_screen.h"

namespace astroclock {

// Draws the screen for year `year` (0 or later); it stays on the screen
// until the next drawing.
void DrawHolidays(TextScreen& screen, double year);

// Opens the screen for the selected year and runs it until a key that is not
// a page key.  A year before 0 (2 BC or earlier) does not open it: nothing is
// drawn and NotOpened comes back.  Otherwise Leave, or Quit when the program
// was asked to end meanwhile.  Each drawing is presented before the wait.
ModalEnd ShowHolidays(const Console& console, CalendarState& calendar, const CalendarDate& today);

}  // namespace astroclock

// Month grids: the calendar page of one month on the text screen.
//
// A grid is a title line two rows above the top row, a column of weekday
// labels (Monday at the top) and the days laid out one week per column, six
// week columns three characters apart.  Saturdays and Sundays are light red,
// everything else in the caller's base colour, on black; the marked day
// stands on blue.  A day is drawn as " 7 " or " 15 ", so each cell's first
// character overwrites the last character of the cell to its left: the blue
// of the marked day covers its blank and digits, and the trailing blank too
// in the sixth column.  Both grids leave the colours at base colour on black.
//
//   Октябрь, 1582          top - 2, from column `left`
//   Пн   1    18 25        top
//   ...
//   Вс     17 24 31        top + 6; the rightmost text ends at left + 21
#pragma once

#include "text_screen/text_screen.h"

namespace astroclock {

// The month in the civil calendar: Julian up to September 1582 (its title
// carries "(J)"), October 1582 of 21 days (1..4, then 15..31), Gregorian
// after.  A marked day of 0, or one the month lacks, marks nothing.
// REQUIRES: a normalised date (one that came out of JulianDayToDate).
void DrawMonthGrid(TextScreen& screen, int top, int left, double year, double month, double marked_day,
                   int base_colour);

// The month in the Julian calendar (old style) for any year; its title
// carries "(ст)".
void DrawJulianMonthGrid(TextScreen& screen, int top, int left, double year, double month, double marked_day,
                         int base_colour);

}  // namespace astroclock

// The table of days (--sky=FROM --days=N): the almanac of a place, one line
// a day in 80 columns under a header, every figure the one the sky screen
// shows for that date (sky_figures.h), cut to the minute as it cuts them.
// The default place from 18 March 2002:
//
//     Солнце и Луна: 18 мар 2002 - 25 мар 2002, Зареск
//     широта + 50°12', долгота + 136°53'; время местное
//     НЛ - новолуние, 1Ч - первая четверть, ПЛ - полнолуние, 3Ч - последняя
//     четверть; Р - равноденствие, С - солнцестояние (в этот день по местным часам)
//              Солнце              сумерки: начало-конец             Луна
//   Дата  восх. заход  день   гражд.      навиг.      астрон.   восх. заход   %
//   18.03  7:02 19:01 11:59  6:28-19:33  5:50-20:11  5:11-20:51  8:47 23:18  14
//   19.03  7:00 19:02 12:02  6:26-19:35  5:48-20:13  5:09-20:52  9:08   нет  21
//   ...
//   21.03  6:56 19:05 12:09  6:22-19:38  5:43-20:16  5:04-20:56 10:05  1:37  39    Р
//   22.03  6:53 19:07 12:14  6:19-19:40  5:41-20:18  5:01-20:58 10:46  2:45  50 1Ч
//
// The marks are those of the day on which the local clock sees a principal
// phase or, in the last column, an equinox or a solstice.  A time that does
// not happen that day reads "нет"; when neither of a pair happens the pair
// says why: "полярный день" or "полярная ночь" across the Sun's three
// columns, "не темнеет" or "не светлеет" for a twilight whose Sun stays
// above or below its altitude all day, "не заходит" or "не восходит" for
// the Moon.  The main screen's sunrise and sunset may fall on the day before
// or after ("- 0:30", "24:19"): the sign stands in the blank before the time.
#pragma once

#include <string>

#include "calendar_math/julian_day.h"
#include "services/time_zone.h"
#include "sky_screen/sky_figures.h"
#include "sky_screen/sky_screen.h"

namespace astroclock {

struct ReadOnlyConfiguration;

// How many days a table may hold: as text (a leap year), and as JSON
// (a century).
inline constexpr int kSkyTableMaxDays = 366;
inline constexpr int kSkyTableMaxJsonDays = 36525;

// The date `days` after `from` in the civil calendar (Julian up to
// 4 October 1582, then Gregorian): DateAfter({4, 10, 1582}, 1) == {15, 10, 1582}.
CalendarDate DateAfter(const CalendarDate& from, int days);

// The day's line of the table (CP866), blanks at its end cut, 80 columns at
// most.  `figures` are the date's, SkyFiguresOf(date, place).
std::string SkyTableLine(const CalendarDate& date, const SkyFigures& figures);

// How many lines come before the days'.
inline constexpr int kSkyTableHeaderLines = 6;

// The whole table of `days` days from `from`: the header, then a line a
// day; UTF-8, each line ended by "\n".
// REQUIRES: 1 <= days, and the last day within the calendar's range.
std::string SkyTableText(const CalendarDate& from, int days, const SkyPlace& place);

// The same for the configured place, on its clock as for --sky.
std::string SkyTableTextOf(const ReadOnlyConfiguration& configuration, const CalendarDate& from, int days,
                           ZoneDatabase& zones);

}  // namespace astroclock

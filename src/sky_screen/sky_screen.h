// The sky screen: the Sun, the twilight, the Moon, its coming phases and
// the seasons of one local date at the configured place.
//
// It opens from the main screen for the calendar's selected date (when a
// day jump left a fraction, the day that contains the moment the JD line
// tells, CalendarState::DayOfSelectedMoment).  Up and Down move one
// day back and forward, and the calendar's selection moves with it and
// stays there; Esc and F2 leave.  Every time is the local clock's of its
// own moment, summer time included.  The sunrise and sunset are the main
// screen's own, by its rule for that date, so that the two screens agree;
// the rest comes from the accurate sky of the day (sky_day.h).  With the
// precise setting (ephemeris=precise) both screens take everything from the
// precise sky, and the day length is the time the Sun is up.
//
//   Солнце и Луна: 21 мар 2002, Москва
//   широта + 55°45', долгота + 37°37'; время местное
//
//   Восход:                    6:31
//   Заход:                    18:44
//   Полдень:                  12:36   высота + 34°29'
//   Долгота дня:              12 ч 13 мин
//   Гражданские сумерки:       5:53 - 19:21
//   ...
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "astronomy/ephemeris.h"
#include "astronomy/local_day.h"
#include "astronomy/sky_day.h"
#include "astronomy/sunrise.h"
#include "calendar_browser/calendar_state.h"
#include "calendar_math/julian_day.h"
#include "modal_screen/modal_screen.h"
#include "text_screen/text_screen.h"

namespace astroclock {

// Where and by which clock the screen tells the sky.
struct SkyPlace {
  GeographicPlace Place;
  double TimeZone = 0;  // the zone's standard hours, as the main screen's sunrise rule takes them
  ZoneOffset Clock;     // the local clock's lead on UT at any moment
  std::string Town;     // CP866, may be empty
  // A zone of the time-zone database may change its standard hours over
  // the years: then they are asked for at the moment (empty: TimeZone).
  ZoneOffset StandardHours;
  Ephemeris Sky = Ephemeris::Classic;  // the configuration's computation
};

// The main screen's sunrise and sunset rule asked for the date: the local
// midnight and the summer time of that date as the clock shows them at
// its noon (the summer hour held to whole seconds, so that the zone and it
// add up to the clock's lead exactly).
SunriseInputs SunriseInputsFor(const CalendarDate& date, const SkyPlace& place);

// Rows and columns of the screen.
inline constexpr int kSkyLabelColumn = 3;
inline constexpr int kSkyValueColumn = 28;
inline constexpr int kSkyKeyRow = 25;

// One row of the screen: a label at kSkyLabelColumn and its value at
// kSkyValueColumn, or (no label) a whole line from column 1.
struct SkyRow {
  int Row = 0;
  std::string_view Label;  // CP866, a constant of the screen
  std::string Value;       // CP866
  int Foreground = kWhite;
};

// What the screen shows for the date (its whole day), row by row.
std::vector<SkyRow> SkyRowsOf(const CalendarDate& date, const SkyPlace& place);

// Clears the screen and draws the date's sky with the key row at its foot,
// the row that a window of 24 rows leaves out.
void DrawSky(TextScreen& screen, const CalendarDate& date, const SkyPlace& place);

// Opens the screen for the calendar's selected day and runs it until Esc
// or F2 (Leave), or until the program is asked to end (Quit).  Up and Down
// move the selection a day, within the calendar's range, and draw again;
// other keys do nothing.  Each drawing is presented before the wait.
ModalEnd ShowSky(const Console& console, CalendarState& calendar, const SkyPlace& place);

}  // namespace astroclock

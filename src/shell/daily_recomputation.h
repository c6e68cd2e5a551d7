// What the main screen recomputes once per local date (and after every
// restart): sunrise and sunset or the polar note, the nearest quarter of the
// Moon, and the calendar's today.
#pragma once

#include <optional>

#include "astronomy/sunrise.h"
#include "calendar_browser/calendar_state.h"
#include "services/time_zone.h"
#include "shell/configuration.h"
#include "shell/daily_sky.h"
#include "shell/pass_times.h"
#include "text_screen/text_screen.h"

namespace astroclock {

// Draws rows 3, 4 and 8 from column 40 and today's month, keeps what they
// were drawn from in `daily`, and makes today the calendar's selection the
// first time.  The sunrise's stop (an argument outside -1..1) comes back
// instead, with nothing drawn: the program ends with it.  With a zone of
// the database (may be null) every time is told with the offset in force at
// its own moment; without, the day's offset tells sunrise and sunset.
// Precise (config.Sky): the apparent Sun's crossings of the local date
// (sunrise_of_solar_day.h) and the phase nearest in time, which never stop.
std::optional<IllegalArgument> DailyRecomputation(TextScreen& screen, const PassTimes& time,
                                                  const Configuration& config, const TimeZone* zone,
                                                  DailySky& daily, CalendarState& calendar);

}  // namespace astroclock

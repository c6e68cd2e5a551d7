// The figures of one local date's sky at a place, as every output of the
// sky shows them: the sky screen (F2), --sky and its JSON, and the table of
// days.  Each of them takes a date's figures from here, so that they agree
// with one another and any change to how a day is computed reaches them all.
//
//   SkyFiguresOf({21, 3, 2002}, moscow).Sun.SunriseHours ~ 6.5332 (6:31:59)
#pragma once

#include "astronomy/ephemeris.h"
#include "astronomy/sky_day.h"
#include "astronomy/sunrise.h"
#include "calendar_math/julian_day.h"
#include "sky_screen/sky_screen.h"

namespace astroclock {

struct SkyFigures {
  // The sky of the date by the place's computation: the Sun's day and
  // twilight, the Moon, the phases from the day's start and the seasons of
  // its year.
  SkyOfDay Sky;
  // The date's local midnight and summer time as the main screen's sunrise
  // rule takes them, which give its sunrise's and sunset's offset too.
  SunriseInputs SunInputs;
  // The sunrise and sunset the screens show, as the main screen shows them:
  // classic, by the main screen's rule from SunInputs; precise, the
  // crossings of the date's own Sun, which the main screen takes too.
  SunriseResult Sun;
  // The computation they come from, the place's.
  Ephemeris Computation = Ephemeris::Classic;
};

// The figures of the whole day that contains `date` (its fraction dropped).
// REQUIRES: the date lies within the calendar's range.
SkyFigures SkyFiguresOf(const CalendarDate& date, const SkyPlace& place);

}  // namespace astroclock

// Moonrise and moonset with the Moon's series at every moment the searches
// look at: the measure MoonRiseSetOf, which interpolates, is held to.  For
// the tests only; the program never calls it.
#pragma once

#include "astronomy/moon_rise_set.h"

namespace astroclock::testing {

MoonRiseSet MoonRiseSetFromTheSeries(const CalendarDate& date, const GeographicPlace& place,
                                     const ZoneOffset& offset);

// Lets the next day's track compute every node from the series, as a day
// asked for alone does: for the tests and the benchmarks of one day.
void ForgetRecentMoonNodes();

}  // namespace astroclock::testing

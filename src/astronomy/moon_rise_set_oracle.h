// Moonrise and moonset with the Moon's series at every moment the searches
// look at: the measure MoonRiseSetOf, which interpolates, is held to.  For
// the tests only; the program never calls it.
#pragma once

#include "astronomy/moon_rise_set.h"

namespace astroclock::testing {

MoonRiseSet MoonRiseSetFromTheSeries(const CalendarDate& date, const GeographicPlace& place,
                                     const ZoneOffset& offset);

}  // namespace astroclock::testing

// The apparent Sun's day with its theory at every moment the searches look
// at: the measure PreciseSolarDayOf, which interpolates, is held to.  For
// the tests only; the program never calls it.
#pragma once

#include "astronomy/precise_solar_day.h"

namespace astroclock::testing {

SolarDay PreciseSolarDayFromTheTheory(const CalendarDate& date, const GeographicPlace& place,
                                      const ZoneOffset& offset);

}  // namespace astroclock::testing

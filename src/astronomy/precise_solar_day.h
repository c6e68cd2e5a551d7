// The Sun's day at a place for the precise setting: the apparent Sun
// (apparent_sun.h), rising and setting when its upper limb stands 34' of
// refraction below the horizon, found as crossings within the local date.
// Polar day and night are exactly the days without a crossing.
#pragma once

#include "astronomy/local_day.h"
#include "astronomy/solar_day.h"
#include "calendar_math/julian_day.h"

namespace astroclock {

SolarDay PreciseSolarDayOf(const CalendarDate& date, const GeographicPlace& place, const ZoneOffset& offset);

}  // namespace astroclock

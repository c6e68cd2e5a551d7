// The Sun's day by the computation the configuration chooses.
#pragma once

#include "astronomy/ephemeris.h"
#include "astronomy/local_day.h"
#include "astronomy/solar_day.h"

namespace astroclock {

// SolarDayOf (classic) or PreciseSolarDayOf (precise).
SolarDay SolarDayBy(Ephemeris ephemeris, const CalendarDate& date, const GeographicPlace& place,
                    const ZoneOffset& offset);

}  // namespace astroclock

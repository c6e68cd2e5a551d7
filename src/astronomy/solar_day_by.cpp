/*
 * Picks between two solar computations with the same inputs and result type; any value but Precise
 * gets the classic one.
 */
#include "astronomy/solar_day_by.h"

#include "astronomy/precise_solar_day.h"

namespace astroclock {

SolarDay SolarDayBy(Ephemeris ephemeris, const CalendarDate& date, const GeographicPlace& place,
                    const ZoneOffset& offset) {
  if (ephemeris == Ephemeris::Precise) return PreciseSolarDayOf(date, place, offset);
  return SolarDayOf(date, place, offset);
}

}  // namespace astroclock

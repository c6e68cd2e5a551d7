#include "astronomy/precise_solar_day.h"

namespace astroclock {

// A stand-in until the apparent Sun's day lands.
SolarDay PreciseSolarDayOf(const CalendarDate& date, const GeographicPlace& place, const ZoneOffset& offset) {
  return SolarDayOf(date, place, offset);
}

}  // namespace astroclock

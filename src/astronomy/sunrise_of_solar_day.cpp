/*
 * Turns the crossings of a solar day into clock hours counted from the 0:00 of a date, and marks a
 * missing crossing or a polar day by state.
 */
#include "astronomy/sunrise_of_solar_day.h"

#include <cmath>

namespace astroclock {

SunriseResult SunriseOfSolarDay(const SolarDay& day, const CalendarDate& date) {
  const double midnight = DateToJulianDay({std::floor(date.Day), date.Month, date.Year});
  // LocalJd already carries the offset of its own moment, so a summer-time switch between the
  // crossings needs no correction here.
  const auto hours = [midnight](const ZonedMoment& moment) { return 24 * (moment.LocalJd - midnight); };
  SunriseResult sun;
  switch (day.Kind) {
    case Daylight::PolarDay:
      sun.SunrisePolar = sun.SunsetPolar = PolarState::PolarDay;
      sun.SunsetHours = 24;
      return sun;
    case Daylight::PolarNight:
      sun.SunrisePolar = sun.SunsetPolar = PolarState::PolarNight;
      return sun;
    case Daylight::RisesAndSets:
      break;
  }
  if (day.Sunrise) {
    sun.SunriseHours = hours(*day.Sunrise);
  } else {
    // SunriseHours keeps its default 0, the start of the date.
    sun.SunrisePolar = PolarState::OtherDay;
  }
  if (day.Sunset) {
    sun.SunsetHours = hours(*day.Sunset);
  } else {
    sun.SunsetPolar = PolarState::OtherDay;
    sun.SunsetHours = 24;
  }
  return sun;
}

}  // namespace astroclock

/*
 * Computes one whole day's sky and sunrise figures, choosing the sunrise's source by the place's
 * computation.
 */
#include "sky_screen/sky_figures.h"

#include <cmath>

#include "astronomy/sunrise_of_solar_day.h"

namespace astroclock {

SkyFigures SkyFiguresOf(const CalendarDate& date, const SkyPlace& place) {
  const CalendarDate day{std::floor(date.Day), date.Month, date.Year};
  SkyFigures figures;
  figures.Sky = SkyOfDayAt(day, place.Place, place.Clock, place.Sky);
  figures.SunInputs = SunriseInputsFor(day, place);
  // The precise branch reads figures.Sky.Sun and the classic one figures.SunInputs, so both must
  // be filled before this line.
  figures.Sun = place.Sky == Ephemeris::Precise ? SunriseOfSolarDay(figures.Sky.Sun, day)
                                                : SunRiseSet(figures.SunInputs);
  figures.Computation = place.Sky;
  return figures;
}

}  // namespace astroclock

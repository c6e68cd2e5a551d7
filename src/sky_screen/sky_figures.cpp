#include "sky_screen/sky_figures.h"

#include <cmath>

namespace astroclock {

SkyFigures SkyFiguresOf(const CalendarDate& date, const SkyPlace& place) {
  const CalendarDate day{std::floor(date.Day), date.Month, date.Year};
  SkyFigures figures;
  figures.Sky = SkyOfDayAt(day, place.Place, place.Clock, place.Sky);
  figures.SunInputs = SunriseInputsFor(day, place);
  figures.Sun = SunriseOfSkyDay(day, place, figures.Sky);
  figures.Computation = place.Sky;
  return figures;
}

}  // namespace astroclock

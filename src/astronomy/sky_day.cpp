/*
 * Gathers one local date's sky from the separate searches. The local day comes first, because its
 * UT start is where the phase search begins. The ephemeris choice steers the Sun and the Moon's
 * phases, while moonrise, moonset and the seasons ignore it.
 */
#include "astronomy/sky_day.h"

#include <cmath>

#include "astronomy/precise_moon_phase.h"
#include "astronomy/principal_phases.h"
#include "astronomy/seasons.h"
#include "astronomy/solar_day_by.h"

namespace astroclock {

SkyOfDay SkyOfDayAt(const CalendarDate& date, const GeographicPlace& place, const ZoneOffset& offset,
                    Ephemeris ephemeris) {
  const bool precise = ephemeris == Ephemeris::Precise;
  SkyOfDay sky;
  sky.Day = LocalDayOf(date, offset);
  sky.Sun = SolarDayBy(ephemeris, date, place, offset);
  sky.Moon = MoonRiseSetOf(date, place, offset);

  // Flooring drops any fraction of the day, so the added half day is 12:00 on the local clock, not
  // solar noon.
  const double noon = UtOfLocal(DateToJulianDay({std::floor(date.Day), date.Month, date.Year}) + 0.5, offset);
  sky.NoonPhase = precise ? PreciseMoonPhaseAt(noon) : MoonPhaseAt(noon);
  sky.NoonMoonAge = MoonAge(noon, precise ? PreciseLastNewMoon(noon) : LastNewMoonSearch(noon));

  sky.NextPhases =
      precise ? PreciseNextPrincipalPhases(sky.Day.StartUt) : NextPrincipalPhases(sky.Day.StartUt);
  for (int i = 0; i < 4; ++i) sky.NextPhaseMoments[i] = ToLocal(sky.NextPhases[i].Jd, offset);
  const std::array<double, 4> seasons = SeasonsOfYear(date.Year);
  for (int i = 0; i < 4; ++i) sky.Seasons[i] = ToLocal(seasons[i], offset);
  return sky;
}

}  // namespace astroclock

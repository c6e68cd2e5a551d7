// Everything the sky of one local date holds at a place: the Sun's day and
// twilight, moonrise and moonset, the Moon's phase and age at local noon,
// the next four principal phases from the day's start, and the seasons of
// the date's year.  One call computes it all.
#pragma once

#include <array>

#include "astronomy/local_day.h"
#include "astronomy/moon_phase.h"
#include "astronomy/moon_rise_set.h"
#include "astronomy/solar_day.h"

namespace astroclock {

struct SkyOfDay {
  LocalDay Day;
  SolarDay Sun;
  MoonRiseSet Moon;
  // At local noon, as the main screen computes them for its own moment.
  MoonPhase NoonPhase;
  double NoonMoonAge = 0;                  // whole days, from 1 on the day of new moon
  std::array<NearestPhase, 4> NextPhases;  // from the day's start, in time order
  std::array<LocalMoment, 4> Seasons;      // of the date's year, indexed by Season
};

SkyOfDay SkyOfDayAt(const CalendarDate& date, const GeographicPlace& place, const ZoneOffset& offset);

}  // namespace astroclock

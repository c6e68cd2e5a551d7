// Everything the sky of one local date holds at a place: the Sun's day and
// twilight, moonrise and moonset, the Moon's phase and age at local noon,
// the next four principal phases from the day's start, and the seasons of
// the date's year.  One call computes it all, in about 0.1 ms, 75 us by the
// precise computation (half of it moonrise and moonset, the same in both).
//
// Against python3-ephem over 1900..2100 (sky_day_test.cpp): up to 60
// degrees of latitude solar noon within 4 s, its altitude within 0.01
// degree, twilight within 10 s, moonrise and moonset within 4 s; at 69 and
// 78 degrees north and south within 40 s for the Sun and 14 s for the Moon.
// The seasons keep within 40 s.  The phases are the main screen's and lie
// within 6 minutes of the reference.  Far from the present TT - UT
// (observed_delta_t.h) is known less and less, and every time here moves
// with it: minutes at AD 0, hours by 2000 BC.
#pragma once

#include <array>

#include "astronomy/ephemeris.h"
#include "astronomy/local_day.h"
#include "astronomy/moon_phase.h"
#include "astronomy/moon_rise_set.h"
#include "astronomy/phase_search.h"
#include "astronomy/solar_day.h"

namespace astroclock {

struct SkyOfDay {
  LocalDay Day;
  SolarDay Sun;
  MoonRiseSet Moon;
  // At local noon, as the main screen computes them for its own moment.
  MoonPhase NoonPhase;
  double NoonMoonAge = 0;                       // whole days, from 1 on the day of new moon
  std::array<NearestPhase, 4> NextPhases;       // from the day's start, in time order
  std::array<ZonedMoment, 4> NextPhaseMoments;  // the same moments, with their local reading
  std::array<ZonedMoment, 4> Seasons;           // of the date's year, indexed by Season
};

// Classic: the Sun's day of solar_day.h, the main screen's classic Moon.
// Precise: the apparent Sun's day (precise_solar_day.h) and the precise
// Moon's phase, age and phases (precise_moon_phase.h).  Moonrise, moonset
// and the seasons are the same under both.
SkyOfDay SkyOfDayAt(const CalendarDate& date, const GeographicPlace& place, const ZoneOffset& offset,
                    Ephemeris ephemeris = Ephemeris::Classic);

}  // namespace astroclock

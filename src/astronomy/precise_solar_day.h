// The Sun's day at a place for the precise setting: the apparent Sun
// (apparent_sun.h) seen from the surface, rising and setting when its upper
// limb stands 34' of refraction below the horizon, found as crossings within
// the local date.  Polar day and night are exactly the days without a
// crossing, and the daylight is the time the upper limb spends above that
// line.  Noon and the twilights count the centre without refraction, as in
// SolarDayOf (solar_day.h), whose searches these are.
//
// Against python3-ephem over 1740 random place-days of 1600..2500, all
// latitudes, sunrise and sunset kept within 0.25 s up to 66 degrees, 0.4 s
// up to 72 and 2 s beyond, noon within 0.13 s and the twilights within
// 1.6 s; over 1154 days on both sides of the edges of polar day and night
// (where the Sun grazes the line and the times answer to arcseconds) within
// 14 s, with the kind of every day the reference's.  The unit tests hold the
// table of precise_solar_day_test.cpp to 30 s up to 66 degrees and a minute
// beyond.  The searches take the apparent Sun from its theory at a few
// nodes a day and interpolate between, to the theory's own times within a
// millisecond (precise_solar_day_oracle.h, tested): a day costs about 14 us,
// less than SolarDayOf's 19, where with the theory at every sample it took
// 0.13 ms (bench/apparent_sun_bench.cpp).
#pragma once

#include "astronomy/local_day.h"
#include "astronomy/refraction.h"
#include "astronomy/solar_day.h"
#include "calendar_math/julian_day.h"

namespace astroclock {

// The Sun's semi-diameter, degrees, at `distance` astronomical units.
// SunSemiDiameter(1) ~ 0.266564
double SunSemiDiameter(double distance);

// Moscow (55.75, 37.62, zone 3), 21 March 2002: sunrise at 6:30:08, sunset at
// 18:44:35, 12.2408 hours of daylight, noon at 12:36:46 with the centre
// 34.484 degrees high.
SolarDay PreciseSolarDayOf(const CalendarDate& date, const GeographicPlace& place, const ZoneOffset& offset);

}  // namespace astroclock

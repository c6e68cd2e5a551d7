// The Sun's day at a place for the precise setting: the apparent Sun
// (apparent_sun.h) seen from the surface, rising and setting when its upper
// limb stands 34' of refraction below the horizon, found as crossings within
// the local date.  Polar day and night are exactly the days without a
// crossing, and the daylight is the time the upper limb spends above that
// line.  Noon and the twilights count the centre without refraction, as in
// SolarDayOf (solar_day.h), whose searches these are.
//
// Against python3-ephem (precise_solar_day_test.cpp) sunrise and sunset keep
// within seconds up to the polar circles, and the kind of every day of the
// table, the first and last days of polar day and night among them, is the
// reference's.  A day costs about 0.1 ms.
#pragma once

#include "astronomy/local_day.h"
#include "astronomy/solar_day.h"
#include "calendar_math/julian_day.h"

namespace astroclock {

// The refraction at the horizon that rising and setting count, degrees.
inline constexpr double kHorizonRefraction = 34.0 / 60;

// The Sun's semi-diameter, degrees, at `distance` astronomical units.
// SunSemiDiameter(1) ~ 0.266564
double SunSemiDiameter(double distance);

// Moscow (55.75, 37.62, zone 3), 21 March 2002: sunrise at 6:30:08, sunset at
// 18:44:35, 12.2408 hours of daylight, noon at 12:36:46 with the centre
// 34.484 degrees high.
SolarDay PreciseSolarDayOf(const CalendarDate& date, const GeographicPlace& place, const ZoneOffset& offset);

}  // namespace astroclock

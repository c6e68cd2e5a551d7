// The main screen's sunrise and sunset (sunrise.h) taken from a Sun's day
// (solar_day.h), as the precise setting shows them: the crossings of the
// date itself, on the local clock of each crossing's moment.
#pragma once

#include "astronomy/solar_day.h"
#include "astronomy/sunrise.h"
#include "calendar_math/julian_day.h"

namespace astroclock {

// The day's first climb and last descent through the sunrise altitude, in
// hours of the local clock from the 0:00 that starts `date`.  On a polar
// day or night both are polar and the hours span the whole day or none of
// it (0 and 24, 0 and 0), so that what is drawn between them (the sundial
// time) follows the Sun.  On a day with one crossing only the other is
// OtherDay, at the start (0) or the end (24) of the date: the Sun was up
// since midnight, or stays up past it.
SunriseResult SunriseOfSolarDay(const SolarDay& day, const CalendarDate& date);

}  // namespace astroclock

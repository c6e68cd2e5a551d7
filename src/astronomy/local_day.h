// A local calendar date as a stretch of Universal Time, and moments of it
// told on the local clock.
//
// The clock's offset from UT may change within a year (summer time) or
// through history, so it is asked for at each moment rather than given once:
// a ZoneOffset answers, for a UT moment, how many hours the local clock is
// then ahead of UT.  The day runs from the moment the local clock shows
// 0:00 of the date to the moment it shows 0:00 of the next, and is 23 or
// 25 hours long when summer time starts or ends within it.
#pragma once

#include <functional>

#include "calendar_math/julian_day.h"

namespace astroclock {

// Hours east of UT that the local clock shows at the UT moment (a Julian
// Day), summer time included.
using ZoneOffset = std::function<double(double jd_ut)>;

// A clock that is always `hours` ahead of UT.
// FixedOffset(3)(2452354.875) == 3
ZoneOffset FixedOffset(double hours);

struct GeographicPlace {
  double Latitude = 0;   // degrees, north positive
  double Longitude = 0;  // degrees, east positive
};

struct LocalDay {
  double StartUt = 0;  // UT Julian Day of the local 0:00 of the date
  double EndUt = 0;    // UT Julian Day of the local 0:00 of the next date
};

// The stretch of a civil date (Julian calendar to 4 October 1582, Gregorian
// after).  When the clock jumps over midnight the day starts where the jump
// lands.
// LocalDayOf({21, 3, 2002}, FixedOffset(3)) == {2452354.375, 2452355.375}
LocalDay LocalDayOf(const CalendarDate& date, const ZoneOffset& offset);

// The UT moment at which the local clock shows the local Julian Day
// `local_jd`; when the clock jumps over it, the moment of the jump.
// UtOfLocal(2452354.875, FixedOffset(3)) == 2452354.75
double UtOfLocal(double local_jd, const ZoneOffset& offset);

// A moment, kept both ways: as UT and as the Julian Day the local clock
// shows then, whose civil date and fraction are the local date and time.
struct ZonedMoment {
  double JdUt = 0;
  double LocalJd = 0;
};

ZonedMoment ToLocal(double jd_ut, const ZoneOffset& offset);

}  // namespace astroclock

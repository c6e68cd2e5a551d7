// The times of one pass of the main loop.
//
// Every pass reads the computer's clock once and derives from that reading
// the local date and time, summer time, Universal Time and the Julian Day of
// the moment, Moscow time and the local mean time.  All values are doubles;
// the whole ones hold whole numbers.
#pragma once

#include "calendar_math/julian_day.h"

namespace astroclock {

struct PassTimes {
  // The local date and time of day as the computer's clock gives them.
  CalendarDate LocalDate;   // a whole day
  double Weekday = 0;       // 0 = Sunday .. 6 = Saturday
  double LocalHour = 0;     // 0..23
  double LocalMinute = 0;   // 0..59
  double LocalSeconds = 0;  // second + hundredths / 100, 0 up to 59.99
  // The same time of day as one number of hours.
  double LocalTimeOfDay = 0;

  // The local clock's standard offset east of UT and the summer time on top
  // of it, in hours: the file's timezone and dst's hour, or what the zone of
  // the database has in force at this instant (UT+5.5, a summer half hour).
  double StandardOffset = 0;
  double DstOffset = 0;
  double JdLocalDate = 0;      // JD of 0 h UT of the local date: the mean local time counts from it
  double JdLocalMidnight = 0;  // JD (UT scale) of the local midnight that began today
  double JdUt = 0;             // JD of this moment on the UT scale

  CalendarDate UtDate;  // the day keeps the fraction
  double UtHours = 0;
  CalendarDate MoscowDate;  // the day keeps the fraction
  double MoscowHours = 0;   // 0 up to 24

  double MeanLocalTime = 0;  // hours from 0 h UT of the local date, not reduced
};

}  // namespace astroclock

// The summer-time rule of the local clock.
//
// Summer time runs from the last Sunday of March to the Saturday before the
// last Sunday of October, both Sundays counted whole: the rule changes at
// local midnight, with no hour threshold.  day - weekday is the date of the
// latest Sunday on or before today.
#pragma once

namespace astroclock {

// 1 (hour) in summer time, else 0.  weekday: 0 = Sunday .. 6 = Saturday.
// SummerTimeOffset(28, 3, 0, false) == 1 (Sunday 28 March 2004)
inline double SummerTimeOffset(double day, double month, double weekday, bool summer_time_disabled) {
  double offset = 0;
  if (month > 3 || (month == 3 && day > 24 && day - 24 > weekday)) offset = 1;
  if (month > 10 || (month == 10 && day > 24 && day - 24 > weekday)) offset = 0;
  if (summer_time_disabled) offset = 0;
  return offset;
}

}  // namespace astroclock

#include "shell/clock_reading.h"

#include "calendar_math/julian_day.h"
#include "calendar_math/numeric.h"
#include "calendar_math/summer_time.h"

namespace astroclock {

void ReadClock(const LocalDateTime& reading, const Configuration& config, ClockState& time) {
  time.LocalYear = reading.Year;
  time.LocalMonth = reading.Month;
  time.LocalDay = reading.Day;
  time.Weekday = reading.Weekday;
  time.LocalHour = reading.Hour;
  time.LocalMinute = reading.Minute;
  time.LocalSeconds = reading.Second + reading.Hundredths() / 100.0;

  time.DstOffset = SummerTimeOffset(time.LocalDay, time.LocalMonth, time.Weekday, config.DstDisabled);

  const double jd_local_date = DateToJulianDay({time.LocalDay, time.LocalMonth, time.LocalYear});
  time.JdLocalDate = jd_local_date;
  time.JdLocalMidnight = jd_local_date - (time.DstOffset + config.TimeZone) / 24;
  time.JdUt = jd_local_date + (time.LocalHour - config.TimeZone - time.DstOffset) / 24 +
              time.LocalMinute / 1440 + time.LocalSeconds / 86400;

  const CalendarDate ut = JulianDayToDate(time.JdUt);
  time.UtDay = ut.Day;
  time.UtMonth = ut.Month;
  time.UtYear = ut.Year;
  time.UtHours = 24 * (time.UtDay - Int(time.UtDay));

  time.LocalHours = time.LocalHour + time.LocalMinute / 60 + time.LocalSeconds / 3600;
  time.MoscowHours = time.UtHours + 3 + time.DstOffset;
  if (time.MoscowHours >= 24) time.MoscowHours -= 24;
}

void ComputeMoscowDate(ClockState& time) {
  const CalendarDate moscow = JulianDayToDate(time.JdUt + 3.0 / 24 + time.DstOffset / 24);
  time.MoscowDay = moscow.Day;
  time.MoscowMonth = moscow.Month;
  time.MoscowYear = moscow.Year;
}

}  // namespace astroclock

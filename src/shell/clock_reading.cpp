#include "shell/clock_reading.h"

#include "astronomy/horizon.h"
#include "calendar_math/numeric.h"
#include "calendar_math/summer_time.h"

namespace astroclock {

PassTimes ReadClock(const LocalDateTime& reading, const Configuration& config) {
  PassTimes time;
  time.LocalDate = {static_cast<double>(reading.Day), static_cast<double>(reading.Month),
                    static_cast<double>(reading.Year)};
  time.Weekday = reading.Weekday;
  time.LocalHour = reading.Hour;
  time.LocalMinute = reading.Minute;
  time.LocalSeconds = reading.Second + reading.Hundredths() / 100.0;

  time.DstOffset =
      SummerTimeOffset(time.LocalDate.Day, time.LocalDate.Month, time.Weekday, config.DstDisabled);

  time.JdLocalDate = DateToJulianDay(time.LocalDate);
  time.JdLocalMidnight = time.JdLocalDate - (time.DstOffset + config.TimeZone) / 24;
  time.JdUt = time.JdLocalDate + (time.LocalHour - config.TimeZone - time.DstOffset) / 24 +
              time.LocalMinute / 1440 + time.LocalSeconds / 86400;

  time.UtDate = JulianDayToDate(time.JdUt);
  time.UtHours = 24 * (time.UtDate.Day - Int(time.UtDate.Day));

  time.LocalTimeOfDay = time.LocalHour + time.LocalMinute / 60 + time.LocalSeconds / 3600;
  time.MoscowHours = time.UtHours + 3 + time.DstOffset;
  if (time.MoscowHours >= 24) time.MoscowHours -= 24;
  time.MoscowDate = JulianDayToDate(time.JdUt + 3.0 / 24 + time.DstOffset / 24);

  time.MeanLocalTime = MeanLocalTime(time.LocalTimeOfDay, config.TimeZone, config.Longitude, time.DstOffset);
  return time;
}

}  // namespace astroclock

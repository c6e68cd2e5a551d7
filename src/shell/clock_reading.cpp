/*
 * Turns one clock reading into the times of a pass, each step resting on the ones before it: local
 * fields and offsets, then Julian Days, then UT, then Moscow time and the mean local time. Only
 * the local fields, the two offsets and the local midnight depend on whether zones.Local is set;
 * JdUt and what follows from it share one path. The caller's ClockZones is changed on the way,
 * because it keeps the midnight of the last date asked for.
 */
#include "shell/clock_reading.h"

#include "astronomy/horizon.h"
#include "calendar_math/numeric.h"
#include "calendar_math/summer_time.h"

namespace astroclock {
namespace {

void TakeLocalClock(const LocalDateTime& local, int hundredths, PassTimes& time) {
  time.LocalDate = {static_cast<double>(local.Day), static_cast<double>(local.Month),
                    static_cast<double>(local.Year)};
  time.Weekday = local.Weekday;
  time.LocalHour = local.Hour;
  time.LocalMinute = local.Minute;
  time.LocalSeconds = local.Second + hundredths / 100.0;
}

// The UT Julian Day at which the zone's clocks showed 0:00 of the date.
double LocalMidnightJd(ClockZones& zones, const CalendarDate& date) {
  // The key is the date alone, so the kept midnight holds only as long as zones.Local stays the
  // same zone.
  if (zones.MidnightDate != date) {
    LocalDateTime midnight;
    midnight.Year = static_cast<int>(date.Year);
    midnight.Month = static_cast<int>(date.Month);
    midnight.Day = static_cast<int>(date.Day);
    zones.MidnightJd = JulianDayOfInstant(InstantOfLocalTime(zones.Local->Zone(), midnight));
    zones.MidnightDate = date;
  }
  return zones.MidnightJd;
}

}  // namespace

PassTimes ReadClock(const LocalDateTime& reading, std::optional<std::chrono::seconds> utc_offset,
                    const Configuration& config, ClockZones& zones) {
  PassTimes time;
  if (zones.Local) {
    const UtcInstant instant = InstantOfReading(reading, utc_offset.value_or(std::chrono::seconds(0)));
    const ZonePeriod& period = zones.Local->At(instant);
    TakeLocalClock(LocalTimeAt(instant, period.Offset), reading.Hundredths(), time);
    time.StandardOffset = period.StandardOffsetHours();
    time.DstOffset = period.SummerOffsetHours();
  } else {
    TakeLocalClock(reading, reading.Hundredths(), time);
    time.StandardOffset = config.TimeZone;
    time.DstOffset =
        SummerTimeOffset(time.LocalDate.Day, time.LocalDate.Month, time.Weekday, config.DstDisabled);
  }

  time.JdLocalDate = DateToJulianDay(time.LocalDate);
  time.JdLocalMidnight = zones.Local ? LocalMidnightJd(zones, time.LocalDate)
                                     : time.JdLocalDate - (time.DstOffset + time.StandardOffset) / 24;
  // The hours may go below zero: 5:00 at offset 10 adds -5 / 24, which puts JdUt on the day
  // before.
  time.JdUt = time.JdLocalDate + (time.LocalHour - time.StandardOffset - time.DstOffset) / 24 +
              time.LocalMinute / 1440 + time.LocalSeconds / 86400;

  time.UtDate = JulianDayToDate(time.JdUt);
  time.UtHours = 24 * (time.UtDate.Day - Int(time.UtDate.Day));

  time.LocalTimeOfDay = time.LocalHour + time.LocalMinute / 60 + time.LocalSeconds / 3600;
  // Moscow's hours beyond UT+3: its summer time, or its UT+4 of 2011..2014.
  const double moscow_beyond_three =
      zones.Moscow.OffsetHours(InstantOfJulianDay(time.JdUt), time.DstOffset) - 3;
  time.MoscowHours = time.UtHours + 3 + moscow_beyond_three;
  // One subtraction is enough: UT 22:30 plus 4 h gives 26.5 and so 2.5. The date needs none, as it
  // comes from JdUt.
  if (time.MoscowHours >= 24) time.MoscowHours -= 24;
  time.MoscowDate = JulianDayToDate(time.JdUt + 3.0 / 24 + moscow_beyond_three / 24);

  time.MeanLocalTime =
      MeanLocalTime(time.LocalTimeOfDay, time.StandardOffset, config.Longitude, time.DstOffset);
  return time;
}

}  // namespace astroclock

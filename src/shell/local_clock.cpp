#include "shell/local_clock.h"

#include <cmath>
#include <memory>

#include "calendar_math/julian_day.h"
#include "calendar_math/summer_time.h"
#include "services/zone_cache.h"
#include "shell/clock_zones.h"

namespace astroclock {
namespace {

// The summer-time rule for the local date that a moment falls on when the
// clock is `offset` hours ahead of the zone's standard time.
double SummerTimeOfDateAt(double jd, double time_zone, double offset, bool dst_disabled) {
  if (dst_disabled) return 0;
  const CalendarDate date = JulianDayToDate(jd + (offset + time_zone) / 24);
  const double day = std::floor(date.Day);
  // The rule looks at the weekday only in the last week of March and of
  // October; a day's searches ask this at every step, so it is not worked
  // out for the other weeks.
  const bool last_week = (date.Month == 3 || date.Month == 10) && day > 24;
  const double weekday = last_week ? WeekdayOfDate({day, date.Month, date.Year}) : 0;
  return SummerTimeOffset(day, date.Month, weekday, dst_disabled);
}

}  // namespace

ZoneOffset LocalClockOffset(const Configuration& config, const TimeZone* zone) {
  if (zone != nullptr) {
    // Copies of the offset share what it remembers: the program asks from one thread.
    return [last = std::make_shared<LastZonePeriod>(zone)](double jd_ut) {
      return last->At(InstantOfJulianDay(jd_ut)).OffsetHours();
    };
  }
  const double time_zone = config.TimeZone;
  const bool dst_disabled = config.DstDisabled;
  return [time_zone, dst_disabled](double jd_ut) {
    const bool standard_date_in_summer = SummerTimeOfDateAt(jd_ut, time_zone, 0, dst_disabled) == 1;
    const bool summer_date_in_summer = SummerTimeOfDateAt(jd_ut, time_zone, 1, dst_disabled) == 1;
    const double dst_offset = standard_date_in_summer && summer_date_in_summer ? 1 : 0;
    return dst_offset + time_zone;
  };
}

}  // namespace astroclock

#include "services/time_zone.h"

#include <cstdint>

namespace astroclock {

LocalDateTime LocalTimeAt(UtcInstant instant, std::chrono::seconds offset) {
  using namespace std::chrono;
  const sys_time<microseconds> local = instant + offset;
  const sys_days day = floor<days>(local);
  const microseconds of_day = local - day;  // [0, 86400e6)
  // The standard library's calendar covers years -32767..32767 only.  400
  // Gregorian years are exactly 146097 days (and a whole number of weeks),
  // so the date is found within one cycle from 1970 and the cycles added
  // to its year.
  constexpr std::int64_t kCycleDays = 146097;
  std::int64_t cycles = day.time_since_epoch().count() / kCycleDays;
  std::int64_t rest = day.time_since_epoch().count() % kCycleDays;
  if (rest < 0) {
    rest += kCycleDays;
    --cycles;
  }
  const sys_days in_cycle{days{rest}};
  const year_month_day date{in_cycle};
  const hh_mm_ss<microseconds> time{of_day};

  LocalDateTime moment;
  moment.Year = static_cast<int>(static_cast<int>(date.year()) + 400 * cycles);
  moment.Month = static_cast<int>(static_cast<unsigned>(date.month()));
  moment.Day = static_cast<int>(static_cast<unsigned>(date.day()));
  moment.Weekday = static_cast<int>(weekday{in_cycle}.c_encoding());
  moment.Hour = static_cast<int>(time.hours().count());
  moment.Minute = static_cast<int>(time.minutes().count());
  moment.Second = static_cast<int>(time.seconds().count());
  moment.Microsecond = static_cast<int>(time.subseconds().count());
  return moment;
}

namespace {

// A local date and time read as if it were UT.
UtcInstant AsUt(const LocalDateTime& local) {
  using namespace std::chrono;
  const sys_days date =
      year(local.Year) / month(static_cast<unsigned>(local.Month)) / day(static_cast<unsigned>(local.Day));
  return date + hours(local.Hour) + minutes(local.Minute) + seconds(local.Second) +
         microseconds(local.Microsecond);
}

}  // namespace

UtcInstant InstantOfReading(const LocalDateTime& local, std::chrono::seconds offset) {
  return AsUt(local) - offset;
}

UtcInstant InstantOfLocalTime(const TimeZone& zone, const LocalDateTime& local) {
  using namespace std::chrono;
  // The instant sought lies within 16 h of the local time read as UT: no
  // offset has reached that, not even the local mean times of the 19th
  // century.
  const UtcInstant as_ut = AsUt(local);
  const ZonePeriod earlier = zone.PeriodAt(as_ut - hours(16));
  const ZonePeriod later = zone.PeriodAt(as_ut + hours(16));
  // Each period's offset gives an instant; it counts when the instant falls
  // in that period.
  const UtcInstant on_earlier = as_ut - earlier.Offset;
  if (zone.PeriodAt(on_earlier).Offset == earlier.Offset) return on_earlier;
  const UtcInstant on_later = as_ut - later.Offset;
  if (zone.PeriodAt(on_later).Offset == later.Offset) return on_later;
  // Neither: the clocks jumped over the local time when the earlier period
  // ended.  (The later one may be the zone's last, which the database only
  // knows to hold from the instant asked about.)
  return earlier.End;
}

std::optional<ClockJump> JumpOverLocalTime(const TimeZone& zone, const LocalDateTime& local) {
  using namespace std::chrono;
  // A local time the clocks showed is found where they showed it; one they
  // skipped, at the switch, where they showed the end of the gap instead.
  const UtcInstant instant = InstantOfLocalTime(zone, local);
  const LocalDateTime shown = LocalTimeAt(instant, zone.PeriodAt(instant).Offset);
  if (AsUt(shown) == AsUt(local)) return std::nullopt;
  const LocalDateTime before = LocalTimeAt(instant, zone.PeriodAt(instant - microseconds(1)).Offset);
  // Centuries ahead, past the transitions the database lists, it cannot
  // tell where a jump was: nothing is claimed then.
  if (AsUt(local) < AsUt(before) || AsUt(shown) <= AsUt(local)) return std::nullopt;
  return ClockJump{before, shown};
}

}  // namespace astroclock

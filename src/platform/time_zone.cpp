#include "platform/time_zone.h"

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

}  // namespace astroclock

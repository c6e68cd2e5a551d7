#include "system_clock/system_clock.h"

#include <cerrno>
#include <ctime>

namespace astroclock {

LocalDateTime SystemClock::Now() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  LocalDateTime moment;
  moment.Year = local.tm_year + 1900;
  moment.Month = local.tm_mon + 1;
  moment.Day = local.tm_mday;
  moment.Weekday = local.tm_wday;
  moment.Hour = local.tm_hour;
  moment.Minute = local.tm_min;
  // A leap second (60) is shown as the last ordinary second.
  moment.Second = local.tm_sec > 59 ? 59 : local.tm_sec;
  moment.Microsecond = static_cast<int>(now.tv_nsec / 1000);
  last_offset_ = std::chrono::seconds(local.tm_gmtoff);
  return moment;
}

bool SystemClock::SetTime(const LocalDateTime& moment) {
  // Microseconds past their range carry into the seconds; mktime carries
  // the rest (hour 24 is 0:00 of the next day) and finds summer time itself.
  long long microseconds = moment.Microsecond;
  long long carry = microseconds / 1000000;
  microseconds %= 1000000;
  if (microseconds < 0) {
    microseconds += 1000000;
    --carry;
  }
  tm local{};
  local.tm_year = moment.Year - 1900;
  local.tm_mon = moment.Month - 1;
  local.tm_mday = moment.Day;
  local.tm_hour = moment.Hour;
  local.tm_min = moment.Minute;
  local.tm_sec = static_cast<int>(moment.Second + carry);
  local.tm_isdst = -1;
  // mktime leaves tm_wday alone when it fails, and -1 is also a valid time.
  local.tm_wday = -1;
  const time_t seconds = mktime(&local);
  if (local.tm_wday == -1) return false;
  const timespec target{seconds, static_cast<long>(microseconds * 1000)};
  return clock_settime(CLOCK_REALTIME, &target) == 0;
}

void SystemClock::Pause(std::chrono::milliseconds duration) {
  if (duration.count() <= 0) return;
  // A relative sleep, resumed with what is left when a signal breaks it: it
  // reads no clock, so a faked or frozen clock cannot stretch or cut it.
  timespec left{static_cast<time_t>(duration.count() / 1000),
                static_cast<long>(duration.count() % 1000 * 1000000)};
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

}  // namespace astroclock

#include "utility_screens/clock_rounding.h"

namespace astroclock {

LocalDateTime RoundedMinute(const LocalDateTime& now) {
  LocalDateTime rounded = now;
  if (now.Second > 30) {
    ++rounded.Minute;
    if (rounded.Minute > 59) {
      rounded.Minute = 0;
      ++rounded.Hour;  // 24 carries into the next day when the clock is set
    }
  }
  rounded.Second = 0;
  rounded.Microsecond = 0;
  return rounded;
}

bool RoundClock(Clock& clock) { return clock.SetTime(RoundedMinute(clock.Now())); }

}  // namespace astroclock

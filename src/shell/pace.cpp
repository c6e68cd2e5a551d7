#include "shell/pace.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "calendar_math/numeric.h"
#include "calendar_math/text_format.h"

namespace astroclock {
namespace {

constexpr int kHundredthsPerSecond = 100;
constexpr int kMicrosecondsPerHundredth = 10000;

double HoursAfter(double hours, double rate, int hundredths) {
  return hours + rate * hundredths / (3600.0 * kHundredthsPerSecond);
}

// The seconds of the day a clock text " hh:mm:ss" shows.
double ShownSeconds(const std::string& clock) {
  const auto digits = [&](std::size_t at) {
    const char tens = clock[at] == ' ' ? '0' : clock[at];
    return (tens - '0') * 10 + (clock[at + 1] - '0');
  };
  return digits(1) * 3600.0 + digits(4) * 60.0 + digits(7);
}

}  // namespace

int HundredthsToNextShownSecond(double hours, double rate) {
  if (!std::isfinite(hours) || hours < 0 || hours >= 24) return kHundredthsPerSecond;
  const std::string shown = FormatClock(hours);
  // Where the text would change if it truncated exactly; the clock texts
  // round a hair up, so the change may come a hundredth earlier.
  const double seconds_to_go = (ShownSeconds(shown) + 1 - hours * 3600) / rate;
  int k = static_cast<int>(std::ceil(seconds_to_go * kHundredthsPerSecond));
  k = std::clamp(k, 1, kHundredthsPerSecond);
  while (k > 1 && FormatClock(HoursAfter(hours, rate, k - 1)) != shown) --k;
  while (k < kHundredthsPerSecond && FormatClock(HoursAfter(hours, rate, k)) == shown) ++k;
  return k;
}

std::chrono::microseconds WaitForNextFigure(const PassTimes& time, const SkyNow& sky,
                                            const LocalDateTime& reading, bool sundial_shown) {
  // The clock's own seconds change on the whole second.
  std::int64_t wait = 1000000 - reading.Microsecond;
  // The other figures were computed at the start of the reading's hundredth.
  const std::int64_t into_hundredth = reading.Microsecond % kMicrosecondsPerHundredth;
  const auto consider = [&](double hours, double rate) {
    const std::int64_t at =
        std::int64_t{HundredthsToNextShownSecond(hours, rate)} * kMicrosecondsPerHundredth;
    wait = std::min(wait, at - into_hundredth);
  };
  // Universal Time keeps the clock's phase unless the zone has a fraction of a second.
  consider(time.UtHours, 1);
  consider(sky.LocalSiderealTime, kSiderealRate);
  if (sundial_shown) consider(sky.SolarTime, 1);
  wait = std::clamp<std::int64_t>(wait, 0, kLongestKeyWait.count());
  return std::chrono::microseconds(wait);
}

}  // namespace astroclock

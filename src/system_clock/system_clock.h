// SystemClock: the computer's own clock, in the local time of the TZ rules.
//
// Only the program uses it; tests use FakeClock, since setting this clock
// would set the machine's.
#pragma once

#include "services/clock.h"

namespace astroclock {

class SystemClock final : public Clock {
 public:
  // One reading of the real-time clock, broken down into local time: date
  // and time of day always belong to the same instant.
  LocalDateTime Now() override;
  // The computer's zone offset (tm_gmtoff) of that reading.
  std::optional<std::chrono::seconds> UtcOffsetOfLastReading() const override { return last_offset_; }
  // Sets the real-time clock; false when the system refuses (no privilege)
  // or the local time does not exist.
  bool SetTime(const LocalDateTime& moment) override;
  void Pause(std::chrono::milliseconds duration) override;

 private:
  std::optional<std::chrono::seconds> last_offset_;
};

}  // namespace astroclock

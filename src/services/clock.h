// Clock: the computer's clock, which shows legal local time.
//
// The program reads it once per pass as one consistent snapshot of the local
// date and time of day in the computer's own zone, with that zone's offset
// from UT then, and sets it only when the user rounds it to the minute.  Tests use FakeClock, which moves
// only when told: nothing in the tests may set the machine's clock.
#pragma once

#include <chrono>
#include <optional>

namespace astroclock {

struct LocalDateTime {
  int Year = 2000;      // in full, proleptic Gregorian as the operating system counts
  int Month = 1;        // 1..12
  int Day = 1;          // 1..31
  int Weekday = 6;      // 0 = Sunday .. 6 = Saturday
  int Hour = 0;         // 0..23
  int Minute = 0;       // 0..59
  int Second = 0;       // 0..59
  int Microsecond = 0;  // 0..999999

  int Hundredths() const { return Microsecond / 10000; }
  friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalDateTime Now() = 0;
  // The computer's own offset from UT (local minus UT) that the last Now()
  // was read with, when the clock tells it: the instant of that reading is
  // its local time less the offset.
  virtual std::optional<std::chrono::seconds> UtcOffsetOfLastReading() const { return std::nullopt; }
  // Sets the local date and time.  Fields past their range carry over as
  // they would on a calendar (hour 24 is 0:00 of the next day); the weekday
  // is ignored.  False when the system refuses (no privilege).
  virtual bool SetTime(const LocalDateTime& moment) = 0;
  // Waits (the busy waits of start-up and of the stop messages).
  virtual void Pause(std::chrono::milliseconds duration) = 0;
};

}  // namespace astroclock

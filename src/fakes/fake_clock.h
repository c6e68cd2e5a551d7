// FakeClock: a clock that moves only when told.
//
// It keeps local time as a count of days and microseconds, so it covers any
// date the program can meet (4713 BC to AD 32768 and beyond) in the
// proleptic Gregorian calendar that operating systems count in.  Pause()
// advances it, so a 4-second wait costs nothing; SetTime() is recorded.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "services/clock.h"

namespace astroclock {

class FakeClock : public Clock {
 public:
  explicit FakeClock(const LocalDateTime& start = {});

  LocalDateTime Now() override;
  bool SetTime(const LocalDateTime& moment) override;
  void Pause(std::chrono::milliseconds duration) override;

  void Set(const LocalDateTime& moment);
  void Advance(std::chrono::microseconds delta);

  // The computer's zone: its offset from UT, told with every reading from
  // then on.  Without one the readings tell no offset.
  void SetUtcOffset(std::optional<std::chrono::seconds> offset) { utc_offset_ = offset; }
  std::optional<std::chrono::seconds> UtcOffsetOfLastReading() const override { return utc_offset_; }

  // SetTime() answers false and changes nothing, as without privilege.
  void RefuseSetTime(bool refuse) { refuse_set_ = refuse; }
  const std::vector<LocalDateTime>& SetTimeCalls() const { return set_calls_; }
  const std::vector<std::chrono::milliseconds>& Pauses() const { return pauses_; }
  int NowCalls() const { return now_calls_; }

 private:
  std::int64_t days_ = 0;          // since 1970-01-01
  std::int64_t microseconds_ = 0;  // of the day, [0, 86400e6)
  bool refuse_set_ = false;
  std::optional<std::chrono::seconds> utc_offset_;
  std::vector<LocalDateTime> set_calls_;
  std::vector<std::chrono::milliseconds> pauses_;
  int now_calls_ = 0;
};

// A local date and time as a test writes it; the weekday is left unset
// (FakeClock::Now() fills it in), and nothing is normalised (hour 24 stays 24).
LocalDateTime LocalMoment(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                          int microsecond = 0);

// Days since 1970-01-01 of a proleptic Gregorian date, and back; any year.
std::int64_t DaysFromCivil(std::int64_t year, int month, int day);
void CivilFromDays(std::int64_t days, std::int64_t& year, int& month, int& day);

}  // namespace astroclock

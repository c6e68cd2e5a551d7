/*
 * Keeps the time as a day number and the microseconds of that day. Set and Pause both end in
 * Advance, the one place where time carries over midnight, and Now turns the two counts back into
 * calendar fields without moving them.
 */
#include "fakes/fake_clock.h"

namespace astroclock {
namespace {
constexpr std::int64_t kMicrosecondsPerDay = 86400LL * 1000000;

// Rounds down where C++ division rounds towards zero: -1 / 400 is 0, but year -1 belongs to era
// -1.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
}  // namespace

// The era arithmetic of the proleptic Gregorian calendar: 400-year eras of
// 146097 days, years counted from March so that the leap day comes last.
std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
  year -= month <= 2;
  const std::int64_t era = FloorDiv(year, 400);
  const std::int64_t year_of_era = year - era * 400;                                          // [0, 399]
  // Months count from March = 0, and (153 * m + 2) / 5 gives the days before month m: 0, 31, 61
  // for March, April, May.
  const std::int64_t day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;  // [0, 365]
  const std::int64_t day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  return era * 146097 + day_of_era - 719468;
}

void CivilFromDays(std::int64_t days, std::int64_t& year, int& month, int& day) {
  days += 719468;
  const std::int64_t era = FloorDiv(days, 146097);
  const std::int64_t day_of_era = days - era * 146097;  // [0, 146096]
  // Takes the leap days out before dividing by 365. On the last day of an era 146096 - 100 + 4 - 1
  // = 145999 gives year 399; without the last term it would be 400.
  const std::int64_t year_of_era =
      (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;  // [0, 399]
  const std::int64_t day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  const std::int64_t mp = (5 * day_of_year + 2) / 153;  // [0, 11]
  day = static_cast<int>(day_of_year - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = year_of_era + era * 400 + (month <= 2);
}

LocalDateTime LocalMoment(int year, int month, int day, int hour, int minute, int second, int microsecond) {
  LocalDateTime moment;
  moment.Year = year;
  moment.Month = month;
  moment.Day = day;
  moment.Hour = hour;
  moment.Minute = minute;
  moment.Second = second;
  moment.Microsecond = microsecond;
  return moment;
}

FakeClock::FakeClock(const LocalDateTime& start) { Set(start); }

LocalDateTime FakeClock::Now() {
  ++now_calls_;
  LocalDateTime now;
  std::int64_t year;
  CivilFromDays(days_, year, now.Month, now.Day);
  now.Year = static_cast<int>(year);
  // The remainder is negative before 1970, so 7 is added first: day -1 gives (-1 + 7 + 4) % 7 = 3,
  // a Wednesday.
  now.Weekday = static_cast<int>(((days_ % 7) + 7 + 4) % 7);  // 1970-01-01 was a Thursday
  std::int64_t us = microseconds_;
  now.Hour = static_cast<int>(us / 3600000000LL);
  us %= 3600000000LL;
  now.Minute = static_cast<int>(us / 60000000LL);
  us %= 60000000LL;
  now.Second = static_cast<int>(us / 1000000);
  now.Microsecond = static_cast<int>(us % 1000000);
  return now;
}

void FakeClock::Set(const LocalDateTime& moment) {
  days_ = DaysFromCivil(moment.Year, moment.Month, 1) + (moment.Day - 1);
  microseconds_ = 0;
  // Advance adds to microseconds_, which must be zero by now. Going through it lets hour 24 or
  // minute 60 carry into the next day.
  Advance(std::chrono::microseconds(((moment.Hour * 60LL + moment.Minute) * 60 + moment.Second) * 1000000LL +
                                    moment.Microsecond));
}

bool FakeClock::SetTime(const LocalDateTime& moment) {
  // Recorded before the refusal, so that refused attempts count too.
  set_calls_.push_back(moment);
  if (refuse_set_) return false;
  Set(moment);
  return true;
}

void FakeClock::Pause(std::chrono::milliseconds duration) {
  pauses_.push_back(duration);
  Advance(duration);
}

void FakeClock::Advance(std::chrono::microseconds delta) {
  const std::int64_t total = microseconds_ + delta.count();
  days_ += FloorDiv(total, kMicrosecondsPerDay);
  microseconds_ = total - FloorDiv(total, kMicrosecondsPerDay) * kMicrosecondsPerDay;
}

}  // namespace astroclock

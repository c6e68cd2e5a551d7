#include "system_zones/posix_rule_zone.h"

#include <algorithm>
#include <utility>

namespace astroclock {
namespace {

using std::chrono::hours;
using std::chrono::seconds;

constexpr std::int64_t kDaySeconds = 86400;
constexpr std::int64_t kCycleYears = 400;  // the Gregorian calendar repeats itself
constexpr std::int64_t kCycleDays = 146097;
constexpr int kMostOffsetHours = 24;
constexpr int kMostSwitchHours = 167;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Reads a rule's text from left to right; every reading either takes what
// it wants or answers that it is not there.
class RuleReader {
 public:
  explicit RuleReader(std::string_view text) : text_(text) {}

  bool AtEnd() const { return next_ == text_.size(); }
  bool Take(char c) {
    if (AtEnd() || text_[next_] != c) return false;
    ++next_;
    return true;
  }

  // Three letters or more, or <three or more of letters, digits, + and ->.
  bool Name() {
    if (Take('<')) {
      const std::size_t first = next_;
      while (!AtEnd() && (IsLetter(text_[next_]) || IsDigit(text_[next_]) || text_[next_] == '+' ||
                          text_[next_] == '-')) {
        ++next_;
      }
      return next_ - first >= 3 && Take('>');
    }
    const std::size_t first = next_;
    while (!AtEnd() && IsLetter(text_[next_])) ++next_;
    return next_ - first >= 3;
  }

  // One to `most_digits` decimal digits.
  std::optional<int> Number(int most_digits) {
    int value = 0;
    int digits = 0;
    while (!AtEnd() && IsDigit(text_[next_]) && digits < most_digits) {
      value = 10 * value + (text_[next_++] - '0');
      ++digits;
    }
    if (digits == 0 || (!AtEnd() && IsDigit(text_[next_]))) return std::nullopt;
    return value;
  }

  // [+|-]hh[:mm[:ss]] in seconds, the hours up to `most_hours`; a minus
  // makes it negative.
  std::optional<int> SignedClock(int most_hours) {
    const bool negative = Take('-');
    if (!negative) Take('+');
    const std::optional<int> hh = Number(3);
    if (!hh || *hh > most_hours) return std::nullopt;
    int total = *hh * 3600;
    for (const int unit : {60, 1}) {
      if (!Take(':')) break;
      const std::optional<int> part = Number(2);
      if (!part || *part > 59) return std::nullopt;
      total += *part * unit;
    }
    return negative ? -total : total;
  }

  // An offset west of UT, returned east of it as the zones count.
  std::optional<seconds> Offset() {
    const std::optional<int> west = SignedClock(kMostOffsetHours);
    if (!west) return std::nullopt;
    return seconds(-*west);
  }

  // Jn, n or Mm.w.d, and /time.
  std::optional<PosixSwitchDay> Switch() {
    PosixSwitchDay day;
    if (Take('J')) {
      const std::optional<int> n = Number(3);
      if (!n || *n < 1 || *n > 365) return std::nullopt;
      day.Form = PosixSwitchDay::Kind::kJulianNoLeap;
      day.Day = *n;
    } else if (Take('M')) {
      const std::optional<int> month = Number(2);
      if (!month || *month < 1 || *month > 12 || !Take('.')) return std::nullopt;
      const std::optional<int> week = Number(1);
      if (!week || *week < 1 || *week > 5 || !Take('.')) return std::nullopt;
      const std::optional<int> weekday = Number(1);
      if (!weekday || *weekday > 6) return std::nullopt;
      day.Form = PosixSwitchDay::Kind::kMonthWeekDay;
      day.Month = *month;
      day.Week = *week;
      day.Day = *weekday;
    } else {
      const std::optional<int> n = Number(3);
      if (!n || *n > 365) return std::nullopt;
      day.Form = PosixSwitchDay::Kind::kDayOfYear;
      day.Day = *n;
    }
    day.Seconds = 2 * 3600;
    if (Take('/')) {
      const std::optional<int> time = SignedClock(kMostSwitchHours);
      if (!time) return std::nullopt;
      day.Seconds = *time;
    }
    return day;
  }

 private:
  std::string_view text_;
  std::size_t next_ = 0;
};

// A year of any size within the one 400-year cycle from 1970 that has the
// same calendar, and the number of cycles it was moved by: the standard
// library's calendar covers years -32767..32767 only.
struct YearInCycle {
  std::chrono::year Year;
  std::int64_t Cycles = 0;
};

YearInCycle InCycle(std::int64_t year) {
  std::int64_t cycles = (year - 1970) / kCycleYears;
  if ((year - 1970) % kCycleYears < 0) --cycles;
  return {std::chrono::year(static_cast<int>(year - cycles * kCycleYears)), cycles};  // [1970, 2370)
}

// Days from 1970-01-01 to the first day of a month of a year.
std::int64_t DaysToFirstOf(std::int64_t year, int month) {
  const YearInCycle in_cycle = InCycle(year);
  const std::chrono::sys_days first{in_cycle.Year / std::chrono::month(static_cast<unsigned>(month)) / 1};
  return first.time_since_epoch().count() + in_cycle.Cycles * kCycleDays;
}

bool IsLeapYear(std::int64_t year) { return InCycle(year).Year.is_leap(); }

// 0 = Sunday; a cycle is a whole number of weeks.
int WeekdayOfDays(std::int64_t days_from_1970) {
  const std::int64_t in_cycle = ((days_from_1970 % kCycleDays) + kCycleDays) % kCycleDays;
  return static_cast<int>(
      std::chrono::weekday(std::chrono::sys_days(std::chrono::days(in_cycle))).c_encoding());
}

// The instant of a switch in a year, its local time told with `offset`.
std::int64_t SwitchSeconds(const PosixSwitchDay& day, std::int64_t year, seconds offset) {
  std::int64_t days = DaysToFirstOf(year, 1);
  switch (day.Form) {
    case PosixSwitchDay::Kind::kJulianNoLeap:
      days += day.Day - 1 + (day.Day >= 60 && IsLeapYear(year) ? 1 : 0);
      break;
    case PosixSwitchDay::Kind::kDayOfYear:
      days += day.Day;
      break;
    case PosixSwitchDay::Kind::kMonthWeekDay: {
      days = DaysToFirstOf(year, day.Month);
      const std::int64_t next_month =
          day.Month == 12 ? DaysToFirstOf(year + 1, 1) : DaysToFirstOf(year, day.Month + 1);
      const std::int64_t month_days = next_month - days;
      std::int64_t date = (day.Day - WeekdayOfDays(days) + 7) % 7;  // [0, 6], days after the first
      // Week 5 is the last that has the weekday, the fourth in a short month.
      for (int week = 1; week < day.Week && date + 7 < month_days; ++week) date += 7;
      days += date;
      break;
    }
  }
  return days * kDaySeconds + day.Seconds - offset.count();
}

std::int64_t FirstSecondOfYear(std::int64_t year) { return DaysToFirstOf(year, 1) * kDaySeconds; }

std::int64_t UtcYearOf(std::int64_t unix_seconds) {
  return LocalTimeAt(UtcInstant(seconds(unix_seconds)), seconds(0)).Year;
}

// Summer time at an instant, by the switches of the instant's UTC year, as
// the C library has it; when the end comes before the start (the south),
// summer time is outside them.
bool SummerTimeAt(const PosixRule& rule, std::int64_t unix_seconds) {
  const std::int64_t year = UtcYearOf(unix_seconds);
  const std::int64_t start = SwitchSeconds(rule.Start, year, rule.StandardOffset);
  const std::int64_t end = SwitchSeconds(rule.End, year, rule.SummerOffset);
  if (start > end) return unix_seconds < end || unix_seconds >= start;
  return unix_seconds >= start && unix_seconds < end;
}

class PosixRuleZone final : public TimeZone {
 public:
  PosixRuleZone(std::string name, PosixRule rule) : name_(std::move(name)), rule_(rule) {}

  const std::string& Name() const override { return name_; }
  ZonePeriod PeriodAt(UtcInstant instant) const override { return PosixRulePeriodAt(rule_, instant); }

 private:
  std::string name_;
  PosixRule rule_;
};

}  // namespace

std::optional<PosixRule> ParsePosixRule(std::string_view text) {
  RuleReader in(text);
  PosixRule rule;
  if (!in.Name()) return std::nullopt;
  const std::optional<seconds> standard = in.Offset();
  if (!standard) return std::nullopt;
  rule.StandardOffset = *standard;
  if (in.AtEnd()) return rule;

  if (!in.Name()) return std::nullopt;
  rule.HasSummerTime = true;
  rule.SummerOffset = rule.StandardOffset + hours(1);
  if (!in.AtEnd() && !in.Take(',')) {
    const std::optional<seconds> summer = in.Offset();
    if (!summer) return std::nullopt;
    rule.SummerOffset = *summer;
    if (!in.AtEnd() && !in.Take(',')) return std::nullopt;
  }
  if (in.AtEnd()) {
    rule.Start = {PosixSwitchDay::Kind::kMonthWeekDay, 0, 3, 2, 2 * 3600};
    rule.End = {PosixSwitchDay::Kind::kMonthWeekDay, 0, 11, 1, 2 * 3600};
    return rule;
  }
  const std::optional<PosixSwitchDay> start = in.Switch();
  if (!start || !in.Take(',')) return std::nullopt;
  const std::optional<PosixSwitchDay> end = in.Switch();
  if (!end || !in.AtEnd()) return std::nullopt;
  rule.Start = *start;
  rule.End = *end;
  return rule;
}

ZonePeriod PosixRulePeriodAt(const PosixRule& rule, UtcInstant instant) {
  ZonePeriod period;
  period.StandardOffset = rule.StandardOffset;
  period.Offset = rule.StandardOffset;
  if (!rule.HasSummerTime) return period;

  const std::int64_t now = std::chrono::floor<seconds>(instant).time_since_epoch().count();
  period.SummerTime = SummerTimeAt(rule, now);
  if (period.SummerTime) period.Offset = rule.SummerOffset;

  // Within its UTC year an instant's summer time changes only at the year's
  // two switches, and from one year to the next where the years meet: the
  // years before and after hold every change from the start of the one to
  // the end of the other.  A side without a change is bounded there.
  const std::int64_t year = UtcYearOf(now);
  std::int64_t begin = FirstSecondOfYear(year - 1);
  std::int64_t end = FirstSecondOfYear(year + 2);
  for (std::int64_t y = year - 1; y <= year + 1; ++y) {
    for (const std::int64_t candidate :
         {FirstSecondOfYear(y), SwitchSeconds(rule.Start, y, rule.StandardOffset),
          SwitchSeconds(rule.End, y, rule.SummerOffset)}) {
      if (SummerTimeAt(rule, candidate - 1) == SummerTimeAt(rule, candidate)) continue;
      if (candidate <= now) {
        begin = std::max(begin, candidate);
      } else {
        end = std::min(end, candidate);
      }
    }
  }
  period.Begin = UtcInstant(seconds(begin));
  period.End = UtcInstant(seconds(end));
  return period;
}

std::unique_ptr<TimeZone> LoadPosixRuleZone(std::string_view text) {
  const std::optional<PosixRule> rule = ParsePosixRule(text);
  if (!rule) return nullptr;
  return std::make_unique<PosixRuleZone>(std::string(text), *rule);
}

}  // namespace astroclock

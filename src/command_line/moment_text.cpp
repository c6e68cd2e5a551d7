/*
 * Turns a written date and time into a LocalDateTime, and dates and times back into text. Parsing
 * runs in two stages: small helpers eat the text from the front, shortening one shared
 * string_view, and once nothing is left the numbers are checked against the calendar. A failure
 * returns no moment and a message, a success the moment with its weekday and an empty message. A
 * date alone takes the same path with midnight appended.
 */
#include "command_line/moment_text.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "calendar_browser/calendar_state.h"
#include "calendar_math/julian_day.h"

namespace astroclock {
namespace {

constexpr const char* kExpectedForm = "ожидается 'ГГГГ-ММ-ДД ЧЧ:ММ[:СС]'";

// Reads 1 to `max_digits` decimal digits from the front of `text`.
std::optional<int> TakeNumber(std::string_view& text, std::size_t min_digits, std::size_t max_digits) {
  std::size_t digits = 0;
  while (digits < text.size() && digits < max_digits && text[digits] >= '0' && text[digits] <= '9') ++digits;
  // With too few digits the text stays untouched. Digits beyond the maximum stay in the text, so a
  // month "123" is read as 12 and the "3" then fails the check for '-'.
  if (digits < min_digits) return std::nullopt;
  int value = 0;
  // The result needs no check: the range holds digits only, and callers ask for five at most, so
  // 99999 is the largest value.
  std::from_chars(text.data(), text.data() + digits, value);
  text.remove_prefix(digits);
  return value;
}

bool TakeChar(std::string_view& text, char c) {
  if (text.empty() || text.front() != c) return false;
  text.remove_prefix(1);
  return true;
}

// The days of a month of the civil calendar; February follows the
// calendar's own leap rule, Julian before 1582.
int DaysInMonth(int month, int year) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && IsLeapYear(year)) return 29;
  return kDays[month - 1];
}

MomentParse Malformed() { return {std::nullopt, kExpectedForm}; }
MomentParse Invalid(std::string problem) { return {std::nullopt, std::move(problem)}; }

}  // namespace

MomentParse ParseMoment(std::string_view text) {
  // The sign is taken apart because TakeNumber accepts digits only. Years are astronomical:
  // "-0044" becomes -44, which is 45 BC.
  const bool before_christ = TakeChar(text, '-');
  // Five digits reach 32768; a year is written with four at least (0033,
  // -0044), so that a two-digit year is never taken for one of the first
  // century.
  const std::optional<int> year = TakeNumber(text, 4, 5);
  if (!year || !TakeChar(text, '-')) return Malformed();
  const std::optional<int> month = TakeNumber(text, 1, 2);
  if (!month || !TakeChar(text, '-')) return Malformed();
  const std::optional<int> day = TakeNumber(text, 1, 2);
  // TakeChar consumes nothing on a mismatch, so the second separator can be tried after the first.
  if (!day || !(TakeChar(text, ' ') || TakeChar(text, 'T'))) return Malformed();
  const std::optional<int> hour = TakeNumber(text, 1, 2);
  if (!hour || !TakeChar(text, ':')) return Malformed();
  const std::optional<int> minute = TakeNumber(text, 2, 2);
  if (!minute) return Malformed();
  // Seconds may be left out and count as 0, but a colon after the minutes demands exactly two
  // digits.
  std::optional<int> second = 0;
  if (TakeChar(text, ':')) {
    second = TakeNumber(text, 2, 2);
    if (!second) return Malformed();
  }
  if (!text.empty()) return Malformed();

  LocalDateTime moment;
  moment.Year = before_christ ? -*year : *year;
  moment.Month = *month;
  moment.Day = *day;
  moment.Hour = *hour;
  moment.Minute = *minute;
  moment.Second = *second;
  // The month must be checked first, since DaysInMonth indexes its table with month - 1.
  if (moment.Month < 1 || moment.Month > 12) return Invalid("нет такого месяца");
  if (moment.Day < 1 || moment.Day > DaysInMonth(moment.Month, moment.Year)) return Invalid("нет такого дня");
  if (moment.Year == 1582 && moment.Month == 10 && moment.Day > 4 && moment.Day < 15)
    return Invalid("5-14 октября 1582 г. пропущены при переходе на григорианский календарь");
  if (moment.Hour > 23 || moment.Minute > 59 || moment.Second > 59)
    return Invalid("нет такого времени суток");
  const CalendarDate date{static_cast<double>(moment.Day), static_cast<double>(moment.Month),
                          static_cast<double>(moment.Year)};
  // The limits are compared with the date alone; the time of day plays no part.
  const double jd = DateToJulianDay(date);
  if (jd < kEarliestSelectableJd || jd > kLatestSelectableJd)
    return Invalid("дата вне календаря (1 января 4713 г. до н.э. - 22 сентября 32768 г.)");
  moment.Weekday = static_cast<int>(WeekdayOfDate(date));
  return {moment, ""};
}

std::string TimeOfDayText(const LocalDateTime& moment) {
  char text[16];
  if (moment.Second == 0) {
    std::snprintf(text, sizeof text, "%02d:%02d", moment.Hour, moment.Minute);
  } else {
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", moment.Hour, moment.Minute, moment.Second);
  }
  return text;
}

namespace {

std::string DateText(int year, int month, int day) {
  char date[24];
  // The sign is written separately because %04d counts a minus in its width: -44 would give
  // "-044", which ParseMoment refuses, instead of "-0044".
  std::snprintf(date, sizeof date, "%s%04d-%02d-%02d", year < 0 ? "-" : "", std::abs(year), month, day);
  return date;
}

}  // namespace

std::string MomentText(const LocalDateTime& moment) {
  return DateText(moment.Year, moment.Month, moment.Day) + " " + TimeOfDayText(moment);
}

std::string DateText(const CalendarDate& date) {
  return DateText(static_cast<int>(date.Year), static_cast<int>(date.Month), static_cast<int>(date.Day));
}

// The date is read as the moment of its midnight, so that both take the
// same rules; only the form the message asks for is the date's own.
DateParse ParseDate(std::string_view text) {
  if (text.find_first_of(" T") != std::string_view::npos) return {std::nullopt, "ожидается 'ГГГГ-ММ-ДД'"};
  const MomentParse moment = ParseMoment(std::string(text) + " 00:00");
  if (!moment.Moment) {
    // The message's text is what tells a wrong form from an impossible date, so kExpectedForm must
    // differ from every message given to Invalid. "2002-02-30" keeps its own message.
    const bool malformed = moment.Problem == kExpectedForm;
    return {std::nullopt, malformed ? std::string("ожидается 'ГГГГ-ММ-ДД'") : moment.Problem};
  }
  return {CalendarDate{static_cast<double>(moment.Moment->Day), static_cast<double>(moment.Moment->Month),
                       static_cast<double>(moment.Moment->Year)},
          ""};
}

}  // namespace astroclock

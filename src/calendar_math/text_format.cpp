#include "calendar_math/text_format.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

#include "calendar_math/numeric.h"
#include "cp866/cp866.h"

namespace astroclock {
namespace {

// Slack for the truncation of clock texts, in seconds: above the binary
// rounding of times computed from a Julian Day (tens of microseconds), far
// below the one second that is shown.
constexpr double kClockToleranceSeconds = 1e-3;
// The same for angles, in degrees (a few millionths of a second of arc).
constexpr double kAngleToleranceDegrees = 1e-9;

// From this magnitude on a whole number is written with an exponent: its
// digits would no longer be exact, and 16 significant digits are the most
// that are written.
constexpr double kExponentFrom = 1e16;

// What stands for the digits of an infinity or NaN: it keeps the width of
// the two-digit fields, so a clock text still reads as one.
constexpr std::string_view kNoDigits = "--";

// The digits of |value|, in the forms NumberText describes.  std::to_chars
// ignores the locale, so the point stays a point whatever the terminal set.
std::string Digits(double value) {
  if (!std::isfinite(value)) return Text(kNoDigits);
  const double magnitude = std::fabs(value);
  char buffer[64];
  std::to_chars_result result;
  if (magnitude == Int(magnitude) && magnitude < kExponentFrom) {
    // Every whole double below 1e16 is a whole 64-bit number, written with
    // the same digits and many times faster: the clock formats a few dozen a
    // second.
    result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(magnitude));
  } else {
    result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::general, 16);
  }
  std::string digits(buffer, result.ptr);
  for (char& c : digits) {
    if (c == 'e') c = 'E';
  }
  if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.') digits.erase(0, 1);
  return digits;
}

std::string Pad(double value, int width, char fill) {
  std::string digits = Digits(value);
  if (width > static_cast<int>(digits.size()))
    digits.insert(0, static_cast<std::size_t>(width) - digits.size(), fill);
  return digits;
}

// Whole units of `fraction` (in [0, 1)) counted in `units` per whole, the
// fraction lifted by `tolerance` units first.  May give `units` itself:
// the caller carries it.
double WholeUnits(double fraction, double units, double tolerance) {
  return Int(fraction * units + tolerance);  // [0, units]
}

constexpr std::string_view kMonthAbbreviations[] = {
    "янв"_cp866, "фев"_cp866, "мар"_cp866, "апр"_cp866, "май"_cp866, "июн"_cp866,
    "июл"_cp866, "авг"_cp866, "сен"_cp866, "окт"_cp866, "ноя"_cp866, "дек"_cp866,
};

constexpr std::string_view kMonthNames[] = {
    "Январь"_cp866, "Февраль"_cp866, "Март"_cp866,     "Апрель"_cp866,  "Май"_cp866,    "Июнь"_cp866,
    "Июль"_cp866,   "Август"_cp866,  "Сентябрь"_cp866, "Октябрь"_cp866, "Ноябрь"_cp866, "Декабрь"_cp866,
};

// The entry for months 1..12, empty for anything else (fractions and NaN too).
std::string MonthEntry(const std::string_view (&table)[12], double month) {
  for (int m = 1; m <= 12; ++m) {
    if (month == m) return Text(table[m - 1]);
  }
  return {};
}

// Sign of an angle: zero gets "+", NaN has none.
std::string AngleSign(double degrees) {
  if (std::isnan(degrees)) return " ";
  return degrees < 0 ? "-" : "+";
}

}  // namespace

std::string NumberText(double value) {
  // Built by appending: g++ 12 at -O3 warns falsely (-Wrestrict) on a
  // one-character literal + string.
  std::string text(1, value < 0 ? '-' : ' ');
  return text += Digits(value);
}

std::string PrintedNumber(double value) { return NumberText(value) + " "; }

std::string PadBlanks(double value, int width) { return Pad(value, width, ' '); }
std::string PadZeros(double value, int width) { return Pad(value, width, '0'); }

std::string FormatClock(double hours) {
  const char sign = hours < 0 ? '-' : ' ';
  const double a = std::fabs(hours);
  if (!std::isfinite(a)) return sign + PadBlanks(a, 2) + ":" + Text(kNoDigits) + ":" + Text(kNoDigits);
  double h = Int(a);
  // Seconds of the hour as one count, so that a carry of the tolerance runs
  // through minutes and hours alike.  Truncating the minutes and then the
  // seconds of what is left gives the same count.
  double seconds = WholeUnits(a - h, 3600, kClockToleranceSeconds);  // [0, 3600]
  if (seconds == 3600) {
    if (h == 23) {
      // A time of day just short of midnight stays on its own day: the date
      // beside it was taken by floor and still shows that day.
      seconds = 3599;
    } else {
      h += 1;
      seconds = 0;
    }
  }
  const double m = Int(seconds / 60);  // [0, 59]
  const double s = seconds - 60 * m;   // [0, 59]
  if (h < 100) {
    // Every clock of the day comes this way, a few dozen a second: the
    // digits as PadBlanks and PadZeros write them, put in place directly.
    const int hh = static_cast<int>(h);
    const int mm = static_cast<int>(m);
    const int ss = static_cast<int>(s);
    std::string text = " 00:00:00";
    text[0] = sign;
    const auto put = [&text](std::size_t at, int value) {
      text[at] = static_cast<char>('0' + value / 10);
      text[at + 1] = static_cast<char>('0' + value % 10);
    };
    put(1, hh);
    if (hh < 10) text[1] = ' ';
    put(4, mm);
    put(7, ss);
    return text;
  }
  return sign + PadBlanks(h, 2) + ":" + PadZeros(m, 2) + ":" + PadZeros(s, 2);
}

std::string FormatDate(double day, double month, double year) {
  std::string year_text;
  if (year > 0 || std::isnan(year)) {
    year_text = Digits(year);
  } else {
    year_text = Digits(year - 1) + Text(" до н.э."_cp866);
  }
  return PadBlanks(day, 2) + " " + MonthEntry(kMonthAbbreviations, month) + " " + year_text;
}

std::string YearText(double year) {
  if (year >= 1) return NumberText(year);
  return NumberText(std::fabs(year - 1)) + Text(" д.н.э."_cp866);
}

std::string FormatAngle(double degrees) {
  const std::string sign = AngleSign(degrees);
  const double a = std::fabs(degrees);
  if (!std::isfinite(a)) return sign + NumberText(a) + Text("°"_cp866) + Text(kNoDigits) + "'";
  double d = Int(a);
  double m = WholeUnits(a - d, 60, 60 * kAngleToleranceDegrees);  // [0, 60]
  if (m == 60) {
    d += 1;
    m = 0;
  }
  return sign + NumberText(d) + Text("°"_cp866) + PadZeros(m, 2) + "'";
}

std::string FormatAngleSeconds(double degrees) {
  const std::string sign = AngleSign(degrees);
  const double a = std::fabs(degrees);
  if (!std::isfinite(a)) {
    return sign + NumberText(a) + Text("°"_cp866) + Text(kNoDigits) + "'" + Text(kNoDigits) + "\"";
  }
  double d = Int(a);
  double seconds = WholeUnits(a - d, 3600, 3600 * kAngleToleranceDegrees);  // [0, 3600]
  if (seconds == 3600) {
    d += 1;
    seconds = 0;
  }
  const double m = Int(seconds / 60);  // [0, 59]
  const double s = seconds - 60 * m;   // [0, 59]
  return sign + NumberText(d) + Text("°"_cp866) + PadZeros(m, 2) + "'" + PadZeros(s, 2) + "\"";
}

std::string MonthName(double month) { return MonthEntry(kMonthNames, month); }

}  // namespace astroclock

#include "calendar_math/julian_day.h"

#include <cmath>

#include "calendar_math/numeric.h"

namespace astroclock {
namespace {

// The first Gregorian date, 15 October 1582, as the key 10000*y + 100*m + day
// of the March-based year and month.
constexpr double kGregorianSwitchKey = 15821115;
// The first Gregorian Julian Day number (noon of 15 October 1582).
constexpr double kFirstGregorianDayNumber = 2299161;

// Shared by both calendars: the Gregorian correction is applied only when
// `gregorian_after_switch` is set and the date lies on or after the switch.
double DateToJd(const CalendarDate& date, bool gregorian_after_switch) {
  double y, m;
  if (date.Month > 2) {
    y = date.Year;
    m = date.Month + 1;  // [4, 13]
  } else {
    y = date.Year - 1;
    m = date.Month + 13;  // [14, 15]
  }
  double s = 1;
  if (y != 0) {
    s = Int(y / std::fabs(y));  // +1 or -1
    y = std::fabs(y);
  }
  if (s > 0) {
    double b = 0;
    const double key = 10000 * y + 100 * m + date.Day;
    if (gregorian_after_switch && key >= kGregorianSwitchKey) {
      const double a = Int(y / 100);
      b = 2 - a + Int(a / 4);
    }
    return date.Day + 1720994.5 + Int(365.25 * y) + Int(30.6001 * m) + b;
  }
  // Negative shifted years: no Gregorian correction, whatever the key.
  return date.Day + 1720994.5 - Int(365.25 * y + 0.75) + Int(30.6001 * m);
}

CalendarDate JdToDate(double jd, bool gregorian_after_switch) {
  const double t = jd + 0.5;
  const double z = Int(t);
  const double f = t - z;  // fraction of the day, [0, 1)
  double a = z;
  if (gregorian_after_switch && z >= kFirstGregorianDayNumber) {
    const double alpha = Int((z - 1867216.25) / 36524.25);
    a = z + 1 + alpha - Int(alpha / 4);
  }
  const double b = a + 1524;
  const double c = Int((b - 122.1) / 365.25);
  const double d = Int(365.25 * c);
  const double e = Int((b - d) / 30.6001);  // [4, 15]
  CalendarDate date;
  date.Day = (b + f - d) - Int(30.6001 * e);
  date.Month = e <= 13 ? e - 1 : e - 13;
  date.Year = date.Month > 2 ? c - 4716 : c - 4715;
  return date;
}

double Weekday(double jd) {
  double w = Int(jd - 7 * Int(jd / 7) + 2);  // [2, 8]
  if (w > 6) w -= 7;
  return w;
}

// Remainder with the sign of the dividend: -1 mod 4 is -1, not 3.
double SignedMod(double x, double n) { return std::fmod(x, n); }

}  // namespace

double DateToJulianDay(const CalendarDate& date) { return DateToJd(date, true); }
double JulianDateToJulianDay(const CalendarDate& date) { return DateToJd(date, false); }

CalendarDate JulianDayToDate(double jd) { return JdToDate(jd, true); }
CalendarDate JulianDayToJulianDate(double jd) { return JdToDate(jd, false); }

double WeekdayOfDate(const CalendarDate& date) { return Weekday(DateToJulianDay(date)); }
double WeekdayOfJulianDate(const CalendarDate& date) { return Weekday(JulianDateToJulianDay(date)); }

bool IsJulianLeapYear(double year) { return SignedMod(year, 4) == 0; }

bool IsLeapYear(double year) {
  if (year < 1582) return IsJulianLeapYear(year);
  const bool by_four = SignedMod(year, 4) == 0 && SignedMod(year, 100) != 0;
  const bool by_four_hundred = SignedMod(year, 100) == 0 && SignedMod(year / 100, 4) == 0;
  return by_four || by_four_hundred;
}

}  // namespace astroclock

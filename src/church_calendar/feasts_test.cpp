#include "church_calendar/feasts.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "calendar_math/julian_day.h"

namespace astroclock {
namespace {

// A second computus and a second calendar, written independently of the
// program's, to check the feasts' days year after year.

// Julian Day number (noon) of a Julian-calendar date, in integers.
std::int64_t JulianCalendarDayNumber(std::int64_t year, std::int64_t month, std::int64_t day) {
  const std::int64_t a = (14 - month) / 12;
  const std::int64_t y = year + 4800 - a;
  const std::int64_t m = month + 12 * a - 3;
  return day + (153 * m + 2) / 5 + 365 * y + y / 4 - 32083;
}

// The Julian Easter by the tabular rule of the Paschal full moon (the
// "Meeus" form): month and day of the Julian calendar.
void SecondComputus(std::int64_t year, std::int64_t& month, std::int64_t& day) {
  const std::int64_t a = year % 4, b = year % 7, c = year % 19;
  const std::int64_t d = (19 * c + 15) % 30;
  const std::int64_t e = (2 * a + 4 * b - d + 34) % 7;
  month = (d + e + 114) / 31;
  day = (d + e + 114) % 31 + 1;
}

TEST(Feasts, EasterAgreesWithSecondComputusForYears1To5000) {
  for (std::int64_t year = 1; year <= 5000; ++year) {
    std::int64_t month = 0, day = 0;
    SecondComputus(year, month, day);
    const double expected = static_cast<double>(JulianCalendarDayNumber(year, month, day)) - 0.5;
    const auto feasts = FeastsOfYear(static_cast<double>(year));
    ASSERT_EQ(feasts[kEasterFeast].JulianDay, expected) << year;
    // Easter, and Maslenitsa, Palm Sunday and Trinity with it, fall on Sundays.
    for (const std::size_t sunday : {std::size_t{4}, std::size_t{6}, kEasterFeast, std::size_t{9}}) {
      const auto day_number = static_cast<std::int64_t>(feasts[sunday].JulianDay + 0.5);
      ASSERT_EQ((day_number + 1) % 7, 0) << year << " row " << sunday;
    }
  }
}

struct FixedFeast {
  std::size_t row;
  int day, month;
  int year_offset;  // Christmas is 25 December of the year before
};

// clang-format off
constexpr FixedFeast kFixedFeasts[] = {
    {0, 25, 12, -1}, {1, 1, 1, 0},  {2, 6, 1, 0},   {3, 2, 2, 0},   {5, 25, 3, 0},
    {10, 6, 8, 0},   {11, 15, 8, 0}, {12, 8, 9, 0}, {13, 14, 9, 0}, {14, 21, 11, 0},
};
// clang-format on

bool IsGregorianLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

CalendarDate AddGregorianDays(int day, int month, int year, int days) {
  static constexpr int kLength[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int i = 0; i < days; ++i) {
    const int length = month == 2 && IsGregorianLeap(year) ? 29 : kLength[month];
    if (++day > length) {
      day = 1;
      if (++month > 12) {
        month = 1;
        ++year;
      }
    }
  }
  return {static_cast<double>(day), static_cast<double>(month), static_cast<double>(year)};
}

// The Gregorian calendar runs ahead of the Julian by the century days that
// it skips: 10 days in 1583..1700 (to Julian 28 February 1700), 13 in 1900..2100.
int JulianToGregorianOffset(int julian_year, int julian_month) {
  const int y = julian_month > 2 ? julian_year : julian_year - 1;
  return y / 100 - y / 400 - 2;
}

TEST(Feasts, FixedFeastsShowTheirJulianDateMovedByTheCalendarOffset) {
  for (int year = 1583; year <= 5000; ++year) {
    const auto feasts = FeastsOfYear(year);
    for (const FixedFeast& feast : kFixedFeasts) {
      const int julian_year = year + feast.year_offset;
      const CalendarDate expected = AddGregorianDays(feast.day, feast.month, julian_year,
                                                     JulianToGregorianOffset(julian_year, feast.month));
      ASSERT_EQ(JulianDayToDate(feasts[feast.row].JulianDay), expected) << year << " row " << feast.row;
    }
  }
}

TEST(Feasts, FixedFeastsBeforeTheReformShowTheirJulianDate) {
  for (int year = 1; year <= 1581; ++year) {
    const auto feasts = FeastsOfYear(year);
    for (const FixedFeast& feast : kFixedFeasts) {
      const CalendarDate expected{static_cast<double>(feast.day), static_cast<double>(feast.month),
                                  static_cast<double>(year + feast.year_offset)};
      ASSERT_EQ(JulianDayToDate(feasts[feast.row].JulianDay), expected) << year << " row " << feast.row;
    }
  }
}

}  // namespace
}  // namespace astroclock

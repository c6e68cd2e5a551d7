#include "church_calendar/easter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calendar_math/julian_day.h"

namespace astroclock {
namespace {

struct JulianEasterCase {
  double year;
  CalendarDate julian;  // Easter in the Julian calendar
  CalendarDate civil;   // the same Sunday as the holidays screen shows it
};

TEST(JulianEaster, KnownYears) {
  const JulianEasterCase cases[] = {
      {2024, {22, 4, 2024}, {5, 5, 2024}},   // s = 31
      {2025, {7, 4, 2025}, {20, 4, 2025}},   // the same Sunday as the Western Easter
      {1983, {25, 4, 1983}, {8, 5, 1983}},   // s = 34, the latest
      {2078, {25, 4, 2078}, {8, 5, 2078}},   // the latest again
      {2010, {22, 3, 2010}, {4, 4, 2010}},   // s = 0, the earliest
      {0, {11, 4, 0}, {11, 4, 0}},           // before 1582 the civil calendar is Julian
      {1582, {15, 4, 1582}, {15, 4, 1582}},  // the last one before the switch
      {1583, {31, 3, 1583}, {10, 4, 1583}},  // the Julian and Western Easters fall together
  };
  for (const auto& c : cases) {
    const double jd = JulianEaster(c.year);
    EXPECT_EQ(jd, JulianDateToJulianDay(c.julian)) << c.year;
    EXPECT_EQ(JulianDayToDate(jd), c.civil) << c.year;
  }
  EXPECT_EQ(JulianEaster(2024), 2460435.5);
  EXPECT_EQ(JulianEaster(0), 1721158.5);
}

// Meeus's Julian Easter rule, written independently of Gauss's.
CalendarDate MeeusJulianEaster(double year) {
  const auto mod = [](double x, double n) { return x - n * std::floor(x / n); };
  const double a = mod(year, 4);
  const double b = mod(year, 7);
  const double c = mod(year, 19);
  const double d = mod(19 * c + 15, 30);
  const double e = mod(2 * a + 4 * b - d + 34, 7);
  const double f = d + e + 114;
  return {mod(f, 31) + 1, std::floor(f / 31), year};
}

TEST(JulianEaster, AlwaysASundayFrom22MarchTo25AprilOfTheJulianCalendar) {
  for (double year = -4712; year <= 40000; ++year) {
    const double jd = JulianEaster(year);
    const CalendarDate date = JulianDayToJulianDate(jd);
    ASSERT_EQ(date.Year, year);
    ASSERT_EQ(WeekdayOfJulianDate(date), 0) << year;
    const double day_of_spring = date.Month == 3 ? date.Day : 31 + date.Day;
    ASSERT_GE(day_of_spring, 22) << year;
    ASSERT_LE(day_of_spring, 31 + 25) << year;
    ASSERT_EQ(date, MeeusJulianEaster(year)) << year;
  }
}

TEST(JulianEaster, RepeatsAfter532Years) {
  // 19 lunar years times 28 solar years: the same Julian date comes back.
  for (const double year : {-4712.0, -1.0, 0.0, 1.0, 1492.0, 2024.0, 31000.0}) {
    EXPECT_EQ(JulianEaster(year + 532) - JulianEaster(year), 532 * 365.25) << year;
  }
}

struct GregorianCase {
  double year;
  EasterDate easter;
};

TEST(GregorianEaster, KnownYears) {
  const GregorianCase cases[] = {
      {1583, {10, 4}},   {1609, {19, 4}}, {1818, {22, 3}},  // the earliest date
      {1954, {18, 4}},                                      // h = 28 with g >= 11: full moon moved back a day
      {1981, {19, 4}},                                      // h = 29: full moon moved back a day
      {2000, {23, 4}},   {2008, {23, 3}}, {2024, {31, 3}},
      {2025, {20, 4}},   {2038, {25, 4}},  // the latest date
      {2049, {18, 4}},                     // h = 28 with g >= 11 again
      {2285, {22, 3}},   {26353, {5, 4}},  // the last year whose sums 16 bits hold
      {2024.4, {31, 3}},                   // the year is rounded first
  };
  for (const auto& c : cases) EXPECT_EQ(GregorianEaster(c.year), c.easter) << c.year;
}

TEST(GregorianEaster, NoDateForYearsWithoutDigits) {
  const double no_year[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(), 1e30, -1e16};
  for (const double year : no_year) EXPECT_EQ(GregorianEaster(year), (EasterDate{0, 0})) << year;
}

// The anonymous Gregorian algorithm (Meeus, Jones, Butcher), written
// independently: another published form of the same ecclesiastical rule.
EasterDate AnonymousGregorianEaster(long long year) {
  const auto div = [](long long a, long long b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); };
  const auto mod = [&](long long a, long long b) { return a - b * div(a, b); };
  const long long a = mod(year, 19);
  const long long b = div(year, 100);
  const long long c = mod(year, 100);
  const long long d = div(b, 4);
  const long long e = mod(b, 4);
  const long long f = div(b + 8, 25);
  const long long g = div(b - f + 1, 3);
  const long long h = mod(19 * a + b - d - g + 15, 30);
  const long long i = div(c, 4);
  const long long k = mod(c, 4);
  const long long l = mod(32 + 2 * e + 2 * i - h - k, 7);
  const long long m = div(a + 11 * h + 22 * l, 451);
  const long long n = h + l - 7 * m + 114;
  return {static_cast<double>(mod(n, 31) + 1), static_cast<double>(div(n, 31))};
}

TEST(GregorianEaster, AgreesWithTheAnonymousAlgorithmEveryYear) {
  // 1583 to 32768 is every year the holidays screen can page to; past 26353
  // is where 16-bit sums would overflow.  The years before 1583 and far
  // beyond are the rule carried on.
  for (long long year = -4712; year <= 100000; ++year) {
    ASSERT_EQ(GregorianEaster(static_cast<double>(year)), AnonymousGregorianEaster(year)) << year;
  }
  for (const long long year : {1000000LL, 123456789LL, 999999999999999LL, -999999999999999LL}) {
    EXPECT_EQ(GregorianEaster(static_cast<double>(year)), AnonymousGregorianEaster(year)) << year;
  }
}

}  // namespace
}  // namespace astroclock

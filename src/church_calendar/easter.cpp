#include "church_calendar/easter.h"

#include <cmath>
#include <cstdint>

#include "calendar_math/julian_day.h"
#include "calendar_math/numeric.h"

namespace astroclock {
namespace {

// x mod n that stays in 0 .. n - 1 for negative x too.
double Mod(double x, double n) { return x - n * Int(x / n); }

// Division and remainder rounded toward minus infinity.  For the positive
// operands of years after 1582 they are the ordinary integer division and
// remainder; for earlier years they keep every remainder in range, so no
// divisor below can become zero.
std::int64_t Div(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
std::int64_t Rem(std::int64_t a, std::int64_t b) { return a - b * Div(a, b); }

// Beyond this the year's digits are not all held; the sums below stay far
// inside 64 bits.
constexpr double kLargestYear = 1e15;

}  // namespace

double JulianEaster(double year) {
  constexpr double kM = 15;
  constexpr double kN = 6;
  const double a = Mod(year, 19);
  const double b = Mod(year, 4);
  const double c = Mod(year, 7);
  const double d = Mod(19 * a + kM, 30);                // [0, 28] with these constants
  const double e = Mod(2 * b + 4 * c + 6 * d + kN, 7);  // [0, 6]
  const double s = d + e;                               // [0, 34]
  const CalendarDate easter = s >= 10 ? CalendarDate{s - 9, 4, year} : CalendarDate{22 + s, 3, year};
  return JulianDateToJulianDay(easter);
}

EasterDate GregorianEaster(double year) {
  const double rounded = RoundHalfEven(year);
  if (!(std::fabs(rounded) <= kLargestYear)) return {};
  const auto y = static_cast<std::int64_t>(rounded);
  const std::int64_t g = Rem(y, 19);  // [0, 18]
  const std::int64_t c = Div(y, 100);
  const std::int64_t h = Rem(c - Div(c, 4) - Div(8 * c + 13, 25) + 19 * g + 15, 30);  // [0, 29]
  // Days from 21 March to the Paschal full moon: h, except 28 for h = 29 and
  // 27 for h = 28 with g >= 11.
  const std::int64_t i = h - Div(h, 28) * (1 - Div(h, 28) * Div(29, h + 1) * Div(21 - g, 11));  // [0, 28]
  const std::int64_t j = Rem(y + Div(y, 4) + i + 2 - c + Div(c, 4), 7);  // weekday of the full moon, [0, 6]
  const std::int64_t l = i - j;                                          // [-6, 28]
  const std::int64_t month = 3 + Div(l + 40, 44);                        // [3, 4]
  const std::int64_t day = l + 28 - 31 * Div(month, 4);
  return {static_cast<double>(day), static_cast<double>(month)};
}

}  // namespace astroclock

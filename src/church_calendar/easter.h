// The date of Easter: the Orthodox Easter of the Julian calendar, which
// anchors every movable feast, and the Western Easter of the Gregorian
// calendar, shown beside it for comparison.
#pragma once

namespace astroclock {

// Julian Day of 00:00 of the Orthodox Easter Sunday of a year (astronomical
// numbering), by Gauss's rule with the Julian-calendar constants.  It falls
// between 22 March and 25 April of the Julian calendar, for any whole year,
// negative ones included.
// JulianEaster(2024) == 2460435.5 (22 April Julian, 5 May Gregorian)
double JulianEaster(double year);

// Day and month of the Gregorian calendar.
struct EasterDate {
  double Day = 0;
  double Month = 0;  // 3 = March, 4 = April
  friend bool operator==(const EasterDate&, const EasterDate&) = default;
};

// The Western Easter Sunday of a Gregorian year, 22 March to 25 April.  The
// year is rounded to a whole number first.  The integer arithmetic is wide
// enough for every year the program can page to (16 bits would overflow
// after 26353); years before 1583 get the date of the rule carried
// backwards.  NaN, infinities and years beyond +-1e15 give {0, 0}.
// GregorianEaster(2024) == {31, 3}
EasterDate GregorianEaster(double year);

}  // namespace astroclock

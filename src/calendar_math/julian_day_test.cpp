/*
 * Tests the floor, the conversions between dates and Julian Days, the weekdays and the leap rules,
 * first against known answers and then by sweeps. The sweeps need no table: they set the two
 * directions of the conversion against each other, the length of February against the leap rule,
 * and each day against the one before it. CalendarDate compares its doubles exactly, which works
 * here because the Julian Days end in .5 or .0.
 */
#include "calendar_math/julian_day.h"

#include <gtest/gtest.h>

#include "calendar_math/numeric.h"

namespace astroclock {
namespace {

TEST(Int, IsTheFloor) {
  EXPECT_EQ(Int(-1.5), -2);
  EXPECT_EQ(Int(-0.0001), -1);
  EXPECT_EQ(Int(2.7), 2);
  EXPECT_EQ(RoundHalfEven(12.5), 12);
  EXPECT_EQ(RoundHalfEven(13.5), 14);
}

struct DateJd {
  CalendarDate date;
  double jd;
  const char* why;
};

// The two October rows show the switch at work. For day 10 the key is 15821110, below 15821115, so
// 10 + 1720994.5 + 577825 + 336 stands as 2299165.5. For day 15 the correction b = 2 - 15 + 3 =
// -10 applies and gives 2299160.5.
TEST(DateToJulianDay, KnownDates) {
  const DateJd cases[] = {
      {{1, 1, -4712}, -0.5, "the earliest moment"},
      {{1, 1, 2000}, 2451544.5, ""},
      {{4, 10, 1582}, 2299159.5, "last Julian day of the civil calendar"},
      {{15, 10, 1582}, 2299160.5, "first Gregorian day: consecutive"},
      {{10, 10, 1582}, 2299165.5, "a dropped day is read as Julian"},
      {{14.99, 10, 1582}, 2299170.49, "key 15821114.99 stays below the switch"},
      {{31, 12, 0}, 1721422.5, ""},
      {{1, 1, 1}, 1721423.5, "year 0 runs straight into year 1"},
      {{29, 2, 0}, 1721116.5, "year 0 is a leap year"},
      {{1, 3, 0}, 1721117.5, ""},
      {{29, 2, 2001}, 2451969.5, "runs on into 1 March"},
  };
  for (const auto& c : cases) {
    // Doubles near 2.3 million lie about 4.7e-10 apart, so 1e-9 forgives about two steps; the row
    // ending in .49 has no exact binary form.
    EXPECT_NEAR(DateToJulianDay(c.date), c.jd, 1e-9)
        << c.date.Day << "." << c.date.Month << "." << c.date.Year << " " << c.why;
  }
  EXPECT_EQ(JulianDateToJulianDay({1, 1, -4712}), -0.5);
}

TEST(JulianDayToDate, KnownDays) {
  EXPECT_EQ(JulianDayToDate(-0.5), (CalendarDate{1, 1, -4712}));
  EXPECT_EQ(JulianDayToDate(2451545.0), (CalendarDate{1.5, 1, 2000}));
  // The same number comes from 10 October 1582 above, so a dropped date does not survive the way
  // there and back.
  EXPECT_EQ(JulianDayToDate(2299165.5), (CalendarDate{20, 10, 1582}));
  EXPECT_EQ(JulianDayToDate(2299160.5), (CalendarDate{15, 10, 1582}));
  EXPECT_EQ(JulianDayToJulianDate(2299160.5), (CalendarDate{5, 10, 1582}));
  EXPECT_EQ(JulianDayToDate(2299159.5), (CalendarDate{4, 10, 1582}));
  EXPECT_EQ(JulianDayToDate(2451969.5), (CalendarDate{1, 3, 2001}));
}

TEST(Weekday, KnownDays) {
  EXPECT_EQ(WeekdayOfDate({1, 1, 2000}), 6);
  EXPECT_EQ(WeekdayOfDate({1, 10, 1582}), 1);
  EXPECT_EQ(WeekdayOfDate({15, 10, 1582}), 5);
  EXPECT_EQ(WeekdayOfJulianDate({1, 1, -4712}), 1);
  // JD 2451545 leaves 5 after the sevens; 5 + 2 = 7 is above 6 and wraps to 0. Half a day earlier
  // 6.5 floors to 6.
  EXPECT_EQ(WeekdayOfDate({1.5, 1, 2000}), 0) << "the weekday turns at noon";
}

// 1500 is a leap year in both columns because the civil rule is the Julian one before 1582.
TEST(LeapYear, Rules) {
  struct {
    double year;
    bool civil, julian;
  } const cases[] = {
      {1900, false, true}, {2000, true, true}, {1500, true, true}, {0, true, true},
      {-1, false, false},  {-4, true, true},   {2004, true, true}, {2001, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsLeapYear(c.year), c.civil) << c.year;
    EXPECT_EQ(IsJulianLeapYear(c.year), c.julian) << c.year;
  }
}

// Every year of the range, at the seams of each year, in both calendars.
TEST(JulianDay, RoundTripEveryYear) {
  // The range starts at -4712 because its 1 January is JD -0.5, the lowest value JulianDayToDate
  // accepts.
  for (double year = -4712; year <= 5000; ++year) {
    for (const CalendarDate& date : {CalendarDate{1, 1, year}, CalendarDate{28, 2, year},
                                     CalendarDate{1, 3, year}, CalendarDate{31, 12, year}}) {
      ASSERT_EQ(JulianDayToDate(DateToJulianDay(date)), date) << date.Day << "." << date.Month << "." << year;
      ASSERT_EQ(JulianDayToJulianDate(JulianDateToJulianDay(date)), date)
          << date.Day << "." << date.Month << "." << year;
    }
    // February is measured by the date arithmetic, independently of the leap functions. In 1900
    // the correction b falls from -12 to -13 between the two dates, which turns the Julian 29 days
    // into 28.
    const double civil_february = DateToJulianDay({1, 3, year}) - DateToJulianDay({1, 2, year});
    const double julian_february = JulianDateToJulianDay({1, 3, year}) - JulianDateToJulianDay({1, 2, year});
    ASSERT_EQ(civil_february, IsLeapYear(year) ? 29 : 28) << year;
    ASSERT_EQ(julian_february, IsJulianLeapYear(year) ? 29 : 28) << year;
  }
}

// Walk every day from the first moment to past AD 5000: each day's successor
// is the next calendar day and the weekday advances by one.
TEST(JulianDay, EveryDayIsFollowedByTheNext) {
  CalendarDate previous = JulianDayToDate(-0.5);
  double previous_weekday = WeekdayOfDate(previous);
  for (double jd = 0.5; jd < 3550000; jd += 1) {
    const CalendarDate date = JulianDayToDate(jd);
    const bool next_in_month =
        date.Day == previous.Day + 1 && date.Month == previous.Month && date.Year == previous.Year;
    // The length of the month is not looked at here; a month ended too early fails the comparison
    // with jd below.
    const bool next_month =
        date.Day == 1 && (date.Month == previous.Month + 1 ||
                          (date.Month == 1 && previous.Month == 12 && date.Year == previous.Year + 1));
    const bool reform = previous.Day == 4 && previous.Month == 10 && previous.Year == 1582 && date.Day == 15;
    ASSERT_TRUE(next_in_month || next_month || reform) << "JD " << jd;
    ASSERT_EQ(DateToJulianDay(date), jd);
    const double weekday = WeekdayOfDate(date);
    ASSERT_EQ(weekday, previous_weekday == 6 ? 0 : previous_weekday + 1) << "JD " << jd;
    previous = date;
    previous_weekday = weekday;
  }
}

}  // namespace
}  // namespace astroclock

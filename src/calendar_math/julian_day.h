// Julian Days and calendar dates.
//
// Every date passes through the Julian Day (JD): days since noon of
// 1 January 4713 BC of the Julian calendar, so midnight falls on .5.
// The civil calendar is Julian up to 4 October 1582 and Gregorian from
// 15 October 1582; the Julian calendar is also kept on its own (old style).
// Years are astronomical: year 0 is 1 BC, year -4712 is 4713 BC.
// The arithmetic is the classic one in doubles (floor, the constants
// 1720994.5 and 30.6001), and every screen's digits depend on its exact order
// of operations: keep it.  Nothing here validates: 29 February of a common year runs on
// into 1 March, which the calendar browser relies on.
#pragma once

namespace astroclock {

// A calendar date; the day may carry a fraction of a day (15.75 is 18:00).
struct CalendarDate {
  double Day = 0;
  double Month = 0;
  double Year = 0;
  friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

// JD of a civil date (Julian calendar to 4 Oct 1582, Gregorian from 15 Oct
// 1582; a date 5..14 Oct 1582 is read as Julian).
// DateToJulianDay({1, 1, 2000}) == 2451544.5
double DateToJulianDay(const CalendarDate& date);

// JD of a date of the Julian calendar, for any year.
// JulianDateToJulianDay({1, 1, -4712}) == -0.5
double JulianDateToJulianDay(const CalendarDate& date);

// Civil date of a JD, the day with its fraction.  REQUIRES: jd >= -0.5.
// JulianDayToDate(2451545.0) == {1.5, 1, 2000}
CalendarDate JulianDayToDate(double jd);

// Julian-calendar date of a JD.  JulianDayToJulianDate(2299160.5) == {5, 10, 1582}
CalendarDate JulianDayToJulianDate(double jd);

// Weekday of a date: 0 = Sunday .. 6 = Saturday.  It changes at noon of the
// day field (a fraction of .5 or more gives the next weekday).
// WeekdayOfDate({1, 1, 2000}) == 6
double WeekdayOfDate(const CalendarDate& date);
double WeekdayOfJulianDate(const CalendarDate& date);

// Whether February has 29 days.  Civil rule from 1582 on, Julian rule before.
// IsLeapYear(1900) == false, IsLeapYear(-4) == true
bool IsLeapYear(double year);
bool IsJulianLeapYear(double year);

}  // namespace astroclock

// The text forms of numbers, clock times, dates, angles and month names.
//
// Every figure on the screens is built by these functions, so a time, a date
// or an angle looks the same wherever it is shown.  They return CP866 texts
// and never draw.  Each step truncates, as a PC clock face does; a tolerance
// far below the shown unit keeps exact values (1 h 1 min, a longitude of
// 37.55) from falling a hair short through binary rounding.  Any double gives
// a defined, readable text: huge values, infinities and NaN included.
#pragma once

#include <string>

namespace astroclock {

// One sign position (blank or "-") and the digits, no leading zeros:
// NumberText(7) == " 7", NumberText(-4713) == "-4713".  A fraction is written
// with at most 16 significant digits and no zero before the point:
// NumberText(2451546.5) == " 2451546.5", NumberText(0.5) == " .5".
std::string NumberText(double value);

// A number standing on its own on the screen: NumberText and one blank.
// PrintedNumber(7) == " 7 "
std::string PrintedNumber(double value);

// The digits of the value (NumberText without its sign position), with
// blanks or zeros put in front up to `width`; never shortened.
// PadBlanks(7, 2) == " 7", PadZeros(7, 2) == "07", PadZeros(123, 2) == "123"
std::string PadBlanks(double value, int width);
std::string PadZeros(double value, int width);

// Sign and h:mm:ss.  FormatClock(9.25) == "  9:15:00",
// FormatClock(-0.25) == "- 0:15:00", FormatClock(23.99999) == " 23:59:59"
std::string FormatClock(double hours);

// Day, three-letter month, year; years up to 0 are written BC.
// FormatDate(7, 1, 2004) == " 7 янв 2004", FormatDate(25, 12, 0) == "25 дек 1 до н.э."
std::string FormatDate(double day, double month, double year);

// Sign, degrees and whole minutes: FormatAngle(50.2151111) == "+ 50°12'"
std::string FormatAngle(double degrees);

// Sign, degrees, minutes and whole seconds:
// FormatAngleSeconds(-23.4392911) == "- 23°26'21\""
std::string FormatAngleSeconds(double degrees);

// The full month name, empty for a number outside 1..12: MonthName(1) == "Январь"
std::string MonthName(double month);

}  // namespace astroclock

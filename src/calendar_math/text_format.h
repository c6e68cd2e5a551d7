// The text forms of numbers, clock times, dates, angles and month names.
//
// Every figure on the screens is built by these functions, so a time, a date
// or an angle looks the same wherever it is shown.  They return CP866 texts
// and never draw.
//
// Each step truncates, as a PC clock face does; nothing is rounded.  A
// tolerance far below the shown unit keeps exact values from falling a hair
// short through binary rounding: clock texts lift a value by 1 ms, angles by
// 1e-9 degree, before they truncate, so 1 + 1/60 h shows " 1:01:00" and a
// longitude of 37.55 shows "+ 37°33'".  What the tolerance lifts to the next
// whole second (or minute of arc) carries into minutes and hours (degrees),
// with one exception: a clock value below 24 h never shows 24:00:00, it
// stays at 23:59:59, as the date beside it still shows that day.  A value
// further below than the tolerance truncates as before:
// FormatClock(23.99999) == " 23:59:59".
//
// Any double gives a defined text:
// - whole numbers with up to 16 digits are written in full; from 1e16 on
//   (and for fractions below 1e-4) with an exponent and at most 16
//   significant digits: NumberText(1e30) == " 1E+30",
//   FormatClock(1e30) == " 1E+30:00:00";
// - an infinity or NaN has "--" for its digits, which keeps the width of the
//   two-digit fields; infinities keep their sign, NaN has none:
//   NumberText(NaN) == " --", NumberText(-inf) == "---",
//   FormatClock(NaN) == " --:--:--", FormatAngle(-inf) == "- --°--'",
//   FormatAngle(NaN) == "  --°--'", FormatDate(NaN, 1, NaN) == "-- янв --".
#pragma once

#include <string>
#include <string_view>

namespace astroclock {

// One sign position (blank or "-") and the digits, no leading zeros:
// NumberText(7) == " 7", NumberText(-4713) == "-4713".  A fraction is written
// with at most 16 significant digits and no zero before the point:
// NumberText(2451546.5) == " 2451546.5", NumberText(0.5) == " .5",
// NumberText(-0.25) == "-.25".  Minus zero is " 0".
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

// A year as the titles write it: a printed number from AD 1 on, the
// number of the year BC and " д.н.э." before.
// YearText(2002) == " 2002", YearText(0) == " 1 д.н.э.", YearText(-4712) == " 4713 д.н.э."
std::string YearText(double year);

// Sign, degrees and whole minutes: FormatAngle(50.2151111) == "+ 50°12'"
std::string FormatAngle(double degrees);

// Sign, degrees, minutes and whole seconds:
// FormatAngleSeconds(-23.4392911) == "- 23°26'21\""
std::string FormatAngleSeconds(double degrees);

// The full month name, empty for a number outside 1..12: MonthName(1) == "Январь"
std::string MonthName(double month);

}  // namespace astroclock

/*
 * Tests the text forms of numbers, clock times, dates, years, angles and month names, with single
 * examples at each boundary and sweeps over whole ranges. The sweeps build the expected text from
 * integers with snprintf, so that it shares no arithmetic with the formatter, and feed the
 * formatter doubles that carry real binary rounding. Texts with Cyrillic letters or a degree sign
 * pass through Cp866ToUtf8 before they are compared; clock and number texts are plain ASCII and
 * are compared directly. The sweeps use ASSERT, so the first mismatch ends the test instead of
 * flooding the log.
 */
#include "calendar_math/text_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "calendar_math/julian_day.h"
#include "cp866/cp866.h"

namespace astroclock {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The texts are CP866; the expectations read as plain Russian in UTF-8.

// The clock text of whole hours, minutes and seconds, written independently.
std::string ExpectedClock(int h, int m, int s) {
  // The leading blank is the sign position, so this serves only times that are not negative. A
  // time of day needs ten bytes with the terminator.
  char text[32];
  std::snprintf(text, sizeof text, " %2d:%02d:%02d", h, m, s);
  return text;
}

TEST(NumberText, WholeNumbers) {
  EXPECT_EQ(NumberText(7), " 7");
  EXPECT_EQ(NumberText(2004), " 2004");
  EXPECT_EQ(NumberText(-4713), "-4713");
  EXPECT_EQ(NumberText(0), " 0");
  // The sign comes from value < 0, which is false for minus zero.
  EXPECT_EQ(NumberText(-0.0), " 0") << "minus zero has no sign";
  EXPECT_EQ(NumberText(2451545), " 2451545");
  EXPECT_EQ(NumberText(9007199254740992), " 9007199254740992") << "2^53: every digit still exact";
  // Between 2^53 and 1e16 neighbouring doubles are 2 apart, so this is the last one below the
  // limit; the next is 1e16 itself, which gets an exponent.
  EXPECT_EQ(NumberText(9999999999999998), " 9999999999999998") << "the widest written in full";
  EXPECT_EQ(PrintedNumber(7), " 7 ");
  EXPECT_EQ(PrintedNumber(-15), "-15 ");
}

TEST(NumberText, Fractions) {
  EXPECT_EQ(NumberText(2451546.5), " 2451546.5");
  EXPECT_EQ(NumberText(0.5), " .5") << "no zero before the point";
  EXPECT_EQ(NumberText(-0.5), "-.5");
  EXPECT_EQ(NumberText(0.25), " .25");
  EXPECT_EQ(NumberText(0.1), " .1") << "16 digits hide the binary tail";
  EXPECT_EQ(NumberText(0.1 + 0.2), " .3");
  EXPECT_EQ(NumberText(1.0 / 3), " .3333333333333333") << "at most 16 significant digits";
  EXPECT_EQ(NumberText(2.0 / 3), " .6666666666666666") << "0.66666666666666663 in binary";
  EXPECT_EQ(NumberText(0.95), " .95");
  EXPECT_EQ(NumberText(-2451544.75), "-2451544.75");
  // Doubles near 123 are about 1.4e-14 apart, so this literal is not the whole number 123 and
  // takes the 16-digit path instead of the integer one.
  EXPECT_EQ(NumberText(123.000000000000014), " 123") << "rounds to 16 digits, then trailing zeros go";
  EXPECT_EQ(NumberText(0.0001), " .0001");
  // The general format changes to an exponent once the decimal exponent is below -4. The text then
  // starts with "1E", so there is no "0." to strip.
  EXPECT_EQ(NumberText(0.00001), " 1E-05");
}

TEST(NumberText, HugeAndNonFinite) {
  EXPECT_EQ(NumberText(1e16), " 1E+16");
  EXPECT_EQ(NumberText(1e30), " 1E+30");
  EXPECT_EQ(NumberText(-1e30), "-1E+30");
  EXPECT_EQ(NumberText(12345678901234567890.0), " 1.234567890123457E+19");
  EXPECT_EQ(NumberText(std::numeric_limits<double>::max()), " 1.797693134862316E+308");
  EXPECT_EQ(NumberText(std::numeric_limits<double>::denorm_min()), " 4.940656458412465E-324");
  // strtod returns infinity on overflow, so the text is that of kInf.
  EXPECT_EQ(NumberText(std::strtod("1e999", nullptr)), " --") << "a number too long for a double";
  EXPECT_EQ(NumberText(kInf), " --");
  // The first dash is the sign, the other two stand for the digits.
  EXPECT_EQ(NumberText(-kInf), "---");
  EXPECT_EQ(NumberText(kNaN), " --");
  EXPECT_EQ(NumberText(-kNaN), " --") << "NaN has no sign";
  EXPECT_EQ(PrintedNumber(kNaN), " -- ");
}

TEST(PadDigits, BlanksAndZeros) {
  EXPECT_EQ(PadZeros(7, 2), "07");
  EXPECT_EQ(PadZeros(123, 2), "123") << "never shortened";
  EXPECT_EQ(PadBlanks(7, 2), " 7");
  EXPECT_EQ(PadBlanks(15, 2), "15");
  // A lone zero keeps its digit: a leading zero is removed only when a point follows it.
  EXPECT_EQ(PadZeros(0, 2), "00");
  EXPECT_EQ(PadZeros(-5, 3), "005") << "the digits of the magnitude";
  EXPECT_EQ(PadBlanks(-5, 1), "5");
  EXPECT_EQ(PadBlanks(7, 0), "7");
  // The width is compared as a signed int. Converted to unsigned first, -4 would ask for an
  // enormous pad.
  EXPECT_EQ(PadZeros(7, -4), "7");
  EXPECT_EQ(PadBlanks(2.5, 4), " 2.5");
  EXPECT_EQ(PadBlanks(kNaN, 2), "--");
  EXPECT_EQ(PadZeros(-kInf, 2), "--");
  EXPECT_EQ(PadBlanks(1e30, 2), "1E+30");
}

TEST(FormatClock, Examples) {
  EXPECT_EQ(FormatClock(13.5), " 13:30:00");
  // Two blanks: one is the sign position, the other fills the tens of the hour.
  EXPECT_EQ(FormatClock(9.25), "  9:15:00");
  EXPECT_EQ(FormatClock(0), "  0:00:00");
  EXPECT_EQ(FormatClock(-0.0), "  0:00:00");
  EXPECT_EQ(FormatClock(23.99999), " 23:59:59") << "36 ms short of midnight: truncated";
  EXPECT_EQ(FormatClock(100), " 100:00:00") << "no shortening";
  EXPECT_EQ(FormatClock(99.99999), " 99:59:59");
  // The fraction gives 3599.99964 s, and the added 0.001 s lifts it to 3600. The carry has to come
  // before the choice of the two-digit path, whose fixed template has no room for 100.
  EXPECT_EQ(FormatClock(99.9999999), " 100:00:00") << "the tolerance carries into a third digit";
  EXPECT_EQ(FormatClock(-99.5), "-99:30:00");
  EXPECT_EQ(FormatClock(-0.25), "- 0:15:00");
  EXPECT_EQ(FormatClock(-9.5), "- 9:30:00");
  EXPECT_EQ(FormatClock(-13.75), "-13:45:00");
  EXPECT_EQ(FormatClock(13.5).substr(0, 6), " 13:30") << "hours and minutes are the first 6 characters";
}

TEST(FormatClock, TruncatesWithToleranceOfAMillisecond) {
  EXPECT_EQ(FormatClock(1 + 1.0 / 60), "  1:01:00") << "1 h 1 min falls a hair short in binary";
  // The tolerance is added to the magnitude, so a negative value truncates as a mirror image of
  // the positive one.
  EXPECT_EQ(FormatClock(-(1 + 1.0 / 60)), "- 1:01:00");
  EXPECT_EQ(FormatClock(7 + 5.0 / 60 + 3.0 / 3600), "  7:05:03");
  EXPECT_EQ(FormatClock((59 * 60 + 59.9995) / 3600), "  1:00:00") << "0.5 ms short: lifted";
  // 3599.998 + 0.001 = 3599.999, which still floors to 3599; in the line above, 3599.9995 + 0.001
  // passes 3600.
  EXPECT_EQ(FormatClock((59 * 60 + 59.998) / 3600), "  0:59:59") << "2 ms short: truncated";
  EXPECT_EQ(FormatClock((12 * 3600 + 30 * 60 + 14.99) / 3600), " 12:30:14") << "hundredths 99";
  EXPECT_EQ(FormatClock(1 + 59.0 / 60 + 59.99 / 3600), "  1:59:59");
}

TEST(FormatClock, EachCarryOfTheTolerance) {
  // 359.9999999 s is lifted past 360 and splits into 6 minutes and 0 seconds. Seconds are counted
  // over the whole hour, so no separate carry from seconds to minutes is needed.
  EXPECT_EQ(FormatClock((5 * 60 + 59.9999999) / 3600), "  0:06:00") << "seconds into minutes";
  EXPECT_EQ(FormatClock(1.9999999999), "  2:00:00") << "through the minutes into the hours";
  EXPECT_EQ(FormatClock(9.9999999999), " 10:00:00") << "into a second hour digit";
  // The hour before the exception: only an hour part of exactly 23 is held back at 59:59.
  EXPECT_EQ(FormatClock(22.9999999999), " 23:00:00");
  EXPECT_EQ(FormatClock(99.9999999999), " 100:00:00");
  EXPECT_EQ(FormatClock(-0.9999999999), "- 1:00:00");
}

TEST(FormatClock, BelowMidnightNeverShowsTwentyFour) {
  EXPECT_EQ(FormatClock(23.9999999999), " 23:59:59");
  // The largest double below 24, the closest a time of day can come to midnight.
  EXPECT_EQ(FormatClock(std::nextafter(24.0, 0.0)), " 23:59:59");
  EXPECT_EQ(FormatClock(24 - 0.0005 / 3600), " 23:59:59");
  EXPECT_EQ(FormatClock(-23.9999999999), "-23:59:59");
  EXPECT_EQ(FormatClock(24), " 24:00:00") << "a value of 24 itself is shown as it is";
  // The hour part is 47, not 23, so the normal carry applies.
  EXPECT_EQ(FormatClock(47.9999999999), " 48:00:00") << "only a time of day is held back";
}

TEST(FormatClock, HugeAndNonFinite) {
  // A double this large has no fraction, so minutes and seconds are zero and only the hours need
  // an exponent.
  EXPECT_EQ(FormatClock(1e30), " 1E+30:00:00");
  EXPECT_EQ(FormatClock(-1e30), "-1E+30:00:00");
  // Doubles near 1e15 are 0.125 apart, so the half hour is held exactly.
  EXPECT_EQ(FormatClock(1e15 + 0.5), " 1000000000000000:30:00");
  EXPECT_EQ(FormatClock(std::numeric_limits<double>::max()), " 1.797693134862316E+308:00:00");
  EXPECT_EQ(FormatClock(kInf), " --:--:--");
  EXPECT_EQ(FormatClock(-kInf), "---:--:--");
  EXPECT_EQ(FormatClock(kNaN), " --:--:--");
}

// Every second of a day, with the hundredths the clock can give, computed as
// the main loop computes the local time: hour + minute/60 + seconds/3600,
// the seconds being second + hundredths/100.
TEST(FormatClock, EverySecondOfTheDayAsTheMainLoopComputesIt) {
  for (int h = 0; h < 24; ++h) {
    for (int m = 0; m < 60; ++m) {
      for (int s = 0; s < 60; ++s) {
        // 0 catches a value that falls short of its second in binary; 99 catches rounding up or
        // too large a tolerance, as 0.99 + 0.001 must stay below 1.
        for (const int hundredths : {0, 1, 50, 99}) {
          const double local_seconds = s + hundredths / 100.0;
          const double local_hours = h + m / 60.0 + local_seconds / 3600;
          ASSERT_EQ(FormatClock(local_hours), ExpectedClock(h, m, s))
              << h << ":" << m << ":" << s << "." << hundredths;
        }
      }
    }
  }
}

// Universal Time as the UT line derives it: the Julian Day of the moment,
// back to a date, 24 times the fraction of its day.  The Julian Day carries
// rounding of tens of microseconds, which the tolerance has to cover.
TEST(FormatClock, EverySecondOfUniversalTimeFromTheJulianDay) {
  const double time_zone = 10;
  // The year 32767 is the hardest case: its Julian Day is about 13.7 million, where neighbouring
  // doubles are about 0.16 ms of time apart, still within the 1 ms tolerance.
  const CalendarDate local_dates[] = {{21, 3, 2002}, {1, 1, 2000}, {31, 12, 32767}, {1, 1, -4712}};
  for (const CalendarDate& local : local_dates) {
    const double midnight = DateToJulianDay(local);
    for (int h = 0; h < 24; ++h) {
      for (int m = 0; m < 60; ++m) {
        for (int s = 0; s < 60; ++s) {
          const double jd_ut = midnight + (h - time_zone) / 24 + m / 1440.0 + s / 86400.0;
          // With a zone of 10 hours, the first local hours of 1 January -4712 fall before JD -0.5,
          // which JulianDayToDate does not accept.
          if (jd_ut < -0.5) continue;
          const CalendarDate ut = JulianDayToDate(jd_ut);
          const double ut_hours = 24 * (ut.Day - std::floor(ut.Day));
          // 24 is added before the remainder because % keeps the sign of a negative dividend:
          // local 3 h gives -7 + 24 = 17.
          const int ut_hour = (h - static_cast<int>(time_zone) + 24) % 24;
          const std::string shown = FormatClock(ut_hours);
          if (ut_hour == 0 && m == 0 && s == 0 && shown == " 23:59:59") {
            // Midnight UT a hair short belongs to the day before: shown as
            // its last second, never as 24:00:00.
            continue;
          }
          ASSERT_EQ(shown, ExpectedClock(ut_hour, m, s))
              << local.Year << " local " << h << ":" << m << ":" << s;
        }
      }
    }
  }
}

TEST(FormatDate, Examples) {
  EXPECT_EQ(Cp866ToUtf8(FormatDate(7, 1, 2004)), " 7 янв 2004");
  // Year 0 becomes -1 after the subtraction, and the digits are those of the magnitude, so it
  // reads 1 BC.
  EXPECT_EQ(Cp866ToUtf8(FormatDate(25, 12, 0)), "25 дек 1 до н.э.");
  EXPECT_EQ(Cp866ToUtf8(FormatDate(1, 1, -4712)), " 1 янв 4713 до н.э.");
  // The blanks on both sides of the month are written even when its name is empty, hence two in a
  // row.
  EXPECT_EQ(Cp866ToUtf8(FormatDate(5, 13, 2000)), " 5  2000") << "no month text for 13";
  EXPECT_EQ(Cp866ToUtf8(FormatDate(1, 1, 1)), " 1 янв 1");
  EXPECT_EQ(Cp866ToUtf8(FormatDate(31, 5, 32768)), "31 май 32768");
  EXPECT_EQ(Cp866ToUtf8(FormatDate(9, 0, 2000)), " 9  2000");
  EXPECT_EQ(Cp866ToUtf8(FormatDate(9, 2.5, 2000)), " 9  2000") << "a month with a fraction has no name";
}

TEST(FormatDate, EveryMonth) {
  const char* const months[] = {"янв", "фев", "мар", "апр", "май", "июн",
                                "июл", "авг", "сен", "окт", "ноя", "дек"};
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(Cp866ToUtf8(FormatDate(10, m, 2024)), std::string("10 ") + months[m - 1] + " 2024");
  }
}

TEST(FormatDate, NonFinite) {
  // NaN > 0 is false, so the year needs its own NaN test to stay out of the BC branch.
  EXPECT_EQ(Cp866ToUtf8(FormatDate(kNaN, 1, kNaN)), "-- янв --");
  EXPECT_EQ(Cp866ToUtf8(FormatDate(1, kNaN, 2000)), " 1  2000");
  EXPECT_EQ(Cp866ToUtf8(FormatDate(1, 1, kInf)), " 1 янв --");
  // Minus infinity takes the BC branch, where the suffix replaces the sign.
  EXPECT_EQ(Cp866ToUtf8(FormatDate(1, 1, -kInf)), " 1 янв -- до н.э.");
  EXPECT_EQ(Cp866ToUtf8(FormatDate(1, 1, 1e30)), " 1 янв 1E+30");
}

// The titles count the years BC from 1: year 0 is 1 BC.
TEST(YearText, CommonEraAndBeforeIt) {
  // Unlike the year in FormatDate, this one starts with a sign position, which stays blank for BC
  // years too because the magnitude is printed.
  EXPECT_EQ(Cp866ToUtf8(YearText(2002)), " 2002");
  EXPECT_EQ(Cp866ToUtf8(YearText(1)), " 1");
  EXPECT_EQ(Cp866ToUtf8(YearText(0)), " 1 д.н.э.");
  EXPECT_EQ(Cp866ToUtf8(YearText(-4712)), " 4713 д.н.э.");
  EXPECT_EQ(Cp866ToUtf8(YearText(32768)), " 32768");
}

TEST(FormatAngle, Examples) {
  EXPECT_EQ(Cp866ToUtf8(FormatAngle(50.2151111)), "+ 50°12'");
  EXPECT_EQ(Cp866ToUtf8(FormatAngle(0)), "+ 0°00'");
  EXPECT_EQ(Cp866ToUtf8(FormatAngle(-0.0)), "+ 0°00'");
  // The sign is taken from the whole value before the split; the degrees alone are 0 and would
  // lose it.
  EXPECT_EQ(Cp866ToUtf8(FormatAngle(-0.5)), "- 0°30'");
  EXPECT_EQ(Cp866ToUtf8(FormatAngle(180)), "+ 180°00'");
  // Compared as raw CP866, where the sign is one byte. Index 3 follows the plus, the blank of
  // NumberText and the digit 1.
  EXPECT_EQ(FormatAngle(1)[3], '\xF8') << "the degree sign is code 248";
}

TEST(FormatAngle, TruncatesWithToleranceOfANanodegree) {
  // 0.55 * 60 comes out just under 33; the tolerance of 6e-8 minute lifts it over.
  EXPECT_EQ(Cp866ToUtf8(FormatAngle(37.55)), "+ 37°33'") << "37.55 falls a hair short in binary";
  EXPECT_EQ(Cp866ToUtf8(FormatAngle(-37.55)), "- 37°33'");
  EXPECT_EQ(Cp866ToUtf8(FormatAngle(10 + 59.9999 / 60)), "+ 10°59'") << "59.9999 minutes stay 59";
  // 59.99999999 + 0.00000006 passes 60, so the minutes return to 0 and the degrees go up by one.
  // Without that carry the text would read 10°60'.
  EXPECT_EQ(Cp866ToUtf8(FormatAngle(10 + 59.99999999 / 60)), "+ 11°00'") << "carried into the degrees";
  EXPECT_EQ(Cp866ToUtf8(FormatAngle(359.9999999999)), "+ 360°00'") << "angles have no upper bound";
  EXPECT_EQ(Cp866ToUtf8(FormatAngle(-9.9999999999)), "- 10°00'");
}

TEST(FormatAngle, HugeAndNonFinite) {
  EXPECT_EQ(Cp866ToUtf8(FormatAngle(1e30)), "+ 1E+30°00'");
  EXPECT_EQ(Cp866ToUtf8(FormatAngle(-1e30)), "- 1E+30°00'");
  EXPECT_EQ(Cp866ToUtf8(FormatAngle(kInf)), "+ --°--'");
  EXPECT_EQ(Cp866ToUtf8(FormatAngle(-kInf)), "- --°--'");
  EXPECT_EQ(Cp866ToUtf8(FormatAngle(kNaN)), "  --°--'");
}

// A latitude or longitude as typed in the configuration file, with two
// decimals: every one of them from 0 to 360 shows its exact minutes.
TEST(FormatAngle, EveryTwoDecimalValueOfTheCircle) {
  for (int whole = 0; whole < 360; ++whole) {
    for (int hundredths = 0; hundredths < 100; ++hundredths) {
      char typed[16];
      std::snprintf(typed, sizeof typed, "%d.%02d", whole, hundredths);
      // The text is parsed back instead of computing whole + hundredths / 100.0, so the double is
      // the one nearest to the typed decimal.
      const double degrees = std::strtod(typed, nullptr);
      char expected[32];
      std::snprintf(expected, sizeof expected, "+ %d°%02d'", whole, hundredths * 60 / 100);
      ASSERT_EQ(Cp866ToUtf8(FormatAngle(degrees)), expected) << typed;
    }
  }
}

// Here the input is computed from a division by 60, so its rounding error differs from that of a
// typed decimal.
TEST(FormatAngle, EveryMinuteOfTheCircle) {
  for (int d = 0; d < 360; ++d) {
    for (int m = 0; m < 60; ++m) {
      char expected[32];
      std::snprintf(expected, sizeof expected, "+ %d°%02d'", d, m);
      ASSERT_EQ(Cp866ToUtf8(FormatAngle(d + m / 60.0)), expected);
    }
  }
}

TEST(FormatAngleSeconds, Examples) {
  // 0.4392911 * 3600 is about 1581.4; the floor 1581 splits into 26 minutes and 21 seconds.
  EXPECT_EQ(Cp866ToUtf8(FormatAngleSeconds(-23.4392911)), "- 23°26'21\"");
  EXPECT_EQ(Cp866ToUtf8(FormatAngleSeconds(0)), "+ 0°00'00\"");
  EXPECT_EQ(Cp866ToUtf8(FormatAngleSeconds(37.55)), "+ 37°33'00\"");
  EXPECT_EQ(Cp866ToUtf8(FormatAngleSeconds(23.44)), "+ 23°26'24\"") << "23.44 falls a hair short in binary";
  EXPECT_EQ(Cp866ToUtf8(FormatAngleSeconds(10 + 59.0 / 60 + 59.9999 / 3600)), "+ 10°59'59\"");
  EXPECT_EQ(Cp866ToUtf8(FormatAngleSeconds(10 + 59.0 / 60 + 59.9999999 / 3600)), "+ 11°00'00\"")
      << "both carries";
  // 299.9999999 seconds of arc are lifted to 300, which splits into 5 minutes and 0 seconds; the
  // degrees stay at 10.
  EXPECT_EQ(Cp866ToUtf8(FormatAngleSeconds(10 + 4.0 / 60 + 59.9999999 / 3600)), "+ 10°05'00\"");
  EXPECT_EQ(Cp866ToUtf8(FormatAngleSeconds(1e30)), "+ 1E+30°00'00\"");
  EXPECT_EQ(Cp866ToUtf8(FormatAngleSeconds(kNaN)), "  --°--'--\"");
  EXPECT_EQ(Cp866ToUtf8(FormatAngleSeconds(-kInf)), "- --°--'--\"");
}

TEST(FormatAngleSeconds, EverySecondOfArcOfTwoDegrees) {
  for (const int d : {0, 23}) {
    for (int m = 0; m < 60; ++m) {
      for (int s = 0; s < 60; ++s) {
        char expected[32];
        const char* sign = d + m + s == 0 ? "+" : "-";  // minus zero is no negative angle
        std::snprintf(expected, sizeof expected, "%s %d°%02d'%02d\"", sign, d, m, s);
        // Negated values show that the tolerance works on the magnitude: added to the signed
        // value, it would pull the angle towards zero.
        ASSERT_EQ(Cp866ToUtf8(FormatAngleSeconds(-(d + m / 60.0 + s / 3600.0))), expected);
      }
    }
  }
}

TEST(MonthName, AllAndOutside) {
  const char* const names[] = {"Январь", "Февраль", "Март",     "Апрель",  "Май",    "Июнь",
                               "Июль",   "Август",  "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(Cp866ToUtf8(MonthName(m)), names[m - 1]);
  // The month is compared for equality with 1 to 12 and never used as an index directly, so NaN,
  // fractions and huge values match nothing and give an empty text.
  for (const double outside : {0.0, 13.0, -1.0, 1.5, kNaN, kInf, 1e30}) {
    EXPECT_EQ(MonthName(outside), "") << outside;
  }
}

}  // namespace
}  // namespace astroclock

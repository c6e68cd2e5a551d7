/*
 * Holds the reading and the writing of typed moments to one format, by tables of texts and the
 * results they must give. A good text is parsed, compared with its expected moment, then written
 * out by MomentText and parsed again. A bad text must give its exact Russian phrase and no moment.
 * The tests share no state, so their order does not matter.
 */
#include "command_line/moment_text.h"

#include <gtest/gtest.h>

namespace astroclock {
namespace {

TEST(ParseMoment, GoodMoments) {
  struct Case {
    const char* text;
    LocalDateTime moment;  // with its weekday, 0 = Sunday
  };
  // The text carries no weekday, so the parser has to work it out. Across the reform the week runs
  // on unbroken: 4 October 1582 gives 4 and the next day, 15 October, gives 5.
  const Case cases[] = {
      {"2002-03-21 21:30:17", {2002, 3, 21, 4, 21, 30, 17, 0}},
      {"2002-03-21 21:30", {2002, 3, 21, 4, 21, 30, 0, 0}},  // the seconds may be left out
      {"2002-03-21T21:30:17", {2002, 3, 21, 4, 21, 30, 17, 0}},
      {"2002-3-1 9:05", {2002, 3, 1, 5, 9, 5, 0, 0}},
      {"2024-02-29 00:00:00", {2024, 2, 29, 4, 0, 0, 0, 0}},
      {"1900-02-28 23:59:59", {1900, 2, 28, 3, 23, 59, 59, 0}},
      {"1582-10-04 12:00", {1582, 10, 4, 4, 12, 0, 0, 0}},   // the last Julian day, a Thursday
      {"1582-10-15 12:00", {1582, 10, 15, 5, 12, 0, 0, 0}},  // and the first Gregorian one, a Friday
      {"1500-02-29 12:00", {1500, 2, 29, 6, 12, 0, 0, 0}},   // a Julian leap year
      {"0000-01-01 00:00", {0, 1, 1, 4, 0, 0, 0, 0}},        // 1 BC
      {"-0500-02-29 12:00", {-500, 2, 29, 5, 12, 0, 0, 0}},
      {"-4712-01-01 00:00", {-4712, 1, 1, 1, 0, 0, 0, 0}},         // the calendar's first day, JD 0 at noon
      {"32768-09-22 23:59:59", {32768, 9, 22, 0, 23, 59, 59, 0}},  // and its last
  };
  for (const Case& c : cases) {
    const MomentParse parsed = ParseMoment(c.text);
    EXPECT_EQ(parsed.Problem, "") << c.text;
    EXPECT_EQ(parsed.Moment, c.moment) << c.text;
    // Moments are compared here, not texts, because writing settles the spelling: "2002-3-1 9:05"
    // comes back as "2002-03-01 09:05".
    EXPECT_EQ(ParseMoment(MomentText(c.moment)).Moment, c.moment) << c.text << ": written back";
  }
}

TEST(MomentText, AsParseMomentReadsIt) {
  EXPECT_EQ(MomentText({2024, 3, 31, 0, 2, 30, 0, 0}), "2024-03-31 02:30");
  EXPECT_EQ(MomentText({2002, 3, 21, 4, 21, 30, 17, 0}), "2002-03-21 21:30:17");
  // The sign stands outside the four digits, so -500 is padded to "-0500"; the parser refuses a
  // shorter year such as "-44".
  EXPECT_EQ(MomentText({-500, 3, 21, 0, 12, 0, 5, 0}), "-0500-03-21 12:00:05");
  EXPECT_EQ(MomentText({0, 1, 1, 4, 0, 0, 0, 0}), "0000-01-01 00:00");
  EXPECT_EQ(MomentText({32768, 9, 22, 0, 23, 59, 59, 0}), "32768-09-22 23:59:59");
  EXPECT_EQ(TimeOfDayText({1972, 1, 7, 5, 0, 44, 30, 0}), "00:44:30");
  // The fraction is cut off, not rounded: 30 seconds and 999999 stay "30", not "31".
  EXPECT_EQ(TimeOfDayText({1972, 1, 7, 5, 0, 44, 30, 999999}), "00:44:30") << "no fractions";
}

TEST(ParseMoment, BadMoments) {
  const std::string kForm = "ожидается 'ГГГГ-ММ-ДД ЧЧ:ММ[:СС]'";
  struct Case {
    const char* text;
    std::string problem;
  };
  // A text of the wrong shape gets kForm; one of the right shape gets the phrase for the part that
  // is out of range. Minutes and seconds need two digits, though a month, day or hour may have
  // one. The two dates outside the calendar each lie one day past an end.
  const Case cases[] = {
      {"", kForm},
      {"2002-03-21", kForm},
      {"2002-03-21 21", kForm},
      {"2002-03-21 21:3", kForm},
      {"2002-03-21 21:30:1", kForm},
      {"2002-03-21  21:30", kForm},
      {"2002-03-21 21:30:17 ", kForm},
      {"2002-03-21 21:30:17.5", kForm},
      {"2002/03/21 21:30", kForm},
      {"+2002-03-21 21:30", kForm},
      {"123456-01-01 00:00", kForm},
      {"24-01-01 00:00", kForm},  // a year of two digits is no year of the first century
      {"024-01-01 00:00", kForm},
      {"-44-03-15 12:00", kForm},
      {"2002-003-21 21:30", kForm},
      {"2002-13-01 00:00", "нет такого месяца"},
      {"2002-00-01 00:00", "нет такого месяца"},
      {"2002-04-31 00:00", "нет такого дня"},
      {"2002-02-29 00:00", "нет такого дня"},
      {"1900-02-29 00:00", "нет такого дня"},  // Gregorian from 1582 on
      {"2002-01-00 00:00", "нет такого дня"},
      {"1582-10-10 12:00", "5-14 октября 1582 г. пропущены при переходе на григорианский календарь"},
      {"2002-03-21 24:00", "нет такого времени суток"},
      {"2002-03-21 23:60", "нет такого времени суток"},
      {"2002-03-21 23:59:60", "нет такого времени суток"},
      {"-4713-12-31 23:59", "дата вне календаря (1 января 4713 г. до н.э. - 22 сентября 32768 г.)"},
      {"32768-09-23 00:00", "дата вне календаря (1 января 4713 г. до н.э. - 22 сентября 32768 г.)"},
  };
  for (const Case& c : cases) {
    const MomentParse parsed = ParseMoment(c.text);
    // The whole phrase is compared, so a change of wording in the parser must be repeated in the
    // table.
    EXPECT_EQ(parsed.Problem, c.problem) << c.text;
    EXPECT_FALSE(parsed.Moment) << c.text;
  }
}

}  // namespace
}  // namespace astroclock

#include "calendar_browser/calendar_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "services/keyboard.h"

namespace astroclock {
namespace {

const CalendarDate kToday{21, 3, 2002};

CalendarState Selected(const CalendarDate& date) {
  CalendarState calendar;
  calendar.Selected = date;
  calendar.SelectedJd = DateToJulianDay(date);
  return calendar;
}

TEST(CalendarState, FirstSelectionIsTodayOnce) {
  CalendarState calendar;
  calendar.SelectTodayOnce({21, 3, 2002});
  EXPECT_EQ(calendar.Selected, (CalendarDate{21, 3, 2002}));
  EXPECT_EQ(calendar.SelectedJd, 2452354.5);
  EXPECT_TRUE(calendar.HasSelection);

  calendar.ApplyKey(keys::kPageUp, kToday);
  calendar.SelectTodayOnce({22, 3, 2002});  // the next midnight
  EXPECT_EQ(calendar.Selected, (CalendarDate{21, 3, 2003}));
}

// Every way the selection moves by days keeps to the same range, at both
// ends, and keeps the fraction of a day where the range allows it.
struct MoveCase {
  const char* name;
  CalendarDate start;
  std::function<void(CalendarState&)> move;
  double jd;
  CalendarDate date;
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

const auto kMove = [](double days) { return [days](CalendarState& c) { c.MoveByDays(days); }; };
const auto kKey = [](const std::string& key) { return [key](CalendarState& c) { c.ApplyKey(key, kToday); }; };
const auto kJump = [](double days) { return [days](CalendarState& c) { c.JumpByDays(days); }; };

// clang-format off
const MoveCase kMoveCases[] = {
    {"DayBack", {1, 3, 2024}, kMove(-1), 2460369.5, {29, 2, 2024}},
    {"FractionKept", {2.25, 1, 2000}, kMove(1), 2451546.75, {3.25, 1, 2000}},
    {"BackStopsAtTheEarliestDate", {2, 1, -4712}, kMove(-5), -0.5, {1, 1, -4712}},
    {"ForwardStopsAtTheLatestDate", {21, 9, 32768}, kMove(5), 13689590.5, {22, 9, 32768}},
    {"FractionForwardStopsAtTheLatestDate", {21.5, 9, 32768}, kMove(1), 13689590.5, {22, 9, 32768}},
    {"FractionBackStopsAtTheEarliestDate", {1.5, 1, -4712}, kMove(-1), -0.5, {1, 1, -4712}},
    {"DownKeyStopsAtTheLatestDate", {22, 9, 32768}, kKey(keys::kDown), 13689590.5, {22, 9, 32768}},
    {"LeftKeyStopsAtTheEarliestDate", {3, 1, -4712}, kKey(keys::kLeft), -0.5, {1, 1, -4712}},
    {"JumpForwardStopsAtTheLatestDate", {1, 1, 2000}, kJump(2e7), 13689590.5, {22, 9, 32768}},
    {"JumpBackStopsAtTheEarliestDate", {1, 1, 2000}, kJump(-3e6), -0.5, {1, 1, -4712}},
    // From a day with a fraction a jump back past the start lands on the
    // first day at the same time of day, but never before its 00:00.
    {"JumpBackKeepsTheTimeOfDay", {2.25, 1, 2000}, kJump(-3e6), -0.25, {1.25, 1, -4712}},
    {"JumpBackFromLateInTheDayStops", {2.75, 1, 2000}, kJump(-3e6), -0.5, {1, 1, -4712}},
};
// clang-format on

class CalendarMoveTest : public testing::TestWithParam<MoveCase> {};

TEST_P(CalendarMoveTest, StaysWithinTheRange) {
  const MoveCase& c = GetParam();
  CalendarState calendar = Selected(c.start);
  c.move(calendar);
  EXPECT_EQ(calendar.SelectedJd, c.jd);
  EXPECT_EQ(calendar.Selected, c.date);
}

INSTANTIATE_TEST_SUITE_P(Moves, CalendarMoveTest, testing::ValuesIn(kMoveCases),
                         [](const testing::TestParamInfo<MoveCase>& test) { return test.param.name; });

// A date that the holidays screen left in a year without it (29 February of
// a common year) is the day it stands for before a calendar key moves the
// year: PgDn from there reaches 1 March, not 29 February of the leap year.
TEST(CalendarState, KeyNormalisesADateLeftByTheHolidaysScreen) {
  CalendarState calendar = Selected({29, 2, 2024});
  calendar.StepYear(keys::kPageUp, kToday, 0);
  ASSERT_EQ(calendar.Selected, (CalendarDate{29, 2, 2025}));
  calendar.ApplyKey(keys::kPageDown, kToday);
  EXPECT_EQ(calendar.Selected, (CalendarDate{1, 3, 2024}));
  EXPECT_EQ(calendar.SelectedJd, DateToJulianDay({1, 3, 2024}));
  EXPECT_EQ(calendar.OldStyle, (CalendarDate{17, 2, 2024}));
}

// The holidays screen moves the year alone, within the years it is given
// and 32768; the Julian Day waits for the calendar's next key.
TEST(CalendarState, StepYearMovesTheYearAlone) {
  struct Step {
    CalendarDate start;
    std::string key;
    double earliest_year;
    CalendarDate date;
  };
  const Step steps[] = {
      {{29, 2, 2024}, keys::kPageUp, 0, {29, 2, 2025}},
      {{29, 2, 2024}, keys::kCtrlPageDown, 0, {29, 2, 2014}},
      {{31, 12, 5}, keys::kCtrlPageDown, 0, {31, 12, 0}},
      {{31, 12, 5}, keys::kCtrlPageDown, -4712, {31, 12, -5}},
      {{1, 12, 32765}, keys::kCtrlPageUp, 0, {1, 12, 32768}},
      {{1, 12, 1900}, keys::kHome, 0, kToday},
      {{1, 12, 1900}, "x", 0, {1, 12, 1900}},
  };
  for (const Step& step : steps) {
    CalendarState calendar = Selected(step.start);
    const double jd = calendar.SelectedJd;
    calendar.StepYear(step.key, kToday, step.earliest_year);
    EXPECT_EQ(calendar.Selected, step.date) << step.start.Year << " " << step.key.size();
    EXPECT_EQ(calendar.SelectedJd, jd);
  }
}

// The day the sky screen shows: the day of the moment the JD line tells.
TEST(CalendarState, DayOfSelectedMoment) {
  struct Case {
    CalendarDate selected;
    CalendarDate day;
  } const cases[] = {
      {{21, 3, 2002}, {21, 3, 2002}},
      {{26.9, 12, 2026}, {27, 12, 2026}},  // Home, "+", 0.9: JD= 2461401.9 is 27 December 09:36
      {{26.25, 12, 2026}, {26, 12, 2026}},
      {{26.5, 12, 2026}, {27, 12, 2026}},
      {{31.75, 12, 2026}, {1, 1, 2027}},
      {{4.75, 10, 1582}, {15, 10, 1582}},  // over the calendar reform
      {{1, 1, -4712}, {1, 1, -4712}},
      {{22, 9, 32768}, {22, 9, 32768}},
      {{29, 2, 2025}, {1, 3, 2025}},  // as the holidays screen may leave it
  };
  for (const Case& c : cases) {
    CalendarState calendar = Selected(c.selected);
    EXPECT_EQ(calendar.DayOfSelectedMoment(), c.day) << c.selected.Day << "." << c.selected.Month;
  }
}

}  // namespace
}  // namespace astroclock

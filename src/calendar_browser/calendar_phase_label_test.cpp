#include "calendar_browser/calendar_phase_label.h"

#include <gtest/gtest.h>

#include <limits>

#include "astronomy/moon_phase.h"
#include "cp866/cp866.h"

namespace astroclock {
namespace {

TEST(CalendarPhaseLabel, ArrowMarksTheSideOfTheEvent) {
  // The arrow (code 27) stands after the name while the event is ahead.
  struct Case {
    double elongation;
    const char* label;
  } const cases[] = {
      {0, "(←Новолуние)    "},
      {44.999, "(←Новолуние)    "},
      {45, "(Перв. четверть) "},
      {134.999, "(Перв. четверть) "},
      {135, "(Полнолуние←)    "},
      {179.999, "(Полнолуние←)    "},
      {180, "(←Полнолуние)    "},
      {224.999, "(←Полнолуние)    "},
      {225, "(Посл. четверть) "},
      {314.999, "(Посл. четверть) "},
      {315, "(Новолуние←)    "},
      {359.999, "(Новолуние←)    "},
      // No number at all falls in the new moon's class, passed.
      {std::numeric_limits<double>::quiet_NaN(), "(←Новолуние)    "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Cp866ToUtf8(CalendarPhaseLabel(c.elongation)), c.label) << c.elongation;
  }
  EXPECT_EQ(CalendarPhaseLabel(0)[1], '\x1b');
  EXPECT_EQ(CalendarPhaseLabel(170).size(), CalendarPhaseLabel(190).size());
}

// 28 March 2002: the full moon comes later that day; 1 January 2000 lies in
// the last quarter's class.
TEST(CalendarPhaseLabel, ThePhaseOfCalendarDates) {
  EXPECT_EQ(Cp866ToUtf8(CalendarPhaseLabel(PhaseOfCalendarDate(2452361.5).Elongation)), "(Полнолуние←)    ");
  EXPECT_EQ(Cp866ToUtf8(CalendarPhaseLabel(PhaseOfCalendarDate(2451544.5).Elongation)), "(Посл. четверть) ");
}

// One text of the per cent and the age for every screen: rounded half to
// even, each number in its blanks, the widest at 100 % on day 30.
TEST(MoonPhaseText, PerCentAndAge) {
  EXPECT_EQ(Cp866ToUtf8(MoonPercentText(0.4363)), " 44 %");
  EXPECT_EQ(Cp866ToUtf8(MoonPercentText(0.025)), " 2 %");
  EXPECT_EQ(Cp866ToUtf8(MoonPercentText(0.035)), " 4 %");
  EXPECT_EQ(Cp866ToUtf8(MoonPercentText(0)), " 0 %");
  EXPECT_EQ(Cp866ToUtf8(MoonPhaseText(0.4363, 8)), " 44 %  ( 8 й день)");
  EXPECT_EQ(Cp866ToUtf8(MoonPhaseText(1, 30)), " 100 %  ( 30 й день)");
  EXPECT_EQ(Cp866ToUtf8(MoonPhaseText(0.001, 1)), " 0 %  ( 1 й день)");
}

}  // namespace
}  // namespace astroclock

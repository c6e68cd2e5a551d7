#include "shell/quarter_line.h"

#include <gtest/gtest.h>

#include "astronomy/phase_search.h"
#include "calendar_math/julian_day.h"
#include "cp866/cp866.h"
#include "shell/local_clock.h"

namespace astroclock {
namespace {

Configuration Zone3(bool dst_disabled) {
  Configuration config;
  config.TimeZone = 3;
  config.DstDisabled = dst_disabled;
  return config;
}

TEST(QuarterLabel, SixteenCharactersEach) {
  using enum PrincipalPhase;
  EXPECT_EQ(Cp866ToUtf8(QuarterLabel(NewMoon)), "Новолуние:      ");
  EXPECT_EQ(Cp866ToUtf8(QuarterLabel(FirstQuarter)), "Перв. четверть: ");
  EXPECT_EQ(Cp866ToUtf8(QuarterLabel(FullMoon)), "Полнолуние:     ");
  EXPECT_EQ(Cp866ToUtf8(QuarterLabel(LastQuarter)), "Посл. четверть: ");
  for (PrincipalPhase phase : {NewMoon, FirstQuarter, FullMoon, LastQuarter})
    EXPECT_EQ(QuarterLabel(phase).size(), 16u);
}

// Moscow at noon of the equinox 2002 (zone 3, no summer time): the first
// quarter of the next night.
TEST(QuarterLineText, MoscowEquinoxNoon2002) {
  const NearestPhase nearest = NearestPhaseSearch(2452354.875);
  EXPECT_EQ(Cp866ToUtf8(QuarterLineText(nearest.Jd, nearest.Phase, 3)),
            "Перв. четверть: 22 мар 2002   5:30    ");
}

// Quarter line texts at the turns of summer time in 2004 (from 28 March to
// 30 October inclusive), zone 3.  Moments in UT; 30 s past the minute keeps
// the truncated minutes clear of rounding.
TEST(QuarterLineText, SummerTimeOfTheEventsOwnDate) {
  const auto ut = [](double day, double month, double hours) {
    return DateToJulianDay({day, month, 2004}) + (hours + 0.5 / 60) / 24;
  };
  struct Case {
    double jd;
    bool dst_disabled;
    const char* text;
    const char* why;
  } const cases[] = {
      {ut(27, 3, 20.5), false, "Новолуние:      27 мар 2004  23:30    ",
       "last standard hour before the change"},
      {ut(27, 3, 21.5), false, "Новолуние:      28 мар 2004   1:30    ",
       "from standard midnight the clock is an hour ahead"},
      {ut(15, 7, 2.0), false, "Новолуние:      15 июл 2004   6:00    ", "midsummer"},
      {ut(15, 7, 2.0), true, "Новолуние:      15 июл 2004   5:00    ", "summer time disabled"},
      {ut(30, 10, 19.5), false, "Новолуние:      30 окт 2004  23:30    ",
       "last summer hour, on the Saturday"},
      {ut(30, 10, 20.5), false, "Новолуние:      30 окт 2004  23:30    ",
       "after summer midnight the clock goes back an hour"},
      {ut(30, 10, 21.5), false, "Новолуние:      31 окт 2004   0:30    ", "standard Sunday"},
      {ut(15, 1, 2.0), false, "Новолуние:      15 янв 2004   5:00    ", "midwinter"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Cp866ToUtf8(QuarterLineText(c.jd, PrincipalPhase::NewMoon,
                                          LocalClockOffset(Zone3(c.dst_disabled))(c.jd))),
              c.text)
        << c.why;
  }
}

// The daily recomputation on a winter day finds a new moon after the change
// to summer time, and on a standard day one before the change back: each is
// shown with its own date's offset (Moscow, zone 3).
TEST(QuarterLineText, EventAcrossTheChangeFromToday) {
  struct Case {
    CalendarDate today;
    const char* text;
  } const cases[] = {
      {{29, 3, 2003}, "Новолуние:       1 апр 2003  23:20    "},   // 1 Apr 19:20 UT
      {{27, 10, 2003}, "Новолуние:      25 окт 2003  16:52    "},  // 25 Oct 12:52 UT
  };
  for (const auto& c : cases) {
    const NearestPhase nearest = NearestPhaseSearch(DateToJulianDay(c.today) + (12.0 - 3) / 24);
    EXPECT_EQ(
        Cp866ToUtf8(QuarterLineText(nearest.Jd, nearest.Phase, LocalClockOffset(Zone3(false))(nearest.Jd))),
        c.text);
  }
}

}  // namespace
}  // namespace astroclock

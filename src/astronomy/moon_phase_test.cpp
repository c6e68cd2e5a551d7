#include "astronomy/moon_phase.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calendar_math/julian_day.h"
#include "calendar_math/numeric.h"
#include "platform/cp866.h"

namespace astroclock {
namespace {

std::string Utf8(const std::string& cp866) { return Cp866ToUtf8(cp866); }

TEST(MoonPhaseAt, KnownMoments) {
  struct Case {
    double jd, elongation, fraction, percent;
  } const cases[] = {
      {2452354.875, 81.25, 0.424, 42},  // 21 March 2002, 12:00 Moscow
      {2451545.0, 302.9, 0.228, 23},    // J2000.0
  };
  for (const auto& c : cases) {
    const MoonPhase phase = MoonPhaseAt(c.jd);
    EXPECT_NEAR(phase.Elongation, c.elongation, 0.05) << c.jd;
    EXPECT_NEAR(phase.IlluminatedFraction, c.fraction, 0.0005) << c.jd;
    EXPECT_EQ(RoundHalfEven(100 * phase.IlluminatedFraction), c.percent) << c.jd;
  }
}

TEST(PhaseClassOf, WindowsStartAtTheirLowerEdge) {
  struct Case {
    double elongation, target;
    const char* label;
  } const cases[] = {
      {0, 0, "Новолуние:      "},         {44.999, 0, "Новолуние:      "},
      {45, 90, "Перв. четверть: "},       {134.999, 90, "Перв. четверть: "},
      {135, 180, "Полнолуние:     "},     {180, 180, "Полнолуние:     "},
      {224.999, 180, "Полнолуние:     "}, {225, 270, "Посл. четверть: "},
      {314.999, 270, "Посл. четверть: "}, {315, 0, "Новолуние:      "},
      {359.999, 0, "Новолуние:      "},
  };
  for (const auto& c : cases) {
    const PhaseClass phase_class = PhaseClassOf(c.elongation);
    EXPECT_EQ(phase_class.Target, c.target) << c.elongation;
    EXPECT_EQ(Utf8(phase_class.Label), c.label) << c.elongation;
    EXPECT_EQ(phase_class.Label.size(), 16u) << c.elongation;
  }
}

TEST(CalendarPhaseLabel, ArrowMarksTheSideOfTheEvent) {
  // The arrow (code 27) stands after the name while the event is ahead.
  struct Case {
    double elongation;
    const char* label;
  } const cases[] = {
      {0, "(←Новолуние)    "},        {44.999, "(←Новолуние)    "},   {45, "(Перв. четверть) "},
      {134.999, "(Перв. четверть) "}, {135, "(Полнолуние←)    "},     {179.999, "(Полнолуние←)    "},
      {180, "(←Полнолуние)    "},     {224.999, "(←Полнолуние)    "}, {225, "(Посл. четверть) "},
      {314.999, "(Посл. четверть) "}, {315, "(Новолуние←)    "},      {359.999, "(Новолуние←)    "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8(CalendarPhaseLabel(c.elongation)), c.label) << c.elongation;
  }
  EXPECT_EQ(CalendarPhaseLabel(0)[1], '\x1b');
  EXPECT_EQ(CalendarPhaseLabel(170).size(), CalendarPhaseLabel(190).size());
}

TEST(DeltaT, KnownValues) {
  EXPECT_NEAR(DeltaT(2415020) * 1440, 0.41, 1e-12);
  EXPECT_NEAR(DeltaT(2452361.5) * 1440, 2.164, 0.001);
  EXPECT_NEAR(DeltaT(0), 1.46, 0.005);
  EXPECT_NEAR(DeltaT(0) * 1440, 2103, 0.5);
}

TEST(PhaseOfCalendarDate, NoonUtOnTheEphemerisScale) {
  // 28 March 2002: the full moon comes later that day.
  const MoonPhase march28 = PhaseOfCalendarDate(2452361.5);
  EXPECT_NEAR(march28.Elongation, 176.2, 0.05);
  EXPECT_NEAR(march28.IlluminatedFraction, 0.999, 0.0005);
  EXPECT_EQ(RoundHalfEven(100 * march28.IlluminatedFraction), 100);
  EXPECT_EQ(Utf8(CalendarPhaseLabel(march28.Elongation)), "(Полнолуние←)    ");

  const MoonPhase y2000 = PhaseOfCalendarDate(2451544.5);
  EXPECT_NEAR(y2000.IlluminatedFraction, 0.228, 0.001);
  EXPECT_EQ(RoundHalfEven(100 * y2000.IlluminatedFraction), 23);
  EXPECT_EQ(Utf8(CalendarPhaseLabel(y2000.Elongation)), "(Посл. четверть) ");

  // DeltaT is taken of the date's 0 h, not of its noon.
  const double jd0 = 2451546.5;
  EXPECT_DOUBLE_EQ(PhaseOfCalendarDate(jd0).Elongation, MoonPhaseAt(jd0 + 0.5 + DeltaT(jd0)).Elongation);
}

TEST(MoonAge, CountsFromOneOnTheDayOfNewMoon) {
  EXPECT_EQ(MoonAge(2452354.875, 2452347.5872), 8);
  EXPECT_EQ(MoonAge(2452347.5873, 2452347.5872), 1);
  EXPECT_EQ(MoonAge(2452348.5872, 2452347.5872), 2);
}

// Quarter line texts at the turns of summer time in 2004 (from 28 March to
// 30 October inclusive), zone 3.  Moments in UT; 30 s past the minute keeps
// the truncated minutes clear of rounding.
TEST(QuarterLineText, SummerTimeOfTheEventsOwnDate) {
  const std::string label = std::string("Новолуние:      "_cp866);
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
    EXPECT_EQ(Utf8(QuarterLineText(c.jd, label, 3, c.dst_disabled)), c.text) << c.why;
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
    EXPECT_EQ(Utf8(QuarterLineText(nearest.Jd, nearest.Label, 3, false)), c.text);
  }
}

}  // namespace
}  // namespace astroclock

#include "sky_screen/sky_texts.h"

#include <gtest/gtest.h>

#include "cp866/cp866.h"

namespace astroclock {
namespace {

std::string Utf8(const std::string& cp866) { return Cp866ToUtf8(cp866); }

// 0:00 of 21 March 2002 on a clock three hours ahead of UT.
constexpr double kMidnight = 2452354.375;

ZonedMoment At(double hours) { return ToLocal(kMidnight + hours / 24, FixedOffset(3)); }

TEST(SkyTexts, MomentsOnTheLocalClock) {
  EXPECT_EQ(Utf8(MomentClockText(At(15))), " 15:00");
  EXPECT_EQ(Utf8(MomentClockText(At(5 + 53.0 / 60 + 59.0 / 3600))), "  5:53") << "seconds dropped";
  EXPECT_EQ(Utf8(MomentClockText(At(0))), "  0:00");
  EXPECT_EQ(Utf8(MomentClockText(At(24 - 0.1 / 3600))), " 23:59") << "never 24:00 on its own date";
  EXPECT_EQ(Utf8(MomentDateText(At(15))), "21 мар 2002");
  EXPECT_EQ(Utf8(MomentDateText(At(24 - 0.1 / 3600))), "21 мар 2002");
  EXPECT_EQ(Utf8(MomentDateText(At(-1))), "20 мар 2002");
  EXPECT_EQ(Utf8(MomentDateText(ToLocal(0, FixedOffset(-12)))), " 1 янв 4713 до н.э.");
  EXPECT_EQ(Utf8(ClockOrNone(std::nullopt)), "   нет");
  EXPECT_EQ(Utf8(ClockOrNone(At(7.5))), "  7:30");
}

TEST(SkyTexts, TitleAndPlace) {
  EXPECT_EQ(Utf8(SkyTitleText(Text("21 мар 2002"_cp866), Text("Москва"_cp866))),
            "  Солнце и Луна: 21 мар 2002, Москва");
  EXPECT_EQ(Utf8(SkyTitleText(Text("21 мар 2002"_cp866), "")), "  Солнце и Луна: 21 мар 2002");
  // A long name gives way before the dates do, to the 80th column.
  const std::string dates = Text(" 1 янв 4713 до н.э. - 31 дек 4713 до н.э."_cp866);
  const std::string title = SkyTitleText(dates, std::string(90, 'x'));
  EXPECT_EQ(title.size(), 80u);
  EXPECT_EQ(title.substr(0, 17 + dates.size() + 3), Text("  Солнце и Луна: "_cp866) + dates + ", x");
  EXPECT_EQ(Utf8(SkyPlaceText({55.75, 37.62})), "  широта + 55°45', долгота + 37°37'; время местное");
  EXPECT_EQ(Utf8(SkyPlaceText({-77.85, -166.67})), "  широта - 77°51', долгота - 166°40'; время местное");
}

TEST(SkyTexts, TwilightEnds) {
  EXPECT_EQ(Utf8(TwilightText({At(5.9), At(19.4)})), "  5:54 - 19:24");
  EXPECT_EQ(Utf8(TwilightText({std::nullopt, std::nullopt})), "   нет -   нет") << "white night";
  EXPECT_EQ(Utf8(TwilightText({At(1.5), std::nullopt})), "  1:30 -   нет");
  EXPECT_EQ(Utf8(TwilightText({std::nullopt, At(0.25)})), "   нет -  0:15");
}

TEST(SkyTexts, SunEventsAsTheMainScreenWritesThem) {
  EXPECT_EQ(Utf8(SunEventText(6.5332, PolarState::None)), "  6:31");
  EXPECT_EQ(Utf8(SunEventText(18.7393, PolarState::None)), " 18:44");
  EXPECT_EQ(Utf8(SunEventText(-0.25, PolarState::None)), "- 0:15") << "the day before, not reduced";
  EXPECT_EQ(Utf8(SunEventText(24.5, PolarState::None)), " 24:30") << "the day after";
  EXPECT_EQ(Utf8(SunEventText(3, PolarState::PolarDay)), "   нет");
  EXPECT_EQ(Utf8(SunEventText(3, PolarState::PolarNight)), "   нет");
}

TEST(SkyTexts, ShownMinutesAreTheClockTextsMinutes) {
  EXPECT_EQ(ShownMinutes(18.7393), 18 * 60 + 44);
  EXPECT_EQ(ShownMinutes(6.5332), 6 * 60 + 31);
  EXPECT_EQ(ShownMinutes(1 + 1.0 / 60), 61) << "the clock's tolerance lifts an exact minute";
  EXPECT_EQ(ShownMinutes(10 + 59.99 / 60), 10 * 60 + 59);
  EXPECT_EQ(ShownMinutes(-0.25), -15);
  EXPECT_EQ(ShownMinutes(0), 0);
}

SunriseResult Sun(double rise, double set, PolarState rise_polar = PolarState::None,
                  PolarState set_polar = PolarState::None) {
  SunriseResult sun;
  sun.SunriseHours = rise;
  sun.SunsetHours = set;
  sun.SunrisePolar = rise_polar;
  sun.SunsetPolar = set_polar;
  return sun;
}

// The accurate daylight that the sky screen passes along, here one that no
// row shows, so that a length taken from it cannot pass for a difference.
constexpr double kDaylight = 5.25;

TEST(SkyTexts, DayLengthIsTheDifferenceOfTheShownTimes) {
  EXPECT_EQ(Utf8(DayLengthText(Sun(6.5332, 18.7393), kDaylight)), " 12 ч 13 мин") << "18:44 - 6:31";
  // 6:31:59 to 18:31:00 is 11:59:01, but the rows read 6:31 and 18:31.
  EXPECT_EQ(Utf8(DayLengthText(Sun(6 + 31.0 / 60 + 59.0 / 3600, 18 + 31.0 / 60), kDaylight)), " 12 ч 00 мин");
  EXPECT_EQ(Utf8(DayLengthText(Sun(9.1, 15.2), kDaylight)), "  6 ч 06 мин");
  EXPECT_EQ(Utf8(DayLengthText(Sun(-0.5, 23.75), kDaylight)), " 24 ч 15 мин")
      << "a sunrise of the day before";
  EXPECT_EQ(Utf8(DayLengthText(Sun(20, 2), kDaylight)), "  6 ч 00 мин") << "a sunset of the next day";
}

// Polar day or night only when the Sun neither rises nor sets; a day with
// one of the two has the accurate daylight, to the nearest minute.
TEST(SkyTexts, DayLengthOfPolarDaysAndOfDaysWithOneEvent) {
  using enum PolarState;
  struct Case {
    SunriseResult sun;
    double daylight;
    const char* text;
  } const cases[] = {
      {Sun(0, 0, PolarDay, PolarDay), 24, "полярный день"},
      {Sun(0, 0, PolarNight, PolarNight), 0, "полярная ночь"},
      // The sunset's state names the day, as on the main screen.
      {Sun(0, 0, PolarNight, PolarDay), 24, "полярный день"},
      // +70°, 0° (UT) on 27 July 2024: no sunrise, the sunset at 23:39;
      // python3-ephem: 0:15 to 23:31, 23 h 16 min.
      {Sun(0, 23.65, PolarDay, None), 23.2444, " 23 ч 15 мин"},
      // +67°, 0° on 1 June 2024: the sunrise at 0:22, no sunset; ephem 23 h 44 min.
      {Sun(0.37, 0, None, PolarDay), 23.7521, " 23 ч 45 мин"},
      // +79.5°, 170° (UT+12) on 20 February 2024: no sunrise, the sunset at
      // 12:56; ephem 12:12 to 13:39.
      {Sun(0, 12.94, PolarNight, None), 1.4745, "  1 ч 28 мин"},
      // +77.5°, -150° (UT-10) on 28 October 2024: the sunrise at 11:40 of
      // the short rule, which the Sun does not reach (nor in ephem).
      {Sun(11.67, 0, None, PolarNight), 0, "  0 ч 00 мин"},
      {Sun(0, 23.65, PolarDay, None), 24 - 0.4 / 60, " 24 ч 00 мин"},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8(DayLengthText(c.sun, c.daylight)), c.text) << c.daylight;
}

TEST(SkyTexts, DaylightOfThePreciseSettingIsTheTimeAboveTheHorizon) {
  struct Case {
    Daylight kind;
    double hours;
    const char* text;
  };
  const Case cases[] = {
      {Daylight::RisesAndSets, 12.2178, " 12 ч 13 мин"},
      {Daylight::RisesAndSets, 0.8333, "  0 ч 50 мин"},  // a sunset after midnight, a sunrise before the next
      {Daylight::RisesAndSets, 23.9999, " 24 ч 00 мин"},
      {Daylight::RisesAndSets, 6.0 + 0.5 / 60, "  6 ч 00 мин"},  // to the nearest minute, halves to even
      {Daylight::PolarDay, 24, "полярный день"},
      {Daylight::PolarNight, 0, "полярная ночь"},
  };
  for (const Case& c : cases) {
    SolarDay day;
    day.Kind = c.kind;
    day.DaylightHours = c.hours;
    EXPECT_EQ(Utf8(DaylightText(day)), c.text) << c.hours;
  }
}

}  // namespace
}  // namespace astroclock

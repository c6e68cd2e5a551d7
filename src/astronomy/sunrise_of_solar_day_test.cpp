/*
 * Feeds hand-made solar days to SunriseOfSolarDay and checks the hours and polar states that come
 * back. The table covers days with both crossings, with one and with none; a second test passes
 * the results on to PolarStateOfDay. Crossings are built by At on the local clock of one fixed
 * date, which the dates passed in must match.
 */
#include "astronomy/sunrise_of_solar_day.h"

#include <gtest/gtest.h>

#include <optional>

namespace astroclock {
namespace {

// 21 March 2002 starts at local JD 2452354.5.
constexpr double kMidnight = 2452354.5;

// Builds a crossing from its local clock time; the offset moves only the first member, so a test
// can vary it without changing the hours expected.
std::optional<ZonedMoment> At(double local_hours, double offset_hours) {
  const double local_jd = kMidnight + local_hours / 24;
  return ZonedMoment{local_jd - offset_hours / 24, local_jd};
}

TEST(SunriseOfSolarDay, TheCrossingsOfTheDateOnTheClockOfTheirMoments) {
  struct Case {
    const char* name;
    Daylight kind;
    std::optional<ZonedMoment> sunrise, sunset;
    double rise_hours, set_hours;
    PolarState rise_polar, set_polar;
  };
  const Case cases[] = {
      {"both", Daylight::RisesAndSets, At(6.5, 3), At(18.75, 3), 6.5, 18.75, PolarState::None,
       PolarState::None},
      // A summer-time switch between them: each keeps its own clock.
      {"switch", Daylight::RisesAndSets, At(1.5, 3), At(20.25, 4), 1.5, 20.25, PolarState::None,
       PolarState::None},
      // A clock far from its place's time: the date's sunset comes first.
      {"sunset first", Daylight::RisesAndSets, At(19.5, 0), At(10.1, 0), 19.5, 10.1, PolarState::None,
       PolarState::None},
      // The Sun up since midnight, or past it: no polar day.
      {"sets only", Daylight::RisesAndSets, std::nullopt, At(23.5, 2), 0, 23.5, PolarState::OtherDay,
       PolarState::None},
      {"rises only", Daylight::RisesAndSets, At(0.25, 2), std::nullopt, 0.25, 24, PolarState::None,
       PolarState::OtherDay},
      {"polar day", Daylight::PolarDay, std::nullopt, std::nullopt, 0, 24, PolarState::PolarDay,
       PolarState::PolarDay},
      {"polar night", Daylight::PolarNight, std::nullopt, std::nullopt, 0, 0, PolarState::PolarNight,
       PolarState::PolarNight},
  };
  for (const Case& c : cases) {
    SolarDay day;
    day.Kind = c.kind;
    day.Sunrise = c.sunrise;
    day.Sunset = c.sunset;
    // The day's fraction must be dropped: counted from 18:00 on the 21st, a sunrise at 6.5 would
    // come out as -11.5.
    const SunriseResult sun = SunriseOfSolarDay(day, {21.75, 3, 2002});
    // A double near 2452354 resolves about 4.7e-10 days, so rounding alone can cost some 6e-9
    // hours, and the tolerance cannot be much tighter.
    EXPECT_NEAR(sun.SunriseHours, c.rise_hours, 1e-8) << c.name;
    EXPECT_NEAR(sun.SunsetHours, c.set_hours, 1e-8) << c.name;
    EXPECT_EQ(sun.SunrisePolar, c.rise_polar) << c.name;
    EXPECT_EQ(sun.SunsetPolar, c.set_polar) << c.name;
    EXPECT_FALSE(sun.Stop) << c.name;
  }
}

TEST(SunriseOfSolarDay, OnlyADayWithoutCrossingsIsPolar) {
  SolarDay day;
  day.Kind = Daylight::RisesAndSets;
  day.Sunset = At(23.9, 3);
  // The sunset happened and has no state, so the answer comes from the missing sunrise; in the
  // next case it comes from the sunset itself.
  EXPECT_EQ(PolarStateOfDay(SunriseOfSolarDay(day, {21, 3, 2002})), PolarState::OtherDay);
  day.Sunset.reset();
  day.Sunrise = At(0.1, 3);
  EXPECT_EQ(PolarStateOfDay(SunriseOfSolarDay(day, {21, 3, 2002})), PolarState::OtherDay);
  // Clears the sunrise left from the case before, so that the polar night has no crossings.
  day = {};
  day.Kind = Daylight::PolarNight;
  EXPECT_EQ(PolarStateOfDay(SunriseOfSolarDay(day, {21, 3, 2002})), PolarState::PolarNight);
}

}  // namespace
}  // namespace astroclock

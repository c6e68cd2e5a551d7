#include "shell/sky.h"

#include <gtest/gtest.h>

#include "astronomy/moon_phase.h"
#include "calendar_math/text_format.h"
#include "platform/fakes/fake_clock.h"
#include "shell/clock_reading.h"

namespace astroclock {
namespace {

TEST(ComputeMoon, SameFractionAsThePhaseOfAMoment) {
  // The pass reuses its Sun for the Moon's fraction; it must agree with the
  // phase computed on its own, or the search trigger would compare apples
  // with pears.
  for (double jd = 2452340.0; jd < 2452400.0; jd += 0.7371) {
    ClockState time;
    time.JdUt = jd;
    ComputeSun(time, Configuration{});
    ComputeMoon(time);
    EXPECT_DOUBLE_EQ(time.IlluminatedFraction, MoonPhaseAt(jd).IlluminatedFraction) << jd;
  }
}

TEST(ComputeHorizon, SiderealTimeReducedCompletelyIntoTheDay) {
  // East of its zone's meridian, just before local midnight, one turn of
  // 24 h would leave «24:31:24».
  Configuration place;
  place.Latitude = 50.45;
  place.Longitude = 37.5;
  place.TimeZone = 2;
  place.DstDisabled = true;
  FakeClock clock({2002, 9, 21, 0, 23, 59, 0, 0});
  ClockState time;
  ReadClock(clock.Now(), place, time);
  ComputeSun(time, place);
  ComputeHorizon(time, place);
  EXPECT_GE(time.LocalSiderealTime, 0);
  EXPECT_LT(time.LocalSiderealTime, 24);
  EXPECT_EQ(FormatClock(time.LocalSiderealTime), "  0:31:24");
}

TEST(TurnToShownAltitudeAzimuth, FromTheNorthAndWithRefraction) {
  ClockState time;
  time.Azimuth = 0;  // due south, counted from the south
  time.Altitude = 10;
  TurnToShownAltitudeAzimuth(time);
  EXPECT_DOUBLE_EQ(time.Azimuth, 180);
  EXPECT_NEAR(time.Altitude, 10.091, 0.001);
  time.Azimuth = 200;
  TurnToShownAltitudeAzimuth(time);
  EXPECT_DOUBLE_EQ(time.Azimuth, 20);
}

}  // namespace
}  // namespace astroclock

#include "shell/sky_now.h"

#include <gtest/gtest.h>

#include "astronomy/horizon.h"
#include "astronomy/moon_phase.h"
#include "astronomy/phase_search.h"
#include "astronomy/sun.h"
#include "calendar_math/text_format.h"
#include "fakes/fake_clock.h"
#include "shell/clock_reading.h"

namespace astroclock {
namespace {

Configuration Place(double latitude, double longitude, double time_zone) {
  Configuration place;
  place.Latitude = latitude;
  place.Longitude = longitude;
  place.TimeZone = time_zone;
  place.DstDisabled = true;
  return place;
}

// Without any zone of the database.
PassTimes TimesAt(const LocalDateTime& moment, const Configuration& place) {
  FakeClock clock(moment);
  ClockZones none;
  return ReadClock(clock.Now(), std::nullopt, place, none);
}

TEST(SkyAt, MoscowAtNoonOnTheEquinox) {
  const Configuration moscow = Place(55.75, 37.62, 3);
  const SkyNow sky = SkyAt(TimesAt({2002, 3, 21, 0, 12, 0, 0, 0}, moscow), moscow);
  EXPECT_NEAR(sky.SunLongitude, 0.585, 0.001);
  EXPECT_NEAR(sky.SunDeclination, 0.23, 0.01);
  EXPECT_NEAR(sky.EquationOfTimeHours, 0.1226, 0.0001);
  EXPECT_NEAR(sky.SolarTime, 11.385, 0.001);
  EXPECT_NEAR(sky.LocalSiderealTime, 23.422, 0.001);
  EXPECT_NEAR(ShownAzimuth(sky.SunAzimuthFromSouth), 168.88, 0.01);
  EXPECT_NEAR(ShownAltitude(sky.SunTrueAltitude), 34.004, 0.001);
}

TEST(SkyAt, SiderealTimeReducedCompletelyIntoTheDay) {
  // East of its zone's meridian, just before local midnight, one turn of
  // 24 h would leave «24:31:24».
  const Configuration place = Place(50.45, 37.5, 2);
  const SkyNow sky = SkyAt(TimesAt({2002, 9, 21, 0, 23, 59, 0, 0}, place), place);
  EXPECT_GE(sky.LocalSiderealTime, 0);
  EXPECT_LT(sky.LocalSiderealTime, 24);
  EXPECT_EQ(FormatClock(sky.LocalSiderealTime), "  0:31:24");
}

// The Sun's hour angle comes from the sidereal time before its reduction.
// Past a turn of 24 h the reduced value gives another last bit of the
// azimuth at most moments of the hour before midnight.
TEST(SkyAt, HourAngleFromTheSiderealTimeBeforeItsReduction) {
  const Configuration place = Place(50.45, 37.5, 2);
  int told_apart = 0;
  for (int minute = 0; minute < 60; ++minute) {
    const PassTimes times = TimesAt({2002, 9, 21, 0, 23, minute, 0, 0}, place);
    const SkyNow sky = SkyAt(times, place);
    const SunCoordinates sun = SunPosition(times.JdUt);
    const double sidereal = LocalSiderealTime(times.JdLocalDate, times.MeanLocalTime, place.Longitude);
    ASSERT_GE(sidereal, 24) << minute;
    const auto from = [&](double sidereal_time) {
      return HorizonCoordinates(sun.Declination, HourAngle(sidereal_time, sun.RightAscension),
                                place.Latitude);
    };
    EXPECT_EQ(sky.SunAzimuthFromSouth, from(sidereal).Azimuth) << minute;
    EXPECT_EQ(sky.SunTrueAltitude, from(sidereal).Altitude) << minute;
    if (from(ReduceHours(sidereal)).Azimuth != from(sidereal).Azimuth) ++told_apart;
  }
  EXPECT_GT(told_apart, 0) << "no moment tells the two apart";
}

TEST(MoonAt, SameFractionAsThePhaseOfAMoment) {
  // The pass reuses its Sun for the Moon's fraction; it must agree with the
  // phase computed on its own, or the search trigger would compare apples
  // with pears.
  for (double jd = 2452340.0; jd < 2452400.0; jd += 0.7371) {
    PassTimes time;
    time.JdUt = jd;
    const SkyNow sky = SkyAt(time, Configuration{});
    const MoonNow moon = MoonAt(MoonNow{}, jd, sky.SunLongitude, false);
    EXPECT_DOUBLE_EQ(moon.IlluminatedFraction, MoonPhaseAt(jd).IlluminatedFraction) << jd;
  }
}

// The backward search runs when asked, while the fraction falls, and when
// the kept new moon cannot be the last; otherwise the kept one stays.
TEST(MoonAt, SearchesOnlyWhenTheKeptNewMoonMayBeOutOfDate) {
  constexpr double kWaxing = 2452354.875;  // 21 March 2002, 8 days after the new moon
  constexpr double kSunLongitude = 0.585;
  const double new_moon = LastNewMoonSearch(kWaxing);
  constexpr double kMark = 2452347.4;  // a few hours off the true new moon
  struct Case {
    double kept, previous_fraction;
    bool pending;
    double expected;
    const char* why;
  } const cases[] = {
      {kMark, 0.0, false, kMark, "waxing, nothing asked: the kept one stays"},
      {kMark, 0.0, true, new_moon, "asked after a (re)start or a new date"},
      {kMark, 0.99, false, new_moon, "the fraction fell since the pass before"},
      {kMark - 30, 0.0, false, new_moon, "30 days back: not the last one"},
      {kWaxing + 1, 0.0, false, new_moon, "ahead of the moment: the clock was set back"},
  };
  for (const auto& c : cases) {
    MoonNow previous;
    previous.LastNewMoonJd = c.kept;
    previous.IlluminatedFraction = c.previous_fraction;
    const MoonNow moon = MoonAt(previous, kWaxing, kSunLongitude, c.pending);
    EXPECT_NEAR(moon.LastNewMoonJd, c.expected, 1e-9) << c.why;
  }
}

}  // namespace
}  // namespace astroclock

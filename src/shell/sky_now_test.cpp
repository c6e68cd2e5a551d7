#include "shell/sky_now.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astronomy/apparent_sun.h"
#include "astronomy/horizon.h"
#include "astronomy/moon_phase.h"
#include "astronomy/phase_search.h"
#include "astronomy/precise_moon_phase.h"
#include "astronomy/refraction.h"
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

// Precise: every figure of the pass from the precise functions, the local
// apparent sidereal time from the Greenwich one and the longitude.
TEST(SkyAt, PreciseTakesTheApparentSunAndSiderealTime) {
  struct Case {
    double latitude, longitude, zone;
    LocalDateTime moment;
  };
  const Case cases[] = {
      {55.75, 37.62, 3, {2002, 3, 21, 4, 12, 0, 0, 0}},
      {66.56, 33.08, 3, {2024, 12, 21, 6, 12, 30, 0, 0}},  // the polar circle at noon in winter
      {-33.87, 151.21, 10, {1700, 6, 1, 2, 23, 59, 59, 0}},
      {0, -179.9, -12, {2400, 1, 1, 6, 0, 0, 1, 0}},
      {50.2, 136.9, 10, {2002, 3, 21, 4, 23, 59, 0, 0}},  // east of the zone's meridian before midnight
  };
  for (const Case& c : cases) {
    Configuration place = Place(c.latitude, c.longitude, c.zone);
    const PassTimes time = TimesAt(c.moment, place);
    place.Sky = Ephemeris::Precise;
    const SkyNow sky = SkyAt(time, place);
    const ApparentSun sun = ApparentSunAt(time.JdUt);
    const double label = time.JdUt;
    EXPECT_EQ(sky.Sky, Ephemeris::Precise);
    EXPECT_EQ(sky.SunLongitude, sun.Longitude) << label;
    EXPECT_EQ(sky.SunRightAscension, sun.RightAscension) << label;
    EXPECT_EQ(sky.SunDeclination, sun.Declination) << label;
    EXPECT_EQ(sky.EquationOfTimeHours, TrueEquationOfTimeHours(time.JdUt)) << label;
    EXPECT_EQ(sky.SolarTime, SolarTime(time.MeanLocalTime, sky.EquationOfTimeHours)) << label;
    const double sidereal = (ApparentSiderealDegrees(time.JdUt) + c.longitude) / 15;
    EXPECT_NEAR(sky.LocalSiderealTime, ReduceHours(sidereal), 1e-12) << label;
    EXPECT_GE(sky.LocalSiderealTime, 0) << label;
    EXPECT_LT(sky.LocalSiderealTime, 24) << label;
    const ApparentHorizon horizon = ApparentSunHorizon(time.JdUt, {c.latitude, c.longitude});
    EXPECT_NEAR(sky.SunAzimuthFromSouth, horizon.AzimuthFromSouth, 1e-9) << label;
    EXPECT_NEAR(sky.SunTrueAltitude, horizon.TrueAltitude, 1e-9) << label;
    EXPECT_NEAR(ShownSunAltitude(sky), horizon.ShownAltitude, 1e-9) << label;
    EXPECT_EQ(ShownSunAltitude(sky), RefractedAltitude(sky.SunTrueAltitude)) << label;
    // The same place as the hour angle of the sidereal time shown gives it.
    const HorizonPosition geocentric =
        HorizonCoordinates(sun.Declination, HourAngle(sidereal, sun.RightAscension), c.latitude);
    EXPECT_NEAR(sky.SunAzimuthFromSouth, geocentric.Azimuth, 1e-9) << label;
    EXPECT_NEAR(sky.SunTrueAltitude, geocentric.Altitude, 0.003) << label << ": the parallax, 8.8\" at most";
    // Classic from the same pass: the clock's own theory and refraction.
    place.Sky = Ephemeris::Classic;
    const SkyNow classic = SkyAt(time, place);
    EXPECT_EQ(classic.Sky, Ephemeris::Classic);
    EXPECT_EQ(ShownSunAltitude(classic), ShownAltitude(classic.SunTrueAltitude)) << label;
    EXPECT_EQ(classic.SunLongitude, SunPosition(time.JdUt).Longitude) << label;
  }
}

// Hour by hour over two lunations, as passes of a running clock would go:
// the precise Moon's fraction at each, and the last new moon the search
// would find, though the search runs only near a new moon (the interval
// holds two new moons).
TEST(MoonAt, PreciseKeepsTheLastNewMoonOnlyWhileNoOtherCanHaveCome) {
  MoonNow moon;
  bool pending = true;
  for (double jd = 2460300.0; jd < 2460360.0; jd += 1.0 / 24) {
    const double sun_longitude = ApparentSunAt(jd).Longitude;
    moon = MoonAt(moon, jd, sun_longitude, pending, Ephemeris::Precise);
    pending = false;
    const MoonPhase phase = PreciseMoonPhaseAt(jd);
    EXPECT_EQ(moon.IlluminatedFraction, phase.IlluminatedFraction) << jd;
    EXPECT_NEAR(moon.Longitude, std::fmod(sun_longitude + phase.Elongation, 360.0), 1e-9) << jd;
    // The same new moon, within the search's last step.
    ASSERT_NEAR(moon.LastNewMoonJd, PreciseLastNewMoon(jd), 2e-6) << jd;
  }
  // A clock set a month forward, or back before the kept new moon.
  for (const double jump : {29.6, 45.0, -3.0, -40.0}) {
    const double jd = 2460359.0 + jump;
    const MoonNow after = MoonAt(moon, jd, ApparentSunAt(jd).Longitude, false, Ephemeris::Precise);
    EXPECT_NEAR(after.LastNewMoonJd, PreciseLastNewMoon(jd), 2e-6) << jump;
  }
}

// The pass hands its own apparent Sun to the Moon: the figures are those of
// the Sun computed afresh, to the last bit.
TEST(MoonAt, PreciseFromThePassSunIsTheMoonOfItsOwnSun) {
  for (const double jd : {2451545.0, 2460300.3, 2460314.9, 2488069.5}) {
    const ApparentSun sun = ApparentSunAt(jd);
    SkyNow sky;
    sky.Sky = Ephemeris::Precise;
    sky.SunLongitude = sun.Longitude;
    sky.Apparent = sun;
    const MoonNow from_pass = MoonAt(MoonNow{}, jd, sky, true);
    const MoonNow afresh = MoonAt(MoonNow{}, jd, sun.Longitude, true, Ephemeris::Precise);
    EXPECT_EQ(from_pass.IlluminatedFraction, afresh.IlluminatedFraction) << jd;
    EXPECT_EQ(from_pass.Longitude, afresh.Longitude) << jd;
    EXPECT_EQ(from_pass.LastNewMoonJd, afresh.LastNewMoonJd) << jd;
  }
}

}  // namespace
}  // namespace astroclock

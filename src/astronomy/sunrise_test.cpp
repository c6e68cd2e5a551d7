#include "astronomy/sunrise.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "astronomy/angles.h"
#include "calendar_math/julian_day.h"
#include "calendar_math/text_format.h"

namespace astroclock {
namespace {

// The inputs of the daily recomputation for a place and a local date.
SunriseInputs Day(double latitude, double longitude, double time_zone, double dst_offset,
                  CalendarDate local_date) {
  SunriseInputs in;
  in.JdLocalMidnight = DateToJulianDay(local_date) - (dst_offset + time_zone) / 24;
  in.DstOffset = dst_offset;
  in.Latitude = latitude;
  in.Longitude = longitude;
  in.TimeZone = time_zone;
  return in;
}

TEST(ArcSinSearch, ApproachesFromJustBelow) {
  EXPECT_NEAR(ArcSinSearch(0.5).Radians, 0.52359877539, 1e-11);
  EXPECT_NEAR(kPi / 6 - ArcSinSearch(0.5).Radians, 2.1e-10, 0.1e-10);
  EXPECT_EQ(ArcSinSearch(-1).Radians, -kPi / 2);
  EXPECT_NEAR(ArcSinSearch(1).Radians, kPi / 2, 2e-8);  // sin rounds to 1 that close
  for (double v = -0.99; v <= 0.99; v += 0.0137) {
    const AngleSearchResult r = ArcSinSearch(v);
    EXPECT_FALSE(r.Stop) << v;
    EXPECT_LE(r.Radians, std::asin(v) + 1e-15) << v;
    EXPECT_GT(r.Radians, std::asin(v) - kPi * 1e-10 - 1e-12) << v;
  }
}

TEST(ArcCosSearch, ApproachesFromJustBelow) {
  EXPECT_EQ(ArcCosSearch(1).Radians, 0);
  EXPECT_NEAR(ArcCosSearch(-1).Radians, kPi, 2e-8);
  EXPECT_NEAR(ArcCosSearch(0).Radians, kPi / 2, kPi * 1e-10);
  for (double v = -0.99; v <= 0.99; v += 0.0137) {
    const AngleSearchResult r = ArcCosSearch(v);
    EXPECT_FALSE(r.Stop) << v;
    EXPECT_LE(r.Radians, std::acos(v) + 1e-15) << v;
    EXPECT_GT(r.Radians, std::acos(v) - kPi * 1e-10 - 1e-12) << v;
  }
}

TEST(InverseSearches, AnArgumentOutsideTheRangeIsAStop) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (double v : {1.0000001, -1.5, 2.0, nan}) {
    const AngleSearchResult sine = ArcSinSearch(v);
    ASSERT_TRUE(sine.Stop) << v;
    EXPECT_EQ(sine.Stop->Search, InverseSearch::Sine);
    const AngleSearchResult cosine = ArcCosSearch(v);
    ASSERT_TRUE(cosine.Stop) << v;
    EXPECT_EQ(cosine.Stop->Search, InverseSearch::Cosine);
    if (!std::isnan(v)) {
      EXPECT_EQ(sine.Stop->Value, v);
      EXPECT_EQ(cosine.Stop->Value, v);
    }
  }
}

TEST(SunRiseSet, MoscowThroughTheYear) {
  struct Case {
    CalendarDate date;
    double dst_offset, sunrise, sunset;
    const char *sunrise_text, *sunset_text;
  } const cases[] = {
      {{21, 3, 2002}, 0, 6.5332, 18.7393, "  6:31:59", " 18:44:21"},
      {{21, 6, 2002}, 1, 4.7331, 22.2973, "  4:43:59", " 22:17:50"},
      {{22, 12, 2002}, 0, 8.9626, 15.9721, "  8:57:45", " 15:58:19"},
  };
  for (const auto& c : cases) {
    const SunriseResult r = SunRiseSet(Day(55.75, 37.62, 3, c.dst_offset, c.date));
    EXPECT_FALSE(r.Stop);
    EXPECT_NEAR(r.SunriseHours, c.sunrise, 0.0001) << c.date.Month;
    EXPECT_NEAR(r.SunsetHours, c.sunset, 0.0001) << c.date.Month;
    EXPECT_EQ(FormatClock(r.SunriseHours), c.sunrise_text);
    EXPECT_EQ(FormatClock(r.SunsetHours), c.sunset_text);
    EXPECT_EQ(PolarStateOfDay(r), PolarState::None);
  }
}

TEST(SunRiseSet, PolarDayAndNightKeepTheLastTimes) {
  struct Case {
    double latitude;
    CalendarDate date;
    double dst_offset;
    PolarState polar;
  } const cases[] = {
      {70, {21, 6, 2002}, 1, PolarState::PolarDay},
      {70, {22, 12, 2002}, 0, PolarState::PolarNight},
      {-70, {21, 6, 2002}, 0, PolarState::PolarNight},
      {-70, {22, 12, 2002}, 0, PolarState::PolarDay},
      // At the poles the cosine of the latitude must not turn negative.
      {90, {21, 6, 2002}, 1, PolarState::PolarDay},
      {90, {22, 12, 2002}, 0, PolarState::PolarNight},
      {-90, {21, 6, 2002}, 0, PolarState::PolarNight},
      {-90, {22, 12, 2002}, 0, PolarState::PolarDay},
  };
  for (const auto& c : cases) {
    SunriseInputs in = Day(c.latitude, 20, 2, c.dst_offset, c.date);
    in.PreviousSunriseHours = 1.8;  // the last run that had a sunrise and sunset
    in.PreviousSunsetHours = 23.1;
    const SunriseResult r = SunRiseSet(in);
    EXPECT_FALSE(r.Stop);
    EXPECT_EQ(r.SunrisePolar, c.polar) << c.latitude << " " << c.date.Month;
    EXPECT_EQ(r.SunsetPolar, c.polar) << c.latitude << " " << c.date.Month;
    EXPECT_EQ(PolarStateOfDay(r), c.polar) << c.latitude << " " << c.date.Month;
    EXPECT_EQ(r.SunriseHours, 1.8);
    EXPECT_EQ(r.SunsetHours, 23.1);
  }
}

TEST(SunRiseSet, EveryRunStartsWithoutAPolarState) {
  SunriseInputs polar = Day(70, 20, 2, 1, {21, 6, 2002});
  const SunriseResult night = SunRiseSet(polar);
  EXPECT_EQ(night.SunriseHours, 0);  // nothing stored before any run
  SunriseInputs next = Day(70, 20, 2, 0, {1, 9, 2002});
  next.PreviousSunriseHours = night.SunriseHours;
  next.PreviousSunsetHours = night.SunsetHours;
  const SunriseResult r = SunRiseSet(next);
  EXPECT_EQ(PolarStateOfDay(r), PolarState::None);
  EXPECT_EQ(r.SunrisePolar, PolarState::None);
  EXPECT_EQ(r.SunsetPolar, PolarState::None);
  EXPECT_GT(r.SunriseHours, 3);
  EXPECT_LT(r.SunsetHours, 22);
}

// A clock within 3 hours of its place's mean time (the zone's standard time
// against the longitude) shows its times as computed, before 0:00 and from
// 24:00 included: every zone's own town does.
TEST(SunRiseSet, NearItsMeanTimeAClockShowsTheTimesAsComputed) {
  struct Case {
    const char* place;
    SunriseInputs in;
    const char *sunrise_text, *sunset_text;
  } const cases[] = {
      {"Moscow, UT+3, 0.5 h ahead", Day(55.75, 37.62, 3, 0, {21, 6, 2025}), "  3:44:05", " 21:17:54"},
      {"Novosibirsk, UT+7, 1.5 h ahead", Day(55.03, 82.92, 7, 0, {21, 6, 2025}), "  4:48:08", " 22:11:22"},
      {"Murmansk's white night, UT+3", Day(68.97, 33.08, 3, 0, {20, 5, 2025}), "  1:25:57", " 24:19:15"},
      {"Madrid, UT+1 and summer time, 2.25 h ahead", Day(40.42, -3.7, 1, 1, {21, 6, 2025}), "  6:44:17",
       " 21:48:15"},
      {"Kashgar, UT+8, 2.93 h ahead", Day(39.47, 75.99, 8, 0, {21, 6, 2025}), "  7:28:36", " 22:26:20"},
      // 2.03 hours ahead in standard time, 3.03 in summer time, which the
      // lead leaves out.
      {"Nome, UT-9 and summer time", Day(64.5, -165.41, -9, 1, {21, 6, 2025}), "  4:18:31", " 25:47:49"},
      // Exactly 3 hours is near; a hair more (the pairs below) is far.
      {"75 E on UT+8, 3 h ahead", Day(62, 75, 8, 0, {21, 6, 2025}), "  5:08:40", " 24:54:12"},
      {"0 E on UT-3, 3 h behind", Day(62, 0, -3, 0, {21, 6, 2025}), "- 0:51:15", " 18:54:17"},
  };
  for (const auto& c : cases) {
    const SunriseResult r = SunRiseSet(c.in);
    EXPECT_FALSE(r.Stop) << c.place;
    EXPECT_EQ(FormatClock(r.SunriseHours), c.sunrise_text) << c.place;
    EXPECT_EQ(FormatClock(r.SunsetHours), c.sunset_text) << c.place;
    EXPECT_EQ(PolarStateOfDay(r), PolarState::None) << c.place;
  }
}

// A clock more than 3 hours from its place's mean time shows the times of
// its own date: the event that the rule puts on the date before or after
// moves by a day, and the sunset may then come before the sunrise.
TEST(SunRiseSet, FarFromItsMeanTimeAClockShowsTheTimesOfItsDate) {
  struct Case {
    const char* place;
    SunriseInputs in;
    const char *sunrise_text, *sunset_text;
  } const cases[] = {
      // The default town on a computer kept on UTC, 9.1 hours behind: was
      // - 4:24 (at -4:24:58).  python3-ephem: 19:32:33 and 10:06:32.
      {"the default town on UT+0", Day(50.21511111111, 136.8953055556, 0, 0, {28, 4, 2026}), " 19:35:02",
       " 10:06:50"},
      // 9.3 hours ahead: was 28:29.  python3-ephem: 14:04:04 and 4:28:37.
      {"139.7 W on UT+0", Day(50.21511111111, -139.7, 0, 0, {25, 4, 2024}), " 14:06:10", "  4:29:17"},
      // Moscow's sky on a clock 8.5 hours behind its own and 6.5 ahead:
      // were - 2:28 and 24:43.
      {"Moscow on UT-6", Day(55.75, 37.62, -6, 0, {21, 3, 2002}), " 21:31:00", "  9:45:07"},
      {"Moscow on UT+9", Day(55.75, 37.62, 9, 0, {21, 3, 2002}), " 12:32:38", "  0:43:51"},
      // A hair past 3 hours.
      {"74.9 E on UT+8", Day(62, 74.9, 8, 0, {21, 6, 2025}), "  5:09:04", "  0:54:36"},
      {"0.1 E on UT-3", Day(62, 0.1, -3, 0, {21, 6, 2025}), " 23:08:20", " 18:53:53"},
      // Made up, 26 hours ahead: a long day's sunset is two days on.
      {"180 W on UT+14", Day(65, -180, 14, 0, {21, 6, 2025}), "  2:59:45", "  1:03:10"},
  };
  for (const auto& c : cases) {
    const SunriseResult r = SunRiseSet(c.in);
    EXPECT_FALSE(r.Stop) << c.place;
    EXPECT_EQ(FormatClock(r.SunriseHours), c.sunrise_text) << c.place;
    EXPECT_EQ(FormatClock(r.SunsetHours), c.sunset_text) << c.place;
    EXPECT_EQ(PolarStateOfDay(r), PolarState::None) << c.place;
    EXPECT_GE(r.SunriseHours, 0) << c.place;
    EXPECT_LT(r.SunriseHours, 24) << c.place;
    EXPECT_GE(r.SunsetHours, 0) << c.place;
    EXPECT_LT(r.SunsetHours, 24) << c.place;
  }
}

// A clock across the date line from its place keeps the next or the
// previous date; the times are those of the clock's own date, as if the
// longitude were counted on the clock's side of the line.
TEST(SunRiseSet, AcrossTheDateLineTheTimesAreOfTheClocksDate) {
  struct Case {
    const char* place;
    double latitude, longitude, time_zone;
    const char *sunrise_text, *sunset_text;
  } const cases[] = {
      // Were 30:24 and 42:38: the Sun of the next date.
      {"Kiritimati, UT+14", 1.87, -157.4, 14, "  6:24:01", " 18:38:01"},
      {"Apia, UT+13", -13.83, -171.77, 13, "  6:49:07", " 18:07:53"},
      // Made up, a day behind: Suva's sky on a clock of UT-12 (were -17:23
      // and -6:20), next to Suva on its own clock.
      {"Suva, UT-12", -18.14, 178.44, -12, "  6:36:33", " 17:39:12"},
      {"Suva, UT+12", -18.14, 178.44, 12, "  6:36:21", " 17:39:00"},
  };
  for (const auto& c : cases) {
    const SunriseResult r = SunRiseSet(Day(c.latitude, c.longitude, c.time_zone, 0, {21, 6, 2024}));
    EXPECT_FALSE(r.Stop) << c.place;
    EXPECT_EQ(FormatClock(r.SunriseHours), c.sunrise_text) << c.place;
    EXPECT_EQ(FormatClock(r.SunsetHours), c.sunset_text) << c.place;
    EXPECT_EQ(PolarStateOfDay(r), PolarState::None) << c.place;
    // The longitude within half a turn of the zone's meridian: 202.6 E for Kiritimati.
    const double own_side = c.longitude + 360 * std::round((c.time_zone * 15 - c.longitude) / 360);
    const SunriseResult same = SunRiseSet(Day(c.latitude, own_side, c.time_zone, 0, {21, 6, 2024}));
    EXPECT_NEAR(r.SunriseHours, same.SunriseHours, 1e-9) << c.place;
    EXPECT_NEAR(r.SunsetHours, same.SunsetHours, 1e-9) << c.place;
  }
}

// Only a time outside the date moves: a clock thirteen hours ahead of its
// longitude (or behind it) has one event within its date, as computed, and
// the other a day away.
TEST(SunRiseSet, AcrossTheDateLineATimeWithinTheDateStays) {
  const SunriseResult ahead = SunRiseSet(Day(0, 0, 13, 0, {21, 3, 2024}));
  EXPECT_EQ(FormatClock(ahead.SunriseHours), " 19:04:39");
  EXPECT_EQ(FormatClock(ahead.SunsetHours), "  7:11:18");  // 31:11 before
  const SunriseResult behind = SunRiseSet(Day(0, 0, -13, 0, {21, 3, 2024}));
  EXPECT_EQ(FormatClock(behind.SunriseHours), " 17:04:20");  // -6:55 before
  EXPECT_EQ(FormatClock(behind.SunsetHours), "  5:10:59");
}

// Far clocks, across the date line or not, keep the last times in a polar
// day or night as every clock does.
TEST(SunRiseSet, FarFromItsMeanTimePolarDayAndNightKeepTheLastTimes) {
  struct Case {
    const char* place;
    double latitude, longitude, time_zone;
  } const cases[] = {
      {"Mys Shmidta, UT+12, across the date line", 68.92, -179.48, 12},
      {"Murmansk on UT+9, 6.8 h ahead", 68.97, 33.08, 9},
      {"Murmansk on UT-3, 5.2 h behind", 68.97, 33.08, -3},
  };
  for (const auto& c : cases) {
    for (const CalendarDate date : {CalendarDate{21, 6, 2024}, CalendarDate{21, 12, 2024}}) {
      SunriseInputs in = Day(c.latitude, c.longitude, c.time_zone, 0, date);
      in.PreviousSunriseHours = 10.5;
      in.PreviousSunsetHours = 13.8;
      const SunriseResult r = SunRiseSet(in);
      const PolarState polar = date.Month == 6 ? PolarState::PolarDay : PolarState::PolarNight;
      EXPECT_EQ(r.SunrisePolar, polar) << c.place;
      EXPECT_EQ(r.SunsetPolar, polar) << c.place;
      EXPECT_EQ(r.SunriseHours, 10.5) << c.place;
      EXPECT_EQ(r.SunsetHours, 13.8) << c.place;
    }
  }
}

// On a clock far ahead the last nights before the polar day come between a
// sunset early in the date and the sunrise after it; the first day of the
// polar day still has its sunrise.
TEST(SunRiseSet, FarAheadTheLastNightsBeforeThePolarDay) {
  const SunriseResult night = SunRiseSet(Day(68.97, 33.08, 9, 0, {20, 5, 2025}));
  EXPECT_EQ(FormatClock(night.SunsetHours), "  6:14:06");  // 30:14 as computed
  EXPECT_EQ(FormatClock(night.SunriseHours), "  7:29:16");
  EXPECT_EQ(PolarStateOfDay(night), PolarState::None);
  const SunriseResult first_day = SunRiseSet(Day(68.97, 33.08, 9, 0, {21, 5, 2025}));
  EXPECT_EQ(FormatClock(first_day.SunriseHours), "  7:14:05");
  EXPECT_EQ(first_day.SunrisePolar, PolarState::None);
  EXPECT_EQ(first_day.SunsetPolar, PolarState::PolarDay);
  EXPECT_EQ(PolarStateOfDay(first_day), PolarState::PolarDay);
}

// Published rising and setting times (upper limb, standard refraction),
// which the short theory meets to within a minute or two.
TEST(SunRiseSet, MatchesTheRealSky) {
  struct Case {
    const char* place;
    SunriseInputs in;
    double sunrise, sunset;
  } const cases[] = {
      {"Greenwich, 21 June 2000, BST", Day(51.4769, 0, 0, 1, {21, 6, 2000}), 4 + 43.0 / 60, 21 + 21.0 / 60},
      {"New York, 21 December 2000, EST", Day(40.7128, -74.006, -5, 0, {21, 12, 2000}), 7 + 17.0 / 60,
       16 + 32.0 / 60},
  };
  for (const auto& c : cases) {
    const SunriseResult r = SunRiseSet(c.in);
    EXPECT_NEAR(r.SunriseHours, c.sunrise, 3.0 / 60) << c.place;
    EXPECT_NEAR(r.SunsetHours, c.sunset, 3.0 / 60) << c.place;
  }
}

}  // namespace
}  // namespace astroclock

#include "astronomy/moon_rise_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "astronomy/moon.h"
#include "astronomy/moon_rise_set_oracle.h"
#include "astronomy/observed_delta_t.h"

namespace astroclock {
namespace {

constexpr double kHour = 1.0 / 24;

// The Moon from Moscow (55.75, 37.62) on 21 March 2002, as python3-ephem
// sees it without refraction: low in the north-east before dawn, then high
// in the south in the afternoon.
TEST(TopocentricMoon, AgainstTheReference) {
  struct Case {
    double JdUt;
    double Altitude, Declination, SemiDiameter;
  };
  const Case cases[] = {
      {2452354.5, -5.70105, 21.55664, 0.255699},
      {2452354.5 + 15 * kHour, 57.33192, 23.16077, 0.261951},
      {2452354.5 + 18 * kHour, 45.96102, 23.30446, 0.261892},
  };
  for (const Case& c : cases) {
    const TopocentricMoon moon = TopocentricMoonAt(c.JdUt, {55.75, 37.62});
    EXPECT_NEAR(moon.Altitude, c.Altitude, 0.02) << c.JdUt;
    EXPECT_NEAR(moon.Declination, c.Declination, 0.02) << c.JdUt;
    EXPECT_NEAR(moon.SemiDiameter, c.SemiDiameter, 0.002) << c.JdUt;
  }
}

// Seen from the surface the Moon stands lower than from the Earth's centre
// by about its parallax times the cosine of its altitude, and at the poles
// and the equator alike.
TEST(TopocentricMoon, ParallaxLowersTheMoon) {
  for (double latitude : {-90.0, -45.0, 0.0, 30.0, 69.0, 90.0}) {
    for (double hours = 0; hours < 24; hours += 3) {
      const double jd = 2452354.5 + hours * kHour;
      const TopocentricMoon topo = TopocentricMoonAt(jd, {latitude, 37.62});
      const double jd_tt = jd + ObservedDeltaTDays(jd);
      const MoonCoordinates geo = MoonPosition(jd_tt, jd_tt);
      const double geo_hour_angle = GreenwichSiderealDegrees(jd) + 37.62 - 15 * geo.RightAscension;
      const double geo_altitude = AltitudeOf(geo.Declination, Wrap180(geo_hour_angle), latitude);
      const double parallax = geo.Parallax * 180 / 3.14159265358979323846;
      const double expected = parallax * std::cos(geo_altitude * 3.14159265358979323846 / 180);
      EXPECT_NEAR(geo_altitude - topo.Altitude, expected, 0.01 + 0.01 * parallax) << latitude << " " << hours;
    }
  }
}

// Moscow in March 2002: the Moon comes to the meridian later each day, so
// on the 21st it set at 2:05 before it rose at 9:20, and a few days after
// the full moon of the 28th one date has no moonrise at all.
TEST(MoonRiseSet, MoscowInMarch2002) {
  const MoonRiseSet day = MoonRiseSetOf({21, 3, 2002}, {55.75, 37.62}, FixedOffset(3));
  ASSERT_TRUE(day.Rise && day.Set);
  EXPECT_NEAR(day.Rise->LocalJd, DateToJulianDay({21, 3, 2002}) + (9 + 20 / 60.0 + 18 / 3600.0) * kHour,
              5.0 / 1440);
  EXPECT_NEAR(day.Set->LocalJd, DateToJulianDay({21, 3, 2002}) + (2 + 5 / 60.0 + 31 / 3600.0) * kHour,
              5.0 / 1440);
  EXPECT_EQ(day.Kind, MoonHorizon::RisesOrSets);

  int days_without_rise = 0, days_without_set = 0;
  for (double d = 1; d <= 30; ++d) {
    const MoonRiseSet m = MoonRiseSetOf({d, 3, 2002}, {55.75, 37.62}, FixedOffset(3));
    days_without_rise += !m.Rise;
    days_without_set += !m.Set;
    const LocalDay local = LocalDayOf({d, 3, 2002}, FixedOffset(3));
    for (const std::optional<ZonedMoment>& e : {m.Rise, m.Set}) {
      if (!e) continue;
      EXPECT_GT(e->JdUt, local.StartUt);
      EXPECT_LE(e->JdUt, local.EndUt);
    }
  }
  EXPECT_EQ(days_without_rise, 1);
  EXPECT_EQ(days_without_set, 1);
}

// Beyond the polar circle the Moon stays up or down for days each month,
// at both poles and everywhere between, with no event then.
TEST(MoonRiseSet, UpAndDownAllDayAtHighLatitudes) {
  int up = 0, down = 0;
  for (double d = 1; d <= 28; ++d) {
    const MoonRiseSet m = MoonRiseSetOf({d, 2, 2026}, {78.22, 15.63}, FixedOffset(1));
    if (m.Kind == MoonHorizon::UpAllDay) ++up;
    if (m.Kind == MoonHorizon::DownAllDay) ++down;
    EXPECT_EQ(m.Kind == MoonHorizon::RisesOrSets, m.Rise || m.Set) << d;
  }
  EXPECT_GT(up, 5);
  EXPECT_GT(down, 5);
  for (double latitude : {-90.0, 90.0}) {
    const MoonRiseSet m = MoonRiseSetOf({21, 3, 2002}, {latitude, 0}, FixedOffset(0));
    EXPECT_NE(m.Kind, MoonHorizon::RisesOrSets) << latitude;
  }
}

// The Moon's place interpolated between nodes three hours apart must give
// the times the series gives at every moment, to a few milliseconds: over a
// year of days in Moscow, Quito, Sydney, Tromsø and Svalbard (where the
// Moon grazes the horizon and stays up or down for days), on the date line,
// and far from the present, where the series moves fastest.
TEST(MoonRiseSet, InterpolatedAsTheSeriesAtEveryMoment) {
  struct Place {
    GeographicPlace Where;
    double Zone;
    double Year;
  };
  const Place places[] = {
      {{55.75, 37.62}, 3, 2002},   {{-0.18, -78.47}, -5, 2024}, {{-33.87, 151.21}, 10, 1950},
      {{69.65, 18.96}, 1, 2026},   {{78.22, 15.63}, 1, 2030},   {{-14.3, -170.7}, 13, 2100},
      {{65.7, 179.9}, -12, -3000}, {{40.7, -74.0}, -5, 30000},
  };
  double worst_seconds = 0;
  for (const Place& place : places) {
    for (int n = 0; n < 60; ++n) {
      const CalendarDate date{1.0 + (n * 11) % 28, 1.0 + n % 12, place.Year};
      const MoonRiseSet ours = MoonRiseSetOf(date, place.Where, FixedOffset(place.Zone));
      const MoonRiseSet series =
          testing::MoonRiseSetFromTheSeries(date, place.Where, FixedOffset(place.Zone));
      const std::string what = std::to_string(place.Where.Latitude) + " on " + std::to_string(n);
      EXPECT_EQ(ours.Kind, series.Kind) << what;
      ASSERT_EQ(ours.Rise.has_value(), series.Rise.has_value()) << what;
      ASSERT_EQ(ours.Set.has_value(), series.Set.has_value()) << what;
      for (const auto& [a, b] : {std::pair(ours.Rise, series.Rise), std::pair(ours.Set, series.Set)}) {
        if (!a) continue;
        const double seconds = std::fabs(a->JdUt - b->JdUt) * 86400;
        worst_seconds = std::max(worst_seconds, seconds);
        EXPECT_LT(seconds, 0.01) << what;  // 1.5 ms at worst
      }
    }
  }
  RecordProperty("worst_seconds", std::to_string(worst_seconds));
}

// The nodes a day's track shares with the last day's are taken from memory:
// a day after its neighbours, after itself, after a day far away or alone
// must come out the same to the last bit, at a fixed offset and across a
// change of summer time, whose day is an hour short.
TEST(MoonRiseSet, TheSameWhateverDayCameBefore) {
  const GeographicPlace moscow{55.75, 37.62};
  const ZoneOffset summer_time = [](double jd_ut) { return jd_ut < 2460396.5 ? 3.0 : 4.0; };
  for (const ZoneOffset& offset : {FixedOffset(3), summer_time}) {
    for (int n = 0; n < 12; ++n) {
      const CalendarDate date{20.0 + n, 3, 2024};
      testing::ForgetRecentMoonNodes();
      const MoonRiseSet alone = MoonRiseSetOf(date, moscow, offset);
      MoonRiseSetOf({date.Day - 1, 3, 2024}, moscow, offset);
      const MoonRiseSet after_yesterday = MoonRiseSetOf(date, moscow, offset);
      const MoonRiseSet again = MoonRiseSetOf(date, moscow, offset);
      MoonRiseSetOf({date.Day, 3, 1802}, moscow, offset);
      const MoonRiseSet after_another_year = MoonRiseSetOf(date, moscow, offset);
      for (const MoonRiseSet& other : {after_yesterday, again, after_another_year}) {
        EXPECT_EQ(other.Kind, alone.Kind) << n;
        ASSERT_EQ(other.Rise.has_value(), alone.Rise.has_value()) << n;
        ASSERT_EQ(other.Set.has_value(), alone.Set.has_value()) << n;
        if (alone.Rise) {
          EXPECT_EQ(other.Rise->JdUt, alone.Rise->JdUt) << n;
        }
        if (alone.Set) {
          EXPECT_EQ(other.Set->JdUt, alone.Set->JdUt) << n;
        }
      }
    }
  }
}

}  // namespace
}  // namespace astroclock

#include "astronomy/solar_day.h"

#include <gtest/gtest.h>

#include <cmath>

namespace astroclock {
namespace {

constexpr double kHour = 1.0 / 24;

// Local clock hours of a moment, from its local Julian Day.
double LocalHours(const ZonedMoment& m) { return 24 * (m.LocalJd + 0.5 - std::floor(m.LocalJd + 0.5)); }

// Moscow, 21 March 2002, zone 3.  The expected times are python3-ephem's
// for the same definitions (tests/reference/sky_day.py).
TEST(SolarDay, MoscowAtTheEquinox) {
  const SolarDay day = SolarDayOf({21, 3, 2002}, {55.75, 37.62}, FixedOffset(3));
  ASSERT_TRUE(day.Noon);
  EXPECT_NEAR(LocalHours(*day.Noon), 12 + 36 / 60.0 + 46 / 3600.0, 2.0 / 60);
  EXPECT_NEAR(day.NoonAltitude, 34.4842, 0.02);
  EXPECT_EQ(day.Kind, Daylight::RisesAndSets);
  EXPECT_NEAR(day.DaylightHours, 12.2446, 2.0 / 60);
  struct Expected {
    const Twilight* Phase;
    double Begin, End;  // local hours
  };
  const Expected expected[] = {
      {&day.Civil, 5 + 53 / 60.0 + 18 / 3600.0, 19 + 21 / 60.0 + 34 / 3600.0},
      {&day.Nautical, 5 + 9 / 60.0 + 26 / 3600.0, 20 + 5 / 60.0 + 39 / 3600.0},
      {&day.Astronomical, 4 + 22 / 60.0 + 58 / 3600.0, 20 + 52 / 60.0 + 29 / 3600.0},
  };
  for (const Expected& e : expected) {
    ASSERT_TRUE(e.Phase->MorningBegin && e.Phase->EveningEnd);
    EXPECT_NEAR(LocalHours(*e.Phase->MorningBegin), e.Begin, 2.0 / 60);
    EXPECT_NEAR(LocalHours(*e.Phase->EveningEnd), e.End, 2.0 / 60);
  }
}

// Saint Petersburg's white night of 21 June: the civil twilight of the 20th
// ends at 0:10 and the next begins at 1:50; that evening it never ends, and
// the Sun never reaches the nautical or astronomical depth.
TEST(SolarDay, WhiteNight) {
  const SolarDay day = SolarDayOf({21, 6, 2002}, {59.94, 30.31}, FixedOffset(3));
  EXPECT_EQ(day.Kind, Daylight::RisesAndSets);
  ASSERT_TRUE(day.Civil.MorningBegin && day.Civil.EveningEnd);
  EXPECT_NEAR(LocalHours(*day.Civil.EveningEnd), 0 + 10 / 60.0, 3.0 / 60);
  EXPECT_NEAR(LocalHours(*day.Civil.MorningBegin), 1 + 50 / 60.0, 3.0 / 60);
  EXPECT_FALSE(day.Nautical.MorningBegin || day.Nautical.EveningEnd);
  EXPECT_FALSE(day.Astronomical.MorningBegin || day.Astronomical.EveningEnd);
}

TEST(SolarDay, PolarDayAndNight) {
  struct Case {
    CalendarDate Date;
    double Latitude;
    Daylight Kind;
    double DaylightHours;
  };
  const Case cases[] = {
      {{21, 6, 2002}, 80, Daylight::PolarDay, 24},      {{21, 12, 2002}, 80, Daylight::PolarNight, 0},
      {{21, 6, 2002}, -80, Daylight::PolarNight, 0},    {{21, 12, 2002}, -80, Daylight::PolarDay, 24},
      {{21, 6, 2002}, 0, Daylight::RisesAndSets, 12.1},  // the equator: a little over 12 hours all year
  };
  for (const Case& c : cases) {
    const SolarDay day = SolarDayOf(c.Date, {c.Latitude, 10}, FixedOffset(1));
    EXPECT_EQ(day.Kind, c.Kind) << c.Latitude << " " << c.Date.Month;
    EXPECT_NEAR(day.DaylightHours, c.DaylightHours, 0.1) << c.Latitude << " " << c.Date.Month;
    ASSERT_TRUE(day.Noon);
  }
}

// On the day summer time begins the events keep their UT moments, the
// daylight its length, and the local times after 2:00 move an hour on.
TEST(SolarDay, TheDaySummerTimeBegins) {
  const double switch_ut = DateToJulianDay({30, 3, 2002}) + 23 * kHour;
  const ZoneOffset moscow = [switch_ut](double jd_ut) { return jd_ut < switch_ut ? 3.0 : 4.0; };
  const CalendarDate date{31, 3, 2002};
  const SolarDay standard = SolarDayOf(date, {55.75, 37.62}, FixedOffset(3));
  const SolarDay summer = SolarDayOf(date, {55.75, 37.62}, moscow);
  ASSERT_TRUE(standard.Noon && summer.Noon);
  EXPECT_NEAR(summer.Noon->JdUt, standard.Noon->JdUt, 1e-6);
  EXPECT_NEAR(LocalHours(*summer.Noon) - LocalHours(*standard.Noon), 1, 1e-6);
  EXPECT_NEAR(summer.DaylightHours, standard.DaylightHours, 1e-4);
  ASSERT_TRUE(summer.Astronomical.MorningBegin && standard.Astronomical.MorningBegin);
  EXPECT_NEAR(LocalHours(*summer.Astronomical.MorningBegin) - LocalHours(*standard.Astronomical.MorningBegin),
              1, 1e-6);
}

// From pole to pole, at the solstices and equinoxes of several centuries,
// every event lies within its day, the twilights nest inside one another
// and the daylight fits in the day.
TEST(SolarDay, EveryLatitudeKeepsItsEventsInOrder) {
  for (double latitude = -90; latitude <= 90; latitude += 7.5) {
    for (double year : {1900.0, 2002.0, 2100.0}) {
      for (double month : {3.0, 6.0, 9.0, 12.0}) {
        const CalendarDate date{21, month, year};
        const LocalDay local = LocalDayOf(date, FixedOffset(2));
        const SolarDay day = SolarDayOf(date, {latitude, 25}, FixedOffset(2));
        const std::string where = std::to_string(latitude) + " " + std::to_string(month);
        EXPECT_GE(day.DaylightHours, 0) << where;
        EXPECT_LE(day.DaylightHours, 24 + 1e-6) << where;
        EXPECT_TRUE(std::isfinite(day.NoonAltitude)) << where;
        for (const Twilight* t : {&day.Civil, &day.Nautical, &day.Astronomical}) {
          for (const std::optional<ZonedMoment>& m : {t->MorningBegin, t->EveningEnd}) {
            if (!m) continue;
            EXPECT_GE(m->JdUt, local.StartUt) << where;
            EXPECT_LE(m->JdUt, local.EndUt) << where;
          }
        }
        // Deeper twilight begins earlier in the morning (while each one's
        // night lies within the day, as at these middle latitudes).
        if (std::fabs(latitude) <= 45 && day.Civil.MorningBegin && day.Nautical.MorningBegin &&
            day.Astronomical.MorningBegin) {
          EXPECT_LT(day.Astronomical.MorningBegin->JdUt, day.Nautical.MorningBegin->JdUt) << where;
          EXPECT_LT(day.Nautical.MorningBegin->JdUt, day.Civil.MorningBegin->JdUt) << where;
          EXPECT_LT(day.Civil.EveningEnd->JdUt, day.Nautical.EveningEnd->JdUt) << where;
          EXPECT_LT(day.Nautical.EveningEnd->JdUt, day.Astronomical.EveningEnd->JdUt) << where;
        }
      }
    }
  }
}

}  // namespace
}  // namespace astroclock

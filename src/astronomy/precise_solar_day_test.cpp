// The apparent Sun's day against an independent ephemeris: the table that
// tests/reference/apparent_sun.py computes with python3-ephem at the
// equator, the middle latitudes, the polar circles and beyond, the seasons
// of 1700, 2024 and 2400 and the first and last days of polar day and night.
#include "astronomy/precise_solar_day.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "astronomy/apparent_sun_reference.h"
#include "astronomy/precise_solar_day_oracle.h"

namespace astroclock {
namespace {

using namespace apparent_sun_reference;

constexpr double kSecond = 1.0 / 86400;

// The precise setting's targets are 30 s up to 66 degrees of latitude and a
// minute beyond, where the Sun meets the horizon at a slant.  The table
// keeps within 1 s and is held to 3 s, so that an arcminute lost at the
// horizon (4 s at the equator) shows; beyond 66 degrees, where the days by
// the edges of the polar day answer to arcseconds, to 30 s.
double Tolerance(const SunDayRow& row) { return std::fabs(row.Latitude) <= 66 ? 3 * kSecond : 30 * kSecond; }

std::string Describe(const SunDayRow& row) {
  char text[96];
  std::snprintf(text, sizeof text, "%s %.0f-%02.0f-%02.0f", row.Place, row.Year, row.Month, row.Day);
  return text;
}

SolarDay Compute(const SunDayRow& row) {
  return PreciseSolarDayOf({row.Day, row.Month, row.Year}, {row.Latitude, row.Longitude},
                           FixedOffset(row.Zone));
}

// An event present on both sides agrees within the tolerance; one on one
// side only must lie so near the day's start or end that the other side's
// falls just across it.
void ExpectSameEvent(const std::optional<ZonedMoment>& ours, double reference, double tolerance,
                     const LocalDay& day, const std::string& what, double& worst_seconds) {
  if (ours && reference != kNone) {
    EXPECT_NEAR(ours->JdUt, reference, tolerance) << what;
    worst_seconds = std::max(worst_seconds, std::fabs(ours->JdUt - reference) / kSecond);
    return;
  }
  if (!ours && reference == kNone) return;
  const double lone = ours ? ours->JdUt : reference;
  EXPECT_LT(std::min(lone - day.StartUt, day.EndUt - lone), tolerance)
      << what << (ours ? ": only ours, at " : ": only the reference's, at ") << lone;
}

TEST(PreciseSolarDayReference, SunriseSunsetAndTheKindOfDay) {
  double worst = 0;
  for (const SunDayRow& row : kSunDayRows) {
    const SolarDay sun = Compute(row);
    const LocalDay day = LocalDayOf({row.Day, row.Month, row.Year}, FixedOffset(row.Zone));
    EXPECT_EQ(sun.Kind, row.Kind) << Describe(row);
    ExpectSameEvent(sun.Sunrise, row.Sunrise, Tolerance(row), day, Describe(row) + " sunrise", worst);
    ExpectSameEvent(sun.Sunset, row.Sunset, Tolerance(row), day, Describe(row) + " sunset", worst);
    // Each of the two ends within its tolerance.
    EXPECT_NEAR(sun.DaylightHours, row.DaylightHours, 2 * 24 * Tolerance(row)) << Describe(row);
    if (row.Kind == Daylight::PolarDay) {
      EXPECT_EQ(sun.DaylightHours, 24) << Describe(row);
    }
    if (row.Kind == Daylight::PolarNight) {
      EXPECT_EQ(sun.DaylightHours, 0) << Describe(row);
    }
  }
  RecordProperty("worst_seconds", std::to_string(worst));
}

TEST(PreciseSolarDayReference, NoonAndTwilights) {
  double worst = 0;
  for (const SunDayRow& row : kSunDayRows) {
    const SolarDay sun = Compute(row);
    const LocalDay day = LocalDayOf({row.Day, row.Month, row.Year}, FixedOffset(row.Zone));
    ExpectSameEvent(sun.Noon, row.Noon, kSecond, day, Describe(row) + " noon", worst);
    EXPECT_NEAR(sun.NoonAltitude, row.NoonAltitude, 3.0 / 3600) << Describe(row);
    const Twilight* twilights[] = {&sun.Civil, &sun.Nautical, &sun.Astronomical};
    const char* names[] = {" civil", " nautical", " astronomical"};
    for (int i = 0; i < 3; ++i) {
      ExpectSameEvent(twilights[i]->MorningBegin, row.Twilights[2 * i], Tolerance(row), day,
                      Describe(row) + names[i] + " begins", worst);
      ExpectSameEvent(twilights[i]->EveningEnd, row.Twilights[2 * i + 1], Tolerance(row), day,
                      Describe(row) + names[i] + " ends", worst);
    }
  }
  RecordProperty("worst_seconds", std::to_string(worst));
}

// The table holds days on both sides of each edge of the polar day and
// night at its places, so that an edge moved by a day would show.
TEST(PreciseSolarDayReference, TheTableHoldsTheEdgesOfPolarDayAndNight) {
  int polar_days = 0, polar_nights = 0;
  for (const SunDayRow& row : kSunDayRows) {
    polar_days += row.Kind == Daylight::PolarDay;
    polar_nights += row.Kind == Daylight::PolarNight;
  }
  EXPECT_GE(polar_days, 10);
  EXPECT_GE(polar_nights, 10);
}

double LocalHours(const ZonedMoment& m) { return 24 * (m.LocalJd + 0.5 - std::floor(m.LocalJd + 0.5)); }

// The worked example of the header.
TEST(PreciseSolarDay, MoscowAtTheEquinox) {
  const SolarDay day = PreciseSolarDayOf({21, 3, 2002}, {55.75, 37.62}, FixedOffset(3));
  ASSERT_TRUE(day.Sunrise && day.Sunset && day.Noon);
  EXPECT_NEAR(LocalHours(*day.Sunrise), 6 + 30 / 60.0 + 8 / 3600.0, 1.0 / 3600);
  EXPECT_NEAR(LocalHours(*day.Sunset), 18 + 44 / 60.0 + 35 / 3600.0, 1.0 / 3600);
  EXPECT_NEAR(LocalHours(*day.Noon), 12 + 36 / 60.0 + 46 / 3600.0, 1.0 / 3600);
  EXPECT_NEAR(day.DaylightHours, 12.2408, 1e-4);
  EXPECT_NEAR(day.NoonAltitude, 34.4842, 1e-4);
  EXPECT_EQ(day.Kind, Daylight::RisesAndSets);
}

TEST(PreciseSolarDay, SemiDiameterFromTheDistance) {
  EXPECT_NEAR(SunSemiDiameter(1), 0.266564, 1e-6);
  EXPECT_NEAR(SunSemiDiameter(0.9833), 0.271091, 1e-6);  // early January
}

// The interpolated Sun against its theory at every sample.  Every time of
// the day must keep within kSameTime of the theory's, even on the days by
// the edges of the polar day and night, where the Sun grazes the line and
// an arcsecond moves a time by minutes: so the cubic between the nodes has
// to be as good as the theory to far below an arcsecond, not just to the
// theory's own error against the sky.
constexpr double kSameTime = 0.1 * kSecond;

struct Worst {
  double Seconds = 0;
  double DaylightSeconds = 0;
  double NoonAltitudeArcseconds = 0;
};

void ExpectSameMoment(const std::optional<ZonedMoment>& ours, const std::optional<ZonedMoment>& theory,
                      const std::string& what, Worst& worst) {
  ASSERT_EQ(ours.has_value(), theory.has_value()) << what;
  if (!ours) return;
  EXPECT_NEAR(ours->JdUt, theory->JdUt, kSameTime) << what;
  EXPECT_NEAR(ours->LocalJd, theory->LocalJd, kSameTime) << what;
  worst.Seconds = std::max(worst.Seconds, std::fabs(ours->JdUt - theory->JdUt) / kSecond);
}

void ExpectSameDay(const CalendarDate& date, const GeographicPlace& place, const ZoneOffset& offset,
                   const std::string& what, Worst& worst) {
  const SolarDay ours = PreciseSolarDayOf(date, place, offset);
  const SolarDay theory = testing::PreciseSolarDayFromTheTheory(date, place, offset);
  EXPECT_EQ(ours.Kind, theory.Kind) << what;
  EXPECT_NEAR(ours.DaylightHours, theory.DaylightHours, 2 * kSameTime * 24) << what;
  worst.DaylightSeconds =
      std::max(worst.DaylightSeconds, std::fabs(ours.DaylightHours - theory.DaylightHours) * 3600);
  if (ours.Kind != Daylight::RisesAndSets) {
    EXPECT_EQ(ours.DaylightHours, theory.DaylightHours) << what;
  }
  ExpectSameMoment(ours.Noon, theory.Noon, what + " noon", worst);
  // A noon within the searches' millisecond of the theory's: the altitude
  // there moves by at most 0.013" in it, where the Sun passes the zenith.
  EXPECT_NEAR(ours.NoonAltitude, theory.NoonAltitude, 0.02 / 3600) << what;
  worst.NoonAltitudeArcseconds =
      std::max(worst.NoonAltitudeArcseconds, std::fabs(ours.NoonAltitude - theory.NoonAltitude) * 3600);
  ExpectSameMoment(ours.Sunrise, theory.Sunrise, what + " sunrise", worst);
  ExpectSameMoment(ours.Sunset, theory.Sunset, what + " sunset", worst);
  const Twilight SolarDay::*twilights[] = {&SolarDay::Civil, &SolarDay::Nautical, &SolarDay::Astronomical};
  const char* names[] = {" civil", " nautical", " astronomical"};
  for (int i = 0; i < 3; ++i) {
    ExpectSameMoment((ours.*twilights[i]).MorningBegin, (theory.*twilights[i]).MorningBegin,
                     what + names[i] + " begins", worst);
    ExpectSameMoment((ours.*twilights[i]).EveningEnd, (theory.*twilights[i]).EveningEnd,
                     what + names[i] + " ends", worst);
  }
}

std::string Describe(const CalendarDate& date, const GeographicPlace& place) {
  char text[96];
  std::snprintf(text, sizeof text, "%.0f-%02.0f-%02.0f at %.4f %.4f", date.Year, date.Month, date.Day,
                place.Latitude, place.Longitude);
  return text;
}

void RecordWorst(const Worst& worst) {
  ::testing::Test::RecordProperty("worst_seconds", std::to_string(worst.Seconds));
  ::testing::Test::RecordProperty("worst_daylight_seconds", std::to_string(worst.DaylightSeconds));
  ::testing::Test::RecordProperty("worst_noon_altitude_arcseconds",
                                  std::to_string(worst.NoonAltitudeArcseconds));
}

// Random places of every latitude on random days of 1600..2500, and some
// far from the present, where the theory's terms in the time grow.
TEST(PreciseSolarDayInterpolated, AsTheTheoryAtEverySampleOnRandomDays) {
  std::mt19937 random(20261226);
  std::uniform_real_distribution<double> latitude(-90, 90), longitude(-180, 180), day(1, 28.999);
  std::uniform_int_distribution<int> month(1, 12), year(1600, 2500), far_year(-3000, 6000);
  Worst worst;
  for (int n = 0; n < 800; ++n) {
    const GeographicPlace place{latitude(random), longitude(random)};
    const CalendarDate date{std::floor(day(random)), static_cast<double>(month(random)),
                            static_cast<double>(n % 10 == 0 ? far_year(random) : year(random))};
    // The place's own zone, and now and then one far off it, which puts the
    // noon or the midnight near the day's ends.
    const double zone = n % 7 == 0 ? std::round(longitude(random) / 15) : std::round(place.Longitude / 15);
    ExpectSameDay(date, place, FixedOffset(zone), Describe(date, place), worst);
  }
  RecordWorst(worst);
}

// Each edge of the polar day, the polar night and the white nights at
// places beyond the polar circles: walking a year, the days on both sides
// of every change of the day's kind or of a twilight's presence.
TEST(PreciseSolarDayInterpolated, AsTheTheoryAtTheEdgesOfPolarDayAndNight) {
  std::mt19937 random(1226);
  std::uniform_real_distribution<double> latitude(58, 89.9), longitude(-180, 180);
  std::uniform_int_distribution<int> year(1600, 2500);
  Worst worst;
  int edges = 0;
  const auto shape = [](const SolarDay& sun) {
    return std::vector<bool>{sun.Kind == Daylight::PolarDay,
                             sun.Kind == Daylight::PolarNight,
                             sun.Civil.MorningBegin.has_value(),
                             sun.Civil.EveningEnd.has_value(),
                             sun.Nautical.MorningBegin.has_value(),
                             sun.Nautical.EveningEnd.has_value(),
                             sun.Astronomical.MorningBegin.has_value(),
                             sun.Astronomical.EveningEnd.has_value()};
  };
  for (int n = 0; n < 24; ++n) {
    const GeographicPlace place{(n % 2 == 0 ? 1 : -1) * latitude(random), longitude(random)};
    const ZoneOffset offset = FixedOffset(std::round(place.Longitude / 15));
    const double y = year(random);
    const double first = DateToJulianDay({1, 1, y});
    std::vector<bool> before;
    for (int d = 0; d < 365; ++d) {
      const CalendarDate date = JulianDayToDate(first + d);
      const std::vector<bool> now = shape(PreciseSolarDayOf(date, place, offset));
      if (d > 0 && now != before) {
        ++edges;
        ExpectSameDay(JulianDayToDate(first + d - 1), place, offset, Describe(date, place) + " (eve)", worst);
        ExpectSameDay(date, place, offset, Describe(date, place), worst);
      }
      before = now;
    }
  }
  EXPECT_GT(edges, 100);
  RecordWorst(worst);
}

// Days of 23 and 25 hours, and one whose start the clock jumps over.
TEST(PreciseSolarDayInterpolated, AsTheTheoryOnDaysTheClockChanges) {
  const double jump = DateToJulianDay({30, 3, 2002}) + 23.0 / 24;
  const ZoneOffset spring = [jump](double jd_ut) { return jd_ut < jump ? 3.0 : 4.0; };
  const ZoneOffset autumn = [jump](double jd_ut) { return jd_ut < jump ? 4.0 : 3.0; };
  // Samoa skipped 30 December 2011: its clock went from 24:00 of the 29th
  // to 0:00 of the 31st.
  const double samoa_jump = DateToJulianDay({30, 12, 2011}) + 10.0 / 24;
  const ZoneOffset samoa = [samoa_jump](double jd_ut) { return jd_ut < samoa_jump ? -10.0 : 14.0; };
  Worst worst;
  for (const GeographicPlace& place : {GeographicPlace{55.75, 37.62}, GeographicPlace{69.65, 18.96},
                                       GeographicPlace{78.22, 15.63}, GeographicPlace{-13.83, -171.76}}) {
    for (double day : {30.0, 31.0}) {
      ExpectSameDay({day, 3, 2002}, place, spring, Describe({day, 3, 2002}, place) + " spring", worst);
      ExpectSameDay({day, 3, 2002}, place, autumn, Describe({day, 3, 2002}, place) + " autumn", worst);
    }
    for (double day : {29.0, 30.0, 31.0}) {  // the 30th, skipped, has no time at all
      ExpectSameDay({day, 12, 2011}, place, samoa, Describe({day, 12, 2011}, place) + " samoa", worst);
    }
  }
  RecordWorst(worst);
}

}  // namespace
}  // namespace astroclock

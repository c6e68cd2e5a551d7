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
#include <string>

#include "astronomy/apparent_sun_reference.h"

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

}  // namespace
}  // namespace astroclock

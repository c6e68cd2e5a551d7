// The sky of a day against an independent ephemeris: the table that
// tests/reference/sky_day.py computes with python3-ephem for places from
// the equator to beyond the polar circle over 1900..2100.
#include "astronomy/sky_day.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "astronomy/observed_delta_t.h"
#include "astronomy/phase_search.h"
#include "astronomy/seasons.h"

namespace astroclock {
namespace {

constexpr double kNone = -1;

struct PhaseRow {
  double Jd;
  double Target;
};

struct SkyDayRow {
  const char* Place;
  double Latitude, Longitude, Zone;
  double Year, Month, Day;
  double Noon, NoonAltitude, DaylightHours;
  Daylight Kind;
  double Sunrise, Sunset;
  double Twilights[6];  // civil, nautical, astronomical: morning begin, evening end
  double Moonrise, Moonset;
  MoonHorizon MoonKind;
  PhaseRow Phases[4];
};

struct SeasonsRow {
  double Year;
  double Jd[4];
};

struct DeltaTRow {
  double Jd;
  double Seconds;
};

#include "astronomy/sky_day_reference.inc"

constexpr double kMinute = 1.0 / 1440;

// The targets against the real sky.
constexpr double kSunTolerance = 2 * kMinute;
constexpr double kMoonTolerance = 5 * kMinute;
constexpr double kSeasonTolerance = 2 * kMinute;

std::string Describe(const SkyDayRow& row) {
  char text[96];
  std::snprintf(text, sizeof text, "%s %.0f-%02.0f-%02.0f", row.Place, row.Year, row.Month, row.Day);
  return text;
}

// The largest difference met, for the figures the test reports.
struct Worst {
  double Minutes = 0;
  std::string Where;
  void Note(double difference_days, const std::string& where) {
    if (std::fabs(difference_days) / kMinute > Minutes) {
      Minutes = std::fabs(difference_days) / kMinute;
      Where = where;
    }
  }
};

// The figures apart for the latitudes of the targets and beyond them.
struct WorstByLatitude {
  Worst Within;  // up to 60 degrees north or south
  Worst Beyond;
  Worst& Of(const SkyDayRow& row) { return std::fabs(row.Latitude) <= 60 ? Within : Beyond; }
  void Record(const std::string& name) const {
    ::testing::Test::RecordProperty(name + "_within_60", std::to_string(Within.Minutes) + " " + Within.Where);
    ::testing::Test::RecordProperty(name + "_beyond_60", std::to_string(Beyond.Minutes) + " " + Beyond.Where);
  }
};

// An event present on both sides agrees within the tolerance; an event on
// one side only must lie so near the day's start or end that the other
// side's lies just across it.
void ExpectSameEvent(const std::optional<ZonedMoment>& ours, double reference, double tolerance,
                     const LocalDay& day, const std::string& what, Worst& worst) {
  if (ours && reference != kNone) {
    EXPECT_NEAR(ours->JdUt, reference, tolerance) << what;
    worst.Note(ours->JdUt - reference, what);
    return;
  }
  if (!ours && reference == kNone) return;
  const double lone = ours ? ours->JdUt : reference;
  const double margin = std::min(lone - day.StartUt, day.EndUt - lone);
  EXPECT_LT(margin, tolerance) << what << (ours ? ": only ours, at " : ": only the reference's, at ") << lone;
}

class SkyDayReference : public ::testing::Test {
 protected:
  static SkyOfDay Compute(const SkyDayRow& row) {
    return SkyOfDayAt({row.Day, row.Month, row.Year}, {row.Latitude, row.Longitude}, FixedOffset(row.Zone));
  }
};

TEST_F(SkyDayReference, SolarNoonAndItsAltitude) {
  WorstByLatitude worst;
  double worst_altitude = 0;
  for (const SkyDayRow& row : kSkyDayRows) {
    const SkyOfDay sky = Compute(row);
    ExpectSameEvent(sky.Sun.Noon, row.Noon, kSunTolerance, sky.Day, Describe(row) + " noon", worst.Of(row));
    EXPECT_NEAR(sky.Sun.NoonAltitude, row.NoonAltitude, 0.02) << Describe(row);
    worst_altitude = std::max(worst_altitude, std::fabs(sky.Sun.NoonAltitude - row.NoonAltitude));
  }
  worst.Record("worst_minutes");
  RecordProperty("worst_altitude_degrees", std::to_string(worst_altitude));
}

TEST_F(SkyDayReference, DaylightAndPolarDays) {
  double worst_minutes = 0;
  WorstByLatitude worst;
  for (const SkyDayRow& row : kSkyDayRows) {
    const SkyOfDay sky = Compute(row);
    EXPECT_EQ(sky.Sun.Kind, row.Kind) << Describe(row);
    // Two ends, each within the Sun's target.
    EXPECT_NEAR(sky.Sun.DaylightHours, row.DaylightHours, 2 * kSunTolerance * 24) << Describe(row);
    worst_minutes = std::max(worst_minutes, std::fabs(sky.Sun.DaylightHours - row.DaylightHours) * 60);
    ExpectSameEvent(sky.Sun.Sunrise, row.Sunrise, kSunTolerance, sky.Day, Describe(row) + " sunrise",
                    worst.Of(row));
    ExpectSameEvent(sky.Sun.Sunset, row.Sunset, kSunTolerance, sky.Day, Describe(row) + " sunset",
                    worst.Of(row));
  }
  RecordProperty("worst_minutes", std::to_string(worst_minutes));
  worst.Record("worst_sunrise_sunset_minutes");
}

TEST_F(SkyDayReference, Twilights) {
  WorstByLatitude worst;
  for (const SkyDayRow& row : kSkyDayRows) {
    const SkyOfDay sky = Compute(row);
    const Twilight* twilights[] = {&sky.Sun.Civil, &sky.Sun.Nautical, &sky.Sun.Astronomical};
    const char* names[] = {" civil", " nautical", " astronomical"};
    for (int i = 0; i < 3; ++i) {
      ExpectSameEvent(twilights[i]->MorningBegin, row.Twilights[2 * i], kSunTolerance, sky.Day,
                      Describe(row) + names[i] + " begins", worst.Of(row));
      ExpectSameEvent(twilights[i]->EveningEnd, row.Twilights[2 * i + 1], kSunTolerance, sky.Day,
                      Describe(row) + names[i] + " ends", worst.Of(row));
    }
  }
  worst.Record("worst_minutes");
}

TEST_F(SkyDayReference, MoonriseAndMoonset) {
  WorstByLatitude worst;
  for (const SkyDayRow& row : kSkyDayRows) {
    const SkyOfDay sky = Compute(row);
    ExpectSameEvent(sky.Moon.Rise, row.Moonrise, kMoonTolerance, sky.Day, Describe(row) + " moonrise",
                    worst.Of(row));
    ExpectSameEvent(sky.Moon.Set, row.Moonset, kMoonTolerance, sky.Day, Describe(row) + " moonset",
                    worst.Of(row));
    EXPECT_EQ(sky.Moon.Kind, row.MoonKind) << Describe(row);
  }
  worst.Record("worst_minutes");
}

// The table holds each case the screen must show right; a change of places
// or dates that lost one would leave it untested.
TEST_F(SkyDayReference, TheTableHoldsTheHardCases) {
  bool no_moonrise = false, sets_before_rising = false, white_night = false, polar_day = false,
       polar_night = false, moon_all_day = false;
  for (const SkyDayRow& row : kSkyDayRows) {
    no_moonrise |= row.Moonrise == kNone && row.Moonset != kNone;
    sets_before_rising |= row.Moonrise != kNone && row.Moonset != kNone && row.Moonset < row.Moonrise;
    white_night |=
        row.Kind == Daylight::RisesAndSets && row.Twilights[0] == kNone && row.Twilights[1] == kNone;
    polar_day |= row.Kind == Daylight::PolarDay;
    polar_night |= row.Kind == Daylight::PolarNight;
    moon_all_day |= row.MoonKind != MoonHorizon::RisesOrSets;
  }
  EXPECT_TRUE(no_moonrise);
  EXPECT_TRUE(sets_before_rising);
  EXPECT_TRUE(white_night);
  EXPECT_TRUE(polar_day);
  EXPECT_TRUE(polar_night);
  EXPECT_TRUE(moon_all_day);
}

// The phases are the main screen's: each is the event its quarter line
// would show, found by the same search; against the reference they keep
// within the accuracy of the clock's lunar theory.
TEST_F(SkyDayReference, NextPhasesAreTheMainScreensAndNearTheReference) {
  Worst worst;
  for (const SkyDayRow& row : kSkyDayRows) {
    const SkyOfDay sky = Compute(row);
    for (int i = 0; i < 4; ++i) {
      const NearestPhase& ours = sky.NextPhases[i];
      EXPECT_EQ(ours.Target, row.Phases[i].Target) << Describe(row) << " phase " << i;
      EXPECT_GE(ours.Jd, sky.Day.StartUt - 1e-6) << Describe(row);
      if (i > 0) {
        EXPECT_GT(ours.Jd, sky.NextPhases[i - 1].Jd) << Describe(row);
      }
      EXPECT_NEAR(ours.Jd, row.Phases[i].Jd, 10 * kMinute) << Describe(row) << " phase " << i;
      worst.Note(ours.Jd - row.Phases[i].Jd, Describe(row));
      // Two days before the event the main screen's quarter line looks
      // for it too, and finds the same moment.
      const NearestPhase main_screen = NearestPhaseSearch(ours.Jd - 2);
      EXPECT_EQ(main_screen.Target, ours.Target) << Describe(row);
      EXPECT_NEAR(main_screen.Jd, ours.Jd, 2e-6) << Describe(row);
    }
  }
  RecordProperty("worst_minutes", std::to_string(worst.Minutes) + " " + worst.Where);
}

void ExpectWithin(const std::optional<ZonedMoment>& m, const LocalDay& day, const std::string& what) {
  if (!m) return;
  EXPECT_GE(m->JdUt, day.StartUt) << what;
  EXPECT_LE(m->JdUt, day.EndUt) << what;
  EXPECT_TRUE(std::isfinite(m->LocalJd)) << what;
}

// Any date the calendar can show, at the poles, on both sides of the date
// line and in the widest zones: every search ends, every moment lies in its
// day, the phases and seasons come in order.
TEST(SkyOfDay, EveryDateAndPlaceTheClockCanBeSetTo) {
  struct Place {
    GeographicPlace Where;
    double Zone;
  };
  const Place places[] = {
      {{90, 0}, 0},          {{-90, 0}, 0},         {{55.75, 37.62}, 3},
      {{-0.18, -78.47}, -5}, {{-14.3, -170.7}, 13}, {{65.7, 179.9}, -12},
  };
  int n = 0;
  for (double year = -4712; year <= 32768; year += 1733) {
    for (const Place& place : places) {
      const CalendarDate date{1.0 + (n * 7) % 28, 1.0 + n % 12, year};
      ++n;
      const SkyOfDay sky = SkyOfDayAt(date, place.Where, FixedOffset(place.Zone));
      const std::string what = std::to_string(year) + " at " + std::to_string(place.Where.Latitude);
      ExpectWithin(sky.Sun.Noon, sky.Day, what);
      for (const Twilight* t : {&sky.Sun.Civil, &sky.Sun.Nautical, &sky.Sun.Astronomical}) {
        ExpectWithin(t->MorningBegin, sky.Day, what);
        ExpectWithin(t->EveningEnd, sky.Day, what);
      }
      ExpectWithin(sky.Moon.Rise, sky.Day, what);
      ExpectWithin(sky.Moon.Set, sky.Day, what);
      EXPECT_GE(sky.Sun.DaylightHours, 0) << what;
      EXPECT_LE(sky.Sun.DaylightHours, 24 + 1e-6) << what;
      EXPECT_GE(sky.NoonMoonAge, 1) << what;
      EXPECT_LE(sky.NoonMoonAge, 31) << what;
      EXPECT_GE(sky.NextPhases[0].Jd, sky.Day.StartUt - 1e-6) << what;
      EXPECT_EQ(sky.NextPhaseMoments[3].JdUt, sky.NextPhases[3].Jd) << what;
      EXPECT_DOUBLE_EQ(sky.NextPhaseMoments[3].LocalJd, sky.NextPhases[3].Jd + place.Zone / 24) << what;
      for (int i = 1; i < 4; ++i) {
        EXPECT_GT(sky.NextPhases[i].Jd, sky.NextPhases[i - 1].Jd) << what;
        EXPECT_GT(sky.Seasons[i].JdUt, sky.Seasons[i - 1].JdUt) << what;
      }
    }
  }
}

TEST(Seasons, AgainstTheReference) {
  Worst worst;
  for (const SeasonsRow& row : kSeasonsRows) {
    const std::array<double, 4> ours = SeasonsOfYear(row.Year);
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(ours[i], row.Jd[i], kSeasonTolerance) << row.Year << " season " << i;
      worst.Note(ours[i] - row.Jd[i], std::to_string(static_cast<int>(row.Year)));
    }
  }
  RecordProperty("worst_minutes", std::to_string(worst.Minutes) + " " + worst.Where);
}

// The record up to 2005 within a second; after it the polynomial is the
// prediction of 2006, which ran some two seconds ahead of the Earth by 2020.
TEST(ObservedDeltaT, AgainstTheReference) {
  for (const DeltaTRow& row : kDeltaTRows) {
    const double tolerance = row.Jd <= 2453371.5 ? 1 : 2.5;
    EXPECT_NEAR(ObservedDeltaTSeconds(row.Jd), row.Seconds, tolerance) << row.Jd;
  }
}

}  // namespace
}  // namespace astroclock

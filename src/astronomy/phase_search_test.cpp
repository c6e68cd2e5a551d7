#include "astronomy/phase_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "astronomy/moon_phase.h"
#include "astronomy/phase_search_oracle.h"
#include "calendar_math/julian_day.h"

namespace astroclock {
namespace {

using testing::SearchLastNewMoonSampleBySample;
using testing::SearchPhaseForwardSampleBySample;

constexpr double kLastStep = 0.000001;  // day

// Elongation minus a target, brought into 0 up to 360: just below 360
// before the event, just above 0 after it.
double PastTarget(double jd, double target) {
  double value = MoonPhaseAt(jd).Elongation - target;
  while (value < 0) value += 360;
  while (value >= 360) value -= 360;
  return value;
}

bool JustAfter(double jd, double target) { return PastTarget(jd, target) < 1; }
bool JustBefore(double jd, double target) { return PastTarget(jd, target) > 359; }

double Jd(double day, double month, double year, double ut_hours) {
  return DateToJulianDay({day, month, year}) + ut_hours / 24;
}

// A new moon of the theory: 14 March 2002, about 02:05:30 UT.
constexpr double kNewMoon = 2452347.5872;

TEST(LastNewMoonSearch, MoscowEquinoxNoon2002) {
  EXPECT_NEAR(LastNewMoonSearch(2452354.875), 2452347.5872, 0.0001);
}

TEST(LastNewMoonSearch, FromEveryStartOfALunation) {
  // From just after one new moon to just before the next, a whole lunation
  // to walk back.
  for (double start = kNewMoon + 0.001; start < kNewMoon + 29.5; start += 0.173) {
    const DecimalSearch search = SearchLastNewMoon(start);
    EXPECT_LE(search.Samples[0], 31) << start;
    for (int stage = 1; stage < kSearchStages; ++stage) {
      EXPECT_LE(search.Samples[stage], 11) << start << " stage " << stage;
    }
    EXPECT_LE(search.Jd, start);
    EXPECT_NEAR(search.Jd, kNewMoon, 0.001) << start;
    EXPECT_TRUE(JustAfter(search.Jd, 0)) << start;
    EXPECT_TRUE(JustBefore(search.Jd - kLastStep, 0)) << start;
  }
}

// From within the last step after a new moon the search ends where it
// started; the rounding of its steps must not carry it past the start.  A
// new moon of the theory at 11:00:00 UT on 30 January 2120 once gave a new
// moon a ten-billionth of a day ahead, an age of 0 days.
TEST(LastNewMoonSearch, NeverAfterItsStart) {
  const double new_moon = LastNewMoonSearch(Jd(30, 1, 2120, 11) + 0.01);
  ASSERT_NEAR(new_moon, Jd(30, 1, 2120, 11), kLastStep);
  for (const double after : {0.0, 1e-9, 1e-7, 5e-7, kLastStep, 2 * kLastStep}) {
    const double start = new_moon + after;
    EXPECT_LE(LastNewMoonSearch(start), start) << after << " day after the new moon";
  }
  EXPECT_LE(LastNewMoonSearch(Jd(30, 1, 2120, 11)), Jd(30, 1, 2120, 11));
}

TEST(NearestPhaseSearch, MoscowEquinoxNoon2002) {
  const NearestPhase nearest = NearestPhaseSearch(2452354.875);
  EXPECT_EQ(nearest.Target, 90);
  EXPECT_EQ(nearest.Phase, PrincipalPhase::FirstQuarter);
  EXPECT_NEAR(nearest.Jd, 2452355.6047, 0.0001);  // 22 March 02:30:44 UT
}

TEST(NearestPhaseSearch, FromEveryStartOfALunation) {
  for (double start = kNewMoon; start < kNewMoon + 29.6; start += 0.173) {
    const NearestPhase nearest = NearestPhaseSearch(start);
    EXPECT_EQ(nearest.Target, PhaseClassOf(MoonPhaseAt(start).Elongation).Target) << start;
    const DecimalSearch search = SearchPhaseForward(start - 8, nearest.Target);
    // 8 days back plus up to 4.5 days ahead, one sample a day.
    EXPECT_LE(search.Samples[0], 14) << start;
    for (int stage = 1; stage < kSearchStages; ++stage) {
      EXPECT_LE(search.Samples[stage], 11) << start << " stage " << stage;
    }
    EXPECT_DOUBLE_EQ(search.Jd, nearest.Jd);
    EXPECT_LT(std::fabs(nearest.Jd - start), 4.6) << start;
    EXPECT_TRUE(JustBefore(nearest.Jd, nearest.Target)) << start;
    EXPECT_TRUE(JustAfter(nearest.Jd + kLastStep, nearest.Target)) << start;
  }
}

// Moments of new and full moon as published in the almanacs (UT).  The
// series meet them to within about 2.5 minutes.
TEST(PhaseSearches, MatchTheRealSky) {
  struct Case {
    double jd, target;
    const char* why;
  } const cases[] = {
      {Jd(11, 8, 1999, 11 + 8.0 / 60), 0, "new moon of the total solar eclipse, 11 Aug 1999"},
      {Jd(6, 1, 2000, 18 + 14.0 / 60), 0, "new moon, 6 Jan 2000"},
      {Jd(21, 1, 2000, 4 + 40.0 / 60), 180, "full moon of the lunar eclipse, 21 Jan 2000"},
      {Jd(14, 3, 2002, 2 + 3.0 / 60), 0, "new moon, 14 Mar 2002"},
      {Jd(28, 3, 2002, 18 + 25.0 / 60), 180, "full moon, 28 Mar 2002"},
      {Jd(21, 8, 2017, 18 + 30.0 / 60), 0, "new moon of the solar eclipse, 21 Aug 2017"},
      {Jd(16, 7, 2019, 21 + 38.0 / 60), 180, "full moon of the lunar eclipse, 16 Jul 2019"},
      {Jd(8, 4, 2024, 18 + 21.0 / 60), 0, "new moon of the solar eclipse, 8 Apr 2024"},
  };
  const double tolerance = 4.0 / 1440;
  for (const auto& c : cases) {
    const NearestPhase nearest = NearestPhaseSearch(c.jd);
    EXPECT_EQ(nearest.Target, c.target) << c.why;
    EXPECT_NEAR(nearest.Jd, c.jd, tolerance) << c.why;
    if (c.target == 0) {
      EXPECT_NEAR(LastNewMoonSearch(c.jd + 2), c.jd, tolerance) << c.why;
    }
  }
}

void ExpectSameSearch(const DecimalSearch& fast, const DecimalSearch& every, const std::string& what) {
  // Bit for bit: the screens show the digits of this number.
  EXPECT_EQ(fast.Jd, every.Jd) << what;
  EXPECT_EQ(fast.Samples, every.Samples) << what;
}

// The searches pass over the samples clear of the event; they must end
// exactly where the searches that compute every sample end: from moments
// spread over every year the clock shows, and from moments a hair on
// either side of an event, where the samples alone decide.
TEST(PhaseSearches, EndWhereTheSearchesSampleBySampleEnd) {
  std::vector<double> starts;
  // 4713 BC to AD 32768 in steps of some 17.3 years and a fraction of a day.
  for (double jd = 0.3; jd < 13'690'000; jd += 6321.37) starts.push_back(jd);
  // Every phase of a few lunations, a tenth of a day apart.
  for (double jd = kNewMoon - 30; jd < kNewMoon + 60; jd += 0.1003) starts.push_back(jd);
  // Round the events themselves: the new moon, the first quarter and the
  // full moon of March 2002, and a new moon far from the present.
  for (const double event :
       {SearchLastNewMoonSampleBySample(kNewMoon + 1).Jd, SearchPhaseForwardSampleBySample(kNewMoon, 90).Jd,
        SearchPhaseForwardSampleBySample(kNewMoon + 7, 180).Jd,
        SearchLastNewMoonSampleBySample(13'000'000).Jd}) {
    for (const double offset : {0.0, 1e-9, 1e-7, 5e-7, 1e-6, 1.5e-6, 2e-6, 3e-6, 1e-5, 1e-4, 0.01, 1.0}) {
      starts.push_back(event + offset);
      starts.push_back(event - offset);
      // The nearest phase's forward search starts 8 days back.
      starts.push_back(event + 8 + offset);
      starts.push_back(event + 8 - offset);
    }
  }
  // And a thousand moments spread at random within a few steps of the
  // finest stages round the full moon, where every stage's decision is close.
  const double full_moon = SearchPhaseForwardSampleBySample(kNewMoon + 7, 180).Jd;
  std::uint64_t seed = 12345;
  for (int i = 0; i < 1000; ++i) {
    seed = seed * 6364136223846793005u + 1442695040888963407u;
    const double offset = (static_cast<double>(seed >> 11) / 9007199254740992.0 - 0.5) * 4e-5;
    starts.push_back(full_moon + offset);
    starts.push_back(full_moon + 8 + offset);
  }
  for (const double start : starts) {
    const std::string what = "from JD " + std::to_string(start);
    ExpectSameSearch(SearchLastNewMoon(start), SearchLastNewMoonSampleBySample(start), what);
    for (const double target : {0.0, 90.0, 180.0, 270.0}) {
      // As the nearest phase's search runs it, 8 days back.
      ExpectSameSearch(SearchPhaseForward(start - 8, target),
                       SearchPhaseForwardSampleBySample(start - 8, target),
                       what + " to " + std::to_string(target));
    }
  }
}

}  // namespace
}  // namespace astroclock

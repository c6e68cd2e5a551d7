/*
 * Checks KeptNewMoonServes against real searches. Wherever it agrees to keep a new moon, MoonAge
 * from the kept one has to equal MoonAge from a search made at that very moment; a second test
 * lists moments where it has to refuse. SearchedFrom builds the kept record from a search, and
 * FractionAt gives the illuminated fraction of the moment asked about.
 */
#include "shell/new_moon_reuse.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <vector>

#include "astronomy/moon_phase.h"
#include "astronomy/phase_search.h"

namespace astroclock {
namespace {

constexpr double kSecond = 1.0 / 86400;

KeptNewMoon SearchedFrom(double jd) { return {LastNewMoonSearch(jd), jd}; }

double FractionAt(double jd) { return MoonPhaseAt(jd).IlluminatedFraction; }

TEST(KeptNewMoonServes, WhereItServesItShowsTheAgeOfANewSearch) {
  // Waning moments of April 2002 (new moon on 12 April near 19:21 UT) and
  // moments a hair around the turns of the age.
  const double new_moon = LastNewMoonSearch(2452377.5);
  std::vector<double> moments;
  for (double jd = 2452368.0; jd < 2452377.0; jd += 0.37) moments.push_back(jd);
  const double previous_new_moon = LastNewMoonSearch(2452368.0);
  // The margin of 0.00001 day is 0.864 s, so offsets up to 0.5 s fall inside it and those of 2 s
  // outside.
  for (int day = 20; day <= 29; ++day) {
    for (const double hair : {-2.0, -0.5, -0.05, 0.0, 0.05, 0.5, 2.0}) {
      moments.push_back(previous_new_moon + day + hair * kSecond);
    }
  }
  int served = 0;
  for (const double now : moments) {
    const double fresh_age = MoonAge(now, LastNewMoonSearch(now));
    for (const double back : {0.3, 1.0, 59.0, 3599.0}) {
      const KeptNewMoon kept = SearchedFrom(now - back * kSecond);
      if (!KeptNewMoonServes(kept, now, FractionAt(now))) continue;
      ++served;
      EXPECT_EQ(MoonAge(now, kept.NewMoonJd), fresh_age)
          << std::setprecision(12) << now << " kept from " << back << " s";
    }
  }
  // The 25 stepped and 70 near-turn moments, with four searches each, make 380 pairs; a function
  // that always refused would fail here.
  EXPECT_GT(served, static_cast<int>(moments.size()));  // most passes keep it
  EXPECT_GT(new_moon, 2452377.0);
}

TEST(KeptNewMoonServes, SearchesAgainWhereANewMoonMayHaveComeBetween) {
  const double new_moon = LastNewMoonSearch(2452377.5);  // 12 April 2002
  // The two moments are 1200 s apart, within the hour, so only the small fraction can refuse this
  // row.
  const double after = new_moon + 600 * kSecond;
  const KeptNewMoon before = SearchedFrom(new_moon - 600 * kSecond);
  struct Row {
    const char* what;
    std::optional<KeptNewMoon> kept;
    double now;
  } rows[] = {
      {"nothing kept", std::nullopt, 2452370.0},
      {"across the new moon", before, after},
      {"the clock set back before the search", SearchedFrom(2452370.0), 2452370.0 - kSecond},
      {"more than an hour since the search", SearchedFrom(2452370.0), 2452370.0 + 3601 * kSecond},
  };
  for (const Row& row : rows)
    EXPECT_FALSE(KeptNewMoonServes(row.kept, row.now, FractionAt(row.now))) << row.what;
  EXPECT_NE(MoonAge(after, LastNewMoonSearch(after)), MoonAge(after, before.NewMoonJd));
}

}  // namespace
}  // namespace astroclock

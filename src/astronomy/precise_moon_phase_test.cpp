// The precise setting's phases against an independent ephemeris: the table
// that tests/reference/precise_moon.py computes with python3-ephem over
// 1900..2100, with a few moments of the 1700s and 2400s for information.
#include "astronomy/precise_moon_phase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "astronomy/precise_moon_phase_oracle.h"
#include "astronomy/precise_moon_reference.h"

namespace astroclock {
namespace {

using testing::CalendarDateRow;
using testing::InTargetYears;
using testing::kCalendarDateRows;
using testing::kMomentRows;
using testing::kNearestPhaseRows;
using testing::kPrincipalPhasesRows;
using testing::MomentRow;
using testing::NearestPhaseRow;
using testing::PrincipalPhasesRow;

constexpr double kMinute = 1.0 / 1440;
constexpr double kArcsecond = 1.0 / 3600;

// The targets against the reference over 1900..2100: the moments of the
// phases within 2 minutes each and 1 minute for 95 in 100; the fraction
// within 0.3 points of the true phase angle's.  Beyond those years the
// reference's TT - UT and ours part by seconds to a minute, and the moments
// with them; the rows there are held to looser bounds and reported.
constexpr double kMomentTolerance = 2 * kMinute;
constexpr double kMomentTolerance95 = 1 * kMinute;
constexpr double kOutsideMomentTolerance = 5 * kMinute;
constexpr double kFractionTolerance = 0.0005;
// The reference's own fraction takes an approximate phase angle, off the
// true one's by up to 0.4 points in these years and more far from 2000.
constexpr double kReferenceFractionTolerance = 0.004;
constexpr double kOutsideReferenceFractionTolerance = 0.015;
// Up to 20 s of TT - UT apart by 2100, with the Moon 0.5" a second.
constexpr double kElongationTolerance = 25 * kArcsecond;

std::string At(double jd) { return "at JD " + std::to_string(jd); }

// The errors of the moments within the target years, for the 95th
// percentile and the report.
class Spread {
 public:
  void Note(double difference) { minutes_.push_back(std::fabs(difference) / kMinute); }
  double Percentile95() {
    if (minutes_.empty()) return 0;
    std::sort(minutes_.begin(), minutes_.end());
    return minutes_[static_cast<std::size_t>(std::ceil(0.95 * minutes_.size())) - 1];
  }
  double Worst() const { return minutes_.empty() ? 0 : *std::max_element(minutes_.begin(), minutes_.end()); }
  void Record(const std::string& name) {
    ::testing::Test::RecordProperty(name + "_p95_minutes", std::to_string(Percentile95()));
    ::testing::Test::RecordProperty(name + "_worst_minutes", std::to_string(Worst()));
  }

 private:
  std::vector<double> minutes_;
};

void ExpectSameMoment(double ours, double reference, const std::string& what, Spread& spread,
                      Spread& outside) {
  if (InTargetYears(reference)) {
    EXPECT_NEAR(ours, reference, kMomentTolerance) << what;
    spread.Note(ours - reference);
  } else {
    EXPECT_NEAR(ours, reference, kOutsideMomentTolerance) << what;
    outside.Note(ours - reference);
  }
}

TEST(PreciseMoonPhase, FractionAndElongationAgreeWithTheReference) {
  double worst_true = 0, worst_reference = 0;
  for (const MomentRow& row : kMomentRows) {
    const MoonPhase phase = PreciseMoonPhaseAt(row.Jd);
    // The pass's Sun handed in gives the same phase to the last bit.
    const MoonPhase from_sun = PreciseMoonPhaseAt(ApparentSunAt(row.Jd), row.Jd);
    EXPECT_EQ(from_sun.Elongation, phase.Elongation);
    EXPECT_EQ(from_sun.IlluminatedFraction, phase.IlluminatedFraction);
    EXPECT_GE(phase.Elongation, 0);
    EXPECT_LT(phase.Elongation, 360);
    EXPECT_NEAR(phase.IlluminatedFraction, row.GeometricFraction, kFractionTolerance) << At(row.Jd);
    const bool target_years = InTargetYears(row.Jd);
    EXPECT_NEAR(phase.IlluminatedFraction, row.Fraction,
                target_years ? kReferenceFractionTolerance : kOutsideReferenceFractionTolerance)
        << At(row.Jd);
    if (!target_years) continue;
    EXPECT_NEAR(std::remainder(phase.Elongation - row.Elongation, 360), 0, kElongationTolerance)
        << At(row.Jd);
    worst_true = std::max(worst_true, std::fabs(phase.IlluminatedFraction - row.GeometricFraction));
    worst_reference = std::max(worst_reference, std::fabs(phase.IlluminatedFraction - row.Fraction));
  }
  RecordProperty("worst_points_from_true_phase_angle", std::to_string(100 * worst_true));
  RecordProperty("worst_points_from_reference", std::to_string(100 * worst_reference));
}

TEST(PreciseMoonPhase, NextPrincipalPhasesAgreeWithTheReference) {
  Spread spread, outside;
  for (const PrincipalPhasesRow& row : kPrincipalPhasesRows) {
    const std::array<NearestPhase, 4> phases = PreciseNextPrincipalPhases(row.Jd);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(phases[i].Target, row.Next[i].Target) << At(row.Jd) << ", phase " << i;
      EXPECT_EQ(phases[i].Phase, PhaseClassOf(row.Next[i].Target).Phase) << At(row.Jd);
      ExpectSameMoment(phases[i].Jd, row.Next[i].Jd, At(row.Jd), spread, outside);
    }
  }
  EXPECT_LE(spread.Percentile95(), kMomentTolerance95 / kMinute);
  spread.Record("next_phases");
  outside.Record("next_phases_1700s_2400s");
}

TEST(PreciseMoonPhase, LastNewMoonAgreesWithTheReference) {
  Spread spread, outside;
  for (const PrincipalPhasesRow& row : kPrincipalPhasesRows) {
    ExpectSameMoment(PreciseLastNewMoon(row.Jd), row.LastNewMoon, At(row.Jd), spread, outside);
  }
  EXPECT_LE(spread.Percentile95(), kMomentTolerance95 / kMinute);
  spread.Record("last_new_moon");
  outside.Record("last_new_moon_1700s_2400s");
}

// Moments whose elongation lies in one phase's quarter while another phase
// is nearer in time: the nearest phase is the one of time.
TEST(PreciseMoonPhase, NearestPhaseIsTheNearestInTime) {
  Spread spread, outside;
  for (const NearestPhaseRow& row : kNearestPhaseRows) {
    // The table holds what it says: the quarter names another phase.
    ASSERT_NE(PhaseClassOf(row.Elongation).Target, row.Target) << At(row.Jd);
    // The classic search takes the quarter's phase, and misses it here.
    if (InTargetYears(row.Jd)) {
      EXPECT_NE(NearestPhaseSearch(row.Jd).Target, row.Target) << At(row.Jd);
    }
    const NearestPhase nearest = PreciseNearestPhase(row.Jd);
    EXPECT_EQ(nearest.Target, row.Target) << At(row.Jd);
    EXPECT_EQ(nearest.Phase, PhaseClassOf(row.Target).Phase) << At(row.Jd);
    ExpectSameMoment(nearest.Jd, row.Moment, At(row.Jd), spread, outside);
  }
  spread.Record("nearest_phase");
}

TEST(PreciseMoonPhase, PhaseOfCalendarDateIsAtNoonUt) {
  for (const CalendarDateRow& row : kCalendarDateRows) {
    const MoonPhase phase = PrecisePhaseOfCalendarDate(row.Jd0);
    EXPECT_NEAR(phase.IlluminatedFraction, row.GeometricFraction, kFractionTolerance) << At(row.Jd0);
    const MoonPhase at_noon = PreciseMoonPhaseAt(row.Jd0 + 0.5);
    EXPECT_EQ(phase.Elongation, at_noon.Elongation) << At(row.Jd0);
    EXPECT_EQ(phase.IlluminatedFraction, at_noon.IlluminatedFraction) << At(row.Jd0);
    if (InTargetYears(row.Jd0)) {
      EXPECT_NEAR(std::remainder(phase.Elongation - row.Elongation, 360), 0, kElongationTolerance)
          << At(row.Jd0);
    }
  }
}

// Every principal phase within 9 days either side of t: the four after a
// moment 9 days earlier hold the last one before t (no two phases are more
// than 8.5 days apart) and those up to 17 days after it.
std::array<NearestPhase, 4> PhasesAround(double t) { return PreciseNextPrincipalPhases(t - 9); }

// A walk through three lunations in steps of 47 minutes (so that every
// time of day is met): the nearest phase is always the nearest of the
// phases round the moment, and the walk meets moments where the quarter of
// the elongation names another phase.
TEST(PreciseMoonPhase, NearestPhaseIsNearestOfAllPhasesAround) {
  int quarter_names_another = 0;
  for (double t = 2460676.5; t < 2460676.5 + 3 * 29.53; t += 47.0 / 1440) {
    const NearestPhase nearest = PreciseNearestPhase(t);
    double best = 1e9;
    NearestPhase expected;
    for (const NearestPhase& phase : PhasesAround(t)) {
      if (std::fabs(phase.Jd - t) < best) {
        best = std::fabs(phase.Jd - t);
        expected = phase;
      }
    }
    const std::array<NearestPhase, 4> after = PreciseNextPrincipalPhases(t);
    if (std::fabs(after[0].Jd - t) < best) expected = after[0];
    ASSERT_EQ(nearest.Target, expected.Target) << At(t);
    EXPECT_NEAR(nearest.Jd, expected.Jd, 1e-7) << At(t);
    if (PhaseClassOf(PreciseMoonPhaseAt(t).Elongation).Target != nearest.Target) ++quarter_names_another;
  }
  EXPECT_GT(quarter_names_another, 0);
}

// The searches land on their targets, and a moment right on a phase counts
// that phase as passed: the last new moon of a new moon's own moment is that
// moment, and the next phases from it begin with the first quarter and end
// with the next new moon.
TEST(PreciseMoonPhase, MomentsLieOnTheirTargetsAndRightOnAPhase) {
  for (const PrincipalPhasesRow& row : kPrincipalPhasesRows) {
    for (const NearestPhase& phase : PreciseNextPrincipalPhases(row.Jd)) {
      EXPECT_GT(phase.Jd, row.Jd);
      EXPECT_NEAR(std::remainder(PreciseMoonPhaseAt(phase.Jd).Elongation - phase.Target, 360), 0, 1e-5)
          << At(row.Jd);
    }
    const double new_moon = PreciseLastNewMoon(row.Jd);
    EXPECT_LE(new_moon, row.Jd);
    EXPECT_GT(new_moon, row.Jd - 29.9);
    const std::array<NearestPhase, 4> from_new_moon = PreciseNextPrincipalPhases(new_moon);
    EXPECT_EQ(from_new_moon[0].Phase, PrincipalPhase::FirstQuarter) << At(row.Jd);
    EXPECT_EQ(from_new_moon[3].Phase, PrincipalPhase::NewMoon) << At(row.Jd);
    EXPECT_GT(from_new_moon[3].Jd - new_moon, 29.2) << At(row.Jd);
    EXPECT_LT(from_new_moon[3].Jd - new_moon, 29.9) << At(row.Jd);
    EXPECT_NEAR(PreciseLastNewMoon(from_new_moon[3].Jd + 1e-5), from_new_moon[3].Jd, 1e-7) << At(row.Jd);
  }
}

// The searches from the rough Moon against the ones from the mean rate
// (precise_moon_phase_oracle.h), which take some five theories of the Sun
// and the Moon an event where these take two or three: the same events,
// within a millisecond.
constexpr double kSameMoment = 0.001 / 86400;

struct OracleWorst {
  double Seconds = 0;
  void Note(double ours, double oracle) { Seconds = std::max(Seconds, std::fabs(ours - oracle) * 86400); }
};

void ExpectSameAsTheOracle(double jd, OracleWorst& worst) {
  const std::array<NearestPhase, 4> next = PreciseNextPrincipalPhases(jd);
  const std::array<NearestPhase, 4> next_oracle = testing::PreciseNextPrincipalPhasesFromTheMeanRate(jd);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(next[i].Target, next_oracle[i].Target) << At(jd) << ", phase " << i;
    EXPECT_EQ(next[i].Phase, next_oracle[i].Phase) << At(jd);
    EXPECT_NEAR(next[i].Jd, next_oracle[i].Jd, kSameMoment) << At(jd) << ", phase " << i;
    worst.Note(next[i].Jd, next_oracle[i].Jd);
  }
  const double new_moon = PreciseLastNewMoon(jd);
  const double new_moon_oracle = testing::PreciseLastNewMoonFromTheMeanRate(jd);
  EXPECT_NEAR(new_moon, new_moon_oracle, kSameMoment) << At(jd);
  worst.Note(new_moon, new_moon_oracle);
  const NearestPhase nearest = PreciseNearestPhase(jd);
  const NearestPhase nearest_oracle = testing::PreciseNearestPhaseFromTheMeanRate(jd);
  EXPECT_EQ(nearest.Target, nearest_oracle.Target) << At(jd);
  EXPECT_NEAR(nearest.Jd, nearest_oracle.Jd, kSameMoment) << At(jd);
  worst.Note(nearest.Jd, nearest_oracle.Jd);
}

// Random moments of 1600..2500, and of 3000 BC..AD 6000, where the theories'
// mean elements run far from their epoch and the rough Moon's Sun (its mean
// motion and equation of the centre) parts from the theory's by degrees.
TEST(PreciseMoonPhaseSearches, AsTheSearchesFromTheMeanRateAtRandomMoments) {
  std::mt19937 random(20261226);
  std::uniform_real_distribution<double> near(2305447.5, 2634166.5), far(625673.5, 4913067.5);
  OracleWorst worst, worst_far;
  for (int n = 0; n < 1500; ++n) ExpectSameAsTheOracle(near(random), worst);
  for (int n = 0; n < 300; ++n) ExpectSameAsTheOracle(far(random), worst_far);
  RecordProperty("worst_seconds", std::to_string(worst.Seconds));
  RecordProperty("worst_seconds_far", std::to_string(worst_far.Seconds));
}

// Moments a hair, a tenth of a second and ten seconds either side of each
// event of a few lunations: the event before a moment has passed, the one
// after it has not, as for the first searches; and a moment right on an
// event, as a search gives it, counts that event as passed.
TEST(PreciseMoonPhaseSearches, AsTheSearchesFromTheMeanRateRoundEachEvent) {
  OracleWorst worst;
  for (double start : {2342143.5, 2460310.5, 2597940.5}) {  // 1700, 2024, 2400
    for (double t = start; t < start + 3 * 29.53;) {
      const NearestPhase event = testing::PreciseNextPrincipalPhasesFromTheMeanRate(t)[0];
      for (double offset : {1e-8, 0.1 / 86400, 10.0 / 86400}) {
        ExpectSameAsTheOracle(event.Jd - offset, worst);
        ExpectSameAsTheOracle(event.Jd + offset, worst);
        EXPECT_NEAR(PreciseNextPrincipalPhases(event.Jd - offset)[0].Jd, event.Jd, kSameMoment)
            << At(event.Jd);
        EXPECT_GT(PreciseNextPrincipalPhases(event.Jd + offset)[0].Jd, event.Jd + 1) << At(event.Jd);
      }
      const NearestPhase ours = PreciseNextPrincipalPhases(event.Jd - 1)[0];
      EXPECT_EQ(ours.Target, event.Target) << At(event.Jd);
      EXPECT_GT(PreciseNextPrincipalPhases(ours.Jd)[0].Jd, ours.Jd + 1) << At(ours.Jd);
      if (ours.Target == 0) {
        EXPECT_NEAR(PreciseLastNewMoon(ours.Jd), ours.Jd, kSameMoment) << At(ours.Jd);
      }
      t = event.Jd + 0.01;
    }
  }
  RecordProperty("worst_seconds", std::to_string(worst.Seconds));
}

}  // namespace
}  // namespace astroclock

#include "astronomy/precise_moon_phase.h"

#include <algorithm>
#include <cmath>

#include "astronomy/angles.h"
#include "astronomy/apparent_moon.h"
#include "astronomy/apparent_moon_series.h"
#include "astronomy/apparent_sun.h"
#include "astronomy/lunar_elements.h"
#include "astronomy/observed_delta_t.h"
#include "astronomy/precise_moon_phase_oracle.h"
#include "astronomy/unit_circle.h"

namespace astroclock {
namespace {

constexpr double kKilometresPerAu = 149597870.7;

// The elongation's mean rate, degrees a day, and the mean lunation, days:
// enough to start a search within a day of its event.
constexpr double kMeanElongationRate = 360 / 29.530588853;
constexpr double kMeanLunation = 29.530588853;
// The elongation grows by 15 degrees a day at the most (the Moon at its
// perigee).
constexpr double kFastestElongationRate = 16;

// A search stops when its step is this small (0.17 ms): a few units in the
// last place of a Julian Day near the present, so that two searches of one
// event from different starts agree to a hair and show the same minute.
constexpr double kSettled = 2e-9;
constexpr int kMaxSteps = 16;

// The secant's error after a step is the product of the errors of its two
// points times f''/2f' of the elongation, which stays under 0.025 a day (the
// Moon's speed changes by some 0.5 degree a day a day, the elongation's is
// 10.7 degrees a day at the least); the searches count on twice that.
constexpr double kSecantCurvature = 0.05;

struct SunAndMoon {
  double Elongation = 0;  // degrees, 0 up to 360
  ApparentMoon Moon;
  double SunLongitude = 0;  // degrees
  double SunDistance = 0;   // km
};

// The Sun and the Moon of the UT moment, both on its Terrestrial Time.
SunAndMoon SunAndMoonFrom(const ApparentSun& sun, double jd_ut) {
  SunAndMoon both;
  both.Moon = ApparentMoonAtTT(jd_ut + ObservedDeltaTDays(jd_ut), sun.NutationInLongitude);
  both.SunLongitude = sun.Longitude;
  both.SunDistance = sun.Distance * kKilometresPerAu;
  both.Elongation = Reduce360(both.Moon.Longitude - sun.Longitude);
  return both;
}

SunAndMoon SunAndMoonAt(double jd_ut) { return SunAndMoonFrom(ApparentSunAt(jd_ut), jd_ut); }

double ElongationAt(double jd_ut) { return SunAndMoonAt(jd_ut).Elongation; }

// The elongation as the searches count it, 0 up to 360 degrees: the two
// longitudes on the mean equinox, without the nutation, which is the same
// in both, the Moon's latitude and distance or the Sun's right ascension.
// It is ElongationAt's to a few hundred-billionths of a degree (tested)
// at half the cost.
double SearchElongationAt(double jd_ut) {
  const double jd_tt = jd_ut + ObservedDeltaTDays(jd_ut);
  return Reduce360(MoonLongitudeOfTheMeanEquinoxAtTT(jd_tt) - SunLongitudeOfTheMeanEquinoxAtTT(jd_tt));
}

// How far the elongation at jd_ut is past `target`, -180 up to 180 degrees.
double PastTarget(double jd_ut, double target) {
  return std::remainder(SearchElongationAt(jd_ut) - target, 360);
}

// The elongation of the mean Moon from the mean Sun with the thirteen
// largest terms of the Moon's longitude (apparent_moon_series.h) and the
// Sun's equation of the centre, the rest of both left out: it follows the
// apparent elongation's changes over a month to some 0.05 degree, a few
// minutes of the Moon, and costs a tenth of it.
struct RoughElongation {
  double Degrees = 0;  // counted on, not reduced to a turn
  double Rate = 0;     // degrees a day
};

constexpr std::size_t kRoughTerms = 13;

RoughElongation RoughElongationAtTT(double jd_tt) {
  const LunarMeanElements mean((jd_tt - 2451545) / 36525);
  // The elements' rates a day.
  constexpr double kRateD = kElongationMotion / 36525, kRateM = kSunAnomalyMotion / 36525;
  constexpr double kRateMoonAnomaly = kMoonAnomalyMotion / 36525, kRateF = kLatitudeArgumentMotion / 36525;

  // The rough terms take each element twice at the most.
  const LunarMultiples<2> multiples(mean);
  double longitude = 0, rate = 0;  // 0.000001 degree, and a day
  for (std::size_t i = 0; i < kRoughTerms; ++i) {
    const LongitudeDistanceTerm& term = kLongitudeDistanceTerms[i];
    const LunarArgument& a = term.Argument;
    const UnitPoint argument = multiples.Argument(a);
    longitude += term.Longitude * argument.Sin;
    rate += term.Longitude * argument.Cos *
            (a.D * kRateD + a.M * kRateM + a.MoonAnomaly * kRateMoonAnomaly + a.F * kRateF) * kFullDegree;
  }
  // The Sun's equation of the centre, degrees.
  const UnitPoint sun_once = multiples.M(1), sun_twice = multiples.M(2);
  const double centre = 1.914602 * sun_once.Sin + 0.019993 * sun_twice.Sin;
  const double centre_rate = (1.914602 * sun_once.Cos + 2 * 0.019993 * sun_twice.Cos) * kRateM * kFullDegree;
  return {mean.D + longitude / 1e6 - centre, kRateD + rate / 1e6 - centre_rate};
}

// A first guess at an event: the UT moment and the elongation's rate there.
struct Guess {
  double Jd = 0;
  double Rate = kMeanElongationRate;
};

// The moment `degrees` (up to a turn either way) of elongation after the UT
// moment `from`, by the rough elongation: within minutes of the event.
Guess RoughMomentAhead(double from, double degrees) {
  const double from_tt = from + ObservedDeltaTDays(from);
  const double start = RoughElongationAtTT(from_tt).Degrees;
  Guess guess{from_tt + degrees / kMeanElongationRate};
  for (int step = 0; step < 8; ++step) {
    const RoughElongation rough = RoughElongationAtTT(guess.Jd);
    guess.Rate = rough.Rate;
    const double correction = (rough.Degrees - start - degrees) / rough.Rate;
    guess.Jd -= correction;
    // Ten seconds of the rough Moon's time are far within its own error.
    if (std::fabs(correction) < 1e-4) break;
  }
  // TT - UT changes by a fraction of a second within a month.
  guess.Jd -= from_tt - from;
  return guess;
}

// The moment at which the elongation passes `target`, found by the secant
// method from a guess within a few hours of it: the rate at the guess
// gives the second point, and each step after squares the error, so that
// three theories of the Moon and the Sun mostly settle it.
double PhaseMomentFrom(const Guess& guess, double target) {
  double t0 = guess.Jd;
  double f0 = PastTarget(t0, target);
  double t1 = t0 - f0 / guess.Rate;
  for (int step = 0; step < kMaxSteps; ++step) {
    const double last_step = t1 - t0;
    if (std::fabs(last_step) <= kSettled) break;
    const double f1 = PastTarget(t1, target);
    if (f1 == f0) break;
    const double t2 = t1 - f1 * last_step / (f1 - f0);
    t0 = t1;
    f0 = f1;
    t1 = t2;
    if (kSecantCurvature * std::fabs(t1 - t0) * std::fabs(last_step) <= kSettled) break;
  }
  return t1;
}

// The first moment after `from` at which the elongation passes `target`,
// when the elongation at `from` is `elongation`.  An event within the
// searches' own precision of `from` is the one at `from`, which has passed.
double PhaseMomentAfter(double from, double elongation, double target) {
  double ahead = std::fmod(target - elongation + 720, 360);  // degrees still to go
  if (ahead == 0) ahead = 360;
  double moment = PhaseMomentFrom(RoughMomentAhead(from, ahead), target);
  if (moment <= from + kSettled) moment = PhaseMomentFrom(RoughMomentAhead(from, ahead + 360), target);
  return moment;
}

// The last moment at or before `to` at which the elongation passed `target`.
// One within the searches' precision after `to` is the one at `to`.
double PhaseMomentBefore(double to, double elongation, double target) {
  double behind = std::fmod(elongation - target + 720, 360);
  // An elongation a hair short of the target is the event at `to` itself,
  // not one a lunation back.
  if (360 - behind < kSettled * kFastestElongationRate) behind -= 360;
  double moment = PhaseMomentFrom(RoughMomentAhead(to, -behind), target);
  if (moment > to + kSettled) moment = PhaseMomentFrom(RoughMomentAhead(to, -behind - 360), target);
  return std::min(moment, to);
}

// The searches as they were first written, from the mean rate: the
// measure the ones above are held to (precise_moon_phase_oracle.h).
namespace from_the_mean_rate {

double PastTarget(double jd_ut, double target) { return std::remainder(ElongationAt(jd_ut) - target, 360); }

double PhaseMomentNear(double start, double target) {
  double t0 = start;
  double f0 = PastTarget(t0, target);
  double t1 = t0 - f0 / kMeanElongationRate;
  for (int step = 0; step < kMaxSteps && std::fabs(t1 - t0) > kSettled; ++step) {
    const double f1 = PastTarget(t1, target);
    if (f1 == f0) break;
    const double t2 = t1 - f1 * (t1 - t0) / (f1 - f0);
    t0 = t1;
    f0 = f1;
    t1 = t2;
  }
  return t1;
}

double PhaseMomentAfter(double from, double elongation, double target) {
  double ahead = std::fmod(target - elongation + 720, 360);
  if (ahead == 0) ahead = 360;
  double moment = PhaseMomentNear(from + ahead / kMeanElongationRate, target);
  if (moment <= from) moment = PhaseMomentNear(moment + kMeanLunation, target);
  return moment;
}

double PhaseMomentBefore(double to, double elongation, double target) {
  const double behind = std::fmod(elongation - target + 720, 360);
  double moment = PhaseMomentNear(to - behind / kMeanElongationRate, target);
  if (moment > to) moment = PhaseMomentNear(moment - kMeanLunation, target);
  return moment;
}

}  // namespace from_the_mean_rate

NearestPhase PhaseAt(double target, double jd) { return {target, PhaseClassOf(target).Phase, jd}; }

// The searches of the events before and after a moment, of which the
// program's are the quick ones and the tests' oracle the first ones.
struct PhaseSearches {
  double (*Elongation)(double jd_ut);
  double (*After)(double from, double elongation, double target);
  double (*Before)(double to, double elongation, double target);
};
constexpr PhaseSearches kQuickSearches{SearchElongationAt, PhaseMomentAfter, PhaseMomentBefore};
constexpr PhaseSearches kSearchesFromTheMeanRate{ElongationAt, from_the_mean_rate::PhaseMomentAfter,
                                                 from_the_mean_rate::PhaseMomentBefore};

double LastNewMoonBy(const PhaseSearches& searches, double jd_ut) {
  return searches.Before(jd_ut, searches.Elongation(jd_ut), 0);
}

NearestPhase NearestPhaseBy(const PhaseSearches& searches, double jd_ut) {
  const double elongation = searches.Elongation(jd_ut);
  const double passed = 90 * std::floor(elongation / 90);  // 0, 90, 180 or 270
  const double coming = passed == 270 ? 0 : passed + 90;
  const double before = searches.Before(jd_ut, elongation, passed);
  const double after = searches.After(jd_ut, elongation, coming);
  if (after - jd_ut < jd_ut - before) return PhaseAt(coming, after);
  return PhaseAt(passed, before);
}

std::array<NearestPhase, 4> NextPrincipalPhasesBy(const PhaseSearches& searches, double from) {
  const double elongation = searches.Elongation(from);
  // The first target still ahead comes first, the others follow a quarter
  // of a lunation apart each.
  const int first = static_cast<int>(std::floor(elongation / 90) + 1) % 4;
  std::array<NearestPhase, 4> phases;
  for (int i = 0; i < 4; ++i) {
    const double target = 90.0 * ((first + i) % 4);
    phases[i] = PhaseAt(target, searches.After(from, elongation, target));
  }
  // A moment right on a target takes the next event of that kind, which
  // may come after the others.
  std::sort(phases.begin(), phases.end(),
            [](const NearestPhase& a, const NearestPhase& b) { return a.Jd < b.Jd; });
  return phases;
}

}  // namespace

MoonPhase PreciseMoonPhaseAt(const ApparentSun& sun, double jd_ut) {
  const SunAndMoon both = SunAndMoonFrom(sun, jd_ut);
  // The angle Sun - Earth - Moon in space, with the Moon off the ecliptic,
  // then the angle Sun - Moon - Earth, the phase angle.
  const double cos_elongation = std::cos(both.Moon.Latitude * kFullDegree) *
                                std::cos((both.Moon.Longitude - both.SunLongitude) * kFullDegree);
  const double sin_elongation = std::sqrt(std::fmax(0, 1 - cos_elongation * cos_elongation));
  const double phase_angle =
      std::atan2(both.SunDistance * sin_elongation, both.Moon.Distance - both.SunDistance * cos_elongation);
  MoonPhase phase;
  phase.Elongation = both.Elongation;
  phase.IlluminatedFraction = (1 + std::cos(phase_angle)) / 2;
  return phase;
}

MoonPhase PreciseMoonPhaseAt(double jd_ut) { return PreciseMoonPhaseAt(ApparentSunAt(jd_ut), jd_ut); }

double PreciseLastNewMoon(double jd_ut) { return LastNewMoonBy(kQuickSearches, jd_ut); }

NearestPhase PreciseNearestPhase(double jd_ut) { return NearestPhaseBy(kQuickSearches, jd_ut); }

std::array<NearestPhase, 4> PreciseNextPrincipalPhases(double from) {
  return NextPrincipalPhasesBy(kQuickSearches, from);
}

MoonPhase PrecisePhaseOfCalendarDate(double jd0) { return PreciseMoonPhaseAt(jd0 + 0.5); }

MoonPhase PhaseOfCalendarDateBy(Ephemeris ephemeris, double jd0) {
  return ephemeris == Ephemeris::Precise ? PrecisePhaseOfCalendarDate(jd0) : PhaseOfCalendarDate(jd0);
}

namespace testing {

double PreciseLastNewMoonFromTheMeanRate(double jd_ut) {
  return LastNewMoonBy(kSearchesFromTheMeanRate, jd_ut);
}

NearestPhase PreciseNearestPhaseFromTheMeanRate(double jd_ut) {
  return NearestPhaseBy(kSearchesFromTheMeanRate, jd_ut);
}

std::array<NearestPhase, 4> PreciseNextPrincipalPhasesFromTheMeanRate(double from) {
  return NextPrincipalPhasesBy(kSearchesFromTheMeanRate, from);
}

}  // namespace testing

}  // namespace astroclock

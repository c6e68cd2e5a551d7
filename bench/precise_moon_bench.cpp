// The precise setting's Moon: its phase is computed on every pass of the
// main loop and must stay within a few microseconds; the searches for the
// phases run once a day and at the start.
//
// Last figures (g++ 12 Release, one core of 15 under a load of 2.5,
// medians of 5, 26 December 2026; the machine's noise some 20 %):
//   BM_Nutation                         0.21 us
//   BM_ApparentMoon                     0.75 us   (its nutation included)
//   BM_InterimSun                       1.1 us    (goes with interim_sun.h)
//   BM_PreciseMoonPhaseAt               2.0 us    (classic MoonPhaseAt 0.69 us)
//   BM_PreciseLastNewMoonWorstStart     9.7 us    (classic 6.0 us)
//   BM_PreciseNearestPhase              20 us     (classic 4.8 us)
//   BM_PreciseNextPrincipalPhases       38 us     (classic 16 us)
// A search takes the elongation some five times, each a Sun and a Moon.
#include <benchmark/benchmark.h>

#include "astronomy/apparent_moon.h"
#include "astronomy/interim_sun.h"
#include "astronomy/moon_phase.h"
#include "astronomy/nutation.h"
#include "astronomy/phase_search.h"
#include "astronomy/precise_moon_phase.h"
#include "astronomy/principal_phases.h"

namespace astroclock {
namespace {

constexpr double kMoscowNoon = 2452354.875;  // 21 March 2002, 12:00 local
// Just before the new moon of 12 April 2002: the last new moon is a whole
// lunation back.
constexpr double kJustBeforeNewMoon = 2452377.29;
constexpr double kSecond = 1.0 / 86400;

void BM_Nutation(benchmark::State& state) {
  double jd = kMoscowNoon;
  for (auto _ : state) {
    benchmark::DoNotOptimize(NutationAt(jd));
    jd += kSecond;
  }
}
BENCHMARK(BM_Nutation);

void BM_ApparentMoon(benchmark::State& state) {
  double jd = kMoscowNoon;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ApparentMoonAtTT(jd));
    jd += kSecond;
  }
}
BENCHMARK(BM_ApparentMoon);

void BM_InterimSun(benchmark::State& state) {
  double jd = kMoscowNoon;
  for (auto _ : state) {
    benchmark::DoNotOptimize(InterimApparentSunAtTT(jd));
    jd += kSecond;
  }
}
BENCHMARK(BM_InterimSun);

// What each main-loop pass adds.
void BM_PreciseMoonPhaseAt(benchmark::State& state) {
  double jd = kMoscowNoon;
  for (auto _ : state) {
    benchmark::DoNotOptimize(PreciseMoonPhaseAt(jd));
    jd += kSecond;
  }
}
BENCHMARK(BM_PreciseMoonPhaseAt);

void BM_ClassicMoonPhaseAt(benchmark::State& state) {
  double jd = kMoscowNoon;
  for (auto _ : state) {
    benchmark::DoNotOptimize(MoonPhaseAt(jd));
    jd += kSecond;
  }
}
BENCHMARK(BM_ClassicMoonPhaseAt);

// The daily work.
void BM_PreciseLastNewMoonWorstStart(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(PreciseLastNewMoon(kJustBeforeNewMoon));
}
BENCHMARK(BM_PreciseLastNewMoonWorstStart)->Unit(benchmark::kMicrosecond);

void BM_ClassicLastNewMoonWorstStart(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(LastNewMoonSearch(kJustBeforeNewMoon));
}
BENCHMARK(BM_ClassicLastNewMoonWorstStart)->Unit(benchmark::kMicrosecond);

void BM_PreciseNearestPhase(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(PreciseNearestPhase(kMoscowNoon));
}
BENCHMARK(BM_PreciseNearestPhase)->Unit(benchmark::kMicrosecond);

void BM_ClassicNearestPhase(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(NearestPhaseSearch(kMoscowNoon));
}
BENCHMARK(BM_ClassicNearestPhase)->Unit(benchmark::kMicrosecond);

void BM_PreciseNextPrincipalPhases(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(PreciseNextPrincipalPhases(kMoscowNoon - 0.5));
}
BENCHMARK(BM_PreciseNextPrincipalPhases)->Unit(benchmark::kMicrosecond);

void BM_ClassicNextPrincipalPhases(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(NextPrincipalPhases(kMoscowNoon - 0.5));
}
BENCHMARK(BM_ClassicNextPrincipalPhases)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace astroclock

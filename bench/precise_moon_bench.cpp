// The precise setting's Moon: its phase is computed on every pass of the
// main loop and must stay within a few microseconds; the searches for the
// phases run once a day and at the start.
//
// Last figures (g++ 12 Release, one core of 15, fastest of 7, the morning
// of 26 December 2026; in brackets the night's build on the same machine,
// whose searches took the elongation of the full theories some five times
// an event):
//   BM_Nutation                         0.24 us
//   BM_ApparentMoon                     0.88 us          (its nutation included)
//   BM_PreciseMoonPhaseAt               1.6 us           (classic MoonPhaseAt 0.82 us)
//   BM_PreciseMoonPhaseFromTheSun       0.72 us          (the pass's Sun handed in)
//   BM_PreciseLastNewMoonWorstStart     3.5 us   (8.1)   (classic 7.4 us)
//   BM_PreciseNearestPhase              6.2 us   (14.6)  (classic 5.8 us)
//   BM_PreciseNextPrincipalPhases       12 us    (32.5)  (classic 19.5 us)
// The classic searches' figures are those of the same inputs in
// astronomy_bench.cpp (BM_LastNewMoonSearchWorstStart, BM_NearestPhaseSearch)
// and sky_day_bench.cpp (BM_NextPrincipalPhases).
// A search starts from a rough Moon (the largest terms of its theory), which
// puts it within minutes of its event; two or three theories of the Sun and
// the Moon then settle it.
#include <benchmark/benchmark.h>

#include "astronomy/apparent_moon.h"
#include "astronomy/apparent_sun.h"
#include "astronomy/moon_phase.h"
#include "astronomy/nutation.h"
#include "astronomy/precise_moon_phase.h"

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

// What each main-loop pass adds.
void BM_PreciseMoonPhaseAt(benchmark::State& state) {
  double jd = kMoscowNoon;
  for (auto _ : state) {
    benchmark::DoNotOptimize(PreciseMoonPhaseAt(jd));
    jd += kSecond;
  }
}
BENCHMARK(BM_PreciseMoonPhaseAt);

// With the Sun the pass has computed already.
void BM_PreciseMoonPhaseFromTheSun(benchmark::State& state) {
  double jd = kMoscowNoon;
  const ApparentSun sun = ApparentSunAt(jd);
  for (auto _ : state) {
    benchmark::DoNotOptimize(PreciseMoonPhaseAt(sun, jd));
    jd += kSecond;
  }
}
BENCHMARK(BM_PreciseMoonPhaseFromTheSun);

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

void BM_PreciseNearestPhase(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(PreciseNearestPhase(kMoscowNoon));
}
BENCHMARK(BM_PreciseNearestPhase)->Unit(benchmark::kMicrosecond);

void BM_PreciseNextPrincipalPhases(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(PreciseNextPrincipalPhases(kMoscowNoon - 0.5));
}
BENCHMARK(BM_PreciseNextPrincipalPhases)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace astroclock

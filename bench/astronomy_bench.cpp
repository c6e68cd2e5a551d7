// The astronomy engine's costs.  The computations of one main-loop pass in
// the waning half of the lunation (Sun, horizon, Moon, backward search) must
// stay well under 0.5 ms, so that the passes, and the blinking colon, keep up.
//
// Last figures (g++ 12 -O2, one core of 15 at 2.4 GHz, medians of 3, 25 December 2026):
//   BM_SunAndHorizon                          178 ns
//   BM_MoonPosition                          1315 ns
//   BM_SunRiseSet                            8.36 us
//   BM_LastNewMoonSearchWorstStart           6.21 us   (38.6 us computing every sample)
//   BM_NearestPhaseSearch                    5.24 us   (32.4 us computing every sample)
//   BM_LastNewMoonSearchAD30000              3.77 us
//   BM_WaningMainLoopPass                    5.69 us
//   BM_WorstMainLoopPass                     7.77 us
// The same evening, the machine a fifth slower, the searches settled ten
// times closer beside the morning's build: worst start 7.1-7.3 us
// (8.2-9.6), nearest phase 5.7-6.0 us (6.7-7.0), waning pass 5.3-6.1 us
// (7.1-9.2), worst pass 8.1-8.6 us (9.4-12.1).
#include <benchmark/benchmark.h>

#include "astronomy/horizon.h"
#include "astronomy/moon.h"
#include "astronomy/moon_phase.h"
#include "astronomy/phase_search.h"
#include "astronomy/phase_search_oracle.h"
#include "astronomy/sun.h"
#include "astronomy/sunrise.h"

namespace astroclock {
namespace {

constexpr double kMoscowNoon = 2452354.875;  // 21 March 2002, 12:00 local
// Just before the new moon of 12 April 2002 (about 2452377.31): the backward
// search walks a whole lunation to the one of 14 March.
constexpr double kJustBeforeNewMoon = 2452377.29;  // 31 samples in the first stage
// 30 March 2002, two days after full moon: the waning half.
constexpr double kWaning = 2452363.875;
constexpr double kSecond = 1.0 / 86400;

void BM_SunAndHorizon(benchmark::State& state) {
  double jd = kMoscowNoon;
  for (auto _ : state) {
    const SunCoordinates sun = SunPosition(jd);
    const double sidereal_time = LocalSiderealTime(2452354.5, 11.508, 37.62);
    benchmark::DoNotOptimize(
        HorizonCoordinates(sun.Declination, HourAngle(sidereal_time, sun.RightAscension), 55.75));
    jd += kSecond;
  }
}
BENCHMARK(BM_SunAndHorizon);

void BM_MoonPosition(benchmark::State& state) {
  double jd = kMoscowNoon;
  for (auto _ : state) {
    benchmark::DoNotOptimize(MoonPosition(jd, jd));
    jd += kSecond;
  }
}
BENCHMARK(BM_MoonPosition);

void BM_LastNewMoonSearchWorstStart(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(LastNewMoonSearch(kJustBeforeNewMoon));
}
BENCHMARK(BM_LastNewMoonSearchWorstStart)->Unit(benchmark::kMicrosecond);

void BM_NearestPhaseSearch(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(NearestPhaseSearch(kMoscowNoon));
}
BENCHMARK(BM_NearestPhaseSearch)->Unit(benchmark::kMicrosecond);

// What the two searches cost computing every sample; and far from the
// present, where the moment of the event is known less finely.
void BM_LastNewMoonSampleBySampleWorstStart(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(testing::SearchLastNewMoonSampleBySample(kJustBeforeNewMoon));
}
BENCHMARK(BM_LastNewMoonSampleBySampleWorstStart)->Unit(benchmark::kMicrosecond);

void BM_NearestPhaseSampleBySample(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(testing::SearchPhaseForwardSampleBySample(kMoscowNoon - 8, 90));
}
BENCHMARK(BM_NearestPhaseSampleBySample)->Unit(benchmark::kMicrosecond);

void BM_LastNewMoonSearchAD30000(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(LastNewMoonSearch(12'678'000.3));
}
BENCHMARK(BM_LastNewMoonSearchAD30000)->Unit(benchmark::kMicrosecond);

void BM_SunRiseSet(benchmark::State& state) {
  SunriseInputs in;
  in.JdLocalMidnight = 2452354.5 - 3.0 / 24;
  in.Latitude = 55.75;
  in.Longitude = 37.62;
  in.TimeZone = 3;
  for (auto _ : state) benchmark::DoNotOptimize(SunRiseSet(in));
}
BENCHMARK(BM_SunRiseSet)->Unit(benchmark::kMicrosecond);

// One pass of the main loop in the waning half: the fraction falls, so the
// backward search runs too (from about 16 days after the new moon).
void BM_WaningMainLoopPass(benchmark::State& state) {
  double jd = kWaning;
  for (auto _ : state) {
    const SunCoordinates sun = SunPosition(jd);
    const double mean_local_time = MeanLocalTime(12, 3, 37.62, 0);
    const double sidereal_time = LocalSiderealTime(2452363.5, mean_local_time, 37.62);
    benchmark::DoNotOptimize(
        HorizonCoordinates(sun.Declination, HourAngle(sidereal_time, sun.RightAscension), 55.75));
    benchmark::DoNotOptimize(ReduceHours(sidereal_time));
    benchmark::DoNotOptimize(MoonPhaseAt(jd));
    benchmark::DoNotOptimize(LastNewMoonSearch(jd));
    jd += kSecond;
  }
}
BENCHMARK(BM_WaningMainLoopPass)->Unit(benchmark::kMicrosecond);

// The same pass just before a new moon, the longest walk back.
void BM_WorstMainLoopPass(benchmark::State& state) {
  for (auto _ : state) {
    const double jd = kJustBeforeNewMoon;
    const SunCoordinates sun = SunPosition(jd);
    const double sidereal_time = LocalSiderealTime(2452376.5, MeanLocalTime(12, 3, 37.62, 0), 37.62);
    benchmark::DoNotOptimize(
        HorizonCoordinates(sun.Declination, HourAngle(sidereal_time, sun.RightAscension), 55.75));
    benchmark::DoNotOptimize(MoonPhaseAt(jd));
    benchmark::DoNotOptimize(LastNewMoonSearch(jd));
  }
}
BENCHMARK(BM_WorstMainLoopPass)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace astroclock

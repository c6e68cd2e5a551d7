// The precise setting's Sun: its apparent place runs on every pass of the
// main loop (about once a second) beside the rest of the pass's sky, and
// must stay near a microsecond; its day runs once a day and with the sky
// screen's walk through the days.
//
// Last figures (g++ 12 Release, one core of 15, fastest of 7, the morning
// of 26 December 2026, on another machine than the night's; in
// brackets the night's build on the same machine, whose day computed the
// theory at every sample):
//   BM_ApparentSunAt                       0.90 us
//   BM_ApparentSunPass                     1.0 us  (the short theory's BM_SunAndHorizon: 0.22 us)
//   BM_PreciseSolarDay/Moscow              15 us   (186; BM_SolarDay: 20 us)
//   BM_PreciseSolarDay/MurmanskPolarDay    9.8 us  (94)
#include <benchmark/benchmark.h>

#include "astronomy/apparent_sun.h"
#include "astronomy/precise_solar_day.h"

namespace astroclock {
namespace {

constexpr double kMoscowNoon = 2452354.875;  // 21 March 2002, 12:00 local
constexpr GeographicPlace kMoscow{55.75, 37.62};

void BM_ApparentSunAt(benchmark::State& state) {
  double jd = kMoscowNoon;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ApparentSunAt(jd));
    jd += 1.0 / 86400;
  }
}
BENCHMARK(BM_ApparentSunAt);

// Everything a pass shows of the Sun: its place, the equation of time, the
// sidereal time, the altitude and azimuth.
void BM_ApparentSunPass(benchmark::State& state) {
  double jd = kMoscowNoon;
  for (auto _ : state) {
    const ApparentSun sun = ApparentSunAt(jd);
    benchmark::DoNotOptimize(TrueEquationOfTimeHours(sun, jd));
    benchmark::DoNotOptimize(sun.Sidereal);
    benchmark::DoNotOptimize(ApparentSunHorizon(sun, kMoscow));
    jd += 1.0 / 86400;
  }
}
BENCHMARK(BM_ApparentSunPass);

void BM_PreciseSolarDay(benchmark::State& state, CalendarDate date, GeographicPlace place) {
  const ZoneOffset offset = FixedOffset(3);
  for (auto _ : state) benchmark::DoNotOptimize(PreciseSolarDayOf(date, place, offset));
}
BENCHMARK_CAPTURE(BM_PreciseSolarDay, Moscow, CalendarDate{21, 3, 2002}, kMoscow)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PreciseSolarDay, MurmanskPolarDay, CalendarDate{21, 6, 2026},
                  GeographicPlace{68.96, 33.08})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace astroclock

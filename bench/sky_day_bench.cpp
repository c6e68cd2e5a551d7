// The sky of one day: everything its screen shows for a date must cost
// well under 5 ms, so that walking the days with the arrow keys keeps up.
//
// Last figures (g++ 12 Release, one core of 15 at 2.4 GHz, medians of 3,
// 25 December 2026; 514, 441, 697, 63, 336 and 244 us before the Moon's
// place was interpolated, the crossings found by the false position and
// the phase searches computed only the samples round each event):
//   BM_SkyOfDayWithSunrise/Moscow            88.9 us
//   BM_SkyOfDayWithSunrise/MurmanskPolarDay  70.6 us
//   BM_SkyOfDayWithSunrise/BeforeNewMoon     87.9 us
//   BM_SolarDay                              17.6 us
//   BM_MoonRiseSet                           28.5 us
//   BM_NextPrincipalPhases                   26.9 us
//   BM_SeasonsOfYear                          0.9 us
#include <benchmark/benchmark.h>

#include "astronomy/moon_rise_set.h"
#include "astronomy/principal_phases.h"
#include "astronomy/seasons.h"
#include "astronomy/sky_day.h"
#include "astronomy/solar_day.h"
#include "astronomy/sunrise.h"

namespace astroclock {
namespace {

struct BenchDay {
  CalendarDate Date;
  GeographicPlace Place;
  double Zone;
};

// Moscow at the equinox of 2002; Murmansk in its polar day, where the
// searches meet the most transits and grazing crossings; Moscow on
// 12 April 2002, hours before a new moon, when the age's backward search
// walks a whole lunation.
constexpr BenchDay kMoscow{{21, 3, 2002}, {55.75, 37.62}, 3};
constexpr BenchDay kMurmansk{{21, 6, 2026}, {68.96, 33.08}, 3};
constexpr BenchDay kBeforeNewMoon{{12, 4, 2002}, {55.75, 37.62}, 3};

SunriseInputs MainScreenSunrise(const BenchDay& day) {
  SunriseInputs in;
  in.JdLocalMidnight = DateToJulianDay(day.Date) - day.Zone / 24;
  in.Latitude = day.Place.Latitude;
  in.Longitude = day.Place.Longitude;
  in.TimeZone = day.Zone;
  return in;
}

// The whole set: the sky of the day and the main screen's sunrise and sunset beside it.
void BM_SkyOfDayWithSunrise(benchmark::State& state, BenchDay day) {
  const ZoneOffset offset = FixedOffset(day.Zone);
  for (auto _ : state) {
    benchmark::DoNotOptimize(SkyOfDayAt(day.Date, day.Place, offset));
    benchmark::DoNotOptimize(SunRiseSet(MainScreenSunrise(day)));
  }
}
BENCHMARK_CAPTURE(BM_SkyOfDayWithSunrise, Moscow, kMoscow)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SkyOfDayWithSunrise, MurmanskPolarDay, kMurmansk)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SkyOfDayWithSunrise, BeforeNewMoon, kBeforeNewMoon)->Unit(benchmark::kMicrosecond);

void BM_SolarDay(benchmark::State& state) {
  const ZoneOffset offset = FixedOffset(kMoscow.Zone);
  for (auto _ : state) benchmark::DoNotOptimize(SolarDayOf(kMoscow.Date, kMoscow.Place, offset));
}
BENCHMARK(BM_SolarDay)->Unit(benchmark::kMicrosecond);

void BM_MoonRiseSet(benchmark::State& state) {
  const ZoneOffset offset = FixedOffset(kMoscow.Zone);
  for (auto _ : state) benchmark::DoNotOptimize(MoonRiseSetOf(kMoscow.Date, kMoscow.Place, offset));
}
BENCHMARK(BM_MoonRiseSet)->Unit(benchmark::kMicrosecond);

void BM_NextPrincipalPhases(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(NextPrincipalPhases(2452354.375));
}
BENCHMARK(BM_NextPrincipalPhases)->Unit(benchmark::kMicrosecond);

void BM_SeasonsOfYear(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(SeasonsOfYear(2002));
}
BENCHMARK(BM_SeasonsOfYear)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace astroclock

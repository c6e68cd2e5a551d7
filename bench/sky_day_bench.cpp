// The sky of one day: everything its screen shows for a date must cost
// well under 5 ms, so that walking the days with the arrow keys keeps up.
//
// Last figures (g++ 12 Release, one core of 15, medians of 3, the evening
// of 25 December 2026, beside the build of that morning in brackets, which
// already interpolated the Moon's place, found the crossings by the false
// position and computed only the samples round each phase; 514, 441, 697,
// 63, 336 and 244 us before those):
//   BM_SkyOfDayWithSunrise/Moscow             92 us   (105-113)
//   BM_SkyOfDayWithSunrise/MurmanskPolarDay   78 us   (84-86)
//   BM_SkyOfDayWithSunrise/BeforeNewMoon      95-105 us (103-106)
//   BM_SolarDay                               19 us   (19-20)
//   BM_MoonRiseSet                            35-37 us (43-47)
//   BM_NextPrincipalPhases                    18-20 us (29-30)
//   BM_SeasonsOfYear                          0.9 us  (the morning's; not changed)
#include <benchmark/benchmark.h>

#include "astronomy/moon_rise_set.h"
#include "astronomy/moon_rise_set_oracle.h"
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

// The whole set: the sky of the day and the main screen's sunrise and sunset
// beside it, for a day asked for alone (the Moon's nodes forgotten).
void BM_SkyOfDayWithSunrise(benchmark::State& state, BenchDay day) {
  const ZoneOffset offset = FixedOffset(day.Zone);
  for (auto _ : state) {
    testing::ForgetRecentMoonNodes();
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
  for (auto _ : state) {
    testing::ForgetRecentMoonNodes();
    benchmark::DoNotOptimize(MoonRiseSetOf(kMoscow.Date, kMoscow.Place, offset));
  }
}
BENCHMARK(BM_MoonRiseSet)->Unit(benchmark::kMicrosecond);

// Day after day, as a table of days asks: each day's track takes four of
// its twelve nodes from the last day's.
void BM_MoonRiseSetDayAfterDay(benchmark::State& state) {
  const ZoneOffset offset = FixedOffset(kMoscow.Zone);
  int day = 0;
  for (auto _ : state) {
    const CalendarDate date{1.0 + day, 1, 2002};
    benchmark::DoNotOptimize(MoonRiseSetOf(date, kMoscow.Place, offset));
    day = (day + 1) % 31;
  }
}
BENCHMARK(BM_MoonRiseSetDayAfterDay)->Unit(benchmark::kMicrosecond);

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

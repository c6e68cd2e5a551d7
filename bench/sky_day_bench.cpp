// The sky of one day: everything its screen shows for a date must cost
// well under 5 ms, so that walking the days with the arrow keys keeps up.
//
// Last figures (g++ 12 Release, one core of 15, fastest of 7, the morning
// of 26 December 2026, on another machine than the night's; the
// evening of 25 December gave 92, 78, 95-105, 19, 35-37, 18-20 and 0.9 us
// on the night's machine, 514, 441, 697, 63, 336 and 244 us before the
// Moon's place was interpolated, the crossings found by the false position
// and only the samples round each phase computed):
//   BM_SkyOfDayWithSunrise/Moscow             93 us
//   BM_SkyOfDayWithSunrise/MurmanskPolarDay   79 us
//   BM_SkyOfDayWithSunrise/BeforeNewMoon      98 us
//   BM_SolarDay                               20 us
//   BM_MoonRiseSet                            37 us   (a day alone)
//   BM_MoonRiseSetDayAfterDay                 36 us   (the days of January 2002 in turn)
//   BM_NextPrincipalPhases                    20 us
//   BM_SeasonsOfYear                          1.3 us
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

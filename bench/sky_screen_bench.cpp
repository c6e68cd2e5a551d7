// One drawing of the sky screen (F2): all its computations for the date and
// the drawing into the TextScreen, as each Up or Down key costs.  Target:
// under 5 ms.
//
// Last figures (g++ 12 Release, one core of 15 at 2.4 GHz, fastest of 7,
// the morning of 26 December 2026, on another machine than the
// one of 25 December, which gave 98, 82, 108, 102 and 114 us; 0.47 to
// 0.57 ms before the Moon's place was interpolated, the crossings found by
// the false position and the phase searches sped up):
//   BM_DrawSky_Moscow             107 us
//   BM_DrawSky_MurmanskPolarDay    92 us
//   BM_DrawSky_BeforeNewMoon      117 us
//   BM_DrawSky_FirstDay           109 us
//   BM_DrawSky_LastDay            120 us
#include <benchmark/benchmark.h>

#include "astronomy/moon_rise_set_oracle.h"
#include "shell/configuration.h"
#include "shell/sky_place.h"
#include "sky_screen/sky_screen.h"
#include "text_screen/text_screen.h"

namespace astroclock {
namespace {

Configuration Place(double latitude, double longitude, double zone) {
  Configuration config;
  config.Latitude = latitude;
  config.Longitude = longitude;
  config.TimeZone = zone;
  config.TownName = "Moscow";
  return config;
}

// Moscow at the equinox of 2002, with the local clock's summer-time rule
// asked at every moment; Murmansk in its polar day; Moscow hours before a
// new moon, when the age's backward search walks a whole lunation; the
// calendar's first and last days.  Each drawing computes the Moon's track
// afresh, as after a jump to a far date (a day's step takes four of its
// nodes from the last day's).
void DrawOne(benchmark::State& state, const CalendarDate& date, const Configuration& config) {
  const SkyPlace place = SkyPlaceOf(config);
  TextScreen screen;
  for (auto _ : state) {
    testing::ForgetRecentMoonNodes();
    DrawSky(screen, date, place);
    benchmark::DoNotOptimize(screen);
  }
}

void BM_DrawSky_Moscow(benchmark::State& state) { DrawOne(state, {21, 3, 2002}, Place(55.75, 37.62, 3)); }
void BM_DrawSky_MurmanskPolarDay(benchmark::State& state) {
  DrawOne(state, {21, 6, 2026}, Place(68.96, 33.08, 3));
}
void BM_DrawSky_BeforeNewMoon(benchmark::State& state) {
  DrawOne(state, {12, 4, 2002}, Place(55.75, 37.62, 3));
}
void BM_DrawSky_FirstDay(benchmark::State& state) { DrawOne(state, {1, 1, -4712}, Place(55.75, 37.62, 3)); }
void BM_DrawSky_LastDay(benchmark::State& state) { DrawOne(state, {22, 9, 32768}, Place(55.75, 37.62, 3)); }

BENCHMARK(BM_DrawSky_Moscow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawSky_MurmanskPolarDay)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawSky_BeforeNewMoon)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawSky_FirstDay)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawSky_LastDay)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace astroclock

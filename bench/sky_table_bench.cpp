// A year's table of days (--sky=FROM --days=366) of one place, text and
// JSON, the whole output as the program writes it.  Target: within 50 ms.
//
// Last figures (g++ 12 Release, one core of 15, taskset -c 7, the fastest
// of 7 runs, the morning of 26 December 2026, on another machine than the
// night's, its unchanged nutation 0.24 us against 0.17-0.19 there; beside
// them in brackets the build of the night before on the same machine, whose
// precise Sun and Moon computed their theories at every sample, whose
// Moon's track computed every node afresh each day and whose JSON wrote its
// times by snprintf):
//   BM_SkyTableTextYear/FileZone              43.5 ms  (47.9)
//   BM_SkyTableTextYear/EuropeMoscow          42.4 ms  (46.4)
//   BM_SkyTableTextYear/EuropeMoscowPrecise   28.1 ms  (91.5)
//   BM_SkyTableJsonYear/FileZone              48.6 ms  (55.0)
//   BM_SkyTableJsonYear/EuropeMoscow          47.6 ms  (53.6)
//   BM_SkyTableJsonYear/EuropeMoscowPrecise   34.7 ms  (98.4)
//   BM_SkyFiguresYear/FileZone                42.4 ms  (46.9)  the days' figures alone:
//   BM_SkyFiguresYear/EuropeMoscow            41.3 ms  (45.4)  0.11 ms a day, 75 us
//   BM_SkyFiguresYear/EuropeMoscowPrecise     27.4 ms  (93.4)  by the precise computation
// Nearly all of it is the sky of each day, the one the sky screen computes
// for that date; the text adds about 1 ms to a year, the JSON 6 to 7 ms.
// The classic computation costs more than the precise one: beside the sky
// screen's own Sun it runs the main screen's sunrise and phase searches.
#include <benchmark/benchmark.h>

#include "command_line/json_output.h"
#include "command_line/one_shot.h"
#include "command_line/sky_table.h"
#include "shell/clock_zones.h"
#include "shell/configuration.h"
#include "shell/sky_place.h"
#include "sky_screen/sky_figures.h"
#include "system_zones/system_zone_database.h"

namespace astroclock {
namespace {

// Moscow on the file's own zone and summer-time rule, and on the zone
// database's Europe/Moscow, whose offset every moment of the day asks for;
// by the classic computation and by the precise one.
struct BenchPlace {
  const char* ZoneInfo;
  Ephemeris Sky;
};
constexpr BenchPlace kFileZone{"", Ephemeris::Classic};
constexpr BenchPlace kEuropeMoscow{"Europe/Moscow", Ephemeris::Classic};
constexpr BenchPlace kEuropeMoscowPrecise{"Europe/Moscow", Ephemeris::Precise};

ReadOnlyConfiguration Moscow(const BenchPlace& where) {
  ReadOnlyConfiguration moscow;
  moscow.Values.Latitude = 55.75;
  moscow.Values.Longitude = 37.62;
  moscow.Values.TimeZone = 3;
  moscow.Values.TownName = "Moscow";
  moscow.Values.ZoneInfo = where.ZoneInfo;
  moscow.Values.Sky = where.Sky;
  return moscow;
}

constexpr CalendarDate kLeapYear{1, 1, 2024};

void BM_SkyTableTextYear(benchmark::State& state, BenchPlace where) {
  const ReadOnlyConfiguration moscow = Moscow(where);
  SystemZoneDatabase zones;
  for (auto _ : state) benchmark::DoNotOptimize(SkyTableTextOf(moscow, kLeapYear, kSkyTableMaxDays, zones));
}
BENCHMARK_CAPTURE(BM_SkyTableTextYear, FileZone, kFileZone)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SkyTableTextYear, EuropeMoscow, kEuropeMoscow)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SkyTableTextYear, EuropeMoscowPrecise, kEuropeMoscowPrecise)
    ->Unit(benchmark::kMillisecond);

void BM_SkyTableJsonYear(benchmark::State& state, BenchPlace where) {
  const ReadOnlyConfiguration moscow = Moscow(where);
  SystemZoneDatabase zones;
  for (auto _ : state) benchmark::DoNotOptimize(SkyTableJsonOf(moscow, kLeapYear, kSkyTableMaxDays, zones));
}
BENCHMARK_CAPTURE(BM_SkyTableJsonYear, FileZone, kFileZone)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SkyTableJsonYear, EuropeMoscow, kEuropeMoscow)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SkyTableJsonYear, EuropeMoscowPrecise, kEuropeMoscowPrecise)
    ->Unit(benchmark::kMillisecond);

// The days' figures alone, which any output of the year computes: what is
// left to the texts and the JSON is the rest.
void BM_SkyFiguresYear(benchmark::State& state, BenchPlace where) {
  const ReadOnlyConfiguration moscow = Moscow(where);
  SystemZoneDatabase zones;
  const LoadedZones loaded = LoadClockZones(zones, moscow.Values, {}, std::nullopt);
  const SkyPlace place = SkyPlaceOf(moscow.Values, LocalZone(loaded.Zones));
  for (auto _ : state) {
    for (int i = 0; i < kSkyTableMaxDays; ++i)
      benchmark::DoNotOptimize(SkyFiguresOf(DateAfter(kLeapYear, i), place));
  }
}
BENCHMARK_CAPTURE(BM_SkyFiguresYear, FileZone, kFileZone)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SkyFiguresYear, EuropeMoscow, kEuropeMoscow)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SkyFiguresYear, EuropeMoscowPrecise, kEuropeMoscowPrecise)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace astroclock

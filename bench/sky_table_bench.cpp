// A year's table of days (--sky=FROM --days=366) of one place, text and
// JSON, the whole output as the program writes it.  Target: within 50 ms.
//
// Last figures (g++ 12 Release, one core of 15, taskset -c 7, the fastest
// of 15 runs, 26 December 2026; before the JSON wrote each day over the
// last day's object it took 55-57 ms):
//   BM_SkyTableTextYear/FileZone              39.6 ms
//   BM_SkyTableTextYear/EuropeMoscow          42.3 ms
//   BM_SkyTableTextYear/EuropeMoscowPrecise   83.9 ms
//   BM_SkyTableJsonYear/FileZone              49.6 ms
//   BM_SkyTableJsonYear/EuropeMoscow          48.7 ms
//   BM_SkyTableJsonYear/EuropeMoscowPrecise   90.3 ms
//   BM_SkyFiguresYear/FileZone                42.7 ms  (the days' figures alone:
//   BM_SkyFiguresYear/EuropeMoscow            41.0 ms   0.11 ms a day, 0.22 ms
//   BM_SkyFiguresYear/EuropeMoscowPrecise     80.8 ms   by the precise computation)
// Nearly all of it is the sky of each day, the one the sky screen computes
// for that date; the text adds about 1 to 3 ms to a year, the JSON 7 to 10 ms.
// By the precise computation the days alone pass the 50 ms.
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

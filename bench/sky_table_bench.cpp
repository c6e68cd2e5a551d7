// A year's table of days (--sky=FROM --days=366) of one place, text and
// JSON, the whole output as the program writes it.  Target: within 50 ms.
//
// Last figures (g++ 12 Release, one core of 15 shared with other builds,
// taskset -c 7, the fastest of 15 runs, 26 December 2026; before the JSON
// wrote each day over the last day's object it took 55-57 ms):
//   BM_SkyTableTextYear/FileZone        41.3 ms
//   BM_SkyTableTextYear/EuropeMoscow    39.8 ms
//   BM_SkyTableJsonYear/FileZone        48.4 ms
//   BM_SkyTableJsonYear/EuropeMoscow    47.9 ms
//   BM_SkyFiguresYear/FileZone          40.9 ms  (the days' figures alone:
//   BM_SkyFiguresYear/EuropeMoscow      39.4 ms   0.11 ms a day)
// Nearly all of it is the sky of each day; the text adds about 1 ms to a
// year, the JSON 8 ms.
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
// database's Europe/Moscow, whose offset every moment of the day asks for.
ReadOnlyConfiguration Moscow(const char* zone_info) {
  ReadOnlyConfiguration moscow;
  moscow.Values.Latitude = 55.75;
  moscow.Values.Longitude = 37.62;
  moscow.Values.TimeZone = 3;
  moscow.Values.TownName = "Moscow";
  moscow.Values.ZoneInfo = zone_info;
  return moscow;
}

constexpr CalendarDate kLeapYear{1, 1, 2024};

void BM_SkyTableTextYear(benchmark::State& state, const char* zone_info) {
  const ReadOnlyConfiguration moscow = Moscow(zone_info);
  SystemZoneDatabase zones;
  for (auto _ : state) benchmark::DoNotOptimize(SkyTableTextOf(moscow, kLeapYear, kSkyTableMaxDays, zones));
}
BENCHMARK_CAPTURE(BM_SkyTableTextYear, FileZone, "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SkyTableTextYear, EuropeMoscow, "Europe/Moscow")->Unit(benchmark::kMillisecond);

void BM_SkyTableJsonYear(benchmark::State& state, const char* zone_info) {
  const ReadOnlyConfiguration moscow = Moscow(zone_info);
  SystemZoneDatabase zones;
  for (auto _ : state) benchmark::DoNotOptimize(SkyTableJsonOf(moscow, kLeapYear, kSkyTableMaxDays, zones));
}
BENCHMARK_CAPTURE(BM_SkyTableJsonYear, FileZone, "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SkyTableJsonYear, EuropeMoscow, "Europe/Moscow")->Unit(benchmark::kMillisecond);

// The days' figures alone, which any output of the year computes: what is
// left to the texts and the JSON is the rest.
void BM_SkyFiguresYear(benchmark::State& state, const char* zone_info) {
  const ReadOnlyConfiguration moscow = Moscow(zone_info);
  SystemZoneDatabase zones;
  const LoadedZones loaded = LoadClockZones(zones, moscow.Values, {}, std::nullopt);
  const SkyPlace place = SkyPlaceOf(moscow.Values, LocalZone(loaded.Zones));
  for (auto _ : state) {
    for (int i = 0; i < kSkyTableMaxDays; ++i)
      benchmark::DoNotOptimize(SkyFiguresOf(DateAfter(kLeapYear, i), place));
  }
}
BENCHMARK_CAPTURE(BM_SkyFiguresYear, FileZone, "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SkyFiguresYear, EuropeMoscow, "Europe/Moscow")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace astroclock

// The cost of the time zones in a pass: a lookup in the system's database,
// the same through ZoneCache (what a pass pays), Moscow's offset, and the
// waxing-moon pass with what the zones add to it (the local zone and Moscow
// through their caches, and the local date and time from the instant).
//
// Last figures (Release, g++ 12, pinned to one of 15 cores shared with other
// builds, load about 7; medians of 10, three runs):
//   BM_DatabaseLookupWinter          113-146 ns   standard time: one period
//   BM_DatabaseLookupSummer              156 ns   summer time: a neighbour gives the standard offset
//   BM_CachedLookup                     0.35 ns   what a pass pays between transitions
//   BM_MoscowOffset                      1.6 ns
//   BM_LocalTimeAt                       9.8 ns
//   BM_PassWaxingMoonBare           6606-6704 ns
//   BM_PassWaxingMoonWithZones      6609-6635 ns   within the noise; the pass must stay within 10 %
#include <benchmark/benchmark.h>

#include <chrono>

#include "fakes/fake_time_zone.h"
#include "services/zone_cache.h"
#include "shell/moscow_time.h"
#include "shell/testing/main_loop_harness.h"
#include "system_zones/system_zone_database.h"

namespace astroclock {
namespace {

using std::chrono::microseconds;

void LookUp(benchmark::State& state, UtcInstant start) {
  SystemZoneDatabase database;
  const auto zone = database.Load("Europe/Berlin");
  if (!zone) {
    state.SkipWithError("Europe/Berlin does not load");
    return;
  }
  UtcInstant instant = start;
  for (auto _ : state) {
    benchmark::DoNotOptimize(zone->PeriodAt(instant));
    instant += microseconds(10000);
  }
}

void BM_DatabaseLookupWinter(benchmark::State& state) { LookUp(state, UtcMoment(2025, 1, 15, 12)); }
BENCHMARK(BM_DatabaseLookupWinter);

void BM_DatabaseLookupSummer(benchmark::State& state) { LookUp(state, UtcMoment(2025, 7, 15, 12)); }
BENCHMARK(BM_DatabaseLookupSummer);

void BM_CachedLookup(benchmark::State& state) {
  SystemZoneDatabase database;
  auto zone = database.Load("Europe/Berlin");
  if (!zone) {
    state.SkipWithError("Europe/Berlin does not load");
    return;
  }
  ZoneCache cache(std::move(zone));
  UtcInstant instant = UtcMoment(2025, 7, 15, 12);
  for (auto _ : state) {
    benchmark::DoNotOptimize(cache.At(instant).Offset);
    instant += microseconds(10000);
  }
}
BENCHMARK(BM_CachedLookup);

void BM_MoscowOffset(benchmark::State& state) {
  SystemZoneDatabase database;
  MoscowTime moscow(database);
  if (!moscow.FromDatabase()) {
    state.SkipWithError("Europe/Moscow does not load");
    return;
  }
  UtcInstant instant = UtcMoment(2025, 7, 15, 12);
  for (auto _ : state) {
    benchmark::DoNotOptimize(moscow.OffsetHours(instant, 1));
    instant += microseconds(10000);
  }
}
BENCHMARK(BM_MoscowOffset);

void BM_LocalTimeAt(benchmark::State& state) {
  UtcInstant instant = UtcMoment(2025, 7, 15, 12);
  for (auto _ : state) {
    benchmark::DoNotOptimize(LocalTimeAt(instant, std::chrono::hours(2)));
    instant += microseconds(10000);
  }
}
BENCHMARK(BM_LocalTimeAt);

// The passes of BM_PassWaxingMoon in main_loop_bench, bare and with the
// zones' work of a pass beside each, built alike so that they compare.
void WaxingPasses(benchmark::State& state, bool with_zones) {
  SystemZoneDatabase database;
  auto local = database.Load("Asia/Vladivostok");
  MoscowTime moscow(database);
  if (!local || !moscow.FromDatabase()) {
    state.SkipWithError("the zones do not load");
    return;
  }
  ZoneCache local_zone(std::move(local));
  const LocalDateTime start{2002, 3, 21, 4, 21, 30, 17, 0};
  const UtcInstant start_instant = UtcMoment(2002, 3, 21, 11, 30, 17);
  testing::MainLoopHarness h(start);
  h.keyboard.AttachClock(nullptr);
  h.StartAndRun(2);
  long long step = 0;
  for (auto _ : state) {
    const microseconds advance(10000 * (++step % 6000));
    if (with_zones) {
      const UtcInstant instant = start_instant + advance;
      const ZonePeriod& period = local_zone.At(instant);
      benchmark::DoNotOptimize(LocalTimeAt(instant, period.Offset));
      benchmark::DoNotOptimize(moscow.OffsetHours(instant, 0));
    }
    h.clock.Set(start);
    h.clock.Advance(advance);
    h.keyboard.Add("");
    benchmark::DoNotOptimize(RunPass(h.program));
    h.display.Present(h.screen);
  }
}

void BM_PassWaxingMoonBare(benchmark::State& state) { WaxingPasses(state, false); }
BENCHMARK(BM_PassWaxingMoonBare);

void BM_PassWaxingMoonWithZones(benchmark::State& state) { WaxingPasses(state, true); }
BENCHMARK(BM_PassWaxingMoonWithZones);

}  // namespace
}  // namespace astroclock

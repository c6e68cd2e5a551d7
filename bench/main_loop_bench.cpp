// One whole pass of the main loop into a TextScreen: clock reading, every
// drawing step, the Sun, the horizon, the Moon and, while the Moon wanes,
// the backward search for the new moon where the one kept could show
// another age; and a pass with the daily recomputation (sunrise and sunset,
// the nearest quarter, today's month).
//
// Last figures (g++ 12 Release, one core of 15, medians of 3, the evening
// of 25 December 2026, the build of that morning beside it in brackets:
// since then the main screen's lines are written piece by piece, the clock
// texts put together directly and the phase searches settle closer):
//   BM_PassWaxingMoon               3.0 us   (4.0)
//   BM_PassWaningMoon               2.8 us   (6.2)
//   BM_PassJustBeforeNewMoon         11 us   (19)
//   BM_PassWithDailyRecomputation    25-29 us (30-39)
// At two or three passes a second that is well under 0.1 % of a core; a
// wake of the process costs more than the pass (bench/measure_terminal.py).
// With ephemeris=precise (the morning of 26 December 2026, fastest of seven
// on one pinned core of another machine than the evening's; the
// classic pass beside it, measured with it): waxing 4.7 us (3.7: 1.25
// times), waning 4.4 (3.5: 1.25 times), just before the new moon 4.5
// (11.3: the precise pass keeps its new moon there), with the daily
// recomputation 33 (26: the apparent Sun's day and the precise phase
// searches, once a day; 184 before they interpolated the Sun and started
// from a rough Moon).  The pass computes the apparent Sun once: the Moon, the equation
// of time, the sidereal time and the horizon take theirs from it.
#include <benchmark/benchmark.h>

#include "shell/testing/main_loop_harness.h"

namespace astroclock {
namespace {

using testing::MainLoopHarness;

// The default place, classic or precise (the ephemeris key).
Configuration PlaceWith(Ephemeris ephemeris) {
  Configuration config = testing::DefaultPlace();
  config.Sky = ephemeris;
  return config;
}

void RunPasses(benchmark::State& state, const LocalDateTime& start, bool daily,
               Ephemeris ephemeris = Ephemeris::Classic) {
  MainLoopHarness h(start, PlaceWith(ephemeris));
  h.keyboard.AttachClock(nullptr);
  h.StartAndRun(2);
  long long step = 0;
  for (auto _ : state) {
    // A new moment each pass, a few hundredths apart, as when the clock runs.
    h.clock.Set(start);
    h.clock.Advance(std::chrono::microseconds(10000 * (++step % 6000)));
    if (daily) h.program.Loop.PreviousLocalDate.reset();
    h.keyboard.Add("");
    benchmark::DoNotOptimize(RunPass(h.program));
    h.display.Present(h.screen);
  }
}

void BM_PassWaxingMoon(benchmark::State& state) { RunPasses(state, {2002, 3, 21, 4, 21, 30, 17, 0}, false); }
BENCHMARK(BM_PassWaxingMoon);

void BM_PassWaningMoon(benchmark::State& state) { RunPasses(state, {2002, 4, 2, 2, 21, 30, 17, 0}, false); }
BENCHMARK(BM_PassWaningMoon);

// The worst waning pass: just before the new moon, the search walks back a
// whole lunation.
void BM_PassJustBeforeNewMoon(benchmark::State& state) {
  RunPasses(state, {2002, 3, 14, 4, 11, 0, 0, 0}, false);
}
BENCHMARK(BM_PassJustBeforeNewMoon);

void BM_PassWithDailyRecomputation(benchmark::State& state) {
  RunPasses(state, {2002, 4, 2, 2, 21, 30, 17, 0}, true);
}
BENCHMARK(BM_PassWithDailyRecomputation);

// The same passes with ephemeris=precise: the apparent Sun and sidereal
// time, the precise Moon; its new moon is searched only near a new moon, so
// the waning passes cost what the waxing ones do.
void BM_PassPreciseWaxingMoon(benchmark::State& state) {
  RunPasses(state, {2002, 3, 21, 4, 21, 30, 17, 0}, false, Ephemeris::Precise);
}
BENCHMARK(BM_PassPreciseWaxingMoon);

void BM_PassPreciseWaningMoon(benchmark::State& state) {
  RunPasses(state, {2002, 4, 2, 2, 21, 30, 17, 0}, false, Ephemeris::Precise);
}
BENCHMARK(BM_PassPreciseWaningMoon);

void BM_PassPreciseJustBeforeNewMoon(benchmark::State& state) {
  RunPasses(state, {2002, 3, 14, 4, 11, 0, 0, 0}, false, Ephemeris::Precise);
}
BENCHMARK(BM_PassPreciseJustBeforeNewMoon);

void BM_PassPreciseWithDailyRecomputation(benchmark::State& state) {
  RunPasses(state, {2002, 4, 2, 2, 21, 30, 17, 0}, true, Ephemeris::Precise);
}
BENCHMARK(BM_PassPreciseWithDailyRecomputation);

}  // namespace
}  // namespace astroclock

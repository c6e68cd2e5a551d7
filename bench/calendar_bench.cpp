// Calendar arithmetic and the text forms that every pass of the main loop
// builds (the big clock, the UT and Moscow lines, the sidereal time).
//
// Last figures (RelWithDebInfo, g++ 12, shared 15-core machine, mean of 3):
//   BM_DateToJulianDayRoundTrip   84 ns
//   BM_FormatClock               313 ns
//   BM_FormatDate                221 ns
#include <benchmark/benchmark.h>

#include "calendar_math/julian_day.h"
#include "calendar_math/text_format.h"

namespace astroclock {
namespace {

void BM_DateToJulianDayRoundTrip(benchmark::State& state) {
  double jd = 2451544.5;
  for (auto _ : state) {
    const CalendarDate date = JulianDayToDate(jd);
    jd = DateToJulianDay(date) + 1;
    if (jd > 2500000) jd = 2451544.5;
    benchmark::DoNotOptimize(jd);
  }
}
BENCHMARK(BM_DateToJulianDayRoundTrip);

// A new hundredth of a second each time, as the local time runs.
void BM_FormatClock(benchmark::State& state) {
  double hours = 0;
  for (auto _ : state) {
    std::string text = FormatClock(hours);
    benchmark::DoNotOptimize(text);
    hours += 0.01 / 3600;
    if (hours >= 24) hours = 0;
  }
}
BENCHMARK(BM_FormatClock);

void BM_FormatDate(benchmark::State& state) {
  double day = 1;
  for (auto _ : state) {
    std::string text = FormatDate(day, 3, 2002);
    benchmark::DoNotOptimize(text);
    day = day >= 31 ? 1 : day + 1;
  }
}
BENCHMARK(BM_FormatDate);

}  // namespace
}  // namespace astroclock

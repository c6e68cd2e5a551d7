// Calendar arithmetic.
#include <benchmark/benchmark.h>

#include "calendar_math/julian_day.h"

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

}  // namespace
}  // namespace astroclock

// The perpetual calendar and the holidays screen, drawn into a TextScreen.
//
// Last recorded (RelWithDebInfo, g++ 12, one core of a shared 15-core machine):
//   BM_NavigateCalendarOneKey        16.9 us
//   BM_NavigateCalendarOneKeyJulian   6.3 us
//   BM_DrawHolidays                   9.8 us
#include <benchmark/benchmark.h>

#include "calendar_browser/calendar_area.h"
#include "church_calendar/holidays_screen.h"
#include "services/keyboard.h"

namespace astroclock {
namespace {

// One calendar key: the date moved, both grids, the JD line and the Moon's
// phase on the selected day (a full Sun and Moon evaluation).
void BM_NavigateCalendarOneKey(benchmark::State& state) {
  TextScreen screen;
  CalendarState calendar;
  calendar.Selected = {21, 3, 2002};
  const CalendarDate today{21, 3, 2002};
  bool forward = true;
  for (auto _ : state) {
    calendar.ApplyKey(forward ? keys::kDown : keys::kUp, today);
    calendar.Layout = DrawCalendarArea(screen, calendar);
    forward = !forward;
    benchmark::DoNotOptimize(screen.Generation());
  }
}
BENCHMARK(BM_NavigateCalendarOneKey);

// The single-grid layout before October 1582.
void BM_NavigateCalendarOneKeyJulian(benchmark::State& state) {
  TextScreen screen;
  CalendarState calendar;
  calendar.Selected = {1, 1, 1000};
  const CalendarDate today{21, 3, 2002};
  bool forward = true;
  for (auto _ : state) {
    calendar.ApplyKey(forward ? keys::kPageUp : keys::kPageDown, today);
    calendar.Layout = DrawCalendarArea(screen, calendar);
    forward = !forward;
    benchmark::DoNotOptimize(screen.Generation());
  }
}
BENCHMARK(BM_NavigateCalendarOneKeyJulian);

// One drawing of the holidays screen: two computuses, fifteen dates.
void BM_DrawHolidays(benchmark::State& state) {
  TextScreen screen;
  double year = 2024;
  for (auto _ : state) {
    DrawHolidays(screen, year);
    year = year == 2024 ? 2025 : 2024;
    benchmark::DoNotOptimize(screen.Generation());
  }
}
BENCHMARK(BM_DrawHolidays);

}  // namespace
}  // namespace astroclock

// The main loop through years of simulated time: a pass every hour of the
// local clock, and passes just before, at and just after every local
// midnight, more of them at the turns of summer time.
//
// The unit tests run two years.  The whole run, two hundred years, is the
// ctest labelled "long": ASTROCLOCK_LONG_RUN_YEARS sets the number of years.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "fakes/fake_clock.h"
#include "shell/testing/main_loop_harness.h"

namespace astroclock {
namespace {

using testing::MainLoopHarness;

int YearsToRun() {
  const char* years = std::getenv("ASTROCLOCK_LONG_RUN_YEARS");
  return years != nullptr && std::atoi(years) > 0 ? std::atoi(years) : 2;
}

// Heap bytes in use (0 where the allocator does not say, as under the
// sanitizers).
std::size_t HeapInUse() {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
  return mallinfo2().uordblks;
#else
  return 0;
#endif
}

// The Moon's age on row 7: "Фаза луны:     43 %  ( 8 й день)".
int ShownMoonAge(const MainLoopHarness& h) {
  const std::string line = h.Cells(7, 40, 80);
  const std::size_t open = line.find("( ");
  if (open == std::string::npos) return -1;
  return std::atoi(line.c_str() + open + 2);
}

// Local clock readings of one day, in order: every hour, and around its
// midnights; at a turn of summer time also a minute before and after.
std::vector<std::chrono::microseconds> ReadingsOfADay(bool summer_time_turns) {
  using std::chrono::hours;
  using std::chrono::microseconds;
  using std::chrono::minutes;
  std::vector<microseconds> readings = {microseconds(0), microseconds(10000)};
  if (summer_time_turns) readings.push_back(minutes(1));
  for (int hour = 1; hour < 24; ++hour) readings.push_back(hours(hour));
  if (summer_time_turns) readings.push_back(hours(24) - minutes(1));
  readings.push_back(hours(24) - microseconds(10000));
  return readings;
}

// The last Sunday of March and of October turn summer time on and off.
bool SummerTimeTurns(const LocalDateTime& midnight) {
  return (midnight.Month == 3 || midnight.Month == 10) && midnight.Weekday == 0 && midnight.Day > 24;
}

struct RunFigures {
  int passes = 0;
  int dates = 0;
  int largest_age = 0;
  std::size_t heap_after_first_year = 0;
  std::size_t largest_heap_later = 0;
};

RunFigures RunHourByHour(const LocalDateTime& first_day, int years) {
  MainLoopHarness h(first_day);
  h.keyboard.AttachClock(nullptr);  // the readings are set one by one
  ArmRestart(h.program);

  RunFigures figures;
  FakeClock day(first_day);
  const std::int64_t first = DaysFromCivil(first_day.Year, first_day.Month, first_day.Day);
  const std::int64_t end = DaysFromCivil(first_day.Year + years, first_day.Month, first_day.Day);
  for (std::int64_t date = first; date < end; ++date) {
    const LocalDateTime midnight = day.Now();
    int recomputations = 0;
    for (const auto reading : ReadingsOfADay(SummerTimeTurns(midnight))) {
      FakeClock moment(midnight);
      moment.Advance(reading);
      h.clock.Set(moment.Now());
      // Only the daily recomputation writes row 3 from column 40.
      h.screen.WriteAt(3, 40, "#");
      h.keyboard.Add("");
      if (RunPass(h.program) != PassOutcome::Continue) {
        ADD_FAILURE() << "the loop ended on day " << date - first;
        return figures;
      }
      ++figures.passes;
      if (h.screen.CellAt(3, 40).Character != '#') ++recomputations;

      const int age = ShownMoonAge(h);
      if (age < 1 || age > 30) {
        ADD_FAILURE() << "the Moon's age reads " << age << " at " << midnight.Year << "-" << midnight.Month
                      << "-" << midnight.Day << " +" << reading.count() << " us: " << h.Cells(7, 40, 80);
        return figures;
      }
      if (age > figures.largest_age) figures.largest_age = age;
    }
    if (recomputations != 1) {
      ADD_FAILURE() << "the daily recomputation ran " << recomputations << " times on " << midnight.Year
                    << "-" << midnight.Month << "-" << midnight.Day;
      return figures;
    }
    ++figures.dates;
    day.Advance(std::chrono::hours(24));
    const std::int64_t done = date + 1 - first;
    if (done == DaysFromCivil(first_day.Year + 1, first_day.Month, first_day.Day) - first) {
      figures.heap_after_first_year = HeapInUse();
    } else if (done > 366 && day.Now().Month == first_day.Month && day.Now().Day == first_day.Day) {
      figures.largest_heap_later = std::max(figures.largest_heap_later, HeapInUse());
    }
  }
  return figures;
}

TEST(LongRun, HourByHourEveryDateOnceTheMoonsAgeWithinALunationNoGrowth) {
  const int years = YearsToRun();
  // From a January, so that both turns of summer time come every year.
  const RunFigures figures = RunHourByHour({2003, 1, 1, 3, 0, 0, 0, 0}, years);
  EXPECT_GE(figures.dates, 365 * years);
  EXPECT_EQ(figures.largest_age, 30) << "the day before a new moon is day 30 in some lunation";
  if (years > 1 && figures.heap_after_first_year != 0) {
    // A few bytes of a longer text of some date may come and go; a leak of
    // one small allocation a day would show as thousands.
    EXPECT_LE(figures.largest_heap_later, figures.heap_after_first_year + 1024)
        << "heap in use after the first year " << figures.heap_after_first_year;
  }
  RecordProperty("passes", figures.passes);
  RecordProperty("heap_after_first_year", static_cast<int>(figures.heap_after_first_year));
  RecordProperty("largest_heap_later", static_cast<int>(figures.largest_heap_later));
}

}  // namespace
}  // namespace astroclock

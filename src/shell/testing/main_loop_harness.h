// The program's main loop wired to the test doubles: a TextScreen, a
// ScriptedKeyboard driving a FakeClock, a RecordingDisplay.  For the tests
// and the benchmarks; nothing of the program includes it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "cp866/cp866.h"
#include "fakes/fake_clock.h"
#include "fakes/recording_display.h"
#include "fakes/scripted_keyboard.h"
#include "shell/configuration_text.h"
#include "shell/main_loop.h"

namespace astroclock::testing {

// The default place as the default file gives it.
inline Configuration DefaultPlace() {
  const std::string text = DefaultConfigurationText("/usr/local/bin/astroclock");
  std::vector<std::string_view> lines = SplitLines(text);
  lines.erase(lines.begin());  // the version's signature
  return ParseConfigurationBody(lines);
}

struct MainLoopHarness {
  explicit MainLoopHarness(const LocalDateTime& start, const Configuration& config = DefaultPlace())
      : MainLoopHarness(start, ProgramStart{.Config = config}) {}
  MainLoopHarness(const LocalDateTime& start, ProgramStart program_start)
      : clock(start), program(NewProgram(screen, keyboard, display, clock, std::move(program_start))) {
    keyboard.AttachClock(&clock);
  }

  // Runs `count` passes from a (re)start.
  void StartAndRun(int count) {
    ArmRestart(program);
    Run(count);
  }
  // Runs passes that find no key; each lets the clock run for its wait.
  std::vector<PassOutcome> Run(int count) {
    std::vector<PassOutcome> outcomes;
    for (int i = 0; i < count; ++i) {
      if (keyboard.Empty()) keyboard.Add("");
      outcomes.push_back(RunPass(program));
      if (outcomes.back() == PassOutcome::Continue) display.Present(screen);
    }
    return outcomes;
  }
  // One pass that reads `key`.
  PassOutcome Press(const std::string& key) {
    keyboard.Add(key);
    const PassOutcome outcome = RunPass(program);
    if (outcome == PassOutcome::Continue) display.Present(screen);
    return outcome;
  }

  std::string Row(int row) const { return screen.RowText(row); }
  // Columns first..last of a row, 1-based and inclusive.
  std::string Cells(int row, int first, int last) const {
    return Cp866ToUtf8(screen.RowBytes(row).substr(first - 1, last - first + 1));
  }

  // The cells from (row, column) as long as `expected` is: compared with it,
  // a test reads the text it expects to find at a place.
  std::string CellsLike(int row, int column, std::string_view expected) const {
    return Cells(row, column, column + static_cast<int>(Utf8ToCp866(expected).size()) - 1);
  }

  FakeClock clock;
  ScriptedKeyboard keyboard;
  RecordingDisplay display;
  TextScreen screen;
  Program program;
};

}  // namespace astroclock::testing

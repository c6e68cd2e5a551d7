// The program's main loop wired to the test doubles: a TextScreen, a
// ScriptedKeyboard driving a FakeClock, a RecordingDisplay.
#pragma once

#include <string>
#include <vector>

#include "platform/cp866.h"
#include "platform/fakes/fake_clock.h"
#include "platform/fakes/recording_display.h"
#include "platform/fakes/scripted_keyboard.h"
#include "shell/main_loop.h"

namespace astroclock::testing {

// The big-digit glyphs as rows of character codes, 12 glyphs of 5 rows.
inline std::string GlyphFont() {
  constexpr unsigned char F = 219, U = 223, L = 220, _ = 32;
  const unsigned char rows[12][5][4] = {
      {{F, U, U, F}, {F, _, _, F}, {F, _, _, F}, {F, _, _, F}, {F, L, L, F}},
      {{_, _, _, F}, {_, _, _, F}, {_, _, _, F}, {_, _, _, F}, {_, _, _, F}},
      {{U, U, U, F}, {_, _, _, F}, {F, U, U, U}, {F, _, _, _}, {F, L, L, L}},
      {{U, U, U, F}, {_, _, _, F}, {U, U, U, F}, {_, _, _, F}, {L, L, L, F}},
      {{F, _, _, F}, {F, _, _, F}, {F, L, L, F}, {_, _, _, F}, {_, _, _, F}},
      {{F, U, U, U}, {F, _, _, _}, {U, U, U, F}, {_, _, _, F}, {L, L, L, F}},
      {{F, U, U, U}, {F, _, _, _}, {F, U, U, F}, {F, _, _, F}, {F, L, L, F}},
      {{U, U, U, F}, {_, _, _, F}, {_, _, _, F}, {_, _, _, F}, {_, _, _, F}},
      {{F, U, U, F}, {F, _, _, F}, {F, U, U, F}, {F, _, _, F}, {F, L, L, F}},
      {{F, U, U, F}, {F, _, _, F}, {F, L, L, F}, {_, _, _, F}, {L, L, L, F}},
      {{_, _, _, _}, {_, _, _, _}, {_, _, _, _}, {_, _, _, _}, {_, _, _, _}},
      {{_, _, _, _}, {_, F, F, _}, {_, _, _, _}, {_, F, F, _}, {_, _, _, _}},
  };
  std::string font;
  for (const auto& glyph : rows) {
    for (const auto& row : glyph) font.append(reinterpret_cast<const char*>(row), 4);
  }
  return font;
}

// The default place and its status line.
inline Configuration DefaultPlace() {
  Configuration config;
  config.TownText = std::string("Зареск.       ;название населенного пункта, ЗАВЕРШИТЬ ТОЧКОЙ!!!"_cp866);
  config.DstText = "yes            ;";
  config.TownLabel = std::string("(Зареск"_cp866);
  config.StatusLine = std::string("Широта: + 50°12' Долгота: + 136°53' Час. пояс: UT+10 (Зареск)"_cp866);
  return config;
}

struct MainLoopHarness {
  explicit MainLoopHarness(const LocalDateTime& start, const Configuration& config = DefaultPlace())
      : clock(start) {
    keyboard.AttachClock(&clock);
    program.Config = config;
    program.BigDigitFont = GlyphFont();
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
  Program program{screen, keyboard, display, clock};
};

}  // namespace astroclock::testing

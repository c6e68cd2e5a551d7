#include "command_line/screen_text.h"

#include <gtest/gtest.h>

#include "cp866/cp866.h"

namespace astroclock {
namespace {

TEST(ScreenRowsText, RowsAsTheTerminalShowsThem) {
  TextScreen screen;
  screen.WriteAt(1, 3, "Пн  4"_cp866);
  screen.WriteAt(2, 1, "↑█°"_cp866);  // an arrow, a block, the degree sign: glyphs, never controls
  screen.SetForeground(kBlue);
  screen.SetBackground(kBlue);
  screen.WriteAt(3, 1, "a");  // the same colour on both sides shows no glyph
  screen.WriteAt(3, 5, "b");
  EXPECT_EQ(ScreenRowsText(screen, 1, 4, TextColours::None), "  Пн  4\n↑█°\n\n\n");
}

TEST(ScreenRowsText, ColoursAsAnsiEscapes) {
  TextScreen screen;
  screen.SetForeground(kLightGreen);
  screen.WriteAt(1, 1, "17");
  screen.SetForeground(kWhite);
  screen.SetBackground(kBlue);
  screen.WriteAt(1, 4, " ");  // a blank on blue is no trailing blank
  screen.SetForeground(kRed);
  screen.SetBackground(kBlack);
  screen.WriteAt(2, 1, "Сб"_cp866);
  screen.SetForeground(kDarkGrey);
  screen.WriteAt(2, 3, "x");
  EXPECT_EQ(ScreenRowsText(screen, 1, 3, TextColours::Ansi),
            // PC light green 10 is ANSI bright green; a blank takes the colours of
            // the text before it when it shows the same background.
            "\x1b[92;40m17 \x1b[97;44m \x1b[0m\n"
            "\x1b[31;40mСб\x1b[90;40mx\x1b[0m\n"  // PC red 4 is ANSI red 1; dark grey bright black
            "\n");
}

}  // namespace
}  // namespace astroclock

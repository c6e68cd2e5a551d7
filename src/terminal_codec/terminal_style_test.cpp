/*
 * Checks how pairs of text-mode colours become terminal attributes. A table runs chosen pairs
 * through the three kinds of terminal that StyleOfColours tells apart: 16 colours or more, 8, and
 * none. A second test goes through all sixteen colours to show that none merge where the terminal
 * has enough. The colour names come from the text screen, so the inputs are in PC numbering and
 * the expected values in the terminal's.
 */
#include "terminal_codec/terminal_style.h"

#include <gtest/gtest.h>

#include <set>

#include "text_screen/text_screen.h"

namespace astroclock {
namespace {

// One call and its whole expected result; `what` is printed on failure and may be empty.
struct StyleRow {
  int foreground;
  int background;
  TerminalColours terminal;
  CellStyle style;
  const char* what;
};

constexpr TerminalColours kMany{256, true};
constexpr TerminalColours kEight{8, true};
constexpr TerminalColours kEightNoDim{8, false};
// Dimming is allowed here, so dark grey can still be told from light grey without any colour.
constexpr TerminalColours kNone{0, true};

TEST(StyleOfColours, Table) {
  // Fields left out of an expected style keep their defaults, so each row also asserts that no
  // other attribute is set. White on blue with 8 colours: 15 & 7 = 7 gives foreground 7, the lost
  // brightness becomes Bold, and blue 1 becomes 4.
  const StyleRow rows[] = {
      {kBlue, kBlack, kMany, {.Foreground = 4, .Background = 0}, "text-mode 1 is ANSI blue 4"},
      {kRed, kBlack, kMany, {.Foreground = 1, .Background = 0}, "text-mode 4 is ANSI red 1"},
      {kCyan, kBlack, kMany, {.Foreground = 6, .Background = 0}, ""},
      {kBrown, kBlack, kMany, {.Foreground = 3, .Background = 0}, "brown is the dark yellow"},
      {kLightGrey, kBlack, kMany, {.Foreground = 7, .Background = 0}, ""},
      {kDarkGrey, kBlack, kMany, {.Foreground = 8, .Background = 0}, "bright black"},
      {kLightBlue, kBlack, kMany, {.Foreground = 12, .Background = 0}, ""},
      {kLightRed, kBlack, kMany, {.Foreground = 9, .Background = 0}, ""},
      {kYellow, kBlack, kMany, {.Foreground = 11, .Background = 0}, ""},
      {kWhite, kBlue, kMany, {.Foreground = 15, .Background = 4}, "the marked day"},
      {kYellow, kBlack, kEight, {.Foreground = 3, .Background = 0, .Bold = true}, "bright is bold with 8"},
      {kWhite, kBlue, kEight, {.Foreground = 7, .Background = 4, .Bold = true}, ""},
      {kLightRed, kBlack, kEight, {.Foreground = 1, .Background = 0, .Bold = true}, ""},
      {kDarkGrey, kBlack, kEight, {.Foreground = 7, .Background = 0, .Dim = true}, "dark grey stays visible"},
      {kDarkGrey, kBlack, kEightNoDim, {.Foreground = 0, .Background = 0, .Bold = true}, ""},
      {kWhite, kBlue, kNone, {.Bold = true, .Reverse = true}, "no colour: the marked day reversed"},
      {kLightGrey, kBlack, kNone, {}, ""},
      {kLightRed, kBlack, kNone, {.Bold = true}, ""},
      {kDarkGrey, kBlack, kNone, {.Dim = true}, ""},
      {kBlack, kBlack, kMany, {.Foreground = 0, .Background = 0, .Hidden = true}, "no glyph shows"},
      {kBlue, kBlue, kEight, {.Foreground = 4, .Background = 4, .Hidden = true}, ""},
  };
  for (const StyleRow& row : rows) {
    EXPECT_EQ(StyleOfColours(row.foreground, row.background, row.terminal), row.style)
        << row.foreground << " on " << row.background << " with " << row.terminal.Count << " colours "
        << row.what;
  }
}

TEST(StyleOfColours, SixteenDistinctColoursWhereTheTerminalHasThem) {
  std::set<int> foregrounds;
  std::set<int> backgrounds;
  for (int colour = 0; colour < 16; ++colour) {
    // The other colour of the pair is always a different one, so no call here yields a hidden
    // cell.
    foregrounds.insert(StyleOfColours(colour, colour == 0 ? 1 : 0, {16, false}).Foreground);
    backgrounds.insert(StyleOfColours(colour == 0 ? 1 : 0, colour, {16, false}).Background);
  }
  EXPECT_EQ(foregrounds.size(), 16u);
  EXPECT_EQ(backgrounds.size(), 16u);
  // Sixteen different values with 15 the largest: the bright colours take 8 to 15 and do not run
  // past the terminal's range.
  EXPECT_EQ(*foregrounds.rbegin(), 15);
}

}  // namespace
}  // namespace astroclock

/*
 * Draws into fresh screens and reads them back as text, cells, cursor position and counters.
 * Comparing two screens looks at the cells alone, so the cursor, current colours, spare row and
 * counters need checks of their own. The tests lean on the edges: writes that start or end off the
 * screen, the bottom row, and rectangles beyond the bounds. The last test covers the two functions
 * that map rows between the full screen and a 24-row window, which need no screen at all.
 */
#include "text_screen/text_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cp866/cp866.h"

namespace astroclock {
namespace {

const std::string kBlankRow(80, ' ');

// A row as RowText gives it: `utf8` from `column`, blanks around it.
std::string RowWith(int column, const std::string& utf8) {
  std::string row = kBlankRow;
  // In CP866 a character is one byte, so byte positions in the row are columns; in UTF-8 the
  // replacement would be misplaced.
  const std::string cp866 = Utf8ToCp866(utf8);
  row.replace(column - 1, cp866.size(), cp866);
  // A text running past column 80 lengthens the row, so the excess is cut as the screen would clip
  // it.
  return Cp866ToUtf8(row.substr(0, 80));
}

TEST(TextScreen, StartsBlankLightGreyOnBlack) {
  const TextScreen screen;
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(screen.RowText(row), kBlankRow) << row;
  EXPECT_EQ(screen.CellAt(25, 80), (Cell{' ', kLightGrey, kBlack}));
  EXPECT_EQ(screen.CursorRow(), 1);
  EXPECT_EQ(screen.CursorColumn(), 1);
}

TEST(TextScreen, WritesInTheCurrentColoursAndAdvances) {
  TextScreen screen;
  screen.SetForeground(kYellow);
  screen.SetBackground(kBlue);
  screen.WriteAt(3, 10, "Восход"_cp866);
  screen.SetForeground(kWhite);
  screen.Write(" 7:05"_cp866);
  EXPECT_EQ(screen.RowText(3), RowWith(10, "Восход 7:05"));
  // 0x82 is the CP866 code of "В", the first letter written.
  EXPECT_EQ(screen.CellAt(3, 10), (Cell{0x82, kYellow, kBlue}));
  // The first text fills columns 10 to 15, so the second starts at 16 with its blank, which takes
  // the new colours like any other character.
  EXPECT_EQ(screen.CellAt(3, 16), (Cell{' ', kWhite, kBlue}));
  EXPECT_EQ(screen.CellAt(3, 21), (Cell{' ', kLightGrey, kBlack})) << "nothing written past the text";
  EXPECT_EQ(screen.CursorRow(), 3);
  EXPECT_EQ(screen.CursorColumn(), 21);
  EXPECT_EQ(screen.RowText(2), kBlankRow);
  EXPECT_EQ(screen.RowText(4), kBlankRow);
}

TEST(TextScreen, ColoursAreTheSixteenOfTextMode) {
  TextScreen screen;
  // Only the low four bits are kept: 20 & 15 = 4, which is red, and -1 & 15 = 15, which is white.
  screen.SetForeground(16 + kRed);
  screen.SetBackground(-1);
  EXPECT_EQ(screen.Foreground(), kRed);
  EXPECT_EQ(screen.Background(), kWhite);
}

TEST(TextScreen, ClipsAtColumn80AndNeverWraps) {
  TextScreen screen;
  // Columns 75 to 80 take six of the ten characters.
  screen.WriteAt(5, 75, "0123456789"_cp866);
  EXPECT_EQ(screen.RowText(5), RowWith(75, "012345"));
  EXPECT_EQ(screen.RowText(6), kBlankRow) << "nothing wrapped onto the next row";
  EXPECT_EQ(screen.CursorColumn(), 81) << "the cursor stops just past the edge";
  EXPECT_EQ(screen.ClippedCharacters(), 4u) << "6789 fell off";
  // The cursor now stands at 81, so all four characters are clipped and it stays there.
  screen.Write("more"_cp866);
  EXPECT_EQ(screen.RowText(5), RowWith(75, "012345"));
  EXPECT_EQ(screen.RowText(6), kBlankRow);
  EXPECT_EQ(screen.ClippedCharacters(), 8u);
}

TEST(TextScreen, WritingTheLastCellDoesNotScroll) {
  TextScreen screen;
  screen.WriteAt(1, 1, "top"_cp866);
  screen.WriteAt(25, 1, std::string(80, 'x'));
  EXPECT_EQ(screen.ClippedCharacters(), 0u) << "the whole row fits";
  // A write after the last cell is the case where a scrolling terminal would push row 1 off the
  // top.
  screen.Write("y"_cp866);
  EXPECT_EQ(screen.RowText(1), RowWith(1, "top"));
  EXPECT_EQ(screen.RowText(25), std::string(80, 'x'));
  EXPECT_EQ(screen.RowText(24), kBlankRow);
}

TEST(TextScreen, WritesOutsideTheScreenAreDropped) {
  TextScreen screen;
  const TextScreen blank;
  screen.WriteAt(0, 1, "row 0"_cp866);
  screen.WriteAt(26, 1, "row 26"_cp866);
  screen.WriteAt(-3, 40, "above"_cp866);
  screen.WriteAt(10, 81, "right"_cp866);
  screen.WriteAt(10, 200, "far right"_cp866);
  // Holds although the cursors and clipped counts differ, since equality compares cells only.
  EXPECT_EQ(screen, blank);
  // A text that starts left of the screen shows only its part on the screen.
  screen.WriteAt(7, -2, "abcdef"_cp866);
  EXPECT_EQ(screen.RowText(7), RowWith(1, "def"));
  EXPECT_EQ(screen.CursorColumn(), 4) << "the cursor moved a column a character";
  // One term for each write above in order; the last 3 are the letters left of column 1.
  EXPECT_EQ(screen.ClippedCharacters(), 5u + 6 + 5 + 5 + 9 + 3);
}

TEST(TextScreen, NewLineStaysOnTheBottomRow) {
  TextScreen screen;
  screen.MoveCursor(24, 30);
  screen.NewLine();
  EXPECT_EQ(screen.CursorRow(), 25);
  EXPECT_EQ(screen.CursorColumn(), 1);
  screen.Write("last"_cp866);
  screen.NewLine();
  EXPECT_EQ(screen.CursorRow(), 25) << "no scrolling at the bottom";
  EXPECT_EQ(screen.CursorColumn(), 1);
  // Overwrites "last" in place, because NewLine at the bottom still returns to column 1.
  screen.Write("LAST"_cp866);
  EXPECT_EQ(screen.RowText(25), RowWith(1, "LAST"));
  EXPECT_EQ(screen.RowText(24), kBlankRow);
}

TEST(TextScreen, ClearWindowBlanksARectangleWithAnAttribute) {
  TextScreen screen;
  for (int row = 1; row <= 25; ++row) screen.WriteAt(row, 1, std::string(80, '#'));
  screen.MoveCursor(2, 2);
  // The attribute is 16 * 1 + 14 = 30: the background in the high four bits, the foreground in the
  // low four.
  screen.ClearWindow(3, 5, 4, 7, 16 * kBlue + kYellow);
  EXPECT_EQ(screen.RowText(2), std::string(80, '#'));
  EXPECT_EQ(screen.RowText(3), "####   " + std::string(73, '#'));
  EXPECT_EQ(screen.RowText(4), "####   " + std::string(73, '#'));
  EXPECT_EQ(screen.RowText(5), std::string(80, '#'));
  EXPECT_EQ(screen.CellAt(3, 5), (Cell{' ', kYellow, kBlue}));
  EXPECT_EQ(screen.CellAt(4, 7), (Cell{' ', kYellow, kBlue})) << "the bounds are inclusive";
  EXPECT_EQ(screen.CellAt(4, 8), (Cell{'#', kLightGrey, kBlack}));
  EXPECT_EQ(screen.CursorRow(), 2) << "the cursor does not move";
  EXPECT_EQ(screen.CursorColumn(), 2);
  EXPECT_EQ(screen.Foreground(), kLightGrey) << "nor do the current colours";
}

TEST(TextScreen, ClearWindowIsClippedToTheScreen) {
  TextScreen screen;
  // Bounds are clamped to 1..25 and 1..80 before any cell is indexed, so the whole screen is
  // filled.
  screen.ClearWindow(-5, -5, 100, 100, 16 * kRed + kWhite);
  EXPECT_EQ(screen.CellAt(1, 1), (Cell{' ', kWhite, kRed}));
  EXPECT_EQ(screen.CellAt(25, 80), (Cell{' ', kWhite, kRed}));
  const TextScreen before = screen;
  // Bottom is above top and right is left of left, so the loops never run.
  screen.ClearWindow(10, 10, 5, 5, 0);
  EXPECT_EQ(screen, before) << "an empty rectangle changes nothing";
}

TEST(TextScreen, ClearBlanksEverythingAndHomesTheCursor) {
  TextScreen screen;
  screen.SetBackground(kBlue);
  screen.WriteAt(12, 40, "x"_cp866);
  screen.Clear();
  // Compares cells only. Clear leaves the current colours alone, so the blue background set above
  // is still in force for later writes.
  EXPECT_EQ(screen, TextScreen());
  EXPECT_EQ(screen.CursorRow(), 1);
  EXPECT_EQ(screen.CursorColumn(), 1);
}

TEST(TextScreen, RowTextIsUtf8OfThePcGlyphs) {
  TextScreen screen;
  screen.WriteAt(1, 1, "↑↓→← █▄▀ 37°33' Ёё"_cp866);
  // The length is given because the text holds a zero byte, which would otherwise end it.
  screen.WriteAt(2, 1, std::string("\x01\x0D\x00", 3));
  EXPECT_EQ(screen.RowText(1), RowWith(1, "↑↓→← █▄▀ 37°33' Ёё"));
  EXPECT_EQ(screen.RowText(2), RowWith(1, "☺♪ ")) << "control codes are pictures, 0 a blank";
  EXPECT_EQ(screen.RowBytes(1).substr(0, 4), "\x18\x19\x1A\x1B");
}

// Padding must wipe exactly what a padded text would, in the colours set,
// and fall off the screen as that text would.
TEST(TextScreen, PadToWritesTheBlanksAPaddedTextWould) {
  struct Case {
    int Row, Column, PadTo;
  };
  // In turn: wholly on the screen; 20 blanks of which 11 fit; 125 blanks, more than PadTo writes
  // in one piece (80, then 45); a target behind the cursor, which writes nothing; a row above the
  // screen; and a start left of it, where 6 of 10 blanks fall off.
  for (const Case& c : {Case{3, 10, 30}, Case{3, 70, 90}, Case{3, 75, 200}, Case{3, 40, 20}, Case{0, 5, 15},
                        Case{3, -5, 5}}) {
    TextScreen padded;
    TextScreen written;
    for (TextScreen* screen : {&padded, &written}) {
      // White on blue everywhere, so that blanks written in red show up as changed cells; on a
      // screen of the same colours a missing blank would go unnoticed.
      screen->ClearWindow(1, 1, 25, 80, kWhite | kBlue << 4);
      screen->SetForeground(kYellow);
      screen->SetBackground(kRed);
      screen->MoveCursor(c.Row, c.Column);
    }
    padded.PadTo(c.PadTo);
    // A target behind the cursor would give a negative count, which as a size would be enormous;
    // hence the 0.
    written.Write(std::string(static_cast<std::size_t>(std::max(0, c.PadTo - c.Column)), ' '));
    SCOPED_TRACE(std::to_string(c.Column) + " to " + std::to_string(c.PadTo));
    EXPECT_EQ(padded, written);
    // Cursor and clipped count are outside the screens' equality, so they are compared separately.
    EXPECT_EQ(padded.CursorColumn(), written.CursorColumn());
    EXPECT_EQ(padded.ClippedCharacters(), written.ClippedCharacters());
  }
}

TEST(TextScreen, GenerationCountsChanges) {
  TextScreen screen;
  // Taken as a starting point rather than assumed to be 0, since constructing a screen already
  // counts as a change.
  const auto start = screen.Generation();
  screen.WriteAt(1, 1, "   "_cp866);
  EXPECT_EQ(screen.Generation(), start) << "blanks over blanks change nothing";
  screen.WriteAt(1, 1, "a"_cp866);
  // Only growth is checked, not the amount: Write counts each changed cell, while a clearing
  // counts once.
  EXPECT_GT(screen.Generation(), start);
}

// The spare row is the drawing's to name, and a clearing, which leaves
// nothing drawn, gives the keys' row back that part.
TEST(TextScreen, SpareRowIsTheKeysRowUntilADrawingNamesAnother) {
  TextScreen screen;
  EXPECT_EQ(screen.SpareRow(), 25);
  screen.SetSpareRow(24);
  EXPECT_EQ(screen.SpareRow(), 24);
  // The copy is made while row 24 is spare, before the calls below change the original.
  const TextScreen copy = screen;
  EXPECT_EQ(copy.SpareRow(), 24) << "a copy of the screen (the terminal's last one) keeps it";
  // Rows just above, just below and well outside the screen; each falls back to row 25 instead of
  // keeping the earlier choice.
  for (const int outside : {0, 26, -3}) {
    screen.SetSpareRow(outside);
    EXPECT_EQ(screen.SpareRow(), 25) << outside;
  }
  screen.SetSpareRow(17);
  screen.Clear();
  EXPECT_EQ(screen.SpareRow(), 25);
}

// Both ways between a short window's rows and the screen's, for the spare
// row at the top, in the middle and at either end of the bottom two rows.
TEST(ShortWindow, EveryRowButTheSpareOneInOrder) {
  static_assert(kShortWindowRows == 24);
  for (const int spare : {1, 17, 24, 25}) {
    std::vector<int> shown;
    for (int row = 1; row <= kShortWindowRows; ++row) shown.push_back(ScreenRowOnShortWindow(row, spare));
    std::vector<int> expected;
    // Builds the expected order independently of the mapping: 1 to 25 with the spare row left out,
    // 24 rows in all.
    for (int row = 1; row <= TextScreen::kRows; ++row) {
      if (row != spare) expected.push_back(row);
    }
    EXPECT_EQ(shown, expected) << "spare row " << spare;
    for (int row = 1; row <= TextScreen::kRows; ++row) {
      const int window_row = ShortWindowRowOf(row, spare);
      if (row == spare) {
        EXPECT_EQ(window_row, 0) << "spare row " << spare;
      } else {
        // The round trip must return the same row. With row 17 spare, screen row 18 is window row
        // 17, and 17 is not below 17, so it maps back to 18.
        EXPECT_EQ(ScreenRowOnShortWindow(window_row, spare), row) << "spare row " << spare << ", row " << row;
      }
    }
  }
  EXPECT_EQ(ScreenRowOnShortWindow(24, 25), 24) << "the JD line at the window's foot";
  EXPECT_EQ(ScreenRowOnShortWindow(24, 24), 25) << "the key line's notice in its place";
}

}  // namespace
}  // namespace astroclock

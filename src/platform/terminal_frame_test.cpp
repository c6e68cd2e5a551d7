/*
 * Compares the exact text ComposeFrame produces for the step from one TextScreen to the next.
 * Tokens() stands in for a terminal's control sequences, so an expected frame can be read as a
 * list of moves, colours and glyphs. TextScreen counts rows and columns from 1, the move tokens
 * from 0: row 9, column 31 is <8,30>. The FrameCursor carries what is known of the terminal's
 * cursor from one call to the next, so in a test with several frames their order matters.
 */
#include "platform/terminal_frame.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/cp866.h"

namespace astroclock {
namespace {

// Every control as a readable token.
std::string Token(const char* opening, int a, int b = -1) {
  std::string token(opening);
  token += std::to_string(a);
  // The default -1 leaves the second number out, while a column 0 is still written: <2,0> but
  // [f10].
  if (b >= 0) {
    token += ',';
    token += std::to_string(b);
  }
  token += opening[0] == '<' ? '>' : ']';
  return token;
}

TerminalControls Tokens() {
  TerminalControls controls;
  controls.MoveTo = [](int row, int column) { return Token("<", row, column); };
  controls.SetForeground = [](int colour) { return Token("[f", colour); };
  controls.SetBackground = [](int colour) { return Token("[b", colour); };
  controls.Normal = "[0]";
  controls.OriginalColours = "[op]";
  controls.Bold = "[bold]";
  controls.Dim = "[dim]";
  controls.Reverse = "[rev]";
  controls.HideCursor = "[hide]";
  controls.ShowCursor = "[show]";
  controls.AutoMarginOff = "[-am]";
  controls.AutoMarginOn = "[+am]";
  return controls;
}

// The first number decides how a bright colour is sent. Yellow on 8 colours is bold with colour 3;
// without colours only bold and reverse are left.
constexpr TerminalColours kMany{256, true};
constexpr TerminalColours kEight{8, true};
constexpr TerminalColours kNone{0, false};

// The seconds 17 in light green on row 9, the cursor hidden; the pen stays
// light green for the changes.
TextScreen Face() {
  TextScreen screen;
  screen.SetForeground(kLightGreen);
  // The 1 stands in column 30 and the 7 in column 31, so a case that writes 8 in column 31 must
  // leave the 1 unsent.
  screen.WriteAt(9, 30, "17");
  return screen;
}

// The change is applied to a copy of Face(), and frame is the exact text expected for it.
struct FrameCase {
  const char* what;
  std::function<void(TextScreen&)> change;
  TerminalColours colours;
  std::string frame;
};

TEST(ComposeFrame, SendsOnlyWhatChanged) {
  // Colours are numbered in the terminal's order, not the PC's: cyan is 6 and blue is 4. Where
  // colours were set, the frame ends with [op][0], so nothing written later inherits them.
  const FrameCase cases[] = {
      {"an unchanged screen sends nothing", [](TextScreen&) {}, kMany, ""},
      {"one digit: a move, its colours, the glyph, plain text at the end",
       [](TextScreen& s) { s.WriteAt(9, 31, "8"); }, kMany, "<8,30>[f10][b0]8[op][0]"},
      {"neighbours after one move, the colours once", [](TextScreen& s) { s.WriteAt(9, 30, "28"); }, kMany,
       "<8,29>[f10][b0]28[op][0]"},
      {"a gap: another move, the same colours kept",
       [](TextScreen& s) {
         s.SetForeground(kLightGreen);
         // Columns 31 to 39 are unchanged, so the x needs its own move, but the pen is still
         // right.
         s.WriteAt(9, 30, "2");
         s.WriteAt(9, 40, "x");
       },
       kMany, "<8,29>[f10][b0]2<8,39>x[op][0]"},
      {"a new foreground only where it changes",
       [](TextScreen& s) {
         // Columns 74 and 75 adjoin: no second move, and the background is not repeated.
         s.SetForeground(kCyan);
         s.WriteAt(11, 74, "3");
         s.SetForeground(kWhite);
         s.WriteAt(11, 75, "9");
       },
       kMany, "<10,73>[f6][b0]3[f15]9[op][0]"},
      {"bold off takes everything off, then the colours again",
       [](TextScreen& s) {
         // Yellow and brown are both colour 3 here and differ only in bold. Bold is ended by [0],
         // which drops the colours too, so both are sent again before the b.
         s.SetForeground(kYellow);
         s.WriteAt(3, 1, "a");
         s.SetForeground(kBrown);
         s.WriteAt(3, 2, "b");
       },
       kEight, "<2,0>[bold][f3][b0]a[0][f3][b0]b[op][0]"},
      {"no colours: a bright colour is bold", [](TextScreen& s) { s.WriteAt(9, 31, "8"); }, kNone,
       "<8,30>[bold]8[0]"},
      {"no colours, the marked day reversed",
       [](TextScreen& s) {
         // The blue background can only be shown as reverse, the white foreground as bold. No
         // colour was set, so [op] is not needed at the end.
         s.SetForeground(kWhite);
         s.SetBackground(kBlue);
         s.WriteAt(20, 5, "5");
       },
       kNone, "<19,4>[bold][rev]5[0]"},
      {"the same colour in front and behind shows no glyph",
       [](TextScreen& s) {
         // A blank takes the place of the x, which would be invisible anyway.
         s.SetForeground(kBlue);
         s.SetBackground(kBlue);
         s.WriteAt(1, 1, "x");
       },
       kMany, "<0,0>[f4][b4] [op][0]"},
      {"a PC glyph as UTF-8",
       [](TextScreen& s) {
         s.SetForeground(kLightGreen);
         // Two CP866 bytes, a full block and a degree sign. They grow to five bytes in UTF-8 but
         // still fill one column each.
         s.WriteAt(5, 1, "\xDB\xF8");
       },
       kMany, "<4,0>[f10][b0]█°[op][0]"},
      {"past the right margin the cursor is not trusted",
       [](TextScreen& s) {
         // Terminals differ in where the cursor stands after a glyph in the last column, so the
         // next row must begin with a move.
         s.WriteAt(2, 80, "a");
         s.WriteAt(3, 1, "b");
       },
       kMany, "<1,79>[f10][b0]a<2,0>b[op][0]"},
  };
  for (const FrameCase& c : cases) {
    TextScreen next = Face();
    c.change(next);
    // Known to be hidden, at an unknown place: no [hide] is sent, but the first glyph needs a
    // move.
    FrameCursor cursor{0, -1, -1};
    std::string frame;
    const TextScreen shown = Face();
    ComposeFrame(&shown, next, {}, c.colours, Tokens(), cursor, frame);
    EXPECT_EQ(frame, c.frame) << c.what;
  }
}

TEST(ComposeFrame, UnknownCellsAreAllSentAtTheFacesPlace) {
  const TextScreen face = Face();
  FrameCursor cursor{0, -1, -1};
  std::string frame;
  // A window of 30x100 shows the face from row 2, column 10.
  ComposeFrame(nullptr, face, {30, 100, {2, 10}}, kMany, Tokens(), cursor, frame);
  // The first cell, row 1 and column 1, lands exactly on the given corner.
  EXPECT_EQ(frame.rfind("<2,10>[f7][b0]", 0), 0u) << frame.substr(0, 40);
  // One move for each row, none within a row.
  int moves = 0;
  // The face itself holds no <, so each one found begins a move.
  for (const char c : frame) moves += c == '<';
  EXPECT_EQ(moves, TextScreen::kRows);
  // Row 9 of the face is row 2 + 8 = 10 of the window. Its 29 blanks come first, then the 17 in
  // its own colour, then the plain colour again.
  EXPECT_NE(frame.find("<10,10>" + std::string(29, ' ') + "[f10]17[f7]"), std::string::npos);
  // The next frame of the same screen is empty.
  std::string again;
  ComposeFrame(&face, face, {30, 100, {2, 10}}, kMany, Tokens(), cursor, again);
  EXPECT_EQ(again, "");
}

TEST(ComposeFrame, BottomRightCellOfATerminalThatWrapsAtOnce) {
  TextScreen shown;
  TextScreen next;
  next.WriteAt(25, 80, "x");
  TerminalControls controls = Tokens();
  // On such a terminal a glyph in the last cell of the window would scroll everything up by a row.
  controls.BottomRightScrolls = true;
  FrameCursor cursor{0, -1, -1};
  std::string frame;
  ComposeFrame(&shown, next, {}, kNone, controls, cursor, frame);
  EXPECT_EQ(frame, "<24,79>[-am]x[+am]") << "automatic margins off for the one cell";

  controls.AutoMarginOff.clear();
  frame.clear();
  ComposeFrame(&shown, next, {}, kNone, controls, cursor, frame);
  EXPECT_EQ(frame, "") << "without a way to turn them off the cell is left as it was";

  // A larger window: the face's corner is not the window's.
  frame.clear();
  ComposeFrame(&shown, next, {26, 80, {0, 0}}, kNone, controls, cursor, frame);
  EXPECT_EQ(frame, "<24,79>x");
}

TEST(ComposeFrame, CursorShownOnlyWhereTheScreenShowsIt) {
  TextScreen shown;
  TextScreen prompt;
  // The text fills columns 1 to 8. Its blank in column 6 is unchanged, so the frame skips it with
  // a move to <23,6>, which is column 7.
  prompt.WriteAt(24, 1, "Дней: 12"_cp866);
  prompt.ShowCursor(true);
  FrameCursor cursor{0, -1, -1};
  std::string frame;
  ComposeFrame(&shown, prompt, {}, kMany, Tokens(), cursor, frame);
  EXPECT_EQ(frame, "<23,0>[f7][b0]Дней:<23,6>12[op][0][show]")
      << "the blank was blank already; the cursor is already after the text";
  EXPECT_EQ(cursor.Visibility, 1);

  frame.clear();
  ComposeFrame(&prompt, prompt, {}, kMany, Tokens(), cursor, frame);
  EXPECT_EQ(frame, "") << "shown and in its place: nothing to send";

  // The copy keeps the cursor in column 9, where the terminal's own cursor also stands, so no move
  // comes before the digit.
  TextScreen typed = prompt;
  typed.Write("3");
  frame.clear();
  ComposeFrame(&prompt, typed, {}, kMany, Tokens(), cursor, frame);
  EXPECT_EQ(frame, "[f7][b0]3[op][0]") << "the cursor stood where the digit goes and stays after it";

  TextScreen moved = typed;
  moved.MoveCursor(24, 1);
  frame.clear();
  ComposeFrame(&typed, moved, {}, kMany, Tokens(), cursor, frame);
  EXPECT_EQ(frame, "<23,0>");

  TextScreen closed = moved;
  closed.ShowCursor(false);
  frame.clear();
  ComposeFrame(&moved, closed, {}, kMany, Tokens(), cursor, frame);
  EXPECT_EQ(frame, "[hide]");

  // After a clearing the terminal's cursor is unknown: both are said again.
  cursor = {};
  frame.clear();
  // A hidden cursor has no place worth sending; the shown one below needs its move as well.
  ComposeFrame(&closed, closed, {}, kMany, Tokens(), cursor, frame);
  EXPECT_EQ(frame, "[hide]");
  cursor = {};
  frame.clear();
  ComposeFrame(&moved, moved, {}, kMany, Tokens(), cursor, frame);
  EXPECT_EQ(frame, "[show]<23,0>");
}

}  // namespace
}  // namespace astroclock

/*
 * Checks the terminal output of ComposeFrame in two ways. The example tests hand it controls that
 * are readable tokens and compare the resulting text, so a needless move, a repeated colour or a
 * missing reset shows up as a different string. The random test instead plays the frames into a
 * small terminal model and compares its cells with the screen, so it judges the result and not how
 * it was reached. In both, the FrameCursor passed from one call to the next carries what is known
 * of the terminal's cursor, and the screen given as `shown` must be the one the previous frame
 * drew.
 */
#include "terminal_codec/terminal_frame.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "cp866/cp866.h"

namespace astroclock {
namespace {

// Every control as a readable token.
std::string Token(const char* opening, int a, int b = -1) {
  std::string token(opening);
  token += std::to_string(a);
  // A single-number token leaves b at -1 and gets no comma: Token("[f", 10) is "[f10]", Token("<",
  // 8, 30) is "<8,30>".
  if (b >= 0) {
    token += ',';
    token += std::to_string(b);
  }
  // Moves stand in angle brackets and attributes in square ones, so the tests can count moves by
  // counting '<', as long as the screen sent has no '<' of its own.
  token += opening[0] == '<' ? '>' : ']';
  return token;
}

// BottomRightScrolls keeps its default of false, so the margin tokens appear only in a test that
// sets it.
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

// The three palettes lead to different output for one cell: with 256 colours light green is sent
// as colour 10, with 8 a bright colour becomes bold plus a base colour, and with none only bold
// and reverse are left.
constexpr TerminalColours kMany{256, true};
constexpr TerminalColours kEight{8, true};
constexpr TerminalColours kNone{0, false};

// The seconds 17 in light green on row 9, the cursor hidden; the pen stays
// light green for the changes.
TextScreen Face() {
  TextScreen screen;
  screen.SetForeground(kLightGreen);
  // Screen positions count from 1 and the terminal's from 0, so this text begins at "<8,29>" in
  // the expected frames.
  screen.WriteAt(9, 30, "17");
  return screen;
}

// `change` is applied to a copy of Face() and `frame` is the whole output expected for the step
// from Face() to that copy.
struct FrameCase {
  const char* what;
  std::function<void(TextScreen&)> change;
  TerminalColours colours;
  std::string frame;
};

TEST(ComposeFrame, SendsOnlyWhatChanged) {
  const FrameCase cases[] = {
      {"an unchanged screen sends nothing", [](TextScreen&) {}, kMany, ""},
      {"one digit: a move, its colours, the glyph, plain text at the end",
       [](TextScreen& s) { s.WriteAt(9, 31, "8"); }, kMany, "<8,30>[f10][b0]8[op][0]"},
      {"neighbours after one move, the colours once", [](TextScreen& s) { s.WriteAt(9, 30, "28"); }, kMany,
       "<8,29>[f10][b0]28[op][0]"},
      {"a gap: another move, the same colours kept",
       [](TextScreen& s) {
         // Column 31 still holds the old 7 and is skipped, so after the 2 the cursor stands at
         // column 30 (from 0) and x at 39 needs its own move. The pen lives through the gap, hence
         // no second [f10].
         s.SetForeground(kLightGreen);
         s.WriteAt(9, 30, "2");
         s.WriteAt(9, 40, "x");
       },
       kMany, "<8,29>[f10][b0]2<8,39>x[op][0]"},
      {"a new foreground only where it changes",
       [](TextScreen& s) {
         // Both cells are on black, so [b0] is sent with the 3 and not again with the 9, where the
         // foreground alone differs.
         s.SetForeground(kCyan);
         s.WriteAt(11, 74, "3");
         s.SetForeground(kWhite);
         s.WriteAt(11, 75, "9");
       },
       kMany, "<10,73>[f6][b0]3[f15]9[op][0]"},
      {"bold off takes everything off, then the colours again",
       [](TextScreen& s) {
         // With eight colours yellow is bold plus colour 3 and brown is colour 3 alone. Bold can't
         // be dropped by itself, so [0] clears the pen and both colours have to follow again
         // although neither changed.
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
         // No colour was ever set here, so the frame ends with [0] alone; [op] is sent only when
         // the pen holds a colour.
         s.SetForeground(kWhite);
         s.SetBackground(kBlue);
         s.WriteAt(20, 5, "5");
       },
       kNone, "<19,4>[bold][rev]5[0]"},
      {"the same colour in front and behind shows no glyph",
       [](TextScreen& s) {
         // The cell is sent as a blank but still with its colours, because the background must be
         // painted.
         s.SetForeground(kBlue);
         s.SetBackground(kBlue);
         s.WriteAt(1, 1, "x");
       },
       kMany, "<0,0>[f4][b4] [op][0]"},
      {"a PC glyph as UTF-8",
       [](TextScreen& s) {
         // The two glyphs take several bytes in UTF-8 but one column each; a cursor counted in
         // bytes would put a second move between them.
         s.SetForeground(kLightGreen);
         s.WriteAt(5, 1, "█°"_cp866);
       },
       kMany, "<4,0>[f10][b0]█°[op][0]"},
      {"past the right margin the cursor is not trusted",
       [](TextScreen& s) {
         // After column 80 the tracked place becomes unknown, so the next row gets an explicit
         // move even on a terminal that would have wrapped there by itself.
         s.WriteAt(2, 80, "a");
         s.WriteAt(3, 1, "b");
       },
       kMany, "<1,79>[f10][b0]a<2,0>b[op][0]"},
  };
  for (const FrameCase& c : cases) {
    TextScreen next = Face();
    c.change(next);
    // Visibility 0 says the cursor is already hidden, which keeps [hide] out of the expected
    // frames; the unknown place forces a move before the first cell sent.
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
  // rfind with position 0 can match only at the start, so this tests a prefix. The leading blanks
  // have the default colours, 7 on 0.
  EXPECT_EQ(frame.rfind("<2,10>[f7][b0]", 0), 0u) << frame.substr(0, 40);
  // One move for each row, none within a row.
  int moves = 0;
  // The face ends at column 89 of a window 100 wide, so the cursor stays known after a row; a move
  // is still due because the next cell is on another row.
  for (const char c : frame) moves += c == '<';
  EXPECT_EQ(moves, TextScreen::kRows);
  // Row 9 lands on terminal row 2 + 9 - 1 = 10. The 29 blanks before the digits share the default
  // pen, and [f7] brings it back after them.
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
  // In the default window the face's cell 25,80 is terminal cell 24,79, the window's own corner,
  // which is where the scrolling would happen.
  controls.BottomRightScrolls = true;
  FrameCursor cursor{0, -1, -1};
  std::string frame;
  ComposeFrame(&shown, next, {}, kNone, controls, cursor, frame);
  EXPECT_EQ(frame, "<24,79>[-am]x[+am]") << "automatic margins off for the one cell";

  // An empty text means the terminal lacks the control. The cell is then skipped before any move
  // or colour is sent, so the frame is wholly empty.
  controls.AutoMarginOff.clear();
  frame.clear();
  ComposeFrame(&shown, next, {}, kNone, controls, cursor, frame);
  EXPECT_EQ(frame, "") << "without a way to turn them off the cell is left as it was";

  // A larger window: the face's corner is not the window's.
  frame.clear();
  // One more row puts the window's corner at row 25, so cell 24,79 is written plainly even though
  // the margin control is still empty. The move is needed because the first frame left the
  // cursor's place unknown.
  ComposeFrame(&shown, next, {26, 80, {0, 0}}, kNone, controls, cursor, frame);
  EXPECT_EQ(frame, "<24,79>x");
}

TEST(ComposeFrame, CursorShownOnlyWhereTheScreenShowsIt) {
  TextScreen shown;
  TextScreen prompt;
  prompt.WriteAt(24, 1, "Дней: 12"_cp866);
  prompt.ShowCursor(true);
  FrameCursor cursor{0, -1, -1};
  std::string frame;
  // "Дней:" fills columns 1 to 5, the blank in column 6 equals the one shown, and 12 starts at
  // column 7, hence the second move to <23,6>. Writing 12 leaves the terminal at column 8 from 0,
  // just where the screen's cursor is, so [show] needs no move.
  ComposeFrame(&shown, prompt, {}, kMany, Tokens(), cursor, frame);
  EXPECT_EQ(frame, "<23,0>[f7][b0]Дней:<23,6>12[op][0][show]")
      << "the blank was blank already; the cursor is already after the text";
  EXPECT_EQ(cursor.Visibility, 1);

  frame.clear();
  ComposeFrame(&prompt, prompt, {}, kMany, Tokens(), cursor, frame);
  EXPECT_EQ(frame, "") << "shown and in its place: nothing to send";

  TextScreen typed = prompt;
  // Write continues at the cursor that the copy took over from `prompt`, at column 9.
  typed.Write("3");
  frame.clear();
  ComposeFrame(&prompt, typed, {}, kMany, Tokens(), cursor, frame);
  EXPECT_EQ(frame, "[f7][b0]3[op][0]") << "the cursor stood where the digit goes and stays after it";

  TextScreen moved = typed;
  // No cell differs, so the frame holds nothing but the cursor's move.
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
  // A hidden cursor's place doesn't matter, so [hide] goes out without a move; the visible one
  // below needs [show] and its place.
  ComposeFrame(&closed, closed, {}, kMany, Tokens(), cursor, frame);
  EXPECT_EQ(frame, "[hide]");
  cursor = {};
  frame.clear();
  ComposeFrame(&moved, moved, {}, kMany, Tokens(), cursor, frame);
  EXPECT_EQ(frame, "[show]<23,0>");
}

// A terminal that obeys marked controls: \x01row,column\x02 moves the
// cursor, \x03name\x04 sets an attribute; everything else is UTF-8 text.
// No PC glyph encodes to the bytes 1 to 4.
class MarkedTerminal {
 public:
  // The '?' a cell starts with makes it stand out when the first frame fails to paint it.
  struct Shown {
    char32_t Glyph = U'?';
    CellStyle Style;
  };

  static TerminalControls Controls() {
    TerminalControls controls;
    controls.MoveTo = [](int row, int column) {
      std::string move = "\x01";
      move += std::to_string(row);
      move += ',';
      move += std::to_string(column);
      move += '\x02';
      return move;
    };
    controls.SetForeground = [](int colour) { return Marked("f", colour); };
    controls.SetBackground = [](int colour) { return Marked("b", colour); };
    controls.Normal = Marked("0");
    controls.OriginalColours = Marked("op");
    controls.Bold = Marked("bold");
    controls.Dim = Marked("dim");
    controls.Reverse = Marked("rev");
    controls.HideCursor = Marked("hide");
    controls.ShowCursor = Marked("show");
    controls.AutoMarginOff = Marked("-am");
    controls.AutoMarginOn = Marked("+am");
    // Turned on so that the corner cell goes through the margin controls; the model itself never
    // scrolls and ignores them.
    controls.BottomRightScrolls = true;
    return controls;
  }

  // False when a glyph is written where the cursor's place is unknown.
  bool Obey(const std::string& frame) {
    std::size_t i = 0;
    while (i < frame.size()) {
      if (frame[i] == '\x01') {
        const std::size_t comma = frame.find(',', i);
        const std::size_t end = frame.find('\x02', i);
        row_ = std::stoi(frame.substr(i + 1, comma - i - 1));
        column_ = std::stoi(frame.substr(comma + 1, end - comma - 1));
        i = end + 1;
      } else if (frame[i] == '\x03') {
        const std::size_t end = frame.find('\x04', i);
        Set(frame.substr(i + 1, end - i - 1));
        i = end + 1;
      } else {
        // An unknown place fails here at once, which catches a frame that relies on where the
        // cursor went after the right margin.
        if (row_ < 0 || column_ < 0 || column_ >= TextScreen::kColumns) return false;
        // Terminal positions index the array directly, so the model fits only a face at origin 0,0
        // in a window of at most TextScreen::kRows rows. DecodeUtf8 has to move `i` past the
        // glyph, as nothing else in this branch does.
        cells_[row_][column_] = {DecodeUtf8(frame, i), pen_};
        // Forgets the place after the last column, just as ComposeFrame does, so the two agree on
        // when a new move is due.
        if (++column_ >= TextScreen::kColumns) row_ = column_ = -1;
      }
    }
    return true;
  }

  // Takes positions from 1, as TextScreen does, while the array counts from 0.
  const Shown& At(int row, int column) const { return cells_[row - 1][column - 1]; }

 private:
  static std::string Marked(const char* name, int number = -1) {
    std::string marked = "\x03";
    marked += name;
    if (number >= 0) marked += std::to_string(number);
    marked += '\x04';
    return marked;
  }

  // Whole names are tested before the first letter, or "bold" would be read as a background
  // number. Names that match nothing, such as "hide" and "-am", leave the pen alone.
  void Set(const std::string& name) {
    if (name == "0") {
      pen_ = {};
    } else if (name == "op") {
      pen_.Foreground = pen_.Background = -1;
    } else if (name == "bold") {
      pen_.Bold = true;
    } else if (name == "dim") {
      pen_.Dim = true;
    } else if (name == "rev") {
      pen_.Reverse = true;
    } else if (name[0] == 'f') {
      pen_.Foreground = std::stoi(name.substr(1));
    } else if (name[0] == 'b' && name != "bold") {
      pen_.Background = std::stoi(name.substr(1));
    }
  }

  Shown cells_[TextScreen::kRows][TextScreen::kColumns];
  CellStyle pen_;
  int row_ = -1;
  int column_ = -1;
};

// Frames of random changes, every cell and colour, the bottom right corner
// included, and a spare row that moves: after each frame the terminal shows
// exactly the next screen, all of it in a window of 25 rows (whatever the
// spare row), all but its spare row in one of 24.
TEST(ComposeFrame, TerminalShowsEveryScreenAfterItsFrame) {
  std::mt19937 random(25);
  const FrameWindow windows[] = {{}, {kShortWindowRows, TextScreen::kColumns, {0, 0}}};
  for (const FrameWindow& window : windows) {
    const int face_rows = FaceRowsShown(window.Rows);
    for (const TerminalColours colours : {kMany, kEight, kNone}) {
      SCOPED_TRACE(std::to_string(window.Rows) + " rows, " + std::to_string(colours.Count) + " colours");
      // Terminal, cursor and screen live through all 200 steps, so a cell or a cursor place that
      // goes wrong in one frame carries over into the later ones.
      MarkedTerminal terminal;
      FrameCursor cursor;
      TextScreen shown;
      std::string frame;
      ComposeFrame(nullptr, shown, window, colours, MarkedTerminal::Controls(), cursor, frame);
      ASSERT_TRUE(terminal.Obey(frame));
      for (int step = 0; step < 200; ++step) {
        TextScreen next = shown;
        // Every tenth step may change up to 400 cells and the others up to 6; zero is possible
        // too, which tries frames with few or no cells to send.
        const int changes = std::uniform_int_distribution<int>(0, step % 10 == 0 ? 400 : 6)(random);
        for (int k = 0; k < changes; ++k) {
          next.SetForeground(std::uniform_int_distribution<int>(0, 15)(random));
          // About one cell in four gets a blue background, and a blue foreground on it gives the
          // hidden glyph.
          next.SetBackground(std::uniform_int_distribution<int>(0, 3)(random) == 0 ? kBlue : kBlack);
          const int row = std::uniform_int_distribution<int>(1, TextScreen::kRows)(random);
          const int column = std::uniform_int_distribution<int>(1, TextScreen::kColumns)(random);
          // The length is passed explicitly below because the character may be 0, which would
          // otherwise make an empty text.
          const char text[2] = {static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random)), '\0'};
          // On every seventh step the first change, if there is one, goes to column 80 of row
          // `face_rows`, so that in the window of 25 rows the corner cell isn't left to chance.
          next.WriteAt(k == 0 && step % 7 == 0 ? face_rows : row, k == 0 && step % 7 == 0 ? 80 : column,
                       std::string_view(text, 1));
        }
        // Mostly the key line or the JD line, as the main screen has it.
        if (step % 3 == 0) {
          const int choice = std::uniform_int_distribution<int>(0, 5)(random);
          next.SetSpareRow(choice < 2 ? 24 + choice : std::uniform_int_distribution<int>(1, 25)(random));
        }
        // With the cursor shown a frame may end in a move to it, and the next frame then starts
        // from that place and may leave out its own first move.
        next.ShowCursor(step % 5 == 0);
        frame.clear();
        ComposeFrame(&shown, next, window, colours, MarkedTerminal::Controls(), cursor, frame);
        ASSERT_TRUE(terminal.Obey(frame)) << "step " << step;
        // Compares the whole face and not just the changed cells, so a cell overwritten by mistake
        // is found as well.
        for (int face_row = 1; face_row <= face_rows; ++face_row) {
          const int row =
              face_rows < TextScreen::kRows ? ScreenRowOnShortWindow(face_row, next.SpareRow()) : face_row;
          for (int column = 1; column <= TextScreen::kColumns; ++column) {
            const Cell& cell = next.CellAt(row, column);
            CellStyle style = StyleOfColours(cell.Foreground, cell.Background, colours);
            const char32_t glyph = style.Hidden ? U' ' : kCp866Glyphs[cell.Character];
            // Hidden never reaches the terminal as an attribute: it shows as the blank checked
            // through `glyph`, so it is cleared before the styles are compared.
            style.Hidden = false;
            ASSERT_EQ(terminal.At(face_row, column).Glyph, glyph)
                << "step " << step << " at " << face_row << "," << column;
            ASSERT_EQ(terminal.At(face_row, column).Style, style)
                << "step " << step << " at " << face_row << "," << column;
          }
        }
        // The screen just drawn becomes the base of the next difference; the two must stay in step
        // with the terminal.
        shown = next;
      }
    }
  }
}

// The main screen in a window of 24 rows: the JD line at its foot, then a
// notice in its place, then the JD line again.
TEST(ComposeFrame, ShortWindowShowsTheNoticeInPlaceOfTheJdLine) {
  const FrameWindow window{kShortWindowRows, TextScreen::kColumns, {0, 0}};
  TextScreen clock;
  clock.WriteAt(24, 45, "JD=");
  clock.WriteAt(25, 17, "<F1>");
  FrameCursor cursor{0, -1, -1};
  std::string frame;
  ComposeFrame(nullptr, clock, window, kNone, Tokens(), cursor, frame);
  int moves = 0;
  // The '<' of "<F1>" would be counted here too, so the total of 24 also depends on row 25 being
  // left out.
  for (const char c : frame) moves += c == '<';
  EXPECT_EQ(moves, kShortWindowRows) << "one move a row, 24 rows";
  EXPECT_NE(frame.find("<23,0>" + std::string(44, ' ') + "JD="), std::string::npos) << frame;
  EXPECT_EQ(frame.find("<F1>"), std::string::npos) << "the key line stays out";

  TextScreen notice = clock;
  notice.WriteAt(25, 17, "!!!!");
  // With row 24 spare, the window's last row now shows screen row 25. It is compared with row 24
  // of `clock`, which stood there before, so "!!!!" is sent at column 16 and three blanks go over
  // "JD=" at 44.
  notice.SetSpareRow(24);
  frame.clear();
  ComposeFrame(&clock, notice, window, kNone, Tokens(), cursor, frame);
  EXPECT_EQ(frame, "<23,16>!!!!<23,44>   ") << "the notice's cells and the blanks over «JD=»";

  frame.clear();
  ComposeFrame(&notice, notice, window, kNone, Tokens(), cursor, frame);
  EXPECT_EQ(frame, "") << "nothing changed";

  frame.clear();
  ComposeFrame(&notice, clock, window, kNone, Tokens(), cursor, frame);
  EXPECT_EQ(frame, "<23,16>    <23,44>JD=") << "the JD line back";

  // In a window of 25 rows the spare row changes nothing.
  frame.clear();
  // All 25 rows are shown, so row 25 is compared with row 25: "!!!!" replaces "<F1>", and "JD=" on
  // row 24 is the same in both screens.
  ComposeFrame(&clock, notice, {}, kNone, Tokens(), cursor, frame);
  EXPECT_EQ(frame, "<24,16>!!!!");
}

TEST(ComposeFrame, ShortWindowShowsThePromptsCursorOnItsRow) {
  const FrameWindow window{kShortWindowRows, TextScreen::kColumns, {0, 0}};
  TextScreen shown;
  TextScreen prompt;
  prompt.WriteAt(25, 20, "12");
  prompt.ShowCursor(true);
  // Sparing row 24 moves row 25 up to the window's foot, and the cursor has to go through the same
  // mapping: from 25,22 on the screen to 23,21 on the terminal, where writing 12 has already left
  // it.
  prompt.SetSpareRow(24);
  FrameCursor cursor{0, -1, -1};
  std::string frame;
  ComposeFrame(&shown, prompt, window, kMany, Tokens(), cursor, frame);
  EXPECT_EQ(frame, "<23,19>[f7][b0]12[op][0][show]") << "row 25 on the window's row 24, the cursor after it";

  // A cursor on the row the window leaves out is hidden.
  TextScreen hidden = prompt;
  // The screen still asks for its cursor to be shown; [hide] comes solely from the cursor's row
  // being the spare one. The window's last row changes back to screen row 24, so two blanks cover
  // the 12.
  hidden.SetSpareRow(25);
  hidden.MoveCursor(25, 22);
  frame.clear();
  ComposeFrame(&prompt, hidden, window, kMany, Tokens(), cursor, frame);
  EXPECT_EQ(frame, "<23,19>[f7][b0]  [op][0][hide]") << "the blank row 24 in place of the prompt, no cursor";
  EXPECT_EQ(cursor.Visibility, 0);
}

}  // namespace
}  // namespace astroclock

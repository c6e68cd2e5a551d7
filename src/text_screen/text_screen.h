// TextScreen: the 80x25 colour text screen that everything draws into.
//
// It plays the part of text-mode video memory: cells of one CP866 character
// and one attribute (foreground 0..15, background 0..15), a cursor and the
// current colours.  The program draws into it and the terminal presents it;
// tests draw into it and read it back.  Rows and columns are 1-based, as on
// the screen.  Writes never reach outside the 80x25 cells: a text is clipped
// at column 80, never wrapped, and the screen never scrolls.
//
// A terminal window of 24 rows shows all but one of the 25 rows: the
// screen's spare row, which each drawing names (the row it can best do
// without; row 25, where the keys stand, unless it says otherwise).  The
// rows below the spare row move one row up.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace astroclock {

// The sixteen text-mode colours, in their PC numbering (1 is blue, 4 red).
enum TextColour : int {
  kBlack = 0,
  kBlue = 1,
  kGreen = 2,
  kCyan = 3,
  kRed = 4,
  kMagenta = 5,
  kBrown = 6,
  kLightGrey = 7,
  kDarkGrey = 8,
  kLightBlue = 9,
  kLightGreen = 10,
  kLightCyan = 11,
  kLightRed = 12,
  kLightMagenta = 13,
  kYellow = 14,
  kWhite = 15,
};

// Three bytes, as in video memory's character and attribute: the screen and
// its copies stay small and quick to compare.
struct Cell {
  unsigned char Character = ' ';
  unsigned char Foreground = kLightGrey;
  unsigned char Background = kBlack;
  friend bool operator==(const Cell&, const Cell&) = default;
};
static_assert(sizeof(Cell) == 3 && std::has_unique_object_representations_v<Cell>);

class TextScreen {
 public:
  static constexpr int kRows = 25;
  static constexpr int kColumns = 80;

  TextScreen();

  // Places the cursor; a position outside the screen is kept and makes the
  // following writes fall off the screen (clipped).
  void MoveCursor(int row, int column);
  int CursorRow() const { return cursor_row_; }
  int CursorColumn() const { return cursor_column_; }
  // Whether the terminal shows the cursor (a prompt that reads typed text
  // shows it); hidden otherwise, so that it does not wander over the clock.
  void ShowCursor(bool shown) { cursor_shown_ = shown; }
  bool CursorShown() const { return cursor_shown_; }

  // The row that a window of 24 rows leaves out; a row outside the screen
  // counts as row 25.  Clear() makes it row 25 again.
  void SetSpareRow(int row) { spare_row_ = row >= 1 && row <= kRows ? row : kRows; }
  int SpareRow() const { return spare_row_; }

  void SetForeground(int colour) { foreground_ = colour & 15; }
  void SetBackground(int colour) { background_ = colour & 15; }
  int Foreground() const { return foreground_; }
  int Background() const { return background_; }

  // Writes CP866 text at the cursor in the current colours; the cursor
  // advances past it (it may stand at column 81 afterwards).
  void Write(std::string_view cp866);
  void WriteAt(int row, int column, std::string_view cp866);
  // Blanks from the cursor up to column `column`, not including it, as
  // Write would write them: a text padded to the room of its longest form.
  void PadTo(int column);
  // The cursor to column 1 of the next row (it stays on row 25 at the bottom).
  void NewLine();

  // Blanks every cell (light grey on black), puts the cursor at 1,1 and
  // makes row 25 the spare row.
  void Clear();
  // Blanks a rectangle, inclusive bounds, with a PC attribute byte
  // (background * 16 + foreground).  The cursor does not move.
  void ClearWindow(int top, int left, int bottom, int right, int attribute);

  // REQUIRES: 1 <= row <= 25, 1 <= column <= 80.
  const Cell& CellAt(int row, int column) const { return cells_[(row - 1) * kColumns + (column - 1)]; }
  // The 80 cells of a row, left to right.  REQUIRES: 1 <= row <= 25.
  std::span<const Cell, kColumns> RowCells(int row) const {
    return std::span<const Cell, kColumns>(cells_.data() + (row - 1) * kColumns, kColumns);
  }
  // A row as the PC screen shows it, in UTF-8 (for tests and the terminal).
  std::string RowText(int row) const;
  // A row's CP866 bytes.
  std::string RowBytes(int row) const;

  // Counts every change of the cells, so a presenter can skip an unchanged screen.
  std::uint64_t Generation() const { return generation_; }
  // Counts the characters that fell off the screen (written at a position
  // outside the 80x25 cells): a drawing that fits the screen adds none.
  std::uint64_t ClippedCharacters() const { return clipped_; }

  // Byte by byte: a cell is its three bytes, and the screens are compared
  // after every pass in tests and the fuzzers.
  friend bool operator==(const TextScreen& a, const TextScreen& b) {
    return std::memcmp(a.cells_.data(), b.cells_.data(), sizeof a.cells_) == 0;
  }

 private:
  std::array<Cell, kRows * kColumns> cells_;
  int cursor_row_ = 1;
  int cursor_column_ = 1;
  bool cursor_shown_ = false;
  int spare_row_ = kRows;
  int foreground_ = kLightGrey;
  int background_ = kBlack;
  std::uint64_t generation_ = 0;
  std::uint64_t clipped_ = 0;
};

// The rows of a window one row short of the screen.
inline constexpr int kShortWindowRows = TextScreen::kRows - 1;

// The screen's row that row `window_row` (1..24) of a short window shows.
//   ScreenRowOnShortWindow(23, 25) == 23, ScreenRowOnShortWindow(24, 24) == 25
constexpr int ScreenRowOnShortWindow(int window_row, int spare_row) {
  return window_row < spare_row ? window_row : window_row + 1;
}

// The row of a short window that shows the screen's row `screen_row`; 0 for
// the spare row, which it does not show.
constexpr int ShortWindowRowOf(int screen_row, int spare_row) {
  if (screen_row == spare_row) return 0;
  return screen_row < spare_row ? screen_row : screen_row - 1;
}

}  // namespace astroclock

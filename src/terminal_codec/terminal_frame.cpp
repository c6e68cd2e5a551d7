#include "terminal_codec/terminal_frame.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <type_traits>

#include "cp866/cp866.h"

namespace astroclock {
namespace {

// Rows are compared as bytes.
static_assert(std::has_unique_object_representations_v<Cell>);

// The attributes the terminal writes with; a default Pen is plain text.
struct Pen {
  int Foreground = -1;
  int Background = -1;
  bool Bold = false;
  bool Dim = false;
  bool Reverse = false;
  friend bool operator==(const Pen&, const Pen&) = default;
};

void AppendUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    // Every PC glyph lies in the basic plane.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Changes the pen, sending only what differs; an attribute can only be
// turned off by turning everything off, after which the colours are sent
// again.
void Change(Pen& pen, const Pen& wanted, const TerminalControls& controls, std::string& out) {
  if (pen == wanted) return;
  const bool drop = (pen.Bold && !wanted.Bold) || (pen.Dim && !wanted.Dim) ||
                    (pen.Reverse && !wanted.Reverse) || (pen.Foreground >= 0 && wanted.Foreground < 0) ||
                    (pen.Background >= 0 && wanted.Background < 0);
  if (drop) {
    out += controls.Normal;
    pen = {};
  }
  if (wanted.Bold && !pen.Bold) out += controls.Bold;
  if (wanted.Dim && !pen.Dim) out += controls.Dim;
  if (wanted.Reverse && !pen.Reverse) out += controls.Reverse;
  if (wanted.Foreground >= 0 && wanted.Foreground != pen.Foreground)
    out += controls.SetForeground(wanted.Foreground);
  if (wanted.Background >= 0 && wanted.Background != pen.Background)
    out += controls.SetBackground(wanted.Background);
  pen = wanted;
}

}  // namespace

void ComposeFrame(const TextScreen* shown, const TextScreen& next, const FrameWindow& window,
                  TerminalColours colours, const TerminalControls& controls, FrameCursor& cursor,
                  std::string& out) {
  Pen pen;
  // Where the terminal's cursor stands; -1 where that is not known.
  int at_row = cursor.Row;
  int at_column = cursor.Column;
  const int face_rows = FaceRowsShown(window.Rows);
  const bool short_window = face_rows < TextScreen::kRows;
  // In a short window a row of the face may show another row of the screen
  // than the frame before did: the spare row is each screen's own.
  const auto screen_row = [short_window](const TextScreen& screen, int face_row) {
    return short_window ? ScreenRowOnShortWindow(face_row, screen.SpareRow()) : face_row;
  };
  for (int face_row = 1; face_row <= face_rows; ++face_row) {
    const int row = screen_row(next, face_row);
    const int shown_row = shown != nullptr ? screen_row(*shown, face_row) : row;
    const std::span<const Cell, TextScreen::kColumns> cells = next.RowCells(row);
    // Most rows of most frames are as they were.
    if (shown != nullptr &&
        std::memcmp(shown->RowCells(shown_row).data(), cells.data(), sizeof(Cell) * cells.size()) == 0) {
      continue;
    }
    for (int column = 1; column <= TextScreen::kColumns; ++column) {
      const Cell& cell = cells[column - 1];
      if (shown != nullptr && shown->CellAt(shown_row, column) == cell) continue;
      const int terminal_row = window.Origin.Row + face_row - 1;
      const int terminal_column = window.Origin.Column + column - 1;
      const bool wraps_at_once = controls.BottomRightScrolls && terminal_row == window.Rows - 1 &&
                                 terminal_column == window.Columns - 1;
      // Better one cell left as it was than the whole face a row higher.
      if (wraps_at_once && controls.AutoMarginOff.empty()) continue;
      if (terminal_row != at_row || terminal_column != at_column) {
        out += controls.MoveTo(terminal_row, terminal_column);
      }
      const CellStyle style = StyleOfColours(cell.Foreground, cell.Background, colours);
      Change(pen, {style.Foreground, style.Background, style.Bold, style.Dim, style.Reverse}, controls, out);
      if (wraps_at_once) out += controls.AutoMarginOff;
      AppendUtf8(style.Hidden ? U' ' : kCp866Glyphs[cell.Character], out);
      if (wraps_at_once) out += controls.AutoMarginOn;
      at_row = terminal_row;
      at_column = terminal_column + 1;
      // At the right margin terminals differ on where the cursor went.
      if (at_column >= window.Columns) at_row = at_column = -1;
    }
  }
  if (pen != Pen{}) {
    if (pen.Foreground >= 0 || pen.Background >= 0) out += controls.OriginalColours;
    out += controls.Normal;
  }

  // A cursor on the row that a short window leaves out is not shown.
  int cursor_face_row = 0;
  if (next.CursorRow() >= 1 && next.CursorRow() <= TextScreen::kRows) {
    cursor_face_row = short_window ? ShortWindowRowOf(next.CursorRow(), next.SpareRow()) : next.CursorRow();
  }
  const bool cursor_shown = next.CursorShown() && cursor_face_row >= 1 && next.CursorColumn() >= 1;
  if (cursor_shown) {
    if (cursor.Visibility != 1) out += controls.ShowCursor;
    cursor.Visibility = 1;
    const int row = window.Origin.Row + cursor_face_row - 1;
    const int column = window.Origin.Column + std::min(next.CursorColumn(), TextScreen::kColumns) - 1;
    if (row != at_row || column != at_column) {
      out += controls.MoveTo(row, column);
      at_row = row;
      at_column = column;
    }
  } else {
    if (cursor.Visibility != 0) out += controls.HideCursor;
    cursor.Visibility = 0;
  }
  cursor.Row = at_row;
  cursor.Column = at_column;
}

}  // namespace astroclock

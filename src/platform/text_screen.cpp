/*
 * Keeps a fixed grid of CP866 cells, each with its own two colours, and a cursor counted from 1.
 * Writing uses the current pen and moves the cursor on; whatever falls outside the grid is counted
 * as clipped. The generation number rises when cells are written anew, so an unchanged number
 * means unchanged cells.
 */
#include "platform/text_screen.h"

#include <algorithm>

#include "platform/cp866.h"

namespace astroclock {

TextScreen::TextScreen() { Clear(); }

void TextScreen::MoveCursor(int row, int column) {
  cursor_row_ = row;
  cursor_column_ = column;
}

void TextScreen::Write(std::string_view cp866) {
  for (const char byte : cp866) {
    if (cursor_row_ >= 1 && cursor_row_ <= kRows && cursor_column_ >= 1 && cursor_column_ <= kColumns) {
      // A text may begin left of the grid: abc from column -1 loses a and b, and c lands in column
      // 1.
      Cell& cell = cells_[(cursor_row_ - 1) * kColumns + (cursor_column_ - 1)];
      const Cell written{static_cast<unsigned char>(byte), static_cast<unsigned char>(foreground_),
                         static_cast<unsigned char>(background_)};
      // Writing the same glyph in the same colours again leaves the generation as it was.
      if (!(cell == written)) {
        cell = written;
        ++generation_;
      }
    } else {
      ++clipped_;
    }
    // The cursor stops just past column 80: a long text is clipped, not wrapped.
    if (cursor_column_ <= kColumns) ++cursor_column_;
  }
}

void TextScreen::WriteAt(int row, int column, std::string_view cp866) {
  MoveCursor(row, column);
  Write(cp866);
}

void TextScreen::NewLine() {
  cursor_column_ = 1;
  // On the last row only the column changes; nothing scrolls.
  if (cursor_row_ < kRows) ++cursor_row_;
}

void TextScreen::Clear() {
  // The pen's colours stay as they were.
  cells_.fill(Cell{});
  ++generation_;
  cursor_row_ = 1;
  cursor_column_ = 1;
}

void TextScreen::ClearWindow(int top, int left, int bottom, int right, int attribute) {
  top = std::max(top, 1);
  left = std::max(left, 1);
  bottom = std::min(bottom, kRows);
  right = std::min(right, kColumns);
  // The low four bits are the foreground, the next four the background: 0x1E gives 14 on 1.
  const Cell blank{' ', static_cast<unsigned char>(attribute & 15),
                   static_cast<unsigned char>((attribute >> 4) & 15)};
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) cells_[(row - 1) * kColumns + (column - 1)] = blank;
  }
  ++generation_;
}

std::string TextScreen::RowBytes(int row) const {
  std::string bytes;
  for (int column = 1; column <= kColumns; ++column)
    bytes.push_back(static_cast<char>(CellAt(row, column).Character));
  return bytes;
}

std::string TextScreen::RowText(int row) const { return Cp866ToUtf8(RowBytes(row)); }

}  // namespace astroclock

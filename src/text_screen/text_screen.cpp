#include "text_screen/text_screen.h"

#include <algorithm>
#include <cstdint>

#include "cp866/cp866.h"

namespace astroclock {

namespace {

// Copied whole rather than stored a cell at a time: every screen, and every
// screen drawn afresh in the tests and fuzzers, starts from it.
constexpr std::array<Cell, TextScreen::kRows* TextScreen::kColumns> kBlankCells = [] {
  std::array<Cell, TextScreen::kRows * TextScreen::kColumns> blank;
  blank.fill(Cell{});
  return blank;
}();

}  // namespace

TextScreen::TextScreen() : cells_(kBlankCells) { ++generation_; }

void TextScreen::MoveCursor(int row, int column) {
  cursor_row_ = row;
  cursor_column_ = column;
}

void TextScreen::Write(std::string_view cp866) {
  // The cursor moves a column a character up to just past column 80; the
  // characters that land on a row and column of the screen are written,
  // the rest fall off.  Found as a range, not character by character: every
  // line of every screen comes through here.
  const std::int64_t length = static_cast<std::int64_t>(cp866.size());
  const std::int64_t start = cursor_column_;
  std::int64_t shown = 0;
  if (cursor_row_ >= 1 && cursor_row_ <= kRows) {
    const std::int64_t first = std::max<std::int64_t>(0, 1 - start);
    const std::int64_t end = std::min<std::int64_t>(length, kColumns + 1 - start);
    if (end > first) {
      shown = end - first;
      const auto foreground = static_cast<unsigned char>(foreground_);
      const auto background = static_cast<unsigned char>(background_);
      Cell* cell = cells_.data() + (cursor_row_ - 1) * kColumns + (start + first - 1);
      const char* const text_end = cp866.data() + end;
      for (const char* text = cp866.data() + first; text != text_end; ++text, ++cell) {
        const auto character = static_cast<unsigned char>(*text);
        if (cell->Character != character || cell->Foreground != foreground ||
            cell->Background != background) {
          *cell = {character, foreground, background};
          ++generation_;
        }
      }
    }
  }
  clipped_ += static_cast<std::uint64_t>(length - shown);
  if (start <= kColumns)
    cursor_column_ = static_cast<int>(std::min<std::int64_t>(start + length, kColumns + 1));
}

void TextScreen::WriteAt(int row, int column, std::string_view cp866) {
  MoveCursor(row, column);
  Write(cp866);
}

void TextScreen::PadTo(int column) {
  static constexpr std::string_view kBlanks =
      "                                                                                ";
  static_assert(kBlanks.size() == kColumns);
  // Counted apart from the cursor, which stops at column 81.
  for (std::int64_t left = static_cast<std::int64_t>(column) - cursor_column_; left > 0;) {
    const std::size_t count = static_cast<std::size_t>(std::min<std::int64_t>(left, kColumns));
    Write(kBlanks.substr(0, count));
    left -= static_cast<std::int64_t>(count);
  }
}

void TextScreen::NewLine() {
  cursor_column_ = 1;
  if (cursor_row_ < kRows) ++cursor_row_;
}

void TextScreen::Clear() {
  cells_ = kBlankCells;
  ++generation_;
  cursor_row_ = 1;
  cursor_column_ = 1;
  spare_row_ = kRows;
}

void TextScreen::ClearWindow(int top, int left, int bottom, int right, int attribute) {
  top = std::max(top, 1);
  left = std::max(left, 1);
  bottom = std::min(bottom, kRows);
  right = std::min(right, kColumns);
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

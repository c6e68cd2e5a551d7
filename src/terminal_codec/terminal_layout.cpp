/*
 * Checks whether the face fits a window, finds its corner from the room left over, and words and
 * wraps the notice for a window too small. Sizes are in characters while the text is UTF-8 bytes,
 * so wrapping measures with Width and cuts with PrefixBytes. No state is kept between calls.
 */
#include "terminal_codec/terminal_layout.h"

#include <cstddef>
#include <string_view>

#include "text_screen/text_screen.h"

namespace astroclock {
namespace {

// Characters of a UTF-8 text (every byte that is not a continuation byte).
int Width(std::string_view utf8) {
  int width = 0;
  for (const char byte : utf8) width += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  return width;
}

// The first `characters` characters of a UTF-8 text, in bytes.
std::size_t PrefixBytes(std::string_view utf8, int characters) {
  std::size_t i = 0;
  for (int n = 0; i < utf8.size(); ++i) {
    // Stops at the lead byte of the first character too many, so no character is split: for "Окно"
    // and 2, lead bytes stand at 0, 2 and 4, and 4 is returned.
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80 && n++ == characters) break;
  }
  return i;
}

void Wrap(std::string_view paragraph, int columns, std::vector<std::string>& lines) {
  std::string line;
  std::size_t start = 0;
  while (start < paragraph.size()) {
    std::size_t end = paragraph.find(' ', start);
    if (end == std::string_view::npos) end = paragraph.size();
    std::string_view word = paragraph.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && Width(line) + 1 + Width(word) <= columns) {
      line += ' ';
      line += word;
      continue;
    }
    if (!line.empty()) lines.push_back(line);
    line.clear();
    // A word wider than the window is cut where the window ends.
    while (Width(word) > columns) {
      const std::size_t cut = PrefixBytes(word, columns);
      lines.emplace_back(word.substr(0, cut));
      word.remove_prefix(cut);
    }
    line = word;
  }
  if (!line.empty()) lines.push_back(line);
}

}  // namespace

bool FaceFits(int rows, int columns) { return rows >= kShortWindowRows && columns >= TextScreen::kColumns; }

int FaceRowsShown(int rows) { return rows >= TextScreen::kRows ? TextScreen::kRows : kShortWindowRows; }

TerminalPosition FaceOrigin(int rows, int columns) {
  return {(rows - FaceRowsShown(rows)) / 2, (columns - TextScreen::kColumns) / 2};
}

std::vector<std::string> SizeNotice(int rows, int columns) {
  const std::string needed = std::to_string(TextScreen::kColumns) + "x" + std::to_string(kShortWindowRows);
  const std::string has = std::to_string(columns) + "x" + std::to_string(rows);
  std::vector<std::string> lines;
  // Also guards Wrap: with 0 columns its cut would be 0 bytes and the loop over a long word would
  // never end.
  if (columns < 1 || rows < 1) return lines;
  Wrap("Окно терминала мало: нужно " + needed + ", сейчас " + has + ".", columns, lines);
  Wrap("Увеличьте окно, и часы появятся.", columns, lines);
  // Only ever shortens; resizing without the test would add empty lines.
  if (static_cast<int>(lines.size()) > rows) lines.resize(rows);
  return lines;
}

}  // namespace astroclock

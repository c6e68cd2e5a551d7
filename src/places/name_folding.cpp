#include "places/name_folding.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace astroclock {
namespace {

// One character of UTF-8 at `pos`, advancing it; a malformed or truncated
// sequence gives U+FFFD for its first byte alone, so that no byte is lost and
// nothing past the end is read.
char32_t NextCharacter(std::string_view text, std::size_t& pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  std::size_t length = 0;
  char32_t c = 0;
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2;
    c = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    c = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    c = lead & 0x07;
  } else {
    ++pos;
    return 0xFFFD;
  }
  if (pos + length > text.size()) {
    ++pos;
    return 0xFFFD;
  }
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(pos + i) & 0xC0) != 0x80) {
      ++pos;
      return 0xFFFD;
    }
    c = (c << 6) | (byte(pos + i) & 0x3F);
  }
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++pos;
    return 0xFFFD;
  }
  pos += length;
  return c;
}

char32_t Lowered(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + (U'a' - U'A');
  if (c >= U'А' && c <= U'Я') return c + (U'а' - U'А');
  if (c == U'Ё' || c == U'ё') return U'е';
  // Ѐ..Џ, the capitals of the other Cyrillic alphabets (Ukrainian І, Ї, Є,
  // Belarusian Ў), lie 0x50 below their small letters.
  if (c >= U'\u0400' && c <= U'\u040F') return c + 0x50;
  return c;
}

}  // namespace

std::u32string FoldName(std::string_view utf8) {
  std::u32string folded;
  bool blank_pending = false;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const char32_t c = NextCharacter(utf8, pos);
    if (c == U' ' || c == U'_' || c == U'\t') {
      blank_pending = !folded.empty();
      continue;
    }
    if (blank_pending) folded += U' ';
    blank_pending = false;
    folded += Lowered(c);
  }
  return folded;
}

int EditDistance(std::u32string_view a, std::u32string_view b) {
  // The optimal string alignment distance, kept in three rows of the table:
  // row i holds the distances from a's first i letters to each prefix of b.
  const std::size_t width = b.size() + 1;
  std::vector<int> before_previous(width), previous(width), current(width);
  for (std::size_t j = 0; j < width; ++j) previous[j] = static_cast<int>(j);
  for (std::size_t i = 1; i <= a.size(); ++i) {
    current[0] = static_cast<int>(i);
    for (std::size_t j = 1; j < width; ++j) {
      const int replace = a[i - 1] == b[j - 1] ? 0 : 1;
      current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + replace});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        current[j] = std::min(current[j], before_previous[j - 2] + 1);
      }
    }
    before_previous.swap(previous);
    previous.swap(current);
  }
  return previous[b.size()];
}

}  // namespace astroclock

#include "places/name_folding.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "cp866/cp866.h"

namespace astroclock {
namespace {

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
    const char32_t c = DecodeUtf8(utf8, pos);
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

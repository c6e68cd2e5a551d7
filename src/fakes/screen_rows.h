// A TextScreen's rows as the tests read them: UTF-8, trailing blanks dropped.
#pragma once

#include <string>
#include <vector>

#include "text_screen/text_screen.h"

namespace astroclock {

inline std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// Rows 1..25.
inline std::vector<std::string> Rows(const TextScreen& screen) {
  std::vector<std::string> rows;
  for (int row = 1; row <= TextScreen::kRows; ++row) rows.push_back(Trimmed(screen.RowText(row)));
  return rows;
}

// Rows 1..24 as a window of 24 rows shows them: every row but the spare one.
inline std::vector<std::string> ShortWindowRows(const TextScreen& screen) {
  std::vector<std::string> rows;
  for (int row = 1; row <= kShortWindowRows; ++row)
    rows.push_back(Trimmed(screen.RowText(ScreenRowOnShortWindow(row, screen.SpareRow()))));
  return rows;
}

}  // namespace astroclock

// Where the 80x25 face stands on a terminal window of any size, and what a
// window too small for it shows instead.
//
// A larger window shows the face centred; a window of 24 rows shows 24 of
// its rows (all but the screen's spare row, text_screen.h); a smaller one a
// notice with the size the clock needs and the size the window has, until
// it is made large enough.
//
//   FaceOrigin(30, 100) == {2, 10}           // 0-based row and column of the face's corner
//   FaceRowsShown(24) == 24
//   SizeNotice(23, 80)[0] == "Окно терминала мало: нужно 80x24, сейчас 80x23."
#pragma once

#include <string>
#include <vector>

namespace astroclock {

struct TerminalPosition {
  int Row = 0;  // 0-based, as the terminal counts
  int Column = 0;
  friend bool operator==(const TerminalPosition&, const TerminalPosition&) = default;
};

bool FaceFits(int rows, int columns);

// The face's rows that a window of `rows` shows: all 25, or 24 in a window
// of 24 rows.  REQUIRES: FaceFits(rows, columns).
int FaceRowsShown(int rows);

// REQUIRES: FaceFits(rows, columns).
TerminalPosition FaceOrigin(int rows, int columns);

// The notice of a window too small, as UTF-8 lines of at most `columns`
// characters, words kept whole where they fit; no more lines than `rows`.
std::vector<std::string> SizeNotice(int rows, int columns);

}  // namespace astroclock

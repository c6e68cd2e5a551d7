// A TextScreen as lines of text for standard output.
//
// Each row comes out as the terminal shows it: UTF-8, every CP866 code as
// its PC glyph, a cell whose colours are one and the same as a blank, the
// blanks at the row's end cut.  With colours, the cells' text-mode colours
// come as ANSI escapes (30-37 and 90-97, 40-47 and 100-107, in the ANSI
// order: the PC's blue 1 is ANSI's 4), each line ending in a reset; a blank
// on a coloured background is then no trailing blank.
//
//   ScreenRowsText(screen, 1, 1, TextColours::None) == "  Празднование православных праздников в  2002
//   году\n"
#pragma once

#include <string>

#include "text_screen/text_screen.h"

namespace astroclock {

// Whether the text carries the cells' colours, as ANSI escapes.
enum class TextColours { None, Ansi };

// Rows first..last (1-based, inclusive), each ended by "\n".
std::string ScreenRowsText(const TextScreen& screen, int first_row, int last_row, TextColours colours);

}  // namespace astroclock

// The big-digit font of the main screen's clock.
//
// 240 CP866 characters of the embedded data: 12 glyphs of 5 rows by 4
// columns.  Row r (1..5) of glyph g (0..11) is the four characters from
// position 20 * g + 4 * (r - 1) (0-based).  Glyphs 0..9 are the digits, 10 is
// blank and 11 the colon.
#pragma once

#include <string_view>

namespace astroclock {

inline constexpr int kBigDigitGlyphs = 12;
inline constexpr int kBigDigitBlank = 10;
inline constexpr int kBigDigitColon = 11;

// Row 1..5 of glyph 0..11, four characters.
// BigDigitRow(1, 1) == "   \xDB" (three blanks and a full block)
std::string_view BigDigitRow(int glyph, int row);

}  // namespace astroclock

#include "data/big_digit_font.h"

#include "data/embedded_data.h"

namespace astroclock {

std::string_view BigDigitRow(int glyph, int row) {
  // The embedded codes are the CP866 text itself, one byte a character.
  const std::string_view font(reinterpret_cast<const char*>(kBigDigitFontCodes.data()),
                              kBigDigitFontCodes.size());
  return font.substr(static_cast<std::size_t>(20 * glyph + 4 * (row - 1)), 4);
}

}  // namespace astroclock

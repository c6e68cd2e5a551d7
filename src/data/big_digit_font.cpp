#include "data/big_digit_font.h"

#include <string>

#include "data/embedded_data.h"

namespace astroclock {

std::string_view BigDigitFont() {
  static const std::string font(kBigDigitFontCodes.begin(), kBigDigitFontCodes.end());
  return font;
}

std::string_view BigDigitRow(int glyph, int row) {
  return BigDigitFont().substr(static_cast<std::size_t>(20 * glyph + 4 * (row - 1)), 4);
}

}  // namespace astroclock

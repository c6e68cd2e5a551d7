/*
 * Carries whole strings between UTF-8 and CP866 by looping over the header's one-character
 * functions and EncodeUtf8. VisibleText chains the two directions: a control byte enters CP866
 * unchanged and comes back as its glyph, ESC as ←.
 */
#include "cp866/cp866.h"

namespace astroclock {

std::string Utf8ToCp866(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) out.push_back(static_cast<char>(Cp866FromUnicode(DecodeUtf8(utf8, pos))));
  return out;
}

bool IsValidUtf8(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t start = pos;
    // DecodeUtf8 answers 0xFFFD for an error and for a genuine U+FFFD alike. An error advances one
    // byte, so only the genuine character covers the three bytes EF BF BD.
    if (DecodeUtf8(text, pos) == 0xFFFD && !(pos - start == 3 && text.substr(start, 3) == "\xEF\xBF\xBD")) {
      return false;
    }
  }
  return true;
}

std::string EncodeUtf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
  return out;
}

std::string Cp866ToUtf8(std::string_view cp866) {
  std::string out;
  // Fits Cyrillic, two bytes a letter; box drawing takes three, and then the string grows.
  out.reserve(cp866.size() * 2);
  for (const char byte : cp866) out += EncodeUtf8(kCp866Glyphs[static_cast<unsigned char>(byte)]);
  return out;
}

std::string VisibleText(std::string_view utf8) { return Cp866ToUtf8(Utf8ToCp866(utf8)); }

}  // namespace astroclock

// Code page 866: the program's own character set.
//
// Every text of the program is a CP866 byte string, one byte per screen cell,
// so lengths and columns are sizes.  Source literals are written in UTF-8 and
// converted once, at compile time:  "Пн"_cp866 is the two bytes 0x8F 0xAD,
// and Text("Пн"_cp866) the same as a string to build a longer one on.
// The PC text screen shows every one of the 256 codes as a glyph, control
// codes included: 24..27 are the arrows, 219/220/223 the blocks of the big
// digits, 248 the degree sign.  A literal writes them as they show: "←"_cp866
// is the one byte 27.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace astroclock {

// The Unicode character that each CP866 code shows on a PC text screen.
// clang-format off
inline constexpr std::array<char32_t, 256> kCp866Glyphs = {
    // 0..31: the PC font's pictures, never obeyed as control codes.
    U' ', U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙', U'♂', U'♀', U'♪', U'♫', U'☼',
    U'►', U'◄', U'↕', U'‼', U'¶', U'§', U'▬', U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼',
    // 32..126: ASCII.
    U' ', U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',', U'-', U'.', U'/',
    U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U':', U';', U'<', U'=', U'>', U'?',
    U'@', U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M', U'N', U'O',
    U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z', U'[', U'\\', U']', U'^', U'_',
    U'`', U'a', U'b', U'c', U'd', U'e', U'f', U'g', U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o',
    U'p', U'q', U'r', U's', U't', U'u', U'v', U'w', U'x', U'y', U'z', U'{', U'|', U'}', U'~', U'⌂',
    // 128..175: А..Я, а..п.
    U'А', U'Б', U'В', U'Г', U'Д', U'Е', U'Ж', U'З', U'И', U'Й', U'К', U'Л', U'М', U'Н', U'О', U'П',
    U'Р', U'С', U'Т', U'У', U'Ф', U'Х', U'Ц', U'Ч', U'Ш', U'Щ', U'Ъ', U'Ы', U'Ь', U'Э', U'Ю', U'Я',
    U'а', U'б', U'в', U'г', U'д', U'е', U'ж', U'з', U'и', U'й', U'к', U'л', U'м', U'н', U'о', U'п',
    // 176..223: shades, box drawing and blocks.
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    // 224..255: р..я, then Ё ё Є є Ї ї Ў ў and signs.
    U'р', U'с', U'т', U'у', U'ф', U'х', U'ц', U'ч', U'ш', U'щ', U'ъ', U'ы', U'ь', U'э', U'ю', U'я',
    U'Ё', U'ё', U'Є', U'є', U'Ї', U'ї', U'Ў', U'ў', U'°', U'∙', U'·', U'√', U'№', U'¤', U'■', U'\u00A0',
};
// clang-format on

// What a character that CP866 lacks becomes.
inline constexpr unsigned char kCp866Replacement = '?';

// The CP866 code of a Unicode character, or kCp866Replacement when it has
// none.  Control characters 0..31 map to themselves, so that the arrows of
// the key texts and line ends pass through.
constexpr unsigned char Cp866FromUnicode(char32_t c) {
  if (c < 128) return static_cast<unsigned char>(c);
  for (int code = 128; code < 256; ++code) {
    if (kCp866Glyphs[code] == c) return static_cast<unsigned char>(code);
  }
  for (int code = 1; code < 32; ++code) {
    if (kCp866Glyphs[code] == c) return static_cast<unsigned char>(code);
  }
  if (c == U'⌂') return 127;
  return kCp866Replacement;
}

// Decodes one UTF-8 character at `pos`, advancing it.  A malformed or
// truncated sequence gives U+FFFD and consumes one byte, so any byte string
// converts without reading past its end.
constexpr char32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  int length = 0;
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
  for (int i = 1; i < length; ++i) {
    if ((byte(pos + i) & 0xC0) != 0x80) {
      ++pos;
      return 0xFFFD;
    }
    c = (c << 6) | (byte(pos + i) & 0x3F);
  }
  const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < smallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++pos;
    return 0xFFFD;
  }
  pos += length;
  return c;
}

// UTF-8 text to CP866; characters CP866 lacks, and malformed bytes, become '?'.
std::string Utf8ToCp866(std::string_view utf8);

// True when `text` is well-formed UTF-8 (ASCII included).
bool IsValidUtf8(std::string_view text);

// CP866 text to UTF-8, each code as the glyph the PC screen shows for it.
std::string Cp866ToUtf8(std::string_view cp866);

// Text that the program did not write itself (its own path, TERM, a file
// name), for the terminal or standard error: as the PC screen shows it, so
// that the terminal obeys nothing in it.  Control characters come out as
// their glyphs, characters CP866 lacks and malformed bytes as '?'.  The same
// text in a TextScreen (through Utf8ToCp866) shows the same.
// VisibleText("ac\x1b]2;x\a") == "ac←]2;x•"
std::string VisibleText(std::string_view utf8);

// The UTF-8 encoding of one Unicode character.
std::string EncodeUtf8(char32_t c);

// A UTF-8 source literal converted to CP866 at compile time.
template <std::size_t N>
struct Cp866Literal {
  char bytes[N] = {};
  std::size_t size = 0;

  consteval Cp866Literal(const char (&utf8)[N]) {
    const std::string_view text(utf8, N - 1);
    std::size_t pos = 0;
    while (pos < text.size()) {
      bytes[size++] = static_cast<char>(Cp866FromUnicode(DecodeUtf8(text, pos)));
    }
  }
  constexpr std::string_view view() const { return {bytes, size}; }
};

// The text lives in a variable of its own and the operator hands out a
// reference to it: an initializer that copies such a text then refers to the
// variable instead of to a temporary made from the literal, which clang 14
// cannot print in the notes it prepares for a non-constant initializer.
template <Cp866Literal Text>
inline constexpr std::string_view kCp866Text = Text.view();

template <Cp866Literal Text>
constexpr const std::string_view& operator""_cp866() {
  return kCp866Text<Text>;
}

// A CP866 text to build a longer one on: Text("Восход: "_cp866) + FormatClock(h).
// Not constexpr on purpose: clang 14 crashes on std::string("..."_cp866) + x
// in a variable's initializer (it tries the whole as a constant and fails
// printing why it is none); a call it cannot evaluate stops it first.
inline std::string Text(std::string_view cp866) { return std::string(cp866); }

}  // namespace astroclock

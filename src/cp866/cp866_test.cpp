/*
 * Checks the conversions between UTF-8 and CP866, partly while compiling and partly at run time.
 * Tables pair an input with the exact result expected of it, and loops over the codes add what a
 * table would miss: that glyphs are distinct, that codes survive a trip through UTF-8 and that no
 * control character is left in displayed text. The tests share no state.
 */
#include "cp866/cp866.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace astroclock {
namespace {

// The literals are converted while compiling.
static_assert("Пн"_cp866 == std::string_view("\x8F\xAD"));
static_assert("°"_cp866 == std::string_view("\xF8"));
// An empty literal has N == 1, the terminator alone; the constructor leaves that out, so nothing
// is decoded and size stays 0.
static_assert(""_cp866.empty());

struct LiteralCase {
  std::string_view converted;
  std::string_view cp866;
  const char* what;
};

TEST(Cp866Literal, CodesTheProgramUses) {
  // The digits after \xF8 are written \x31\x32 because a hex escape takes in all hex digits that
  // follow it: \xF812 would be one code too large for a char.
  const LiteralCase cases[] = {
      {"↑↓→←"_cp866, "\x18\x19\x1A\x1B", "the arrows 24..27"},
      {"█▄▀"_cp866, "\xDB\xDC\xDF", "the blocks of the big digits"},
      {"50°12'"_cp866, "50\xF8\x31\x32'", "the degree sign 248"},
      {"АБВЯ"_cp866, "\x80\x81\x82\x9F", "capitals from 128"},
      {"абпр"_cp866, "\xA0\xA1\xAF\xE0", "small letters, split around the box drawing"},
      {"яЁё"_cp866, "\xEF\xF0\xF1", "Ё and ё after я"},
      {"Январь 2024"_cp866, "\x9F\xAD\xA2\xA0\xE0\xEC 2024", "mixed with ASCII"},
      {"до н.э."_cp866, "\xA4\xAE \xAD.\xED.", ""},
      {"З"_cp866, "\x87", "the holidays key of the Russian layout"},
      {"з"_cp866, "\xA7", ""},
      {"│─┼"_cp866, "\xB3\xC4\xC5", "box drawing"},
      {"€"_cp866, "?", "a character CP866 lacks"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.converted, c.cp866) << c.what;
}

TEST(Cp866Glyphs, CodesTheProgramUses) {
  EXPECT_EQ(kCp866Glyphs[24], U'↑');
  EXPECT_EQ(kCp866Glyphs[25], U'↓');
  EXPECT_EQ(kCp866Glyphs[26], U'→');
  EXPECT_EQ(kCp866Glyphs[27], U'←');
  EXPECT_EQ(kCp866Glyphs[219], U'█');
  EXPECT_EQ(kCp866Glyphs[220], U'▄');
  EXPECT_EQ(kCp866Glyphs[223], U'▀');
  EXPECT_EQ(kCp866Glyphs[248], U'°');
  EXPECT_EQ(kCp866Glyphs[240], U'Ё');
  EXPECT_EQ(kCp866Glyphs[241], U'ё');
  EXPECT_EQ(kCp866Glyphs['A'], U'A');
  // The alphabet runs without gaps: А..Я from 128, а..п from 160, р..я from 224.
  for (int i = 0; i < 32; ++i) EXPECT_EQ(kCp866Glyphs[128 + i], U'А' + i) << i;
  // The small letters are consecutive in Unicode but not in CP866: 'п' has code 175 and 'р' code
  // 224, hence two runs of 16.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(kCp866Glyphs[160 + i], U'а' + i) << i;
  for (int i = 0; i < 16; ++i) EXPECT_EQ(kCp866Glyphs[224 + i], U'р' + i) << i;
}

TEST(Cp866Glyphs, EveryCodeShowsItsOwnGlyph) {
  // Code 0 shows a blank like code 32; every other code is a glyph of its own.
  std::set<char32_t> seen;
  for (int code = 1; code < 256; ++code) {
    // insert() reports false for a glyph already in the set. A duplicate would break the way back,
    // as Cp866FromUnicode returns the first match it meets.
    EXPECT_TRUE(seen.insert(kCp866Glyphs[code]).second) << "code " << code << " repeats a glyph";
  }
}

TEST(Cp866, EveryCodeRoundTripsThroughUtf8) {
  // Starts at 1 because code 0 cannot return: it shows a blank, and a blank encodes as 32. Code 24
  // goes out as the three bytes of ↑, and the search over 1..31 finds it again.
  for (int code = 1; code < 256; ++code) {
    const std::string cp866(1, static_cast<char>(code));
    const std::string utf8 = Cp866ToUtf8(cp866);
    EXPECT_TRUE(IsValidUtf8(utf8)) << code;
    EXPECT_EQ(Utf8ToCp866(utf8), cp866) << "code " << code;
  }
  EXPECT_EQ(Cp866ToUtf8(std::string(1, '\0')), " ") << "code 0 shows a blank";
}

TEST(Cp866ToUtf8, Texts) {
  EXPECT_EQ(Cp866ToUtf8("\x8F\xAD"), "Пн");
  EXPECT_EQ(Cp866ToUtf8("+ 50\xF8"
                        "12'"),
            "+ 50°12'");
  EXPECT_EQ(Cp866ToUtf8("\x18\x1B\x1B\xDB\xFF"), "↑←←█\u00A0");
  EXPECT_EQ(Cp866ToUtf8("\x0D\x0A"), "♪◙") << "control codes show as pictures";
  EXPECT_EQ(Cp866ToUtf8(""), "");
}

struct Utf8Case {
  std::string_view utf8;
  std::string_view cp866;
  const char* what;
};

TEST(Utf8ToCp866, LackingAndMalformed) {
  // The number of '?' tells how far the decoder advanced. C0 AF combines to 0x2F, below the 0x80 a
  // two-byte form must reach, so C0 alone is consumed and AF then fails as a lone continuation
  // byte. The zero-byte case gives its length, since a view made from a plain literal ends at the
  // first zero.
  const Utf8Case cases[] = {
      {"Широта", "\x98\xA8\xE0\xAE\xE2\xA0", ""},
      {"\r\n\x1b", "\r\n\x1b", "control characters stay themselves"},
      {"é", "?", "Latin with accent"},
      {"€", "?", ""},
      {"😀", "?", "four bytes, one character"},
      {"ẞ", "?", ""},
      {"\x80", "?", "a lone continuation byte"},
      {"\xBF\xBF", "??", ""},
      {"\xD0", "?", "cut short at the end"},
      {"\xE2\x82", "??", "cut short inside three bytes"},
      {"\xD0\x41", "?A", "a lead byte before ASCII"},
      {"\xC0\xAF", "??", "overlong '/'"},
      {"\xE0\x80\xAF", "???", "overlong, three bytes"},
      {"\xED\xA0\x80", "???", "a surrogate"},
      {"\xF4\x90\x80\x80", "????", "past U+10FFFF"},
      {"\xF8\x88\x80\x80\x80", "?????", "five-byte form"},
      {"\xFE\xFF", "??", ""},
      {"\xEF\xBF\xBD", "?", "the replacement character itself"},
      {"a\xFF"
       "b",
       "a?b", "one bad byte costs one character"},
      {std::string_view("\0x", 2), std::string_view("\0x", 2), "a zero byte"},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8ToCp866(c.utf8), c.cp866) << c.what;
}

// Nothing of a text from outside reaches the terminal as a control: no C0
// or C1 control, no DEL, no ESC; what is printable stays as it was.
TEST(VisibleText, ControlsShownAsGlyphs) {
  const struct {
    std::string outside;
    std::string_view shown;
    const char* what;
  } cases[] = {
      {"/usr/bin/astroclock", "/usr/bin/astroclock", "a plain path"},
      {"/home/юля/часы", "/home/юля/часы", "Cyrillic stays"},
      {"ac\x1b]2;PWNED\a\x1b[31m", "ac←]2;PWNED•←[31m", "a window title and a colour"},
      {"a\tb\r\nc\x7f", "a○b♪◙c⌂", ""},
      {"\u009b31m", "?31m", "the one-character CSI, as UTF-8"},
      {std::string("\x9b") + "31m", "?31m", "and as a bare byte"},
      {"\u202etxt.exe", "?txt.exe", "a right-to-left override"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(VisibleText(c.outside), c.shown) << c.what;
    // Bytes of multi-byte characters are 0x80 or more and pass here; C1 controls are looked for
    // below, on decoded characters.
    for (const char byte : VisibleText(c.outside)) {
      const auto b = static_cast<unsigned char>(byte);
      EXPECT_TRUE(b >= 0x20 && b != 0x7f) << "control byte " << int{b} << " left: " << c.what;
    }
  }
  std::string every_byte;
  // In ascending order no lead byte is followed by a continuation byte, so bytes 128..255 are all
  // malformed and give 128 '?', while 1..127 give their glyphs.
  for (int code = 1; code < 256; ++code) every_byte.push_back(static_cast<char>(code));
  const std::string shown = VisibleText(every_byte);
  EXPECT_TRUE(IsValidUtf8(shown));
  for (std::size_t pos = 0; pos < shown.size();) {
    const char32_t c = DecodeUtf8(shown, pos);
    EXPECT_FALSE(c < 0x20 || (c >= 0x7f && c < 0xa0)) << "control U+" << std::hex << static_cast<int>(c);
  }
}

TEST(IsValidUtf8, WellFormedAndNot) {
  const std::pair<std::string_view, bool> cases[] = {
      {"", true},
      {"latitude=50.45", true},
      {"Москва", true},
      {"↑█°😀", true},
      {"\xEF\xBF\xBD", true},  // the replacement character is a character
      {"\x80", false},
      {"\xD0", false},
      {"\xD0\x41", false},
      {"\xC0\xAF", false},
      {"\xED\xA0\x80", false},
      {"\xF4\x90\x80\x80", false},
      {"\x8F\xAD", false},  // CP866 bytes of "Пн"
      {"Москва\xFF", false},
  };
  // The text may be malformed, so the message shows its bytes as CP866 glyphs, which is
  // well-formed output whatever they are.
  for (const auto& [text, valid] : cases) EXPECT_EQ(IsValidUtf8(text), valid) << Cp866ToUtf8(text);
}

TEST(EncodeUtf8, EachLength) {
  EXPECT_EQ(EncodeUtf8(U'A'), "A");
  EXPECT_EQ(EncodeUtf8(U'Ё'), "Ё");
  EXPECT_EQ(EncodeUtf8(U'█'), "█");
  EXPECT_EQ(EncodeUtf8(U'😀'), "😀");
  // The borders between lengths: 0x7FF fills both bytes, 0xC0 | 0x1F and 0x80 | 0x3F, and 0x800 is
  // the first to need three.
  EXPECT_EQ(EncodeUtf8(0x7FF), "\xDF\xBF");
  EXPECT_EQ(EncodeUtf8(0x800), "\xE0\xA0\x80");
  EXPECT_EQ(EncodeUtf8(0xFFFF), "\xEF\xBF\xBF");
  EXPECT_EQ(EncodeUtf8(0x10000), "\xF0\x90\x80\x80");
}

}  // namespace
}  // namespace astroclock

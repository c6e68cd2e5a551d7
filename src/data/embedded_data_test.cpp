/*
 * Compares the embedded bytes with pictures and header values written out by hand. The font is
 * read through BigDigitRow and turned into UTF-8, so that it can be held against drawn blocks; the
 * icon is decoded from its raw bytes as a 4-bit bitmap, first the header and palette, then the
 * pixels. The last test ties both to one array, the font in front and the icon after it.
 */
#include "data/embedded_data.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "cp866/cp866.h"
#include "data/big_digit_font.h"

namespace astroclock {
namespace {

// The glyphs as the screen shows them: full, upper and lower half blocks.
TEST(BigDigitFont, EveryGlyphRowByRow) {
  const char* const glyphs[12][5] = {
      {"█▀▀█", "█  █", "█  █", "█  █", "█▄▄█"},  // 0
      {"   █", "   █", "   █", "   █", "   █"},  // 1
      {"▀▀▀█", "   █", "█▀▀▀", "█   ", "█▄▄▄"},  // 2
      {"▀▀▀█", "   █", "▀▀▀█", "   █", "▄▄▄█"},  // 3
      {"█  █", "█  █", "█▄▄█", "   █", "   █"},  // 4
      {"█▀▀▀", "█   ", "▀▀▀█", "   █", "▄▄▄█"},  // 5
      {"█▀▀▀", "█   ", "█▀▀█", "█  █", "█▄▄█"},  // 6
      {"▀▀▀█", "   █", "   █", "   █", "   █"},  // 7
      {"█▀▀█", "█  █", "█▀▀█", "█  █", "█▄▄█"},  // 8
      {"█▀▀█", "█  █", "█▄▄█", "   █", "▄▄▄█"},  // 9
      {"    ", "    ", "    ", "    ", "    "},  // 10
      {"    ", " ██ ", "    ", " ██ ", "    "},  // 11
  };
  // 12 glyphs of 5 rows by 4 characters make 240 codes. A table of another size would shift the
  // rows that BigDigitRow cuts out.
  static_assert(kBigDigitFontCodes.size() == 20 * kBigDigitGlyphs);
  for (int glyph = 0; glyph < kBigDigitGlyphs; ++glyph) {
    for (int row = 1; row <= 5; ++row) {
      // Rows count from 1 in BigDigitRow and from 0 in the table. The conversion is needed because
      // a block is one byte in the font and three in the UTF-8 literals.
      EXPECT_EQ(Cp866ToUtf8(BigDigitRow(glyph, row)), glyphs[glyph][row - 1])
          << "glyph " << glyph << " row " << row;
    }
  }
  const std::string_view font(reinterpret_cast<const char*>(kBigDigitFontCodes.data()),
                              kBigDigitFontCodes.size());
  // Row 2 of the colon, read without BigDigitRow: position 20 * 11 + 4 = 224, a blank, two full
  // blocks and a blank.
  EXPECT_EQ(font.substr(20 * kBigDigitColon + 4, 4), "\x20\xDB\xDB\x20");
}

// Reads a little-endian number of up to four bytes by starting at its highest byte. The file size
// is stored as 7A 03 00 00, so the value runs 0, 0, 3 and then 3 * 256 + 122 = 890. The caller
// keeps offset + size within the icon.
std::uint32_t Little(std::size_t offset, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value * 256 + kIconBytes[offset + static_cast<std::size_t>(i)];
  return value;
}

TEST(IconBytes, BitmapHeaderAndPalette) {
  // An ASSERT, since the reads below index the array by fixed offsets. The size adds up as 70
  // bytes before the pixels and 41 rows of 20 bytes.
  ASSERT_EQ(kIconBytes.size(), 890u);
  EXPECT_EQ(kIconBytes[0], 'B');
  EXPECT_EQ(kIconBytes[1], 'M');
  struct Field {
    std::size_t offset;
    int size;
    std::uint32_t value;
    const char* name;
  };
  // clang-format off
  const Field fields[] = {
      {2, 4, 890, "file size"},     {6, 2, 0, "reserved"},      {8, 2, 0, "reserved"},
      {10, 4, 70, "pixel offset"},  {14, 4, 40, "header size"}, {18, 4, 37, "width"},
      {22, 4, 41, "height"},        {26, 2, 1, "planes"},       {28, 2, 4, "bits per pixel"},
      {30, 4, 0, "compression"},    {34, 4, 0, "image size"},   {38, 4, 0, "horizontal resolution"},
      {42, 4, 0, "vertical resolution"}, {46, 4, 4, "colours used"}, {50, 4, 4, "important colours"},
  };
  // clang-format on
  for (const Field& field : fields) EXPECT_EQ(Little(field.offset, field.size), field.value) << field.name;
  // Blue, green, red, 0: black, yellow, red, white.
  const std::uint8_t palette[16] = {4, 2, 4, 0, 4, 254, 252, 0, 4, 2, 252, 0, 252, 254, 252, 0};
  // The palette follows the 14-byte file header and the 40-byte information header, hence 54. Its
  // four entries of four bytes end at 70, the pixel offset checked above.
  for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(kIconBytes[54 + i], palette[i]) << "palette byte " << i;
}

TEST(IconBytes, PictureRowsFromTheTop) {
  const char* const picture[41] = {
      ".....................................",  // 1
      ".....................................",  // 2
      ".................YYY.................",  // 3
      "..........Y.....YYYYY.....YY.........",  // 4
      "........YYYY....WYYYY....YYYY........",  // 5
      "........YYYYY...YYYYY....YYYYY.......",  // 6
      "........YYYYY....WYWR...YWYYYY.......",  // 7
      "........YYYYY.....YY.....YYYY........",  // 8
      ".........YYW......YY.....YYY.........",  // 9
      "...YYY....YY......YY.....YW.....YYY..",  // 10
      "..YYYYY...YY......YY.....YY....YYYYY.",  // 11
      "..YYYYY...YYW....YYY.....YY....YYYYY.",  // 12
      "..YYYY.....YY....YYY....YYY.....YYY..",  // 13
      "...YYY.....YYY...YYY....YYW.....YY...",  // 14
      "....YYY....YYY...YYY....YYY....YY....",  // 15
      ".....YY....YYY...YYY...YYYY...YYY....",  // 16
      ".....YYY...YYY...YYYY..YWYYY.YYY.....",  // 17
      ".....YYY...YYYY..YYYY..YYYYY.YYY.....",  // 18
      ".....YYYY..YYYW..YYYY..YYYYYYYYY.....",  // 19
      "......YYYY.YYYY.YYYYY.YYYYYYYYY......",  // 20
      "......YYYY.YYYY.YYYYY.YYYYYYYYY......",  // 21
      ".......YYYYYYYYYYYYYY.WYYYYYYYY......",  // 22
      ".......YYYWYYYYYYYYYYYYYYYYYYY.......",  // 23
      ".......YYYYYYWYYYYYYYYYYWYYYYY.......",  // 24
      ".......YYYYYYYYYYYYYYYYYYYYYYY.......",  // 25
      ".......YYYYYYYYYYYYYYYYYYYYYY........",  // 26
      "........YYYYYYYYYYYYWYYYYYYYY........",  // 27
      "........YYYYYYYYYYYYYYYYYYYYY........",  // 28
      ".........YYYYYWYYYYYYYYYYYYY.........",  // 29
      ".........YYYYYYYYYYWYYYYYYYY.........",  // 30
      "..........YYYYYYYYYYYYYYYYYY.........",  // 31
      "..........YYYYYY......YYYYY..........",  // 32
      "..........YYY............YY..........",  // 33
      "..........YYY...........YYY..........",  // 34
      "...........YYWWY......WYYY...........",  // 35
      ".............YYYYYWWWYYY.............",  // 36
      "................YYYYYY...............",  // 37
      ".....................................",  // 38
      ".....................................",  // 39
      ".....................................",  // 40
      ".....................................",  // 41
  };
  // A letter's position is its palette index: 0 black, 1 yellow, 2 red, 3 white. The lookup by
  // at() throws on an index above 3, so a stray pixel value cannot pass unnoticed.
  const std::string colours = ".YRW";
  for (int top_row = 0; top_row < 41; ++top_row) {
    // The top row, top_row 0, starts at 70 + 20 * 40 = 870 and ends with the file; the bottom one
    // starts at 70.
    const std::size_t start = 70 + 20 * static_cast<std::size_t>(40 - top_row);  // stored from the bottom up
    std::string decoded;
    for (int x = 0; x < 37; ++x) {
      const std::uint8_t byte = kIconBytes[start + static_cast<std::size_t>(x / 2)];
      // Two pixels share a byte, the left one in the high half. The last pixel, x = 36, is the
      // high half of byte 18, so the low half and byte 19 only pad the row to a multiple of four
      // bytes.
      decoded += colours.at(x % 2 == 0 ? byte >> 4 : byte & 15);
    }
    EXPECT_EQ(decoded, picture[top_row]) << "row " << top_row + 1;
    EXPECT_EQ(kIconBytes[start + 18] & 15, 0) << "padding half of row " << top_row + 1;
    // The padding is zero, but for the last byte of the first stored row.
    EXPECT_EQ(kIconBytes[start + 19], top_row == 40 ? 255 : 0) << "padding byte of row " << top_row + 1;
  }
}

TEST(EmbeddedData, FontThenIconInOneSequence) {
  EXPECT_EQ(kEmbeddedData.size(), 1130u);
  // Comparing addresses, not contents, shows that font and icon are views into the one array: 240
  // + 890 = 1130 bytes with no gap between them.
  EXPECT_EQ(kBigDigitFontCodes.data(), kEmbeddedData.data());
  EXPECT_EQ(kIconBytes.data(), kEmbeddedData.data() + 240);
  for (const std::uint8_t code : kBigDigitFontCodes) {
    // Blank, full, lower half and upper half block. The braces make an int of the code, which
    // would otherwise print as a character.
    EXPECT_TRUE(code == 32 || code == 219 || code == 220 || code == 223) << int{code};
  }
}

}  // namespace
}  // namespace astroclock

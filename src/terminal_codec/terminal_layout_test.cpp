/*
 * Checks the layout functions at the sizes where their answers change: one row or column short,
 * exact, and larger. The notice is checked literally at a few sizes, then by properties over
 * several widths, since its line breaks depend on the width. Every call is independent, so the
 * tests share no state.
 */
#include "terminal_codec/terminal_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace astroclock {
namespace {

// Counts bytes that do not start with the bits 10, so a two-byte Cyrillic letter counts once;
// size() would make the width check below fail on lines that fit.
int Characters(const std::string& utf8) {
  int n = 0;
  for (const char byte : utf8) n += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  return n;
}

TEST(FaceFits, EightyColumnsAndTwentyFourRowsAtLeast) {
  const struct {
    int rows, columns;
    bool fits;
  } cases[] = {{25, 80, true},  {24, 80, true},  {30, 100, true}, {24, 120, true},
               {23, 80, false}, {24, 79, false}, {25, 79, false}, {0, 0, false}};
  for (const auto& c : cases) EXPECT_EQ(FaceFits(c.rows, c.columns), c.fits) << c.columns << "x" << c.rows;
}

TEST(FaceRowsShown, AllButTheSpareRowInAWindowOfTwentyFour) {
  EXPECT_EQ(FaceRowsShown(24), 24);
  EXPECT_EQ(FaceRowsShown(25), 25);
  EXPECT_EQ(FaceRowsShown(40), 25);
}

TEST(FaceOrigin, TopLeftWhenExactCentredWhenLarger) {
  EXPECT_EQ(FaceOrigin(25, 80), (TerminalPosition{0, 0}));
  EXPECT_EQ(FaceOrigin(30, 100), (TerminalPosition{2, 10}));
  EXPECT_EQ(FaceOrigin(26, 81), (TerminalPosition{0, 0}))
      << "an odd spare row or column goes below and right";
  EXPECT_EQ(FaceOrigin(24, 80), (TerminalPosition{0, 0}));
  EXPECT_EQ(FaceOrigin(24, 100), (TerminalPosition{0, 10})) << "24 rows, and centred between the sides";
}

TEST(SizeNotice, NamesTheSizeNeededAndTheSizeThereIs) {
  const auto lines = SizeNotice(23, 80);
  // An ASSERT, because the indexing below needs both lines to exist.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Окно терминала мало: нужно 80x24, сейчас 80x23.");
  EXPECT_EQ(lines[1], "Увеличьте окно, и часы появятся.");
  EXPECT_EQ(SizeNotice(25, 79)[0], "Окно терминала мало: нужно 80x24, сейчас 79x25.");
  EXPECT_EQ(SizeNotice(24, 79)[0], "Окно терминала мало: нужно 80x24, сейчас 79x24.");
}

TEST(SizeNotice, WrapsToNarrowWindows) {
  // Width 1 cuts every word into single characters; 60 holds either sentence on one line.
  for (const int columns : {1, 5, 12, 20, 33, 47, 60}) {
    const auto lines = SizeNotice(100, columns);
    std::string joined;
    for (const auto& line : lines) {
      EXPECT_LE(Characters(line), columns) << line;
      EXPECT_FALSE(line.empty());
      joined += line;
    }
    std::string expected = "Окно терминала мало: нужно 80x24, сейчас " + std::to_string(columns) +
                           "x100.Увеличьте окно, и часы появятся.";
    // Wrapping swallows the space at a break but keeps those inside a line, so the texts can be
    // compared only with spaces removed from both.
    std::erase(expected, ' ');
    std::erase(joined, ' ');
    EXPECT_EQ(joined, expected) << "nothing lost at " << columns << " columns";
  }
  // "Окно терминала" would take 4 + 1 + 9 = 14 characters, more than 12.
  EXPECT_EQ(SizeNotice(20, 12)[0], "Окно") << "words kept whole where they fit";
  // At 20 columns the notice wraps to five lines, of which the first three are kept.
  EXPECT_EQ(SizeNotice(3, 20).size(), 3u) << "no more lines than rows";
  EXPECT_TRUE(SizeNotice(0, 0).empty());
}

}  // namespace
}  // namespace astroclock

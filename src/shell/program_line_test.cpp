/*
 * Runs ProgramLine over a table of file names and compares each result with the expected name, one
 * blank and the whole or the shortened version line. The version texts come from the constants the
 * code itself uses, so a new version number needs no edit here, but one of another length shifts
 * the column limits the cases stand on.
 */
#include "shell/program_line.h"

#include <gtest/gtest.h>

#include <string>

#include "cp866/cp866.h"
#include "data/version.h"

namespace astroclock {
namespace {

std::size_t Columns(const std::string& utf8) {
  std::size_t columns = 0;
  // DecodeUtf8 moves pos past a whole character, so this counts characters, not bytes: "часы" is 8
  // bytes and 4 columns.
  for (std::size_t pos = 0; pos < utf8.size(); ++columns) DecodeUtf8(utf8, pos);
  return columns;
}

TEST(ProgramLine, NameAndVersionWithinEightyColumns) {
  const std::string version = Cp866ToUtf8(kVersionLine);
  const std::string without_copyright = Cp866ToUtf8(kVersionLineWithoutCopyright);
  const std::string thirty(30, 'n');
  const struct {
    std::string name;
    std::string shown;
    bool copyright;  // the whole version line
    const char* what;
  } cases[] = {
      {"clock", "clock", true, "a short name whole"},
      {"clock.exe", "clock.exe", true, "nine columns: the line is 80 exactly"},
      {"astroclock", "astroclock", false, "the program's own name whole, the copyright left off"},
      {"часы-дома", "часы-дома", true, "Cyrillic counts one column a letter"},
      {"часы-домаш", "часы-домаш", false, ""},
      {thirty, thirty, false, "thirty columns: the line is 80 exactly"},
      {thirty + "x", std::string(29, 'n') + "~", false, "one column too many: cut, and marked"},
      {"ac\x1b]2;PWNED\a\x1b[31m", "ac←]2;PWNED•←[31m", false, "controls as glyphs"},
      {"ac\x1b]2;PWNED\a\x1b[31m\x1b[31m\x1b[31m\x1b[31m", "ac←]2;PWNED•←[31m←[31m←[31m←[~", false,
       "controls as glyphs, then cut"},
      {"a\x1b", "a←", true, ""},
  };
  for (const auto& c : cases) {
    const std::string line = ProgramLine(c.name);
    EXPECT_EQ(line, c.shown + " " + (c.copyright ? version : without_copyright)) << c.what;
    EXPECT_LE(Columns(line), 80u) << c.what;
    // The raw control bytes themselves must be gone, since a terminal would act on them.
    EXPECT_EQ(line.find_first_of("\x1b\a"), std::string::npos) << c.what;
    EXPECT_TRUE(line.find(" v." ASTROCLOCK_VERSION " - ") != std::string::npos)
        << c.what << ": the signature whole";
  }
  EXPECT_EQ(Columns(ProgramLine("clock.exe")), 80u);
  EXPECT_EQ(Columns(ProgramLine(thirty)), 80u);
  EXPECT_EQ(ProgramLine(""), version) << "no name known: the version line alone";
}

}  // namespace
}  // namespace astroclock

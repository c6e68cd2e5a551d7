#include "shell/program_line.h"

#include <gtest/gtest.h>

#include <string>

#include "data/version.h"
#include "platform/cp866.h"

namespace astroclock {
namespace {

std::size_t Columns(const std::string& utf8) {
  std::size_t columns = 0;
  for (std::size_t pos = 0; pos < utf8.size(); ++columns) DecodeUtf8(utf8, pos);
  return columns;
}

TEST(ProgramLine, NameAndVersionWithinEightyColumns) {
  const std::string version = Cp866ToUtf8(kVersionLine);
  const struct {
    std::string_view name;
    std::string shown;
    const char* what;
  } cases[] = {
      {"clock", "clock", "a short name whole"},
      {"clock.exe", "clock.exe", "nine columns: the line is 80 exactly"},
      {"astroclock", "astroclo~", "one column too many: cut, and marked"},
      {"часы-дома", "часы-дома", "Cyrillic counts one column a letter"},
      {"часы-домаш", "часы-дом~", ""},
      {"ac\x1b]2;PWNED\a\x1b[31m", "ac←]2;PW~", "controls as glyphs, then cut"},
      {"a\x1b", "a←", ""},
  };
  for (const auto& c : cases) {
    const std::string line = ProgramLine(c.name);
    EXPECT_EQ(line, c.shown + " " + version) << c.what;
    EXPECT_LE(Columns(line), 80u) << c.what;
    EXPECT_EQ(line.find_first_of("\x1b\a"), std::string::npos) << c.what;
  }
  EXPECT_EQ(Columns(ProgramLine("clock.exe")), 80u);
  EXPECT_EQ(ProgramLine(""), version) << "no name known: the version line alone";
}

}  // namespace
}  // namespace astroclock

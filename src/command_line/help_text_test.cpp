#include "command_line/help_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "cp866/cp866.h"

namespace astroclock {
namespace {

TEST(HelpText, NamesEveryOptionWithinEightyColumns) {
  const std::string help = HelpText("astroclock");
  EXPECT_TRUE(help.starts_with("Использование: astroclock [ПАРАМЕТР]...\n"));
  for (const char* option : {"-h, --help", "-V, --version", "--config=ФАЙЛ", "--print", "--color[=КОГДА]",
                             "--holidays[=ГОД]", "--sky[=ДАТА]", "--at='ГГГГ-ММ-ДД ЧЧ:ММ[:СС]'",
                             "--place=МЕСТО", "--town=НАЗВАНИЕ", "--save", "--json", "--days=N", "UTF-8"}) {
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
  std::istringstream lines(help);
  for (std::string line; std::getline(lines, line);) {
    EXPECT_LE(Utf8ToCp866(line).size(), 80u) << line;  // one CP866 byte a column
  }
}

// A script reads the status: each one the program can end with is named,
// a failed write of --print and its kin among them.
TEST(HelpText, NamesEveryExitStatus) {
  const std::string help = HelpText("astroclock");
  const std::size_t statuses = help.find("Код возврата: ");
  ASSERT_NE(statuses, std::string::npos);
  std::string paragraph = help.substr(statuses);
  std::replace(paragraph.begin(), paragraph.end(), '\n', ' ');
  for (const char* status : {"0 - успешно", "1 - часы не могут работать", "вывод не записан",
                             "--save не записал файла", "2 - ошибка в параметрах"}) {
    EXPECT_NE(paragraph.find(status), std::string::npos) << status;
  }
}

TEST(HelpText, TheProgramNameIsNeverObeyed) {
  EXPECT_TRUE(HelpText("a\x1b[2Jb").starts_with("Использование: a←[2Jb "));
}

}  // namespace
}  // namespace astroclock

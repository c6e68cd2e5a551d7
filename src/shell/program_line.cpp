#include "shell/program_line.h"

#include "cp866/cp866.h"
#include "data/version.h"
#include "text_screen/text_screen.h"

namespace astroclock {

std::string ProgramLine(std::string_view file_name) {
  if (file_name.empty()) return Cp866ToUtf8(kVersionLine);
  // In CP866 one byte is one column; back in UTF-8 this is VisibleText.
  std::string name = Utf8ToCp866(file_name);
  constexpr std::size_t kColumns = TextScreen::kColumns;
  if (name.size() + 1 + kVersionLine.size() <= kColumns)
    return Cp866ToUtf8(name + " " + std::string(kVersionLine));
  constexpr std::size_t kRoom = kColumns - 1 - kVersionLineWithoutCopyright.size();  // 30
  if (name.size() > kRoom) name = name.substr(0, kRoom - 1) + "~";
  return Cp866ToUtf8(name + " " + std::string(kVersionLineWithoutCopyright));
}

}  // namespace astroclock

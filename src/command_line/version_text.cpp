/*
 * Builds the version notice around the number and year that data/version.h cuts from its one
 * version line.
 */
#include "command_line/version_text.h"

#include "data/version.h"

namespace astroclock {

std::string VersionText() {
  // Each string_view constant becomes a std::string first, because a literal plus a string_view
  // does not compile.
  return "astroclock " + std::string(kVersionNumber) + "\n" + "Copyright (C) " + std::string(kCopyrightYear) +
         " the astroclock developers\n"
         "License MIT: <https://opensource.org/licenses/MIT>\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

}  // namespace astroclock

// What --version prints, in the GNU form: the program's own name and its
// version on the first line (whatever a copy of it is called, so that a
// script can read the version after the last blank), then the copyright,
// the licence and the warranty, in English as GNU programs write them.
//
//   VersionText().starts_with("astroclock 2.193\nCopyright (C) 2026 the astroclock developers\n")
#pragma once

#include <string>

namespace astroclock {

// UTF-8 (ASCII) lines, each ended by "\n".
std::string VersionText();

}  // namespace astroclock

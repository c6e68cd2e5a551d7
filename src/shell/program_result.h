// How a run of the program ended.
#pragma once

#include <string>

namespace astroclock {

struct ProgramResult {
  int ExitStatus = 0;
  // UTF-8, ready for stderr, where main() prints it once the user's screen
  // is back (empty: nothing).  Lines are separated by "\n", no "\n" at the end.
  std::string Message;
};

}  // namespace astroclock

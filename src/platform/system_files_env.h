// What the running system says about the program's files.  Linked into the
// program only: tests pass these values in a ProgramEnvironment instead.
#pragma once

#include <string>

namespace astroclock {

// The running program's full path (from /proc/self/exe), its case kept;
// empty when the system does not say.
std::string RunningProgramPath();

// $XDG_CONFIG_HOME/astroclock, by default ~/.config/astroclock; empty when
// neither variable is set.
std::string FallbackFolderFromEnvironment();

}  // namespace astroclock

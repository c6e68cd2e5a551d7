#include "shell/run_program.h"

namespace astroclock {

// Placeholder until the main loop lands: the program ends at once.
ProgramResult RunProgram(ProgramEnvironment&) { return {}; }

}  // namespace astroclock

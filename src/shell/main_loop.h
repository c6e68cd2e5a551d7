// The main loop: one pass after another until Esc.
//
// Each pass takes at most one key, reads the computer's clock once, derives
// every time, the Sun and the Moon from it and redraws the main screen in
// place, then presents it.  A screen opened from the main screen does not
// return into the pass: the pass ends with Restart, and the loop starts over
// with the calendar redraw and the new-moon search armed, which redraws the
// whole screen.
#pragma once

#include "shell/program.h"

namespace astroclock {

enum class PassOutcome { Continue, Restart, Exit };

// Runs passes until one ends the program; the result says how it ended.
ProgramResult RunMainLoop(Program& program);

// What the loop does on entry and at every restart.
void ArmRestart(Program& program);

// One pass, in the fixed order of its steps.
PassOutcome RunPass(Program& program);

}  // namespace astroclock

// The keys of the main screen.
//
// Keys are compared as whole key texts; every key not listed, the empty
// text included, does nothing.
//   calendar keys (arrows, Home, PgUp/PgDn, Ctrl-PgUp/PgDn)  the calendar, then the pass goes on
//   Ctrl-Backspace   the computer's clock to the nearest minute, then the pass goes on
//   F1               help; P, p, З, з  holidays; "+", "-"  day jump: each restarts the loop
//   "="              once after a day jump: the screen drawn anew
//   Esc              nothing now: the loop ends at the top of the next pass
#pragma once

#include <string>

#include "shell/main_loop.h"

namespace astroclock {

bool IsCalendarKey(const std::string& key);

// Acts on Loop.LastKey.  Continue: the pass goes on.
PassOutcome DispatchKey(Program& program);

}  // namespace astroclock

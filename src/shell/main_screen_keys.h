// The keys of the main screen.
//
// Keys are compared as whole key texts; every key not listed, the empty
// text included, does nothing.
//   calendar keys (arrows, Home, PgUp/PgDn, Ctrl-PgUp/PgDn)  the calendar, then the pass goes on
//   Ctrl-Backspace   the computer's clock to the nearest minute, then the pass goes on
//   F1               help; P, p, З, з  holidays; F2  the sky of the selected date;
//                    "+", "-"  day jump: each restarts the loop
//   "="              once after a day jump: the screen drawn anew
//   Esc              nothing now: the loop ends at the top of the next pass
#pragma once

#include <string>

#include "shell/program.h"

namespace astroclock {

// What the main loop is to do after a key.
enum class KeyOutcome {
  Continue,          // the pass goes on
  RedrawEverything,  // a screen was left, or "=": clear the screen and start the loop over
  StartOver,         // start the loop over as the screen is (a screen that did not open)
  Exit,              // the program was asked to end
};

bool IsCalendarKey(const std::string& key);

// Acts on program.Loop.LastKey, which it empties where the key is used up.
KeyOutcome HandleMainScreenKey(Program& program);

// The calendar area after a calendar key, or in the first pass after a
// (re)start with whatever key it holds: Loop.LastKey applied to the selected
// date, the area redrawn, Loop.LastKey emptied.  Before the first daily
// recomputation there is no selection yet to move, and nothing is drawn.
void ApplyCalendarKey(Program& program);

}  // namespace astroclock

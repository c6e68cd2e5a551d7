// What the main screen recomputes once per local date (and after every
// restart): sunrise and sunset or the polar note, the nearest quarter of the
// Moon, and the calendar's today.
#pragma once

#include "shell/program.h"

namespace astroclock {

// Draws rows 3, 4 and 8 from column 40 and the calendar's part, and keeps
// what they were drawn from in program.Daily.  False when the sunrise computation had to stop (an
// argument outside -1..1): the message is then on the screen and in
// program.Result, and the program ends.
bool DailyRecomputation(Program& program);

}  // namespace astroclock

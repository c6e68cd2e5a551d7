// How a modal screen (help, holidays, day jump) ends.
//
// A modal screen draws, waits for its keys and never returns into the pass
// of the main loop that opened it: the main loop starts over instead.  The
// screen tells the loop which way it ended, and the loop does the rest.
#pragma once

namespace astroclock {

enum class ModalEnd {
  Leave,      // the screen was shown and left: clear the screen and redraw the main screen in full
  NotOpened,  // the screen did not open: start the loop over without clearing
  Quit,       // the program was asked to end (keys::kQuit) while the screen waited
};

}  // namespace astroclock

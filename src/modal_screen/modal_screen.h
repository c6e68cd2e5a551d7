// What a modal screen (help, holidays, sky, day jump) works with, and how it
// ends.
//
// A modal screen draws, waits for its keys and never returns into the pass
// of the main loop that opened it: the main loop starts over instead.  The
// screen tells the loop which way it ended, and the loop does the rest.
#pragma once

#include <chrono>
#include <string>

#include "services/display.h"
#include "services/keyboard.h"
#include "text_screen/text_screen.h"

namespace astroclock {

// The screen a modal screen draws into, the keys it reads and where it
// shows each drawing.
struct Console {
  TextScreen& Screen;
  Keyboard& Keys;
  Display& Output;
};

enum class ModalEnd {
  Leave,      // the screen was shown and left: clear the screen and redraw the main screen in full
  NotOpened,  // the screen did not open: start the loop over without clearing
  Quit,       // the program was asked to end (keys::kQuit) while the screen waited
};

// The next key, however long it takes to come; keys::kQuit is a key too.
// The keyboard is asked a second at a time, never for an unbounded wait.
inline std::string WaitForKey(Keyboard& keys) {
  for (;;) {
    std::string key = keys.Poll(std::chrono::seconds(1));
    if (!key.empty()) return key;
  }
}

}  // namespace astroclock

// Display: where a finished TextScreen is shown.
//
// The main loop presents the screen after every pass, a modal screen after
// each of its drawings and before it waits for a key, and a stop message
// before its pause.  The terminal backend shows it; tests record it.  The
// screen's cursor is shown where it stands while the screen asks for it
// (TextScreen::ShowCursor: a prompt reading what the user types) and hidden
// otherwise.
#pragma once

#include "text_screen/text_screen.h"

namespace astroclock {

class Display {
 public:
  virtual ~Display() = default;
  virtual void Present(const TextScreen& screen) = 0;
};

}  // namespace astroclock

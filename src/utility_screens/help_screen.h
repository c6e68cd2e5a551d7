// F1: a page of explanations of the main screen, the keys and the files.
//
// Bright white text on black with three pieces in yellow.  Row 18 names the
// configuration file as it is on disk.  A name that does not fit in the 46
// columns after the text of row 18 starts at column 1 of row 19 and runs on
// over as many rows as it needs; the rows after it move down, using row 25
// when they must.  When they do not all fit, the empty row after "Вы легко
// можете..." goes first, then the last sentence (the rounding advice, two
// rows), then the sentence about Ctrl-Backspace; a name longer than six rows
// (480 characters) loses its middle to "...", so its beginning and its file
// name both stay in sight.  A window of 24 rows shows every line of the
// page: it leaves out row 25, or, when the page needs that row, the empty
// row 17.
#pragma once

#include <string_view>

#include "modal_screen/modal_screen.h"
#include "text_screen/text_screen.h"

namespace astroclock {

// Draws the page into `screen` (cleared first).
// REQUIRES: `config_file_name` is CP866.
void DrawHelpScreen(TextScreen& screen, std::string_view config_file_name);

// Draws the page, presents it and waits for any key (Esc and F1 included),
// each wait at most a second.  A change of the terminal's size shows the page
// again and keeps waiting.  Returns ModalEnd::Quit for keys::kQuit, else
// ModalEnd::Leave; the caller clears the screen and restarts the main loop.
ModalEnd ShowHelp(const Console& console, std::string_view config_file_name);

}  // namespace astroclock

// One frame of terminal output: what turns the terminal from the screen it
// shows into the next one, as one string that the terminal backend hands
// over in a single write, so that the terminal (and tmux, and ssh) wakes
// once per change.
//
// Only the cells that differ are sent, each run of neighbouring cells after
// one cursor move, a colour or attribute only where it changes; the frame
// ends with the attributes reset, so that whatever the terminal is sent next
// starts from plain text.  A screen that did not change gives no output.
// The control sequences come from the terminal's description (terminfo),
// handed in ready to send, so this file knows no terminal library.
//
//   shown: row 9 reads "17", next: "18"  ->  MoveTo(8, 30) + colours + "8" + Normal
#pragma once

#include <functional>
#include <string>

#include "terminal_codec/terminal_layout.h"
#include "terminal_codec/terminal_style.h"
#include "text_screen/text_screen.h"

namespace astroclock {

// The terminal's control sequences, padding included.  An empty text is a
// capability the terminal does not have.
struct TerminalControls {
  std::function<std::string(int row, int column)> MoveTo;  // 0-based, as the terminal counts
  std::function<std::string(int colour)> SetForeground;    // the terminal's colour number
  std::function<std::string(int colour)> SetBackground;
  std::string Normal;           // every attribute and colour off
  std::string OriginalColours;  // the terminal's own colours back
  std::string Bold;
  std::string Dim;
  std::string Reverse;
  std::string HideCursor;
  std::string ShowCursor;
  std::string AutoMarginOff;
  std::string AutoMarginOn;
  // Writing the window's bottom right cell scrolls the whole window up (a
  // terminal with automatic margins that wraps at once).
  bool BottomRightScrolls = false;
};

// Where the face stands: the window's size and the face's top left corner.
struct FrameWindow {
  int Rows = TextScreen::kRows;
  int Columns = TextScreen::kColumns;
  TerminalPosition Origin;
};

// The terminal's cursor, as far as the frames sent know; -1 is unknown.
struct FrameCursor {
  int Visibility = -1;  // 0 hidden, 1 shown
  int Row = -1;         // where it stands, 0-based
  int Column = -1;
};

// Appends to `out` the frame that brings the terminal from showing `shown`
// (nullptr: cells unknown, e.g. just cleared, so every cell is sent) to
// showing `next`, with the cursor shown where `next` shows it and hidden
// otherwise; `cursor` is kept up to date.  A window of 24 rows shows each
// screen without its spare row, and the cursor hidden while it stands there.
// REQUIRES: FaceFits(window.Rows, window.Columns).
void ComposeFrame(const TextScreen* shown, const TextScreen& next, const FrameWindow& window,
                  TerminalColours colours, const TerminalControls& controls, FrameCursor& cursor,
                  std::string& out);

}  // namespace astroclock

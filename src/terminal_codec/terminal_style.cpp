#include "terminal_codec/terminal_style.h"

namespace astroclock {

int AnsiColour(int text_mode_colour) {
  // Text mode counts blue in bit 0 and red in bit 2; ANSI the other way round.
  static constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return kAnsi[text_mode_colour & 7];
}

CellStyle StyleOfColours(int foreground, int background, TerminalColours terminal) {
  CellStyle style;
  style.Hidden = foreground == background;
  const bool bright = foreground >= 8;
  const bool dark_grey = foreground == 8;
  if (terminal.Count >= 16) {
    style.Foreground = AnsiColour(foreground) + (bright ? 8 : 0);
    style.Background = AnsiColour(background) + (background >= 8 ? 8 : 0);
  } else if (terminal.Count >= 8) {
    style.Foreground = dark_grey && terminal.CanDim ? 7 : AnsiColour(foreground);
    // Only the eight dark backgrounds exist here.
    style.Background = AnsiColour(background);
    style.Dim = dark_grey && terminal.CanDim;
    style.Bold = bright && !style.Dim;
  } else {
    style.Reverse = background != 0;
    style.Dim = dark_grey && terminal.CanDim;
    style.Bold = bright && !dark_grey;
  }
  return style;
}

}  // namespace astroclock

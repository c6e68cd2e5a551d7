// How the text-mode colours of a cell show on a terminal.
//
// The PC numbers its colours black 0, blue 1, green 2, cyan 3, red 4,
// magenta 5, brown 6, light grey 7, and 8..15 the bright ones in the same
// order; terminals number theirs in the ANSI order (red 1, blue 4).  A
// terminal of 16 colours or more shows the bright ones as its own bright
// colours.  One of 8 shows them bold, except dark grey: bold black stays
// black on many terminals and the text would vanish, so dark grey is dim
// light grey where the terminal can dim.  A terminal without colour shows a
// coloured background (the marked day of a month grid) in reverse video.
//
//   StyleOfColours(14, 0, {8, true})  == {.Foreground = 3, .Background = 0, .Bold = true}
//   StyleOfColours(15, 1, {256, true}) == {.Foreground = 15, .Background = 4}
#pragma once

namespace astroclock {

struct TerminalColours {
  int Count = 0;  // the terminal's colours: 0 or 1 (none), 8, 16, 256 ...
  bool CanDim = false;
};

struct CellStyle {
  int Foreground = -1;  // the terminal's colour number; -1 without colour
  int Background = -1;
  bool Bold = false;
  bool Dim = false;
  bool Reverse = false;
  // Foreground and background are the same colour: the PC shows no glyph.
  bool Hidden = false;
  friend bool operator==(const CellStyle&, const CellStyle&) = default;
};

// The ANSI colour number of a text-mode colour 0..7: AnsiColour(1) == 4 (blue).
int AnsiColour(int text_mode_colour);

// REQUIRES: 0 <= foreground, background <= 15.
CellStyle StyleOfColours(int foreground, int background, TerminalColours terminal);

}  // namespace astroclock

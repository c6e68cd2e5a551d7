/*
 * Turns rows of a text screen into UTF-8 lines, with ANSI colours if asked. For each row RowText
 * first finds the last cell worth showing, then walks up to it, writing an escape only where the
 * visible style changes. Each row starts with no style in effect.
 */
#include "command_line/screen_text.h"

#include "cp866/cp866.h"
#include "terminal_codec/terminal_style.h"

namespace astroclock {
namespace {

// Standard output as a terminal of the sixteen colours would show it.
constexpr TerminalColours kSixteenColours{16, false};

bool ShowsBlank(const Cell& cell) {
  return kCp866Glyphs[cell.Character] == U' ' || cell.Foreground == cell.Background;
}

std::string Escape(const CellStyle& style) {
  // Colours 8-15 use the bright codes: foreground 10 gives 90 + 10 - 8 = 92.
  const int foreground = style.Foreground < 8 ? 30 + style.Foreground : 90 + style.Foreground - 8;
  const int background = style.Background < 8 ? 40 + style.Background : 100 + style.Background - 8;
  return "\x1b[" + std::to_string(foreground) + ";" + std::to_string(background) + "m";
}

std::string RowText(const TextScreen& screen, int row, bool colours) {
  int end = TextScreen::kColumns;
  while (end > 0) {
    const Cell& cell = screen.CellAt(row, end);
    // A wholly blank row leaves `end` at 0, so the loop below adds nothing.
    if (!ShowsBlank(cell) || (colours && cell.Background != kBlack)) break;
    --end;
  }
  std::string text;
  bool styled = false;
  CellStyle current;
  for (int column = 1; column <= end; ++column) {
    const Cell& cell = screen.CellAt(row, column);
    if (colours) {
      const CellStyle style = StyleOfColours(cell.Foreground, cell.Background, kSixteenColours);
      // A blank shows its background only.
      const bool same = ShowsBlank(cell) ? style.Background == current.Background : style == current;
      // `current` is the style last written, not the last cell's; `styled` forces an escape at the
      // row's first cell.
      if (!styled || !same) {
        text += Escape(style);
        current = style;
      }
      styled = true;
    }
    text += ShowsBlank(cell) ? std::string(" ") : EncodeUtf8(kCp866Glyphs[cell.Character]);
  }
  if (styled) text += "\x1b[0m";
  return text;
}

}  // namespace

std::string ScreenRowsText(const TextScreen& screen, int first_row, int last_row, TextColours colours) {
  std::string text;
  const bool ansi = colours == TextColours::Ansi;
  for (int row = first_row; row <= last_row; ++row) text += RowText(screen, row, ansi) + "\n";
  return text;
}

}  // namespace astroclock

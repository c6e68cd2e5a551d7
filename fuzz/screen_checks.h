// What the fuzz targets check of a drawn screen, and how they report it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calendar_math/text_format.h"
#include "cp866/cp866.h"
#include "shell/configuration.h"
#include "shell/configuration_text.h"
#include "text_screen/text_screen.h"

namespace astroclock::fuzzing {

// The finding, on stderr, then the abort that libFuzzer records with the input.
[[noreturn]] inline void Fail(const std::string& what) {
  std::fprintf(stderr, "\n*** %s\n", what.c_str());
  std::fflush(stderr);
  std::abort();
}

// The screen's 2000 cells, row after row.  Read through one pointer: the
// inline CellAt the checks would call is the program's copy, with its
// coverage and bounds checks, and the checks read every cell of every pass.
inline const Cell* CellsOf(const TextScreen& screen) { return screen.RowCells(1).data(); }

// A row's CP866 bytes, read here rather than by TextScreen::RowBytes, so
// that the reading is not covered as the program's own code.
inline std::string RowCharacters(const TextScreen& screen, int row) {
  std::string text(TextScreen::kColumns, ' ');
  for (int column = 1; column <= TextScreen::kColumns; ++column) {
    text[column - 1] = static_cast<char>(screen.CellAt(row, column).Character);
  }
  return text;
}

inline std::string ScreenDump(const TextScreen& screen) {
  std::string dump;
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    char number[8];
    std::snprintf(number, sizeof number, "%2d|", row);
    dump += number + Cp866ToUtf8(RowCharacters(screen, row)) + "|\n";
  }
  return dump;
}

// A number that went wrong shows as nan or inf, in either case.  The
// program's own texts are Russian (CP866 letters) apart from a few Latin
// words (UT, JD, Esc, PgUp), none of which holds these letters.
inline bool HasNumberGarbage(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos;
}

// Every row from `first_row` on is free of garbage numbers.  Read cell by
// cell: copying the rows into texts first cost more than a pass's drawing.
inline void CheckRowsHaveNoGarbage(const TextScreen& screen, int first_row, const char* when) {
  const Cell* const cells = CellsOf(screen);
  for (int row = first_row; row <= TextScreen::kRows; ++row) {
    const Cell* const line = cells + (row - 1) * TextScreen::kColumns;
    for (int column = 0; column + 2 < TextScreen::kColumns; ++column) {
      // Lower case by one bit: only the Latin letters matter here.
      const unsigned char first = line[column].Character | 0x20;
      if (first != 'n' && first != 'i') continue;
      const unsigned char second = line[column + 1].Character | 0x20;
      const unsigned char third = line[column + 2].Character | 0x20;
      if ((first == 'n' && second == 'a' && third == 'n') ||
          (first == 'i' && second == 'n' && third == 'f')) {
        Fail(std::string(when) + ": row " + std::to_string(row) + " shows a garbage number\n" +
             ScreenDump(screen));
      }
    }
  }
}

// The figures of the status line: everything before the town's label.
inline std::string_view StatusFigures(std::string_view status_line) {
  const std::size_t zone = status_line.find("UT");
  const std::size_t label = status_line.find(" (", zone == std::string_view::npos ? 0 : zone);
  return status_line.substr(0, label);
}

// Row 1 carries the user's own town, which may spell anything ("Ниinfг"):
// what is judged there is the numbers the program formats, each a number
// and each in the status line.
inline void CheckStatusFigures(const Configuration& config) {
  for (const std::string& figure :
       {FormatAngle(config.Latitude), FormatAngle(config.Longitude), ZoneText(config.TimeZone)}) {
    // A number that is none shows as "--" in an angle, as nan or inf in the zone.
    if (HasNumberGarbage(figure) || figure.find("--") != std::string::npos) {
      Fail("garbage in a figure of the status line: " + Cp866ToUtf8(figure) + " in " +
           Cp866ToUtf8(config.StatusLine));
    }
    if (StatusFigures(config.StatusLine).find(figure) == std::string_view::npos) {
      Fail("the status line lacks the figure " + Cp866ToUtf8(figure) + ": " + Cp866ToUtf8(config.StatusLine));
    }
  }
}

// Nothing was written outside the 80x25 cells, and the cursor stands on the
// screen or just past the end of a row's text.
inline void CheckEverythingFits(const TextScreen& screen, const char* when) {
  if (screen.ClippedCharacters() != 0) {
    Fail(std::string(when) + ": " + std::to_string(screen.ClippedCharacters()) +
         " characters fell off the screen\n" + ScreenDump(screen));
  }
  if (screen.CursorRow() < 1 || screen.CursorRow() > TextScreen::kRows || screen.CursorColumn() < 1 ||
      screen.CursorColumn() > TextScreen::kColumns + 1) {
    Fail(std::string(when) + ": the cursor stands at row " + std::to_string(screen.CursorRow()) +
         ", column " + std::to_string(screen.CursorColumn()) + "\n" + ScreenDump(screen));
  }
}

}  // namespace astroclock::fuzzing

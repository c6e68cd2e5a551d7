// The line the program leaves on the user's screen: its file name, one
// blank and the version line, printed before it takes the terminal over.
//
// The line stays within the 80 columns of the screen, so that nothing of it
// wraps onto the next row.  The name is whole up to 30 columns: a name too
// long for the whole version line (70 columns, the configuration file's
// signature first) leaves off the copyright at its end, and only a name
// longer than 30 columns is cut, to 29 and a "~" as short file names were on
// the PC.  The name comes from outside: it is shown as VisibleText shows it,
// controls as their glyphs.
//
//   ProgramLine("clock.exe")  == "clock.exe v.2.193 - ... календарь, (c) astroclock 2026"  // 80 columns
//   ProgramLine("astroclock") == "astroclock v.2.193 - ... календарь"                      // 60 columns
#pragma once

#include <string>
#include <string_view>

namespace astroclock {

// UTF-8 in, UTF-8 out, one column per character.
std::string ProgramLine(std::string_view file_name);

}  // namespace astroclock

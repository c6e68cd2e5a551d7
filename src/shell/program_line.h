// The line the program leaves on the user's screen: its file name, one
// blank and the version line, printed before it takes the terminal over.
//
// The line stays within the 80 columns of the screen, so that nothing of it
// wraps onto the next row.  The version line (70 columns, the configuration
// file's signature first) is always whole; a file name longer than the 9
// columns left before it is cut to 8 and marked with "~", as short file names
// were on the PC.  The name comes from outside: it is shown as VisibleText
// shows it, controls as their glyphs.
//
//   ProgramLine("clock.exe")  == "clock.exe v.2.193 - астрономические ..."   // 80 columns
//   ProgramLine("astroclock") == "astroclo~ v.2.193 - астрономические ..."   // 80 columns
#pragma once

#include <string>
#include <string_view>

namespace astroclock {

// UTF-8 in, UTF-8 out, one column per character.
std::string ProgramLine(std::string_view file_name);

}  // namespace astroclock

// astroclock: the clock in the terminal it is started from.
//
// Wires the real terminal and clock and the program's whereabouts into the
// program.  The version line is printed on the user's own screen first; the
// clock runs on the terminal's alternate screen; at the end the user's
// screen is back with that line, and the line is ended, so that the shell's
// prompt starts on a line of its own.
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>

#include "platform/cp866.h"
#include "platform/system_clock.h"
#include "platform/system_files_env.h"
#include "platform/terminal.h"
#include "platform/text_screen.h"
#include "shell/program_line.h"
#include "shell/run_program.h"

namespace {

std::string FileNameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

int main(int, char** argv) {
  using namespace astroclock;
  const std::string path = RunningProgramPath();
  const std::string name = FileNameOf(path.empty() ? std::string(argv[0]) : path);
  // The name is the user's to choose, control characters and all.
  const std::string shown_name = VisibleText(name);

  std::string reason = Terminal::Unusable();
  if (!reason.empty()) {
    std::fprintf(stderr, "%s: %s\n", shown_name.c_str(), reason.c_str());
    return 1;
  }

  SystemClock clock;
  // The line stays on the user's screen, and is ended when the program ends.
  const std::string line = ProgramLine(name);
  std::fputs(line.c_str(), stdout);
  std::fflush(stdout);
  clock.Pause(std::chrono::milliseconds(500));

  Terminal terminal;
  if (!terminal.Start(reason)) {
    std::fprintf(stderr, "\n%s: %s\n", shown_name.c_str(), reason.c_str());
    return 1;
  }
  TextScreen screen;
  ProgramEnvironment environment{screen, terminal, terminal, clock, path, FallbackFolderFromEnvironment()};
  ProgramResult result;
  try {
    result = RunProgram(environment);
  } catch (const std::exception& error) {
    result = {1, shown_name + ": " + error.what()};
  }
  terminal.Stop();
  if (!terminal.KeepsUserScreen()) std::fputs(line.c_str(), stdout);
  std::fputs("\n", stdout);
  std::fflush(stdout);
  if (!result.Message.empty()) std::fprintf(stderr, "%s\n", result.Message.c_str());
  return result.ExitStatus;
}

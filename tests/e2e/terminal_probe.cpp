// The terminal backend on its own, for the end-to-end tests: shows a fixed
// screen of glyphs and colours and, after each key, the key texts it heard.
// It presents only when a key comes, so whatever else appears (the notice of
// a small window, the face again after a resize) is the backend's own doing.
// The key "c" shows or hides the cursor; "!" writes through a null pointer
// and "^" overflows the stack, real faults for the crash handling.
// Esc ends it with status 0, keys::kQuit (a signal, a hang-up) with status 3.
#include <chrono>
#include <cstdio>
#include <string>

#include "cp866/cp866.h"
#include "services/keyboard.h"
#include "terminal/terminal.h"
#include "text_screen/text_screen.h"

namespace {

using namespace astroclock;

// Kept from the optimizer by volatile: the faults must happen as written.
int* volatile g_nowhere = nullptr;
volatile int g_depth_limit = 1 << 30;

int Recurse(int depth) {
  volatile char frame[1024];
  frame[0] = static_cast<char>(depth);
  if (depth >= g_depth_limit) return frame[0];
  return Recurse(depth + 1) + frame[0];
}

std::string Describe(const std::string& key) {
  if (key.size() == 2 && key[0] == '\0') return "ext" + std::to_string(static_cast<unsigned char>(key[1]));
  return "chr" + std::to_string(static_cast<unsigned char>(key[0]));
}

void DrawFixedParts(TextScreen& screen) {
  screen.SetForeground(kWhite);
  screen.WriteAt(1, 1, "Проба терминала"_cp866);
  screen.SetForeground(kLightGrey);
  // Arrows, blocks and the degree sign are PC glyphs, never control codes.
  screen.WriteAt(3, 1,
                 std::string{24, 25, 26, 27, '\xdb', '\xdc', '\xdf', '\xf8', ' '} + Text("ЯяЁ░╔"_cp866));
  const struct {
    char letter;
    int foreground;
    int background;
  } samples[] = {{'g', kLightGrey, kBlack}, {'B', kBlue, kBlack},   {'R', kRed, kBlack},
                 {'C', kCyan, kBlack},      {'Y', kYellow, kBlack}, {'D', kDarkGrey, kBlack},
                 {'W', kWhite, kBlue},      {'H', kBlack, kBlack}};
  screen.MoveCursor(5, 1);
  for (const auto& sample : samples) {
    screen.SetForeground(sample.foreground);
    screen.SetBackground(sample.background);
    screen.Write(std::string(1, sample.letter));
    screen.SetForeground(kLightGrey);
    screen.SetBackground(kBlack);
    screen.Write(" ");
  }
  screen.WriteAt(25, 76, "КОНЕЦ"_cp866);
}

}  // namespace

int main() {
  std::string reason = Terminal::Unusable();
  if (!reason.empty()) {
    std::fprintf(stderr, "terminal_probe: %s\n", reason.c_str());
    return 1;
  }
  std::fputs("terminal_probe ready", stdout);
  std::fflush(stdout);
  Terminal terminal;
  if (!terminal.Start(reason)) {
    std::fprintf(stderr, "\nterminal_probe: %s\n", reason.c_str());
    return 1;
  }
  TextScreen screen;
  DrawFixedParts(screen);
  int count = 0;
  std::string history;
  int status = 0;
  for (;;) {
    screen.SetForeground(kLightGrey);
    screen.WriteAt(7, 1, Text("Клавиш: "_cp866) + std::to_string(count) + "   ");
    screen.WriteAt(8, 1, std::string(80, ' '));
    screen.WriteAt(8, 1, Text("Слышал: "_cp866) + history);
    // "c" shows and hides the cursor, which stands at row 10, column 5.
    screen.MoveCursor(10, 5);
    terminal.Present(screen);
    std::string key;
    do key = terminal.Poll(std::chrono::seconds(1));
    while (key.empty());
    if (key == keys::kEsc) break;
    if (key == keys::kQuit) {
      status = 3;
      break;
    }
    if (key == "c") screen.ShowCursor(!screen.CursorShown());
    if (key == "!") *g_nowhere = 1;
    if (key == "^") count += Recurse(0);
    ++count;
    history += Describe(key) + " ";
    if (history.size() > 64) history.erase(0, history.find(' ', history.size() - 64) + 1);
  }
  terminal.Stop();
  return status;
}

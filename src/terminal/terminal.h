// Terminal: the real keyboard and screen, on the terminal the program runs in.
//
// The only code that knows ncurses.  Start() takes the terminal over: the
// clock runs on the terminal's alternate screen, keys come unbuffered and
// unechoed, the cursor is hidden except where a screen presented shows it
// (a prompt), and every signal whose default is to end the process (SIGINT,
// SIGTERM, SIGHUP, SIGUSR1, SIGPIPE, SIGALRM ...) only asks the program to
// end (Poll then answers keys::kQuit).  A crash (SIGSEGV, SIGBUS, SIGFPE,
// SIGILL, SIGABRT, SIGTRAP, SIGSYS) gives the terminal back from its handler
// and then ends the program as the signal would.  Keys are read as the bytes
// the terminal sends and decoded by key_decoding.h, not by ncurses, so that
// they arrive the same whatever the terminfo entry says;
// Ctrl-S no longer stops the output.  Stop() undoes every change in the
// reverse order, so the user's own screen comes back with the cursor where
// it was, and the terminal is never left raw.
//
// Present() shows an 80x25 TextScreen: each CP866 code as its PC glyph in
// UTF-8, whatever the locale, the text-mode colours mapped to the terminal's
// (terminal_style.h).  Only the cells that changed reach the terminal, each
// frame in one write (terminal_frame.h).  A window larger than 80x25 shows
// the face centred; one of 24 rows shows it without the screen's spare row
// (the key line, as a rule); a smaller one a notice (terminal_layout.h)
// until it is made large enough.  A resize redraws
// everything from the last screen presented, without a key: a modal screen
// waiting for its key is not left by it.  Ctrl-Z gives the terminal back
// while the program is stopped and takes it again when it continues.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "services/display.h"
#include "services/keyboard.h"
#include "terminal_codec/terminal_frame.h"
#include "terminal_codec/terminal_style.h"
#include "text_screen/text_screen.h"

namespace astroclock {

class Terminal final : public Keyboard, public Display {
 public:
  Terminal() = default;
  ~Terminal() override;
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  // Why the program cannot run here, in one line, or "" when it can: both
  // standard input and output must be a terminal of a type the terminfo
  // database knows, one that can place the cursor.
  static std::string Unusable();

  // Takes the terminal over.  False, with the reason and nothing left
  // changed, when it cannot.  At most one Terminal is started at a time.
  bool Start(std::string& reason);
  // Gives the terminal back as it was; does nothing when not started.
  void Stop();
  // False on a terminal without an alternate screen: the user's screen could
  // not be kept, and Stop() leaves it blank with the cursor at the top.
  bool KeepsUserScreen() const { return alternate_screen_; }

  // Returns at once when a key is waiting; otherwise waits for one (in
  // poll(2), using no CPU) but no longer than `max_wait`, and gives "".  A
  // lone Esc is delivered once the escape delay has passed without more bytes.
  std::string Poll(std::chrono::microseconds max_wait) override;
  void Present(const TextScreen& screen) override;

 private:
  void ServiceSignals();
  void Suspend();
  void FitToWindow();
  void Repaint();
  void DrawNotice();
  // Sends what turns the terminal's face into `next`, in one write.
  void ShowFrame(const TextScreen& next);
  short PairOf(int foreground, int background);
  bool TakeKey(bool escape_delay_over, std::string& key);
  // Waits for input or a signal up to `wait`; false when the wait ran out.
  bool WaitForInput(std::chrono::steady_clock::duration wait);
  void ReadInput();

  bool started_ = false;
  bool alternate_screen_ = true;
  std::vector<std::function<void()>> undo_;
  int wake_fd_ = -1;  // read end of the pipe the signal handler writes to
  TerminalColours colours_;
  std::vector<short> pairs_;  // colour pair of each foreground/background, 0 = none yet
  short next_pair_ = 1;
  bool fits_ = true;
  int cursor_visibility_ = -1;

  TextScreen last_;           // the screen last presented
  bool drawn_valid_ = false;  // the terminal shows last_
  TerminalControls controls_;
  FrameCursor frame_cursor_;
  std::string frame_;  // the frame being sent, kept for its room

  std::string input_;  // bytes read and not yet decoded
  std::chrono::steady_clock::time_point last_input_;
  bool quit_ = false;
};

}  // namespace astroclock

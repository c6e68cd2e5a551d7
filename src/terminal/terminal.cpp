#include "terminal/terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "cp866/cp866.h"
#include "terminal_codec/key_decoding.h"
#include "terminal_codec/terminal_frame.h"
#include "terminal_codec/terminal_layout.h"

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>
// term.h defines short lower-case macros (lines, columns, bell ...): it comes last.
#include <term.h>

namespace astroclock {
namespace {

using Steady = std::chrono::steady_clock;

// What the signal handler records.  It does nothing else: it writes one byte
// into a pipe, so that a wait in Poll wakes at once.
volatile std::sig_atomic_t g_quit_signal = 0;
volatile std::sig_atomic_t g_resized = 0;
volatile std::sig_atomic_t g_suspend = 0;
volatile std::sig_atomic_t g_continued = 0;
volatile std::sig_atomic_t g_wake_write_fd = -1;

extern "C" void RecordSignal(int signal_number) {
  const int saved_errno = errno;
  switch (signal_number) {
    case SIGWINCH:
      g_resized = 1;
      break;
    case SIGTSTP:
      g_suspend = 1;
      break;
    case SIGCONT:
      g_continued = 1;
      break;
    default:
      g_quit_signal = signal_number;
      break;
  }
  const int fd = g_wake_write_fd;
  if (fd >= 0) {
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = write(fd, &byte, 1);
  }
  errno = saved_errno;
}

// Every signal whose default action ends the process asks the program to
// end, as SIGTERM does: it ends through the undo of every terminal change.
std::vector<int> QuitSignals() {
  std::vector<int> signals = {SIGINT,  SIGTERM, SIGHUP,    SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM,
                              SIGPIPE, SIGPOLL, SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ};
#ifdef SIGPWR
  signals.push_back(SIGPWR);
#endif
#ifdef SIGSTKFLT
  signals.push_back(SIGSTKFLT);
#endif
  for (int real_time = SIGRTMIN; real_time <= SIGRTMAX; ++real_time) signals.push_back(real_time);
  return signals;
}

// The signals of a fault of the program itself (or of abort()).  Nothing
// may be trusted after them, and the program does not go on: the handler
// gives the terminal back with a few async-signal-safe calls and the signal
// then takes its own course, so that the exit status and a core dump stay.
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};

// What the crash handler needs, prepared while the terminal is taken over:
// the user's modes, and the bytes that reset the colours, show the cursor
// and leave the alternate screen (or clear the screen without one).
struct CrashRestore {
  termios UserModes{};
  bool HasUserModes = false;
  char Bytes[512] = {};
  std::size_t Length = 0;
  struct Saved {
    int Signal = 0;
    struct sigaction Action {};
  } Previous[std::size(kCrashSignals)];
};
CrashRestore g_crash;
// Set while the terminal is the program's: a crash then gives it back.
volatile std::sig_atomic_t g_terminal_taken = 0;
// A stack for the crash handler, where none is set up: a stack overflow
// leaves no room on the program's own.
alignas(16) char g_crash_stack[64 * 1024];

extern "C" void RestoreTerminalAndCrash(int signal_number) {
  if (g_terminal_taken != 0) {
    g_terminal_taken = 0;
    std::size_t written = 0;
    while (written < g_crash.Length) {
      const ssize_t count = write(STDOUT_FILENO, g_crash.Bytes + written, g_crash.Length - written);
      if (count <= 0 && errno != EINTR) break;
      if (count > 0) written += static_cast<std::size_t>(count);
    }
    if (g_crash.HasUserModes) tcsetattr(STDIN_FILENO, TCSANOW, &g_crash.UserModes);
  }
  for (const CrashRestore::Saved& saved : g_crash.Previous) {
    if (saved.Signal == signal_number) sigaction(signal_number, &saved.Action, nullptr);
  }
  // Blocked until the handler returns; then the previous action (as a rule
  // the default one: the end, with a core dump) takes it.
  raise(signal_number);
}

// Appends a terminfo string, padding worked out, to the crash handler's bytes.
int CollectCrashByte(int c) {
  if (g_crash.Length < sizeof g_crash.Bytes) g_crash.Bytes[g_crash.Length++] = static_cast<char>(c);
  return c;
}

bool IsUtf8Locale() {
  const char* name = setlocale(LC_CTYPE, nullptr);
  if (name == nullptr) return false;
  const std::string lower = [&] {
    std::string text(name);
    for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return text;
  }();
  return lower.find("utf-8") != std::string::npos || lower.find("utf8") != std::string::npos;
}

bool Capable(const char* name) {
  const char* value = tigetstr(name);
  return value != nullptr && value != reinterpret_cast<const char*>(-1);
}

int PutCharacter(int c) { return std::putchar(c); }

// The user's screen and modes back.  endwin() ends with a carriage return
// after it has left the alternate screen (to reset the terminal's count of
// tab stops), which would take the cursor away from the end of the user's
// line; so the alternate screen is left here, after that return.
void LeaveVisualMode() {
  char* const leave_alternate = exit_ca_mode;
  exit_ca_mode = nullptr;
  endwin();
  exit_ca_mode = leave_alternate;
  if (leave_alternate != nullptr && leave_alternate != reinterpret_cast<char*>(-1)) {
    tputs(leave_alternate, 1, PutCharacter);
  }
  std::fflush(stdout);
}

void CollectCrashString(const char* name) {
  if (Capable(name)) tputs(tigetstr(name), 1, CollectCrashByte);
}

// Prepares the crash handler's bytes and installs it; its undo goes on `undo`.
void CatchCrashes(bool alternate_screen, std::vector<std::function<void()>>& undo) {
  g_crash.Length = 0;
  CollectCrashString("op");
  CollectCrashString("sgr0");
  CollectCrashString("cnorm");
  if (alternate_screen) {
    CollectCrashString("rmcup");
    // The shell's report of the crash and its prompt start on a line of
    // their own, after the program's line.
    CollectCrashByte('\r');
    CollectCrashByte('\n');
  } else {
    CollectCrashString("clear");
  }

  stack_t current{};
  if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) != 0) {
    stack_t own{};
    own.ss_sp = g_crash_stack;
    own.ss_size = sizeof g_crash_stack;
    if (sigaltstack(&own, nullptr) == 0) {
      undo.push_back([] {
        stack_t none{};
        none.ss_flags = SS_DISABLE;
        sigaltstack(&none, nullptr);
      });
    }
  }

  struct sigaction crash {};
  crash.sa_handler = RestoreTerminalAndCrash;
  sigemptyset(&crash.sa_mask);
  crash.sa_flags = SA_ONSTACK;
  std::size_t slot = 0;
  for (const int signal_number : kCrashSignals) {
    CrashRestore::Saved& saved = g_crash.Previous[slot++];
    saved.Signal = 0;
    if (sigaction(signal_number, nullptr, &saved.Action) != 0 || saved.Action.sa_handler == SIG_IGN) continue;
    saved.Signal = signal_number;
    sigaction(signal_number, &crash, nullptr);
  }
  g_terminal_taken = 1;
  undo.push_back([] {
    g_terminal_taken = 0;
    for (CrashRestore::Saved& saved : g_crash.Previous) {
      if (saved.Signal != 0) sigaction(saved.Signal, &saved.Action, nullptr);
      saved.Signal = 0;
    }
  });
}

// A capability as it is sent, padding included; "" when the terminal lacks it.
std::string* g_sent = nullptr;
int AppendSent(int c) {
  g_sent->push_back(static_cast<char>(c));
  return c;
}
std::string Sent(const char* capability) {
  std::string text;
  if (capability == nullptr || capability == reinterpret_cast<const char*>(-1)) return text;
  // Only a delay ($<5>) needs the terminal library to turn it into padding.
  if (std::strstr(capability, "$<") == nullptr) return capability;
  g_sent = &text;
  tputs(capability, 1, AppendSent);
  g_sent = nullptr;
  return text;
}

// The ANSI cursor address that nearly every terminal has, formatted here: the
// terminal library's parameter machine costs more than the rest of a frame.
constexpr const char* kAnsiCursorAddress = "\x1b[%i%p1%d;%p2%dH";

std::string AnsiMove(int row, int column) {
  std::string move = "\x1b[";
  move += std::to_string(row + 1);
  move += ';';
  move += std::to_string(column + 1);
  move += 'H';
  return move;
}

// The sixteen colours of one of the colour capabilities, ready to send.
std::function<std::string(int)> ColourSetter(const char* capability, bool ansi_numbers) {
  if (capability == nullptr || capability == reinterpret_cast<const char*>(-1)) {
    return [](int) { return std::string(); };
  }
  // The older capabilities count the colours as the PC does (1 blue, 4 red).
  const auto number = [ansi_numbers](int colour) {
    return ansi_numbers || colour > 15 ? colour : (AnsiColour(colour & 7) | (colour & 8));
  };
  std::array<std::string, 16> sixteen;
  for (int colour = 0; colour < 16; ++colour) sixteen[colour] = Sent(tiparm(capability, number(colour)));
  return [capability, number, sixteen](int colour) {
    return colour >= 0 && colour < 16 ? sixteen[colour] : Sent(tiparm(capability, number(colour)));
  };
}

TerminalControls ControlsOfTerminal() {
  TerminalControls controls;
  if (cursor_address != nullptr && std::strcmp(cursor_address, kAnsiCursorAddress) == 0) {
    controls.MoveTo = AnsiMove;
  } else {
    controls.MoveTo = [](int row, int column) { return Sent(tiparm(cursor_address, row, column)); };
  }
  const bool ansi_colours = Capable("setaf") && Capable("setab");
  controls.SetForeground = ColourSetter(ansi_colours ? set_a_foreground : set_foreground, ansi_colours);
  controls.SetBackground = ColourSetter(ansi_colours ? set_a_background : set_background, ansi_colours);
  controls.Normal = Sent(exit_attribute_mode);
  controls.OriginalColours = Sent(orig_pair);
  controls.Bold = Sent(enter_bold_mode);
  controls.Dim = Sent(enter_dim_mode);
  controls.Reverse = Sent(enter_reverse_mode);
  controls.HideCursor = Sent(cursor_invisible);
  controls.ShowCursor = Sent(cursor_normal);
  controls.AutoMarginOff = Sent(exit_am_mode);
  controls.AutoMarginOn = Sent(enter_am_mode);
  controls.BottomRightScrolls = auto_right_margin && !eat_newline_glitch;
  return controls;
}

// The whole frame in one write, so that the terminal wakes once for it.
void WriteFrame(const std::string& frame) {
  std::fflush(stdout);
  const char* next = frame.data();
  std::size_t left = frame.size();
  while (left > 0) {
    const ssize_t written = write(STDOUT_FILENO, next, left);
    if (written > 0) {
      next += written;
      left -= static_cast<std::size_t>(written);
    } else if (written < 0 && errno == EAGAIN) {
      pollfd out{STDOUT_FILENO, POLLOUT, 0};
      if (poll(&out, 1, 1000) <= 0) return;
    } else if (written == 0 || errno != EINTR) {
      return;
    }
  }
}

}  // namespace

Terminal::~Terminal() { Stop(); }

std::string Terminal::Unusable() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    return "нужен терминал: стандартный ввод или вывод перенаправлен";
  }
  const char* type = std::getenv("TERM");
  if (type == nullptr || *type == '\0') return "тип терминала не задан (переменная TERM пуста)";
  // TERM is anybody's to set: its controls must not reach the terminal.
  const std::string shown_type = VisibleText(type);
  int error = 0;
  if (setupterm(type, STDOUT_FILENO, &error) != OK) {
    if (error == 1) return "терминал " + shown_type + " не умеет ставить курсор";
    if (error == -1) return "не найдена база terminfo с описаниями терминалов";
    return "неизвестный тип терминала: " + shown_type;
  }
  const bool places_cursor = Capable("cup");
  del_curterm(cur_term);
  if (!places_cursor) return "терминал " + shown_type + " не умеет ставить курсор";
  return "";
}

bool Terminal::Start(std::string& reason) {
  if (started_) return true;
  reason = Unusable();
  if (!reason.empty()) return false;
  started_ = true;
  g_quit_signal = 0;
  g_resized = 0;
  g_suspend = 0;
  g_continued = 0;
  quit_ = false;

  // The glyphs go out in UTF-8 whatever the user's locale says.
  if (const char* current = setlocale(LC_CTYPE, nullptr); current != nullptr) {
    undo_.push_back([saved = std::string(current)] { setlocale(LC_CTYPE, saved.c_str()); });
  }
  if (!IsUtf8Locale()) {
    for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"}) {
      if (setlocale(LC_CTYPE, name) != nullptr) break;
    }
  }

  int pipe_fds[2];
  if (pipe2(pipe_fds, O_CLOEXEC | O_NONBLOCK) == 0) {
    wake_fd_ = pipe_fds[0];
    g_wake_write_fd = pipe_fds[1];
    undo_.push_back([this, write_fd = pipe_fds[1]] {
      g_wake_write_fd = -1;
      close(write_fd);
      close(wake_fd_);
      wake_fd_ = -1;
    });
  }

  // A signal the parent ignores (nohup, a background job) stays ignored.
  struct sigaction recording {};
  recording.sa_handler = RecordSignal;
  sigemptyset(&recording.sa_mask);
  recording.sa_flags = SA_RESTART;
  std::vector<int> caught = QuitSignals();
  caught.insert(caught.end(), {SIGWINCH, SIGTSTP, SIGCONT});
  for (const int signal_number : caught) {
    struct sigaction previous {};
    sigaction(signal_number, nullptr, &previous);
    if (previous.sa_handler == SIG_IGN) continue;
    sigaction(signal_number, &recording, nullptr);
    undo_.push_back([signal_number, previous] { sigaction(signal_number, &previous, nullptr); });
  }

  // ncurses keeps the user's modes too; these are kept in case it cannot
  // put them back.
  termios user_modes{};
  g_crash.HasUserModes = tcgetattr(STDIN_FILENO, &user_modes) == 0;
  if (g_crash.HasUserModes) {
    g_crash.UserModes = user_modes;
    undo_.push_back([user_modes] { tcsetattr(STDIN_FILENO, TCSADRAIN, &user_modes); });
  }

  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (screen == nullptr) {
    reason = "не удалось открыть терминал";
    Stop();
    return false;
  }
  alternate_screen_ = Capable("smcup") && Capable("rmcup");
  undo_.push_back([this, screen] {
    LeaveVisualMode();
    // Without an alternate screen the face would stay where the user's
    // screen was: a clean screen is the nearest to it.
    if (!alternate_screen_ && Capable("clear")) {
      tputs(tigetstr("clear"), 1, PutCharacter);
      std::fflush(stdout);
    }
    delscreen(screen);
  });
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  // ncurses never reads the keyboard here; an update it broke off for
  // waiting input would leave the screen half drawn.
  typeahead(-1);
  // Ctrl-S must not freeze the clock's output: flow control off, while Ctrl-C
  // and Ctrl-Z keep their signals.
  termios program_modes{};
  if (tcgetattr(STDIN_FILENO, &program_modes) == 0) {
    program_modes.c_iflag &= ~static_cast<tcflag_t>(IXON);
    tcsetattr(STDIN_FILENO, TCSADRAIN, &program_modes);
  }
  def_prog_mode();

  if (has_colors() && start_color() == OK) {
    colours_.Count = COLORS;
    // ncurses takes light grey on black for the terminal's own colours and
    // would send those instead; on a light terminal the black of the face
    // would turn white.  With the terminal's colours left unknown, every
    // colour is sent as it is.
    use_default_colors();
  }
  colours_.CanDim = (termattrs() & A_DIM) != 0;
  pairs_.assign(16 * 16, 0);
  next_pair_ = 1;

  cursor_visibility_ = curs_set(0);
  if (cursor_visibility_ != ERR) {
    undo_.push_back([previous = cursor_visibility_] { curs_set(previous); });
  }
  cursor_visibility_ = 0;
  leaveok(stdscr, TRUE);
  CatchCrashes(alternate_screen_, undo_);
  FitToWindow();
  return true;
}

void Terminal::Stop() {
  while (!undo_.empty()) {
    const std::function<void()> undo = std::move(undo_.back());
    undo_.pop_back();
    undo();
  }
  if (started_) std::fflush(stdout);
  started_ = false;
  drawn_valid_ = false;
}

void Terminal::ServiceSignals() {
  if (g_quit_signal != 0) quit_ = true;
  if (g_suspend != 0) {
    g_suspend = 0;
    Suspend();
  }
  if (g_continued != 0) {
    g_continued = 0;
    reset_prog_mode();
    FitToWindow();
  }
  if (g_resized != 0) {
    g_resized = 0;
    FitToWindow();
  }
}

void Terminal::Suspend() {
  // The user's screen and modes while the program is stopped.
  g_terminal_taken = 0;
  LeaveVisualMode();
  struct sigaction stop_now {};
  stop_now.sa_handler = SIG_DFL;
  sigemptyset(&stop_now.sa_mask);
  struct sigaction recording {};
  sigaction(SIGTSTP, &stop_now, &recording);
  raise(SIGTSTP);
  sigaction(SIGTSTP, &recording, nullptr);
  // Continued (the next refresh takes the terminal again).
  g_continued = 0;
  reset_prog_mode();
  g_terminal_taken = 1;
  FitToWindow();
}

void Terminal::FitToWindow() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    resizeterm(size.ws_row, size.ws_col);
  }
  fits_ = FaceFits(LINES, COLS);
  Repaint();
}

void Terminal::Repaint() {
  controls_ = ControlsOfTerminal();
  // What lies outside the face, and the notice, are light grey on black.
  const CellStyle blank = StyleOfColours(kLightGrey, kBlack, colours_);
  bkgdset(' ' | COLOR_PAIR(PairOf(blank.Foreground, blank.Background)));
  erase();
  clearok(curscr, TRUE);
  if (!fits_) DrawNotice();
  wnoutrefresh(stdscr);
  doupdate();
  // The clearing moved the cursor, and a continued terminal may show it
  // again: the next frame says where it stands.
  frame_cursor_ = {};
  drawn_valid_ = false;
  if (fits_) {
    ShowFrame(last_);
  } else {
    WriteFrame(controls_.HideCursor);
    frame_cursor_.Visibility = 0;
  }
}

void Terminal::DrawNotice() {
  const std::vector<std::string> notice = SizeNotice(LINES, COLS);
  const int top = std::max(0, (LINES - static_cast<int>(notice.size())) / 2);
  for (std::size_t i = 0; i < notice.size(); ++i) {
    int width = 0;
    for (const char byte : notice[i]) width += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    mvaddstr(top + static_cast<int>(i), std::max(0, (COLS - width) / 2), notice[i].c_str());
  }
}

short Terminal::PairOf(int foreground, int background) {
  if (foreground < 0 || foreground > 15 || background < 0 || background > 15) return 0;
  short& pair = pairs_[foreground * 16 + background];
  if (pair == 0 && next_pair_ < COLOR_PAIRS) {
    if (init_pair(next_pair_, static_cast<short>(foreground), static_cast<short>(background)) == OK) {
      pair = next_pair_++;
    }
  }
  return pair;
}

// The face goes out past ncurses, which would hand one frame to the
// terminal in a write per cursor move; ncurses keeps the modes, the
// clearing and the notice.  Every frame ends in plain text, as ncurses
// expects to find the terminal.
void Terminal::ShowFrame(const TextScreen& next) {
  const FrameWindow window{LINES, COLS, FaceOrigin(LINES, COLS)};
  frame_.clear();
  ComposeFrame(drawn_valid_ ? &last_ : nullptr, next, window, colours_, controls_, frame_cursor_, frame_);
  drawn_valid_ = true;
  WriteFrame(frame_);
}

void Terminal::Present(const TextScreen& screen) {
  if (!started_) return;
  ServiceSignals();
  if (fits_) ShowFrame(screen);
  last_ = screen;
}

bool Terminal::TakeKey(bool escape_delay_over, std::string& key) {
  while (!input_.empty()) {
    const KeyDecoding decoding = DecodeKey(input_, !escape_delay_over);
    if (decoding.Length == 0) return false;
    input_.erase(0, decoding.Length);
    escape_delay_over = false;
    if (!decoding.Key.empty()) {
      key = decoding.Key;
      return true;
    }
  }
  return false;
}

bool Terminal::WaitForInput(Steady::duration wait) {
  const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(wait).count();
  const timespec timeout{static_cast<time_t>(nanoseconds / 1000000000),
                         static_cast<long>(nanoseconds % 1000000000)};
  pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {wake_fd_, POLLIN, 0}};
  const int ready = ppoll(fds, wake_fd_ >= 0 ? 2 : 1, &timeout, nullptr);
  if (ready <= 0) return ready < 0;  // a signal interrupted the wait: not run out
  if (wake_fd_ >= 0 && (fds[1].revents & POLLIN)) {
    char drain[64];
    while (read(wake_fd_, drain, sizeof drain) > 0) {
    }
  }
  if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) ReadInput();
  if (fds[0].revents & POLLNVAL) quit_ = true;
  return true;
}

void Terminal::ReadInput() {
  char bytes[256];
  const ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
  if (count > 0) {
    input_.append(bytes, static_cast<std::size_t>(count));
    last_input_ = Steady::now();
  } else if (count == 0 || (errno != EINTR && errno != EAGAIN)) {
    // The terminal is gone (its window closed): nothing more will come.
    quit_ = true;
  }
}

std::string Terminal::Poll(std::chrono::microseconds max_wait) {
  if (!started_) return keys::kQuit;
  const auto deadline = Steady::now() + std::max(max_wait, std::chrono::microseconds(0));
  const auto escape_delay = std::chrono::milliseconds(kEscapeDelayMilliseconds);
  std::string key;
  for (;;) {
    ServiceSignals();
    if (quit_) return keys::kQuit;
    if (TakeKey(false, key)) return key;
    const auto now = Steady::now();
    auto wait = std::max(deadline - now, Steady::duration::zero());
    // Bytes left undecoded may begin a sequence: they wait out the escape
    // delay for the rest, and are then taken as they stand (a lone Esc).
    bool waiting_for_rest = false;
    if (!input_.empty()) {
      const auto rest_due = last_input_ + escape_delay;
      if (now >= rest_due) {
        if (TakeKey(true, key)) return key;
        continue;
      }
      if (rest_due - now <= wait) {
        wait = rest_due - now;
        waiting_for_rest = true;
      }
    }
    if (WaitForInput(wait)) continue;
    // The wait ran out.  The clock is not asked whether it did: under a
    // frozen test clock it would never say so.
    if (!waiting_for_rest) return "";
    if (TakeKey(true, key)) return key;
  }
}

}  // namespace astroclock

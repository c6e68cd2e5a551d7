// Keyboard: the PC key texts that the screens compare keys with.
//
// A key text is empty (no key), one CP866 character ("+", Esc = 27, Enter = 13,
// Backspace = 8, Ctrl-Backspace = 127, З = 135), or for an extended key a zero
// character followed by the PC scan code (Home is "\0" "\x47").  Terminals send
// keys in many ways; the terminal backend decodes them into these texts.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace astroclock {

// The extended key text of a PC scan code: ExtendedKey(71) is Home.
inline std::string ExtendedKey(int scan_code) { return std::string{'\0', static_cast<char>(scan_code)}; }

namespace keys {
inline const std::string kUp = ExtendedKey(72);
inline const std::string kDown = ExtendedKey(80);
inline const std::string kLeft = ExtendedKey(75);
inline const std::string kRight = ExtendedKey(77);
inline const std::string kHome = ExtendedKey(71);
inline const std::string kPageUp = ExtendedKey(73);
inline const std::string kPageDown = ExtendedKey(81);
inline const std::string kCtrlPageUp = ExtendedKey(132);
inline const std::string kCtrlPageDown = ExtendedKey(118);
inline const std::string kF1 = ExtendedKey(59);
inline const std::string kF2 = ExtendedKey(60);
inline const std::string kEsc = "\x1b";
inline const std::string kEnter = "\r";
inline const std::string kBackspace = "\b";
inline const std::string kCtrlBackspace = "\x7f";

// Not keys of the PC keyboard but events of the terminal, delivered in the
// same stream so that every screen hears of them where it waits for a key:
// the program was asked to end (a signal that would end it, SIGINT, SIGTERM,
// SIGHUP and their kin, or the terminal closed).  kQuit stays the answer of every later poll.
inline const std::string kQuit = ExtendedKey(255);
}  // namespace keys

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // The next key text.  Returns at once when a key is waiting; otherwise
  // waits for one, but no longer than `max_wait`, and then gives "".
  virtual std::string Poll(std::chrono::microseconds max_wait) = 0;
};

}  // namespace astroclock

// Key decoding: the bytes a terminal sends for a key, as the PC key text.
//
// Terminals send most keys as escape sequences, and not all in the same way:
// Home arrives as ESC [ H, ESC O H, ESC [ 1 ~ or ESC [ 7 ~, Ctrl-PgUp as
// ESC [ 5 ; 5 ~ or ESC [ 5 ^.  The decoder accepts the common forms of every
// terminal, whatever its terminfo entry says, and gives the text a PC
// keyboard gives for the key (keyboard.h): an extended key is a zero byte and
// its scan code, Cyrillic letters typed in UTF-8 are their CP866 codes.
//
// Backspace and Ctrl-Backspace are told apart by what terminals send: DEL
// (127) is the plain Backspace (8), ^H (8) is Ctrl-Backspace (127), so that a
// plain Backspace never does what Ctrl-Backspace does.
//
// Key sequences begin with ESC [ or ESC O.  One of them that the decoder
// does not know, or one of a key that has no use here (a report of the
// terminal), is swallowed whole: it never reads as Esc followed by stray
// characters.  An ESC before any other byte is the Esc key, and that byte
// begins the next key, so that keys which arrive in one read are all kept
// (ESC ESC [ B is Esc, then Down; ESC x is Esc, then x).  A lone ESC is Esc
// once no more bytes follow it within the escape delay; the caller waits
// that long and then decodes with `more_may_follow` false.
//
//   DecodeKey("\x1b[1~", true)   == {4, keys::kHome}
//   DecodeKey("\x1b[5", true)    == {0, ""}             // wait for the rest
//   DecodeKey("\x1b", false)     == {1, keys::kEsc}
//   DecodeKey("\x1bx", true)     == {1, keys::kEsc}     // then "x"
//   DecodeKey("\x1b[99x", true)  == {5, ""}             // unknown: swallowed
//   DecodeKey("\xd0\x97", true)  == {2, "\x87"}         // З, CP866 135
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace astroclock {

struct KeyDecoding {
  // Bytes taken from the front.  0 when they may be the start of a longer
  // sequence and more may follow: decode again when more bytes came or the
  // escape delay passed.
  std::size_t Length = 0;
  // The key text; empty when the bytes taken make no key (swallowed).
  std::string Key;
  friend bool operator==(const KeyDecoding&, const KeyDecoding&) = default;
};

// How long a lone ESC waits for the rest of a sequence before it is Esc.
inline constexpr int kEscapeDelayMilliseconds = 50;

// REQUIRES: !bytes.empty().  With `more_may_follow` false, Length > 0.
KeyDecoding DecodeKey(std::string_view bytes, bool more_may_follow);

}  // namespace astroclock

#include "terminal_codec/key_decoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cp866/cp866.h"
#include "services/keyboard.h"

namespace astroclock {
namespace {

using Keys = std::vector<std::string>;

// The keys of a burst of bytes that arrived together, once the escape delay
// has passed after it; swallowed sequences give no key.
Keys DecodeAll(std::string_view bytes) {
  Keys keys;
  while (!bytes.empty()) {
    KeyDecoding decoding = DecodeKey(bytes, true);
    if (decoding.Length == 0) decoding = DecodeKey(bytes, false);
    if (!decoding.Key.empty()) keys.push_back(decoding.Key);
    bytes.remove_prefix(decoding.Length);
  }
  return keys;
}

// The same bytes arriving in two reads, split at `split`: what was complete
// is decoded at once, the rest waits for the second read.
Keys DecodeInTwoReads(std::string_view bytes, std::size_t split) {
  Keys keys;
  std::string buffer(bytes.substr(0, split));
  const auto take = [&](bool more_may_follow) {
    while (!buffer.empty()) {
      const KeyDecoding decoding = DecodeKey(buffer, more_may_follow);
      if (decoding.Length == 0) return;
      if (!decoding.Key.empty()) keys.push_back(decoding.Key);
      buffer.erase(0, decoding.Length);
    }
  };
  take(true);
  buffer += bytes.substr(split);
  take(true);
  take(false);
  return keys;
}

std::string Ext(int code) { return ExtendedKey(code); }

struct Row {
  std::string_view bytes;
  Keys keys;
  const char* what;
};

// One row per key of the key tables, in each form terminals send it.
const std::vector<Row> kKeyTable = {
    {"\x1b[A", {keys::kUp}, "Up"},
    {"\x1bOA", {keys::kUp}, "Up, application cursor mode"},
    {"\x1b[B", {keys::kDown}, "Down"},
    {"\x1bOB", {keys::kDown}, ""},
    {"\x1b[D", {keys::kLeft}, "Left"},
    {"\x1b[C", {keys::kRight}, "Right"},
    {"\x1bOC", {keys::kRight}, ""},
    {"\x1b[H", {keys::kHome}, "Home, xterm"},
    {"\x1bOH", {keys::kHome}, "Home, xterm application mode"},
    {"\x1b[1~", {keys::kHome}, "Home, tmux, screen, Linux console"},
    {"\x1b[7~", {keys::kHome}, "Home, rxvt"},
    {"\x1b[5~", {keys::kPageUp}, "PgUp"},
    {"\x1b[6~", {keys::kPageDown}, "PgDn"},
    {"\x1b[5;5~", {keys::kCtrlPageUp}, "Ctrl-PgUp, xterm"},
    {"\x1b[6;5~", {keys::kCtrlPageDown}, "Ctrl-PgDn, xterm"},
    {"\x1b[5^", {keys::kCtrlPageUp}, "Ctrl-PgUp, rxvt"},
    {"\x1b[6^", {keys::kCtrlPageDown}, "Ctrl-PgDn, rxvt"},
    {"\x1b[5;6~", {keys::kCtrlPageUp}, "Ctrl-Shift-PgUp counts as Ctrl"},
    {"\x1b[5;2~", {keys::kPageUp}, "Shift-PgUp is PgUp, as on the PC"},
    {"\x1b[5;3~", {Ext(153)}, "Alt-PgUp is its own key"},
    {"\x1bOP", {keys::kF1}, "F1, xterm"},
    {"\x1b[11~", {keys::kF1}, "F1, rxvt and old xterm"},
    {"\x1b[[A", {keys::kF1}, "F1, Linux console"},
    {"\x1b[1;2P", {Ext(84)}, "Shift-F1 is not F1"},
    {"\x1bO5P", {Ext(94)}, "Ctrl-F1, old xterm"},
    {"\x1b[12~", {Ext(60)}, "F2 is not F1"},
    {"\x1bOQ", {keys::kF2}, "F2, xterm"},
    {"\x1b[12~", {keys::kF2}, "F2, rxvt and old xterm"},
    {"\x1b[[B", {keys::kF2}, "F2, Linux console"},
    {"\x1b[1;2Q", {Ext(85)}, "Shift-F2 is not F2"},
    {"\x1b[24~", {Ext(134)}, "F12"},
    {"\x1b", {keys::kEsc}, "Esc alone"},
    {"\r", {keys::kEnter}, "Enter"},
    {"\n", {keys::kEnter}, "Ctrl-J, or Enter where the terminal sends LF"},
    {"\x7f", {keys::kBackspace}, "what most terminals send for Backspace"},
    {"\b", {keys::kCtrlBackspace}, "what most terminals send for Ctrl-Backspace"},
    {"+-=Pp", {"+", "-", "=", "P", "p"}, "printable ASCII"},
    {"0123456789.", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "."}, "the day jump's digits"},
    {"\xd0\x97", {Text("З"_cp866)}, "З is CP866 135: the holidays key on the Russian layout"},
    {"\xd0\xb7", {Text("з"_cp866)}, "з is CP866 167"},
    {"\xd0\x81\xd1\x91", {Text("Ё"_cp866), Text("ё"_cp866)}, "Ё ё (CP866 240 and 241)"},
    {"\x1bOk\x1bOm\x1bOM", {"+", "-", keys::kEnter}, "keypad +, - and Enter in application mode"},
    {"\x1b[1;5A", {Ext(141)}, "Ctrl-Up is not Up"},
    {"\x1b[Z", {Ext(15)}, "Shift-Tab"},
};

TEST(DecodeKey, KeyTable) {
  for (const Row& row : kKeyTable) {
    EXPECT_EQ(DecodeAll(row.bytes), row.keys) << row.what;
  }
}

// Sequences that make no key are swallowed whole.  The danger is a sequence
// read as Esc, which ends the program, followed by stray characters.
const std::vector<Row> kSwallowed = {
    {"\x1b[99~", {}, "an unknown VT220 key number"},
    {"\x1b[I\x1b[O", {}, "focus reports"},
    {"\x1b[<0;12;5M", {}, "an SGR mouse report"},
    {"\x1b[?1;2c", {}, "a device attributes reply"},
    {"\x1b[200~", {}, "start of a bracketed paste"},
    {"\x1b[E", {}, "keypad 5"},
    {"\x1bOE", {}, ""},
    {"\x1b[27;5;13~", {}, "a modifyOtherKeys report"},
    {"\x1b[[Z", {}, "not a Linux console key"},
    {"\xe2\x86\x90", {}, "a typed arrow glyph is not Esc (CP866 27)"},
    {"\xe2\x8c\x82", {}, "nor is the house glyph Ctrl-Backspace (CP866 127)"},
    {"\xe2\x82\xac", {}, "a character CP866 lacks"},
    {"\xff\x80", {}, "bytes that are not UTF-8"},
    {"\xd0", {}, "a UTF-8 character cut short"},
    {"\x1b[", {}, "a sequence cut short"},
    {"\x1b[5;", {}, ""},
};

TEST(DecodeKey, SwallowsWhatIsNoKey) {
  for (const Row& row : kSwallowed) {
    EXPECT_EQ(DecodeAll(row.bytes), row.keys) << row.what;
  }
}

TEST(DecodeKey, KeysAroundSwallowedSequences) {
  const Row rows[] = {
      {"a\x1b[99~b", {"a", "b"}, "the unknown sequence only"},
      {"\x1b[5\x1b[A", {keys::kUp}, "a sequence broken off by the next one"},
      {"\x1b[5\r", {keys::kEnter}, "a sequence broken off by a control byte"},
      {"\x1b\x1b", {keys::kEsc, keys::kEsc}, "Esc pressed twice"},
      {"\xd0x", {"x"}, "a cut UTF-8 character drops its lead byte only"},
      {"\x7f\x7f\b", {keys::kBackspace, keys::kBackspace, keys::kCtrlBackspace}, ""},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(DecodeAll(row.bytes), row.keys) << row.what;
  }
}

// Keys that reach the program in one read, as over a slow line: an ESC
// that no [ or O follows is Esc, and decoding goes on at the next byte.
TEST(DecodeKey, KeysThatArriveTogether) {
  const Row rows[] = {
      {"\x1b\x1b[B", {keys::kEsc, keys::kDown}, "Esc, then Down"},
      {"\x1b\x1bOB", {keys::kEsc, keys::kDown}, "Esc, then Down in application cursor mode"},
      {"\x1b\x1b\x1b[A", {keys::kEsc, keys::kEsc, keys::kUp}, ""},
      {"\x1bx", {keys::kEsc, "x"}, "Esc, then x"},
      {"\x1b\x1bx", {keys::kEsc, keys::kEsc, "x"}, ""},
      {"\x1b+", {keys::kEsc, "+"}, "Esc, then the day jump's key"},
      {"\x1b\xd0\x97", {keys::kEsc, "\x87"}, "Esc, then З"},
      {"\x1b\r", {keys::kEsc, keys::kEnter}, "Esc, then Enter"},
      {"\x1b\x7f", {keys::kEsc, keys::kBackspace}, "Esc, then Backspace"},
      {"\x1b\b", {keys::kEsc, keys::kCtrlBackspace}, "Esc, then Ctrl-Backspace"},
      {"5\x1b\x1b[6~", {"5", keys::kEsc, keys::kPageDown}, ""},
      {"\x1b[A\x1b", {keys::kUp, keys::kEsc}, "a trailing Esc once the escape delay is over"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(DecodeAll(row.bytes), row.keys) << row.what;
    for (std::size_t split = 1; split < row.bytes.size(); ++split) {
      EXPECT_EQ(DecodeInTwoReads(row.bytes, split), row.keys) << row.what << ", split at " << split;
    }
  }
  EXPECT_EQ(DecodeKey("\x1b\x1b", true), (KeyDecoding{1, keys::kEsc})) << "a second ESC is not waited for";
  EXPECT_EQ(DecodeKey("\x1bx", true), (KeyDecoding{1, keys::kEsc}));
}

TEST(DecodeKey, WaitsForTheRestOfASequence) {
  for (const std::string_view start :
       {"\x1b", "\x1b[", "\x1b[5", "\x1b[5;", "\x1bO", "\x1b[[", "\xd0", "\xe2\x86"}) {
    EXPECT_EQ(DecodeKey(start, true), (KeyDecoding{0, ""})) << testing::PrintToString(std::string(start));
  }
  EXPECT_EQ(DecodeKey("\x1b", false), (KeyDecoding{1, keys::kEsc}));
  EXPECT_EQ(DecodeKey("\x1b[1~\x1b", true), (KeyDecoding{4, keys::kHome})) << "a whole key is not held back";
}

TEST(DecodeKey, SameKeysHoweverTheBytesAreSplit) {
  for (const auto* table : {&kKeyTable, &kSwallowed}) {
    for (const Row& row : *table) {
      for (std::size_t split = 1; split < row.bytes.size(); ++split) {
        EXPECT_EQ(DecodeInTwoReads(row.bytes, split), row.keys) << row.what << ", split at " << split;
      }
    }
  }
}

bool IsKeyText(const std::string& key) {
  if (key.size() == 1) return key[0] != '\0';
  return key.size() == 2 && key[0] == '\0';
}

// Every string of one or two bytes, and every three-byte one that starts
// with ESC: the decoder takes at least one byte once no more follow, never
// more than it was given, and gives only well-formed key texts.  An ESC that
// something follows is Esc exactly when that is not [ or O, and then the
// ESC alone is taken.
TEST(DecodeKey, SweepOfShortInputs) {
  std::vector<std::string> inputs;
  for (int a = 0; a < 256; ++a) {
    inputs.push_back(std::string(1, static_cast<char>(a)));
    for (int b = 0; b < 256; ++b) {
      inputs.push_back(std::string{static_cast<char>(a), static_cast<char>(b)});
      if (a == 0x1B) {
        for (int c = 0; c < 256; ++c) {
          inputs.push_back(std::string{'\x1b', static_cast<char>(b), static_cast<char>(c)});
        }
      }
    }
  }
  for (const std::string& input : inputs) {
    for (const bool more : {true, false}) {
      const KeyDecoding decoding = DecodeKey(input, more);
      ASSERT_LE(decoding.Length, input.size()) << testing::PrintToString(input);
      if (!more) {
        ASSERT_GT(decoding.Length, 0u) << testing::PrintToString(input);
      }
      if (!decoding.Key.empty()) {
        ASSERT_TRUE(IsKeyText(decoding.Key)) << testing::PrintToString(input);
      }
      if (input[0] == '\x1b' && input.size() > 1) {
        const bool begins_sequence = input[1] == '[' || input[1] == 'O';
        ASSERT_EQ(decoding.Key == keys::kEsc, !begins_sequence) << testing::PrintToString(input);
        if (!begins_sequence) {
          ASSERT_EQ(decoding.Length, 1u) << testing::PrintToString(input);
        }
      }
    }
  }
}

}  // namespace
}  // namespace astroclock

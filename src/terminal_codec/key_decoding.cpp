#include "terminal_codec/key_decoding.h"

#include <optional>
#include <vector>

#include "cp866/cp866.h"
#include "services/keyboard.h"

namespace astroclock {
namespace {

// Modifier bits, as xterm counts them in a sequence's modifier parameter
// (the parameter is 1 + the bits).
constexpr int kShift = 1;
constexpr int kAlt = 2;
constexpr int kCtrl = 4;
constexpr int kMeta = 8;

// A reply or a key sequence longer than this is not waited for any longer.
constexpr std::size_t kLongestSequence = 64;

// The PC scan codes of an extended key, alone and with each modifier.  The
// BIOS lets Alt win over Ctrl, and Ctrl over Shift.
struct PcKey {
  int Plain;
  int Shifted;
  int Control;
  int Alternate;
};

constexpr PcKey kHome{71, 71, 119, 151};
constexpr PcKey kUp{72, 72, 141, 152};
constexpr PcKey kPageUp{73, 73, 132, 153};
constexpr PcKey kLeft{75, 75, 115, 155};
constexpr PcKey kRight{77, 77, 116, 157};
constexpr PcKey kEnd{79, 79, 117, 159};
constexpr PcKey kDown{80, 80, 145, 160};
constexpr PcKey kPageDown{81, 81, 118, 161};
constexpr PcKey kInsert{82, 82, 146, 162};
constexpr PcKey kDelete{83, 83, 147, 163};
constexpr PcKey kFunction[12] = {
    {59, 84, 94, 104},  {60, 85, 95, 105},  {61, 86, 96, 106},    {62, 87, 97, 107},
    {63, 88, 98, 108},  {64, 89, 99, 109},  {65, 90, 100, 110},   {66, 91, 101, 111},
    {67, 92, 102, 112}, {68, 93, 103, 113}, {133, 135, 137, 139}, {134, 136, 138, 140},
};

std::string Extended(const PcKey& key, int modifiers) {
  if (modifiers & (kAlt | kMeta)) return ExtendedKey(key.Alternate);
  if (modifiers & kCtrl) return ExtendedKey(key.Control);
  if (modifiers & kShift) return ExtendedKey(key.Shifted);
  return ExtendedKey(key.Plain);
}

// The modifier bits of xterm's modifier parameter (absent or 1: none).
int ModifierBits(std::optional<int> parameter) {
  if (!parameter || *parameter < 2) return 0;
  return (*parameter - 1) & 15;
}

// The numeric parameters of a sequence, "1;5" -> {1, 5}; an empty one is
// absent.  Nothing when they hold anything else (private markers of a
// terminal's reports, sub-parameters): no key is sent that way.
std::optional<std::vector<std::optional<int>>> Parameters(std::string_view text) {
  std::vector<std::optional<int>> values(1);
  for (const char c : text) {
    if (c == ';') {
      values.emplace_back();
    } else if (c >= '0' && c <= '9') {
      const int value = values.back().value_or(0);
      if (value > 9999) return std::nullopt;
      values.back() = value * 10 + (c - '0');
    } else {
      return std::nullopt;
    }
  }
  return values;
}

std::optional<int> At(const std::vector<std::optional<int>>& values, std::size_t i) {
  return i < values.size() ? values[i] : std::nullopt;
}

// The key of a cursor or function key named by a final letter, as both
// ESC [ and ESC O sequences name them.
std::optional<PcKey> LetterKey(char final) {
  switch (final) {
    case 'A':
      return kUp;
    case 'B':
      return kDown;
    case 'C':
      return kRight;
    case 'D':
      return kLeft;
    case 'H':
      return kHome;
    case 'F':
      return kEnd;
    case 'P':
      return kFunction[0];
    case 'Q':
      return kFunction[1];
    case 'R':
      return kFunction[2];
    case 'S':
      return kFunction[3];
    default:
      return std::nullopt;
  }
}

// The key of ESC [ n ~: the VT220 numbering, with rxvt's 7 and 8 for Home and End.
std::optional<PcKey> TildeKey(int number) {
  switch (number) {
    case 1:
    case 7:
      return kHome;
    case 2:
      return kInsert;
    case 3:
      return kDelete;
    case 4:
    case 8:
      return kEnd;
    case 5:
      return kPageUp;
    case 6:
      return kPageDown;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      return kFunction[number - 11];
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
      return kFunction[number - 12];
    case 23:
    case 24:
      return kFunction[number - 13];
    default:
      return std::nullopt;
  }
}

// The character of the numeric keypad in application mode (ESC O p is 0).
std::string KeypadCharacter(char final) {
  static constexpr std::string_view kKeypad = "*+,-./0123456789";
  if (final >= 'j' && final <= 'y') return std::string(1, kKeypad[final - 'j']);
  if (final == 'X') return "=";
  if (final == 'M') return keys::kEnter;
  return "";
}

std::string CsiKey(std::string_view parameter_text, char final) {
  const auto parameters = Parameters(parameter_text);
  if (!parameters) return "";
  int modifiers = 0;
  std::optional<PcKey> key;
  if (final == '~' || final == '^' || final == '$' || final == '@') {
    const std::optional<int> number = At(*parameters, 0);
    if (number) key = TildeKey(*number);
    modifiers |= ModifierBits(At(*parameters, 1));
    // rxvt marks the modifiers in the final byte instead.
    if (final == '^') modifiers |= kCtrl;
    if (final == '$') modifiers |= kShift;
    if (final == '@') modifiers |= kCtrl | kShift;
  } else if (final >= 'a' && final <= 'd') {
    // rxvt's shifted arrows.
    key = LetterKey(static_cast<char>(final - 'a' + 'A'));
    modifiers |= kShift;
  } else if (final == 'Z') {
    return ExtendedKey(15);  // Shift-Tab
  } else {
    key = LetterKey(final);
    modifiers |= ModifierBits(At(*parameters, 1));
  }
  return key ? Extended(*key, modifiers) : "";
}

std::string Ss3Key(std::string_view parameter_text, char final) {
  const auto parameters = Parameters(parameter_text);
  if (!parameters) return "";
  const std::string keypad = KeypadCharacter(final);
  if (!keypad.empty()) return keypad;
  const std::optional<PcKey> key = LetterKey(final);
  if (!key) return "";
  // Old xterms put the modifier as the only parameter (ESC O 5 P), newer
  // ones as the second (ESC O 1 ; 5 P).
  const std::optional<int> modifier = parameters->size() > 1 ? At(*parameters, 1) : At(*parameters, 0);
  return Extended(*key, ModifierBits(modifier));
}

KeyDecoding Wait() { return {0, ""}; }

// The parameter and final bytes of a control sequence that begin at `start`.
struct SequenceScan {
  enum { kComplete, kRunOut, kBroken } Status;
  std::size_t End;  // just past the final byte; or where the bytes ran out or broke off
  std::string_view ParameterText;
  char Final = 0;
};

SequenceScan ScanSequence(std::string_view bytes, std::size_t start) {
  for (std::size_t i = start; i < bytes.size(); ++i) {
    if (i - start >= kLongestSequence) return {SequenceScan::kBroken, i, {}, 0};
    const auto b = static_cast<unsigned char>(bytes[i]);
    // rxvt ends Shift-Home and its kin with '$', which the grammar counts as
    // an intermediate byte; no sequence a terminal sends unasked uses it so.
    const bool final = (b >= 0x40 && b <= 0x7E) || b == '$';
    if (final) return {SequenceScan::kComplete, i + 1, bytes.substr(start, i - start), static_cast<char>(b)};
    if (b < 0x20 || b > 0x3F) return {SequenceScan::kBroken, i, {}, 0};
  }
  return {SequenceScan::kRunOut, bytes.size(), {}, 0};
}

// The number of bytes of the UTF-8 character a lead byte starts; 0 when it
// starts none.
std::size_t Utf8Length(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// A UTF-8 character at `start`: its CP866 code when it has one in the upper
// half (Cyrillic, blocks, signs), otherwise nothing.  The lower half stays
// the keyboard's own: a typed arrow glyph must not read as Esc (27).
KeyDecoding DecodeUtf8Character(std::string_view bytes, std::size_t start, bool more_may_follow) {
  const std::size_t length = Utf8Length(static_cast<unsigned char>(bytes[start]));
  if (length == 0) return {start + 1, ""};
  std::size_t available = 1;
  while (available < length && start + available < bytes.size()) {
    if (!IsContinuation(bytes[start + available])) return {start + available, ""};
    ++available;
  }
  if (available < length) return more_may_follow ? Wait() : KeyDecoding{start + available, ""};
  std::size_t pos = start;
  const char32_t c = DecodeUtf8(bytes, pos);
  const unsigned char code = Cp866FromUnicode(c);
  if (c == 0xFFFD || code < 128) return {pos, ""};
  return {pos, std::string(1, static_cast<char>(code))};
}

// An escape sequence at the front (bytes[0] is ESC).  Only ESC [ and ESC O
// begin the sequences of keys; before any other byte the ESC is the Esc key
// on its own, and that byte begins the next key: keys that reach the
// program in one read (over a slow line, or typed faster than it reads) are
// all kept, and Esc is never lost in front of them.
KeyDecoding DecodeEscape(std::string_view bytes, bool more_may_follow) {
  const std::size_t size = bytes.size();
  if (size == 1) return more_may_follow ? Wait() : KeyDecoding{1, keys::kEsc};
  const char introducer = bytes[1];
  if (introducer != '[' && introducer != 'O') return {1, keys::kEsc};
  const std::size_t body = 2;
  if (body == size) return more_may_follow ? Wait() : KeyDecoding{size, ""};
  if (introducer == '[' && bytes[body] == '[') {
    // The Linux console's F1..F5: ESC [ [ A .. ESC [ [ E.
    if (body + 1 == size) return more_may_follow ? Wait() : KeyDecoding{size, ""};
    const char letter = bytes[body + 1];
    if (letter >= 'A' && letter <= 'E') return {body + 2, Extended(kFunction[letter - 'A'], 0)};
    const auto b = static_cast<unsigned char>(letter);
    return {b >= 0x20 && b <= 0x7E ? body + 2 : body + 1, ""};
  }
  const SequenceScan scan = ScanSequence(bytes, body);
  if (scan.Status == SequenceScan::kRunOut) return more_may_follow ? Wait() : KeyDecoding{scan.End, ""};
  if (scan.Status == SequenceScan::kBroken) return {scan.End, ""};
  return {scan.End, introducer == '[' ? CsiKey(scan.ParameterText, scan.Final)
                                      : Ss3Key(scan.ParameterText, scan.Final)};
}

}  // namespace

KeyDecoding DecodeKey(std::string_view bytes, bool more_may_follow) {
  const auto first = static_cast<unsigned char>(bytes[0]);
  switch (first) {
    case 0x1B:
      return DecodeEscape(bytes, more_may_follow);
    case 0x00:
      return {1, ExtendedKey(3)};  // Ctrl-@, as the PC gives it
    case 0x7F:
      return {1, keys::kBackspace};
    case 0x08:
      return {1, keys::kCtrlBackspace};
    case 0x0A:
    case 0x0D:
      return {1, keys::kEnter};
    default:
      break;
  }
  if (first < 0x80) return {1, std::string(1, static_cast<char>(first))};
  return DecodeUtf8Character(bytes, 0, more_may_follow);
}

}  // namespace astroclock

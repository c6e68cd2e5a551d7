#include "utility_screens/day_jump.h"

#include <charconv>
#include <cmath>

#include "cp866/cp866.h"
#include "services/keyboard.h"

namespace astroclock {
namespace {

constexpr int kRow = 25;
constexpr int kPromptColumn = 20;
constexpr int kUnitColumn = 40;  // "дней"

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Adds a typed character to the entry when the entry's rules allow it.
void Type(std::string& entry, const std::string& key, std::size_t capacity) {
  if (key.size() != 1 || entry.size() >= capacity) return;
  const char c = key[0];
  const bool sign = (c == '+' || c == '-') && entry.empty();
  const bool point = c == '.' && entry.find('.') == std::string::npos;
  if (IsDigit(c) || sign || point) entry.push_back(c);
}

// The caret stands where the next character of the count goes while the
// prompt waits, and goes with the prompt whichever way it ends: every other
// screen keeps the cursor hidden, so that it does not wander over the clock.
class CaretWhileTyping {
 public:
  explicit CaretWhileTyping(TextScreen& screen) : screen_(screen) { screen_.ShowCursor(true); }
  ~CaretWhileTyping() { screen_.ShowCursor(false); }
  CaretWhileTyping(const CaretWhileTyping&) = delete;
  CaretWhileTyping& operator=(const CaretWhileTyping&) = delete;

 private:
  TextScreen& screen_;
};

}  // namespace

double CountOfEntry(const std::string& entry) {
  std::size_t start = 0;
  if (!entry.empty() && (entry[0] == '+' || entry[0] == '-')) start = 1;
  double value = 0;
  // from_chars reads the point whatever the locale says.
  const auto result = std::from_chars(entry.data() + start, entry.data() + entry.size(), value);
  if (result.ec != std::errc{}) return 0;
  return std::fabs(value);
}

DayJumpEnd JumpDays(const Console& console, CalendarState& calendar, const std::string& key) {
  TextScreen& screen = console.Screen;
  const double direction = key == "-" ? -1 : 1;
  const std::string_view prompt = direction > 0 ? "Вперед на: "_cp866 : "Назад на: "_cp866;
  const int entry_column = kPromptColumn + static_cast<int>(prompt.size());
  // The entry ends before "дней", never over it.
  const std::size_t capacity = static_cast<std::size_t>(kUnitColumn - entry_column);

  screen.SetForeground(kWhite);
  screen.SetBackground(kBlack);
  // A window of 24 rows shows the prompt where the JD line was.
  screen.SetSpareRow(kRow - 1);
  screen.WriteAt(kRow, 1, std::string(76, ' '));
  screen.WriteAt(kRow, kUnitColumn, "дней"_cp866);
  screen.WriteAt(kRow, kPromptColumn, prompt);

  std::string entry;
  const CaretWhileTyping caret(screen);
  for (;;) {
    screen.WriteAt(kRow, entry_column, entry + std::string(capacity - entry.size(), ' '));
    screen.MoveCursor(kRow, entry_column + static_cast<int>(entry.size()));
    console.Output.Present(screen);
    const std::string typed = WaitForKey(console.Keys);
    if (typed == keys::kQuit) return DayJumpEnd::Quit;
    if (typed == keys::kEsc) return DayJumpEnd::Cancelled;
    if (typed == keys::kEnter) break;
    if (typed == keys::kBackspace) {
      if (!entry.empty()) entry.pop_back();
    } else {
      Type(entry, typed, capacity);
    }
  }

  calendar.JumpByDays(direction * CountOfEntry(entry));
  return DayJumpEnd::Jumped;
}

}  // namespace astroclock

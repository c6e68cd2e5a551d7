#include "utility_screens/day_jump.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar_math/julian_day.h"
#include "fakes/recording_display.h"
#include "fakes/screen_rows.h"
#include "fakes/scripted_keyboard.h"

namespace astroclock {
namespace {

CalendarState SelectedDate(const CalendarDate& date) {
  CalendarState calendar;
  calendar.Selected = date;
  calendar.SelectedJd = DateToJulianDay(date);
  return calendar;
}

// The typed characters, one key each, then Enter.
std::vector<std::string> Typed(const std::string& text) {
  std::vector<std::string> script;
  for (const char c : text) script.push_back(std::string(1, c));
  script.push_back(keys::kEnter);
  return script;
}

struct JumpCase {
  const char* name;
  CalendarDate start;
  std::string key;
  std::vector<std::string> script;
  double jd;
  CalendarDate date;
};

void PrintTo(const JumpCase& c, std::ostream* os) { *os << c.name; }

const CalendarDate k2000{1, 1, 2000};

// clang-format off
const JumpCase kJumpCases[] = {
    {"Forward100", k2000, "+", Typed("100"), 2451644.5, {10, 4, 2000}},
    {"Back100", k2000, "-", Typed("100"), 2451444.5, {23, 9, 1999}},
    {"TypedSignIgnored", k2000, "-", Typed("-5"), 2451539.5, {27, 12, 1999}},
    {"TypedPlusIgnoredToo", k2000, "-", Typed("+5"), 2451539.5, {27, 12, 1999}},
    {"BackPastTheEarliestDate", k2000, "-", Typed("3000000"), -0.5, {1, 1, -4712}},
    {"BackFromTheEarliestDate", {1, 1, -4712}, "-", Typed("1"), -0.5, {1, 1, -4712}},
    {"BackFromTheSecondDay", {2, 1, -4712}, "-", Typed("1"), -0.5, {1, 1, -4712}},
    {"ForwardPastTheLatestDate", k2000, "+", Typed("20000000"), 13689590.5, {22, 9, 32768}},
    {"OverTheCalendarReform", {4, 10, 1582}, "+", Typed("1"), 2299160.5, {15, 10, 1582}},
    {"ZeroDays", k2000, "+", Typed("0"), 2451544.5, {1, 1, 2000}},
    {"EmptyEntryIsZero", k2000, "-", Typed(""), 2451544.5, {1, 1, 2000}},
    {"SignAloneIsZero", k2000, "+", Typed("-"), 2451544.5, {1, 1, 2000}},
    {"FractionCarriedIntoTheDay", k2000, "+", Typed("1.5"), 2451546.0, {2.5, 1, 2000}},
    {"PointFirst", k2000, "+", Typed(".5"), 2451545.0, {1.5, 1, 2000}},
    // From a day with a fraction a jump back past the start lands on the first
    // day at the same time of day, but never before its 00:00.
    {"FractionalDayBackPastTheEarliestDate", {2.25, 1, 2000}, "-", Typed("3000000"), -0.25, {1.25, 1, -4712}},
    {"FractionalDayBackStopsAtTheEarliestDate", {2.75, 1, 2000}, "-", Typed("3000000"), -0.5, {1, 1, -4712}},
    {"BackspaceTakesTheLastCharacterBack", k2000, "+", {"1", "2", keys::kBackspace, "5", keys::kEnter}, 2451559.5,
     {16, 1, 2000}},
    {"BackspaceOnEmptyEntry", k2000, "+", {keys::kBackspace, "3", keys::kEnter}, 2451547.5, {4, 1, 2000}},
    // Letters, a second point and a sign after the first character are not taken.
    {"OnlyNumberCharactersTaken", k2000, "+", Typed("1a.5.0-"), 2451546.0, {2.5, 1, 2000}},
    {"IdlePollsWait", k2000, "+", {"", "", "7", "", keys::kEnter}, 2451551.5, {8, 1, 2000}},
    // Nine characters fit between "Вперед на: " and "дней", ten after "Назад на: ".
    {"ForwardEntryTakesNineCharacters", k2000, "+", Typed("0000000011"), 2451545.5, {2, 1, 2000}},
    {"BackEntryTakesTenCharacters", k2000, "-", Typed("00000000011"), 2451543.5, {31, 12, 1999}},
};
// clang-format on

class DayJumpTest : public testing::TestWithParam<JumpCase> {};

TEST_P(DayJumpTest, MovesTheSelectedDate) {
  const JumpCase& c = GetParam();
  TextScreen screen;
  RecordingDisplay display;
  ScriptedKeyboard keyboard(c.script);
  CalendarState calendar = SelectedDate(c.start);

  EXPECT_EQ(JumpDays({screen, keyboard, display}, calendar, c.key), DayJumpEnd::Jumped);
  EXPECT_TRUE(keyboard.Empty());
  EXPECT_EQ(calendar.SelectedJd, c.jd);
  EXPECT_EQ(calendar.Selected, c.date);
}

INSTANTIATE_TEST_SUITE_P(Examples, DayJumpTest, testing::ValuesIn(kJumpCases),
                         [](const testing::TestParamInfo<JumpCase>& test) { return test.param.name; });

TEST(DayJump, PromptOnTheBottomRow) {
  struct Prompt {
    std::string key;
    std::string typed;
    std::string row;
    int cursor_column;
  };
  const Prompt prompts[] = {
      {"+", "100", std::string(19, ' ') + "Вперед на: 100      дней" + std::string(33, ' ') + "xxxx", 34},
      {"-", "12345", std::string(19, ' ') + "Назад на: 12345     дней" + std::string(33, ' ') + "xxxx", 35},
      // A full entry ends just before the word.
      {"+", "123456789", std::string(19, ' ') + "Вперед на: 123456789дней" + std::string(33, ' ') + "xxxx",
       40},
  };
  for (const Prompt& p : prompts) {
    TextScreen screen;
    screen.SetForeground(kLightGreen);
    screen.WriteAt(25, 1, std::string(80, 'x'));  // the main screen's key line
    RecordingDisplay display;
    std::vector<std::string> script = Typed(p.typed);
    script.back() = keys::kEsc;
    ScriptedKeyboard keyboard(script);
    CalendarState calendar = SelectedDate(k2000);

    EXPECT_EQ(JumpDays({screen, keyboard, display}, calendar, p.key), DayJumpEnd::Cancelled);
    const TextScreen& shown = display.Last();
    // 76 blanks wipe the key line; the last four cells are not touched.
    EXPECT_EQ(shown.RowText(25), p.row) << p.key;
    EXPECT_EQ(shown.CursorRow(), 25);
    EXPECT_EQ(shown.CursorColumn(), p.cursor_column);
    EXPECT_EQ(ShortWindowRows(shown)[23], Trimmed(p.row)) << "a window of 24 rows shows it on its last row";
    for (int column = 1; column <= 76; ++column)
      EXPECT_EQ(shown.CellAt(25, column).Foreground, kWhite) << column;
    EXPECT_EQ(display.Presents(), static_cast<int>(p.typed.size()) + 1);
  }
}

// Esc cancels: the selection stays as it was, and the prompt says it was
// cancelled (the main screen is redrawn, "=" not armed; the program goes on).
TEST(DayJump, EscCancels) {
  TextScreen screen;
  RecordingDisplay display;
  ScriptedKeyboard keyboard({"1", "0", keys::kEsc});
  CalendarState calendar = SelectedDate(k2000);
  const CalendarState before = calendar;

  EXPECT_EQ(JumpDays({screen, keyboard, display}, calendar, "+"), DayJumpEnd::Cancelled);
  EXPECT_EQ(calendar.SelectedJd, before.SelectedJd);
  EXPECT_EQ(calendar.Selected, before.Selected);
}

TEST(DayJump, SignalToEndWhileTypingQuits) {
  TextScreen screen;
  RecordingDisplay display;
  ScriptedKeyboard keyboard({"1", keys::kQuit});
  CalendarState calendar = SelectedDate(k2000);
  EXPECT_EQ(JumpDays({screen, keyboard, display}, calendar, "+"), DayJumpEnd::Quit);
  EXPECT_EQ(calendar.SelectedJd, 2451544.5);
}

// The cursor shows right after the typed characters while the prompt waits,
// following each one taken and each taken back, and is hidden again however
// the prompt ends (the next drawing presented shows no cursor).
TEST(DayJump, CursorStandsAfterTheTypedCountWhileThePromptWaits) {
  struct CaretCase {
    const char* name;
    std::string key;
    std::vector<std::string> typed;
    std::vector<int> columns;  // of each change of the cursor shown, on row 25
  };
  const CaretCase cases[] = {
      {"ForwardStartsAfterItsPrompt", "+", {}, {31}},
      {"BackStartsAfterItsPrompt", "-", {}, {30}},
      {"FollowsDigitsAndBackspace",
       "+",
       {"1", "2", keys::kBackspace, keys::kBackspace, keys::kBackspace, "7"},
       {31, 32, 33, 32, 31, 32}},
      {"RefusedCharactersLeaveItWhereItStands", "-", {"a", "1", "x", ".", ".", "+", "5"}, {30, 31, 32, 33}},
      {"IdlePollsLeaveItWhereItStands", "+", {"", "4", ""}, {31, 32}},
      // Nine characters fill the room before "дней": the cursor stands on its
      // first letter and goes no further.
      {"StopsAtTheWordWhenTheEntryIsFull",
       "+",
       {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"},
       {31, 32, 33, 34, 35, 36, 37, 38, 39, 40}},
  };
  const struct {
    std::string key;
    DayJumpEnd end;
  } ways_out[] = {{keys::kEnter, DayJumpEnd::Jumped},
                  {keys::kEsc, DayJumpEnd::Cancelled},
                  {keys::kQuit, DayJumpEnd::Quit}};
  for (const CaretCase& c : cases) {
    for (const auto& way_out : ways_out) {
      SCOPED_TRACE(std::string(c.name) + " ended by " + std::to_string(static_cast<int>(way_out.end)));
      TextScreen screen;
      RecordingDisplay display;
      std::vector<std::string> script = c.typed;
      script.push_back(way_out.key);
      ScriptedKeyboard keyboard(script);
      CalendarState calendar = SelectedDate(k2000);

      EXPECT_EQ(JumpDays({screen, keyboard, display}, calendar, c.key), way_out.end);
      std::vector<PresentedCursor> expected;
      for (const int column : c.columns) expected.push_back({true, 25, column});
      EXPECT_EQ(display.CursorChanges(), expected);
      EXPECT_TRUE(display.Last().CursorShown()) << "the prompt was last presented with its cursor";

      EXPECT_FALSE(screen.CursorShown()) << "the prompt left the cursor shown";
      display.Present(screen);  // the caller's next drawing
      expected.push_back({});
      EXPECT_EQ(display.CursorChanges(), expected);
    }
  }
}

TEST(DayJump, WaitsUpToASecondPerPoll) {
  TextScreen screen;
  RecordingDisplay display;
  ScriptedKeyboard keyboard({"", "", "", keys::kEnter});
  CalendarState calendar = SelectedDate(k2000);
  JumpDays({screen, keyboard, display}, calendar, "+");
  ASSERT_EQ(keyboard.Waits().size(), 4u);
  for (const auto wait : keyboard.Waits()) EXPECT_EQ(wait, std::chrono::seconds(1));
}

// A selection that the holidays screen moved to another year is jumped from
// that year, not from the Julian Day it had before.
TEST(DayJump, StartsFromTheSelectedDate) {
  TextScreen screen;
  RecordingDisplay display;
  ScriptedKeyboard keyboard(Typed("1"));
  CalendarState calendar = SelectedDate(k2000);
  calendar.Selected.Year = 2030;
  JumpDays({screen, keyboard, display}, calendar, "+");
  EXPECT_EQ(calendar.Selected, (CalendarDate{2, 1, 2030}));
}

TEST(DayJump, CountOfEntry) {
  EXPECT_EQ(CountOfEntry(""), 0);
  EXPECT_EQ(CountOfEntry("-"), 0);
  EXPECT_EQ(CountOfEntry("."), 0);
  EXPECT_EQ(CountOfEntry("-5"), 5);
  EXPECT_EQ(CountOfEntry("+5"), 5);
  EXPECT_EQ(CountOfEntry("2.5"), 2.5);
  EXPECT_EQ(CountOfEntry("7."), 7);
  EXPECT_EQ(CountOfEntry("-.25"), 0.25);
  EXPECT_EQ(CountOfEntry("007"), 7);
}

}  // namespace
}  // namespace astroclock

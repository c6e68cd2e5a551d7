#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cp866/cp866.h"
#include "fakes/fake_clock.h"
#include "fakes/recording_display.h"
#include "fakes/screen_rows.h"
#include "fakes/scripted_keyboard.h"
#include "services/keyboard.h"
#include "shell/main_loop.h"

namespace astroclock {
namespace {

std::string Text(const TextScreen& screen, int row, int column, int length) {
  return Trimmed(Cp866ToUtf8(screen.RowBytes(row).substr(column - 1, length)));
}

// The main loop at 21:30:17 on Thursday 21 March 2002, run pass by pass.
class CalendarInTheLoop : public testing::Test {
 protected:
  void SetUp() override { ArmRestart(program_); }

  // One pass with `keys` waiting (the first is the pass's own key; the rest
  // are read by a screen it opens).  A restart arms the loop as it would.
  PassOutcome Pass(std::initializer_list<std::string> keys = {""}) {
    for (const std::string& key : keys) keyboard_.Add(key);
    const PassOutcome outcome = RunPass(program_);
    if (outcome == PassOutcome::Restart) ArmRestart(program_);
    EXPECT_TRUE(keyboard_.Empty());
    return outcome;
  }

  std::string CivilTitle() const { return Text(screen_, 15, 30, 26); }
  std::string JdLine() const { return Text(screen_, 24, 45, 30); }

  TextScreen screen_;
  ScriptedKeyboard keyboard_;
  RecordingDisplay display_;
  FakeClock clock_{LocalDateTime{2002, 3, 21, 4, 21, 30, 17, 0}};
  Program program_ = NewProgram(screen_, keyboard_, display_, clock_);
};

TEST_F(CalendarInTheLoop, FirstPassSelectsAndDrawsToday) {
  EXPECT_EQ(Pass(), PassOutcome::Continue);
  EXPECT_EQ(Text(screen_, 15, 4, 24), "Март, 2002");           // today's month
  EXPECT_EQ(screen_.CellAt(20, 4 + 3 * 4).Background, kBlue);  // 21 March: Thursday of the fourth week
  EXPECT_EQ(CivilTitle(), "Март, 2002");
  EXPECT_EQ(Text(screen_, 15, 56, 25), "Март, 2002(ст)");
  EXPECT_EQ(JdLine(), "JD= 2452355");
  EXPECT_TRUE(program_.Calendar.HasSelection);
}

TEST_F(CalendarInTheLoop, CalendarKeysMoveTheSelection) {
  Pass();
  EXPECT_EQ(Pass({keys::kPageUp}), PassOutcome::Continue);
  EXPECT_EQ(CivilTitle(), "Март, 2003");
  EXPECT_EQ(Pass({keys::kDown}), PassOutcome::Continue);
  EXPECT_EQ(JdLine(), "JD= 2452721");
  EXPECT_TRUE(program_.Loop.LastKey.empty());
  Pass({keys::kHome});
  EXPECT_EQ(JdLine(), "JD= 2452355");
  // Today's grid stays on today.
  EXPECT_EQ(Text(screen_, 15, 4, 24), "Март, 2002");
}

// Keys typed before the program drew anything find no selection to move yet.
TEST_F(CalendarInTheLoop, KeysOfTheFirstPassWaitForTheSelection) {
  EXPECT_EQ(Pass({keys::kPageUp}), PassOutcome::Continue);
  EXPECT_EQ(CivilTitle(), "Март, 2002");
  ArmRestart(program_);
  program_.Calendar = {};
  EXPECT_EQ(Pass({"+"}), PassOutcome::Continue);
  EXPECT_EQ(JdLine(), "JD= 2452355");
}

TEST_F(CalendarInTheLoop, HolidaysPageAndReturnToTheClock) {
  Pass();
  EXPECT_EQ(Pass({"З"_cp866.data(), keys::kPageUp, keys::kEsc}), PassOutcome::Restart);
  EXPECT_EQ(Trimmed(display_.Last().RowText(1)), "  Празднование православных праздников в  2003 году");
  EXPECT_TRUE(program_.Loop.LastKey.empty());  // Esc only left the screen
  EXPECT_FALSE(program_.Loop.PreviousLocalDate);
  EXPECT_EQ(Pass(), PassOutcome::Continue);
  EXPECT_EQ(Pass(), PassOutcome::Continue);
  EXPECT_EQ(CivilTitle(), "Март, 2003");
  EXPECT_EQ(Text(screen_, 15, 4, 24), "Март, 2002");
}

TEST_F(CalendarInTheLoop, HolidaysKeyWithANegativeYearChangesNothing) {
  Pass();
  Pass({keys::kCtrlPageDown});
  program_.Calendar.Selected.Year = -1;
  const TextScreen before = screen_;
  const int presents = display_.Presents();
  EXPECT_EQ(Pass({"p"}), PassOutcome::Restart);
  EXPECT_EQ(screen_, before);
  EXPECT_EQ(display_.Presents(), presents);
  EXPECT_TRUE(program_.Loop.PreviousLocalDate);
}

TEST_F(CalendarInTheLoop, SignalInsideHolidaysEndsTheProgram) {
  Pass();
  EXPECT_EQ(Pass({"P", keys::kQuit}), PassOutcome::Exit);
}

TEST_F(CalendarInTheLoop, DayJumpThenRedrawKeyOnce) {
  Pass();
  EXPECT_EQ(Pass({
                "=",
            }),
            PassOutcome::Continue);  // nothing to redraw before a jump
  EXPECT_EQ(Pass({"+", "1", "0", "0", keys::kEnter}), PassOutcome::Restart);
  EXPECT_EQ(program_.Loop.LastKey, "+");
  EXPECT_FALSE(program_.Loop.PreviousLocalDate);
  EXPECT_EQ(Pass(), PassOutcome::Continue);
  EXPECT_EQ(CivilTitle(), "Июнь, 2002");
  EXPECT_EQ(JdLine(), "JD= 2452455");
  EXPECT_EQ(Pass({"="}), PassOutcome::Restart);
  EXPECT_EQ(Pass(), PassOutcome::Continue);
  EXPECT_EQ(Pass({"="}), PassOutcome::Continue);
  EXPECT_EQ(Pass({"-", "1", keys::kEnter}), PassOutcome::Restart);
  EXPECT_EQ(Pass({"="}), PassOutcome::Restart);
  EXPECT_EQ(JdLine(), "");  // the restart cleared the screen
}

TEST_F(CalendarInTheLoop, EscInsideTheDayJumpOnlyCancels) {
  Pass();
  EXPECT_EQ(Pass({"-", "5", keys::kEsc}), PassOutcome::Restart);
  EXPECT_EQ(Pass(), PassOutcome::Continue);
  EXPECT_EQ(Pass(), PassOutcome::Continue);
  EXPECT_EQ(JdLine(), "JD= 2452355");
  EXPECT_EQ(Pass({"="}), PassOutcome::Continue);
}

// A window of 24 rows shows rows 1..23 of the clock and, on its last row,
// the JD line, or the prompt of the day jump while it is open.
TEST_F(CalendarInTheLoop, OnAShortWindowTheDayJumpTakesTheJdLinesRow) {
  Pass();
  std::vector<std::string> expected = Rows(screen_);
  expected.pop_back();
  EXPECT_EQ(ShortWindowRows(screen_), expected) << "every row but the key line";
  EXPECT_EQ(ShortWindowRows(screen_)[23], std::string(44, ' ') + "JD= 2452355");

  keyboard_.Add("+");
  keyboard_.Add("1");
  keyboard_.Add("0");
  keyboard_.Add("");  // the jump's prompt presented after "10" is typed
  keyboard_.Add(keys::kEnter);
  ASSERT_EQ(RunPass(program_), PassOutcome::Restart);
  const std::vector<std::string> prompt = ShortWindowRows(display_.Last());
  EXPECT_EQ(prompt[23], std::string(19, ' ') + "Вперед на: 10       дней");
  EXPECT_EQ(prompt[22], expected[22]) << "the rows above as they were";
  EXPECT_EQ(display_.Last().CursorRow(), 25);

  ArmRestart(program_);
  EXPECT_EQ(Pass(), PassOutcome::Continue);
  EXPECT_EQ(ShortWindowRows(screen_)[23], std::string(44, ' ') + "JD= 2452365") << "the JD line back";
}

}  // namespace
}  // namespace astroclock

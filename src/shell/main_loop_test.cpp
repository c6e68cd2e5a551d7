/*
 * Runs the main loop against a fake clock, keyboard and display, and checks the text and colours
 * it leaves on the screen. StartAndRun comes first and prepares a (re)start; after it Run adds
 * passes and Press feeds one key to one pass, while RunMainLoop plays a queued script to its end.
 * Program state lives on in the harness between passes, so a test can plant a marker on the screen
 * or in the Moon's state and see whether the next pass overwrote it. The clock has to be set
 * before the pass that is meant to read it.
 */
#include "shell/main_loop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "cp866/cp866.h"
#include "fakes/screen_rows.h"
#include "services/keyboard.h"
#include "shell/main_screen.h"
#include "shell/testing/main_loop_harness.h"
#include "utility_screens/clock_rounding.h"

namespace astroclock {
namespace {

using testing::MainLoopHarness;

// 21:30:17 on 21 March 2002, a Thursday, at the default place.
constexpr LocalDateTime kTypicalMoment{2002, 3, 21, 4, 21, 30, 17, 0};
// Twelve days later the Moon wanes: the search runs in every pass.
constexpr LocalDateTime kWaningMoment{2002, 4, 2, 2, 21, 30, 17, 0};

std::string Blank(int count) { return std::string(count, ' '); }

// The screen shows `expected` from (row, column).
::testing::AssertionResult Shows(const MainLoopHarness& h, int row, int column, const std::string& expected) {
  // The stretch compared is as long as the expected text, so whatever stands to its right goes
  // unchecked. A test that cares about leftovers puts blanks at the end of the expected text, as
  // the sunset row does with Blank(16).
  const std::string actual = h.CellsLike(row, column, expected);
  if (actual == expected) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "row " << row << " from column " << column << " shows \"" << actual
                                       << "\", not \"" << expected << "\"";
}

// Pins the whole picture of one moment: 21:30:17 at UT+10 gives 11:30:17 UT and 14:30:17 in
// Moscow. Second 17 is odd, so the gap between the hour and minute digits stays blank.
TEST(MainLoop, TypicalPassRowByRow) {
  MainLoopHarness h(kTypicalMoment);
  h.StartAndRun(1);
  // Indexed by row - 1; an empty string stands for a row of 80 blanks.
  const char* expected[] = {
      "         Широта: + 50°12' Долгота: + 136°53' Час. пояс: UT+10 (Зареск)          ",
      "",
      "            21 мар 2002                Восход солнца:   6:56                    ",
      "                                       Заход солнца:   19:05                    ",
      "    ▀▀▀█    █      ▀▀▀█ █▀▀█           Высота:- 22°44'  Азимут:+ 300°49'        ",
      "       █    █         █ █  █                                                    ",
      "    █▀▀▀    █      ▀▀▀█ █  █           Фаза луны:      43 %  ( 8 й день)        ",
      "    █       █         █ █  █           Перв. четверть: 22 мар 2002  12:30       ",
      "    █▄▄▄    █      ▄▄▄█ █▄▄█ 17        Долгота Солнца:           + 0°41'17\"     ",
      "                                       Склонение Солнца:         + 0°16'25\"     ",
      " Московское: 21 мар 2002  14:30:17     Местное звездное время:     8:33:07      ",
      "  Всемирное: 21 мар 2002  11:30:17                                              ",
      // The calendar: its phase line, today's month at column 4, the
      // selected month in both calendars, the selected day's Julian Day.
      "                                       Фаза луны:  44 % (Перв. четверть)        ",
      "",
      "   Март, 2002                Март, 2002                Март, 2002(ст)           ",
      "",
      "   Пн     4  11 18 25        Пн     4  11 18 25        Пн     5  12 19 26       ",
      "   Вт     5  12 19 26        Вт     5  12 19 26        Вт     6  13 20 27       ",
      "   Ср     6  13 20 27        Ср     6  13 20 27        Ср     7  14 21 28       ",
      "   Чт     7  14 21 28        Чт     7  14 21 28        Чт  1  8  15 22 29       ",
      "   Пт  1  8  15 22 29        Пт  1  8  15 22 29        Пт  2  9  16 23 30       ",
      "   Сб  2  9  16 23 30        Сб  2  9  16 23 30        Сб  3  10 17 24 31       ",
      "   Вс  3  10 17 24 31        Вс  3  10 17 24 31        Вс  4  11 18 25          ",
      "                                            JD= 2452355                         ",
      "                <F1> - помощь, <P> - праздники, <Esc> - выход                   ",
  };
  for (int row = 1; row <= 25; ++row) {
    const std::string want = *expected[row - 1] ? expected[row - 1] : Blank(80);
    EXPECT_EQ(h.Row(row), want) << "row " << row;
  }

  // The colours of the layout.
  const TextScreen& s = h.screen;
  // One cell is sampled for each element. It has to be a cell the element itself writes, hence the
  // first column of its label or digit.
  EXPECT_EQ(s.CellAt(1, 10).Foreground, kDarkGrey);
  EXPECT_EQ(s.CellAt(25, 17).Foreground, kDarkGrey);
  EXPECT_EQ(s.CellAt(3, 13).Foreground, kLightGreen) << "local date";
  EXPECT_EQ(s.CellAt(5, 5).Foreground, kLightGreen) << "big clock";
  EXPECT_EQ(s.CellAt(9, 30).Foreground, kLightGreen) << "seconds";
  EXPECT_EQ(s.CellAt(3, 40).Foreground, kWhite) << "sunrise";
  EXPECT_EQ(s.CellAt(8, 40).Foreground, kWhite) << "quarter";
  EXPECT_EQ(s.CellAt(7, 40).Foreground, kWhite) << "Moon phase";
  EXPECT_EQ(s.CellAt(11, 2).Foreground, kWhite) << "Moscow";
  EXPECT_EQ(s.CellAt(12, 3).Foreground, kWhite) << "UT";
  EXPECT_EQ(s.CellAt(11, 40).Foreground, kCyan) << "sidereal";
  EXPECT_EQ(s.CellAt(9, 40).Foreground, kLightBlue) << "Sun's longitude";
  EXPECT_EQ(s.CellAt(5, 40).Foreground, kLightGrey) << "altitude";
  EXPECT_EQ(s.CellAt(5, 57).Foreground, kLightGrey) << "azimuth";

  // What the pass computed on the way.
  const PassTimes& t = h.program.Time;
  EXPECT_EQ(t.DstOffset, 0);
  // 2452354.5 is 0h UT on 21 March 2002, and the clock's 11:30:17 UT is added as a fraction of a
  // day. The tolerance of 1e-8 day is a little under a millisecond.
  EXPECT_NEAR(t.JdUt, 2452354.5 + (11 + 30 / 60.0 + 17 / 3600.0) / 24, 1e-8);
  // A declination within half a degree of zero is what makes rows 9 and 10 show the Sun's
  // longitude and declination here, instead of the equation of time or the sundial time.
  EXPECT_GT(h.program.Sky.SunDeclination, -0.5);
  EXPECT_LT(h.program.Sky.SunDeclination, 0.5);
  EXPECT_EQ(h.display.Presents(), 1);
}

TEST(MainLoop, LaterPassesRewriteInPlaceWithoutTheDailyRecomputation) {
  MainLoopHarness h(kTypicalMoment);
  h.StartAndRun(1);
  // Rows 3 and 8 are written by the daily recomputation. Text planted there survives as long as
  // passes stay on the same date, and would be overwritten if the day were computed again.
  h.screen.WriteAt(3, 40, "sunrise row left alone");
  h.screen.WriteAt(8, 40, "quarter row left alone");
  h.clock.Set({2002, 3, 21, 4, 21, 30, 18, 0});
  h.Run(1);
  EXPECT_TRUE(Shows(h, 3, 40, "sunrise row left alone")) << "same date: no daily recomputation";
  EXPECT_TRUE(Shows(h, 8, 40, "quarter row left alone"));
  EXPECT_TRUE(Shows(h, 9, 30, "18"));
  // Column 15 is where the colon's glyph starts, between the hour digits at 5 and 10 and the
  // minute digits at 20 and 25.
  EXPECT_TRUE(Shows(h, 6, 15, " ██ ")) << "even second: the colon shows";
  EXPECT_TRUE(Shows(h, 12, 3, "Всемирное: 21 мар 2002  11:30:18"));
}

// The drawing of the big clock has its own tests; here the reading: the
// hundredths of a second never turn the second or the colon early.
TEST(MainLoop, BigClockTurnsOnTheWholeSecondOfTheReading) {
  // The glyphs stand at columns 5, 10, 15, 20 and 25, four cells wide, so columns 5 to 28 of row 5
  // hold the top of four digits and the colon's gap. The reading 0.99 s after 13:30:00 must still
  // give "00" with the colon on; rounding to the nearest second would give "01" and switch it off.
  struct Case {
    LocalDateTime moment;
    const char* digits_row_1;  // row 5, columns 5..28
    const char* seconds;
    bool colon;
  } cases[] = {
      {{2002, 3, 21, 4, 9, 5, 7, 0}, "█▀▀█ █▀▀█      █▀▀█ █▀▀▀", "07", false},
      {{2002, 3, 21, 4, 13, 30, 0, 0}, "   █ ▀▀▀█      ▀▀▀█ █▀▀█", "00", true},
      {{2002, 3, 21, 4, 13, 30, 0, 990000}, "   █ ▀▀▀█      ▀▀▀█ █▀▀█", "00", true},
      {{2002, 3, 21, 4, 13, 30, 1, 0}, "   █ ▀▀▀█      ▀▀▀█ █▀▀█", "01", false},
  };
  for (const auto& c : cases) {
    MainLoopHarness h(c.moment);
    h.StartAndRun(1);
    EXPECT_EQ(h.Cells(5, 5, 28), c.digits_row_1) << c.seconds;
    EXPECT_EQ(h.Cells(9, 30, 31), c.seconds);
    // The colon's dots lie on rows 6 and 8, so both are checked; at an odd second the blank glyph
    // wipes them.
    EXPECT_EQ(h.Cells(6, 15, 18), c.colon ? " ██ " : "    ") << c.seconds;
    EXPECT_EQ(h.Cells(8, 15, 18), c.colon ? " ██ " : "    ") << c.seconds;
  }
}

TEST(MainScreenKeys, UnknownKeysChangeNothing) {
  // Twin harnesses stand at the same moment and one gets the key while the other gets an empty
  // poll, so comparing the two whole screens shows any effect of the key, colours included.
  for (const std::string& key : {std::string("x"), ExtendedKey(61), std::string("\r"), keys::kBackspace}) {
    MainLoopHarness with_key(kTypicalMoment);
    MainLoopHarness without(kTypicalMoment);
    without.keyboard.AttachClock(nullptr);  // both clocks stand still
    with_key.keyboard.AttachClock(nullptr);
    with_key.StartAndRun(1);
    without.StartAndRun(1);
    EXPECT_EQ(with_key.Press(key), PassOutcome::Continue);
    EXPECT_EQ(without.Press(""), PassOutcome::Continue);
    // The last byte of the key is printed because an extended key is told apart by its second
    // byte.
    EXPECT_TRUE(with_key.screen == without.screen) << "key " << static_cast<int>(key.back());
    EXPECT_EQ(with_key.program.Loop.LastKey, key) << "kept until the next pass";
    EXPECT_TRUE(with_key.clock.SetTimeCalls().empty());
  }
}

TEST(MainScreenKeys, EscEndsAtTheTopOfTheNextPass) {
  // Esc works in two steps: the pass that polls it stores it and draws as usual, and the following
  // pass finds it stored and ends. A key handler that clears LastKey therefore also keeps an Esc
  // from ending the program.
  MainLoopHarness h(kTypicalMoment);
  h.StartAndRun(1);
  h.clock.Set({2002, 3, 21, 4, 21, 30, 18, 0});
  EXPECT_EQ(h.Press(keys::kEsc), PassOutcome::Continue) << "the pass that reads Esc runs on";
  EXPECT_TRUE(Shows(h, 9, 30, "18")) << "and draws";
  const int polls = h.keyboard.Polls();
  // A key is left waiting, so the unchanged poll count means the pass did not look, not that
  // nothing was there.
  h.keyboard.Add("x");
  EXPECT_EQ(RunPass(h.program), PassOutcome::Exit);
  EXPECT_EQ(h.keyboard.Polls(), polls) << "the next pass ends before it polls";
  EXPECT_EQ(h.program.Result.ExitStatus, 0);
}

TEST(MainScreenKeys, QuitEndsAtOnce) {
  MainLoopHarness h(kTypicalMoment);
  h.StartAndRun(1);
  h.clock.Set({2002, 3, 21, 4, 21, 30, 18, 0});
  // Unlike Esc, this key ends the pass that polls it. The clock already stands at second 18, yet
  // the screen keeps the 17 drawn by the pass before.
  EXPECT_EQ(h.Press(keys::kQuit), PassOutcome::Exit);
  EXPECT_TRUE(Shows(h, 9, 30, "17")) << "nothing more is drawn";
}

TEST(MainScreenKeys, CalendarKeysGoOnWithThePass) {
  for (const std::string& key : {keys::kUp, keys::kDown, keys::kLeft, keys::kRight, keys::kHome,
                                 keys::kPageUp, keys::kPageDown, keys::kCtrlPageUp, keys::kCtrlPageDown}) {
    MainLoopHarness h(kTypicalMoment);
    h.StartAndRun(1);
    h.clock.Set({2002, 3, 21, 4, 21, 30, 18, 0});
    EXPECT_EQ(h.Press(key), PassOutcome::Continue) << static_cast<int>(key[1]);
    // An unknown key stays in LastKey after its pass, whereas a calendar key is cleared, which
    // shows that the calendar handled it.
    EXPECT_EQ(h.program.Loop.LastKey, "") << "the calendar takes the key";
    EXPECT_TRUE(Shows(h, 9, 30, "18")) << "and the pass draws on";
  }
}

TEST(MainScreenKeys, CtrlBackspaceRoundsTheClockWithinThePass) {
  // 12:59:45.5 lies past the half minute, so it rounds up to 13:00:00 and the carry runs through
  // the minutes into the hour.
  MainLoopHarness h({2002, 3, 21, 4, 12, 59, 45, 500000});
  h.StartAndRun(1);
  EXPECT_EQ(h.Press(keys::kCtrlBackspace), PassOutcome::Continue);
  ASSERT_EQ(h.clock.SetTimeCalls().size(), 1u);
  // The new second shows already after one Press, so the pass must read the clock again, or at
  // least draw, after the key has set it.
  EXPECT_TRUE(Shows(h, 9, 30, "00")) << "the same pass shows the rounded time";
  EXPECT_TRUE(Shows(h, 5, 5, "   █ ▀▀▀█      █▀▀█ █▀▀█")) << "13:00";
  EXPECT_TRUE(Shows(h, 25, 17, "<F1> - помощь, <P> - праздники, <Esc> - выход")) << "no notice";
}

TEST(MainScreenKeys, RefusedRoundingShowsANoticeForAboutThreeSeconds) {
  MainLoopHarness h({2002, 3, 21, 4, 12, 34, 40, 0});
  // With the fake clock refusing to be set, the time on the screen must stay at second 40 and the
  // notice takes the place of the key line.
  h.clock.RefuseSetTime(true);
  h.StartAndRun(1);
  EXPECT_EQ(h.Press(keys::kCtrlBackspace), PassOutcome::Continue);
  EXPECT_TRUE(Shows(h, 9, 30, "40")) << "the clock stays";
  const std::string notice = h.Cells(25, 17, 80);
  EXPECT_EQ(notice.find("<F1>"), std::string::npos) << notice;
  EXPECT_EQ(h.screen.CellAt(25, 17).Foreground, kLightRed);
  // The notice appeared at about second 40. At 42.5 it is 2.5 s old and must still stand; at 43.5
  // it is past three seconds and must be gone.
  h.clock.Set({2002, 3, 21, 4, 12, 34, 42, 500000});
  h.Run(1);
  EXPECT_EQ(h.Cells(25, 17, 80), notice) << "still there after 2.5 s";
  h.clock.Set({2002, 3, 21, 4, 12, 34, 43, 500000});
  h.Run(2);
  // 16 blanks, 45 characters of key line and 19 blanks make up the 80 columns, so any remnant of
  // the notice on either side fails the comparison.
  EXPECT_EQ(h.Cells(25, 1, 80), Blank(16) + "<F1> - помощь, <P> - праздники, <Esc> - выход" + Blank(19))
      << "the keys come back whole";
}

// A window of 24 rows: the JD line on its last row, the notice there while
// it stands, then the JD line again.
TEST(MainScreenKeys, OnAShortWindowANoticeTakesTheJdLinesRowWhileItStands) {
  MainLoopHarness h({2002, 3, 21, 4, 12, 34, 40, 0});
  h.clock.RefuseSetTime(true);
  h.StartAndRun(1);
  const std::string jd_line = Blank(44) + "JD= 2452355";
  // Index 23 is the 24th and last row of the short window. DrawStatusAndKeyLines marks row 25 as
  // the one to spare while there is no notice, and row 24 while one stands.
  EXPECT_EQ(ShortWindowRows(h.display.Last())[23], jd_line);
  h.Press(keys::kCtrlBackspace);
  const std::vector<std::string> with_notice = ShortWindowRows(h.display.Last());
  // The notice constant is kept in CP866 and the window rows are UTF-8, so it is converted before
  // the comparison.
  EXPECT_EQ(with_notice[23], Blank(16) + Cp866ToUtf8(std::string(kClockNotSetNotice)));
  EXPECT_EQ(h.screen.RowText(24).find("JD= 2452355"), 44u) << "the JD line kept on the screen meanwhile";
  // Giving up row 24 must not shift the rows above it.
  for (int row = 1; row <= 23; ++row) EXPECT_EQ(with_notice[row - 1], Trimmed(h.Row(row))) << row;
  h.clock.Set({2002, 3, 21, 4, 12, 34, 43, 500000});
  h.Run(2);
  EXPECT_EQ(ShortWindowRows(h.display.Last())[23], jd_line) << "the notice gone, the JD line back";
}

TEST(MainScreenKeys, HelpShowsItsPageAndRestartsWithAFullRedraw) {
  MainLoopHarness h(kTypicalMoment);
  h.program.Config.FileName = "/tmp/astroclock.ini";
  h.StartAndRun(1);
  // The help screen reads from the same keyboard: F1 opens it, the empty poll leaves it waiting,
  // and Esc closes it, all within a single pass.
  h.keyboard.Add(keys::kF1);
  h.keyboard.Add("");
  h.keyboard.Add(keys::kEsc);  // Esc only leaves the help screen
  EXPECT_EQ(RunPass(h.program), PassOutcome::Restart);
  // The help page is looked up in the last picture presented, because the program's own screen has
  // already been cleared for the restart by the time the pass returns.
  EXPECT_EQ(h.display.Last().RowText(1).rfind("Всемирное время (UT)", 0), 0u);
  EXPECT_NE(h.display.Last().RowText(18).find("/tmp/astroclock.ini"), std::string::npos);
  // Were the Esc that closed the help left in LastKey, the next pass would take it as the order to
  // end.
  EXPECT_EQ(h.program.Loop.LastKey, "");
  EXPECT_FALSE(h.program.Loop.PreviousLocalDate) << "the next pass recomputes the day";
  EXPECT_TRUE(h.screen == TextScreen()) << "the screen is cleared for the restart";
  h.StartAndRun(1);
  EXPECT_TRUE(Shows(h, 3, 40, "Восход солнца:   6:56")) << "the daily lines are back";
  EXPECT_TRUE(Shows(h, 12, 3, "Всемирное"));
}

TEST(MainScreenKeys, QuitWhileHelpWaitsEndsTheProgram) {
  MainLoopHarness h(kTypicalMoment);
  h.StartAndRun(1);
  h.keyboard.Add(keys::kF1);
  h.keyboard.Add(keys::kQuit);
  // The help screen's wait has to hand the quit on, so the pass returns Exit here, where leaving
  // with Esc returns Restart.
  EXPECT_EQ(RunPass(h.program), PassOutcome::Exit);
}

TEST(MainScreenKeys, EqualsRedrawsOnceWhenArmed) {
  MainLoopHarness h(kTypicalMoment);
  h.StartAndRun(1);
  EXPECT_EQ(h.Press("="), PassOutcome::Continue) << "not armed: nothing";
  // The flag is set directly. It is good for one redraw: the restart clears it, and a second "="
  // is again a key without effect.
  h.program.Loop.RedrawKeyArmed = true;
  EXPECT_EQ(h.Press("="), PassOutcome::Restart);
  EXPECT_FALSE(h.program.Loop.RedrawKeyArmed);
  EXPECT_FALSE(h.program.Loop.PreviousLocalDate) << "the next pass recomputes the day";
  EXPECT_EQ(h.program.Loop.LastKey, "=") << "the key is kept, as after a day jump";
  h.StartAndRun(1);
  EXPECT_EQ(h.Press("="), PassOutcome::Continue) << "disarmed";
}

TEST(MainLoop, RestartRedrawsEverything) {
  MainLoopHarness restarted(kTypicalMoment);
  restarted.StartAndRun(3);
  // Filling all 25 rows makes any cell that the restart neither clears nor redraws stand out.
  for (int row = 1; row <= 25; ++row) restarted.screen.WriteAt(row, 1, std::string(80, '#'));
  restarted.program.Loop.RedrawKeyArmed = true;
  // The clock goes back to the starting moment so that the redrawn screen and the fresh one show
  // the same second.
  restarted.clock.Set(kTypicalMoment);
  ASSERT_EQ(restarted.Press("="), PassOutcome::Restart);
  restarted.StartAndRun(1);

  MainLoopHarness fresh(kTypicalMoment);
  fresh.StartAndRun(1);
  // Comparing row by row first names the row that differs; the comparison of the whole screens
  // then adds the colours.
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(restarted.Row(row), fresh.Row(row)) << "row " << row;
  EXPECT_TRUE(restarted.screen == fresh.screen) << "colours included";
}

TEST(RunMainLoop, RunsPassesUntilEscAndPresentsEach) {
  MainLoopHarness h(kTypicalMoment);
  // Five idle polls and the one that reads Esc make six passes that poll and present. The seventh
  // ends before its poll, so the last key stays in the queue.
  h.keyboard.AddIdle(5);
  h.keyboard.Add(keys::kEsc);
  h.keyboard.Add("never read");
  const ProgramResult result = RunMainLoop(h.program);
  EXPECT_EQ(result.ExitStatus, 0);
  EXPECT_EQ(h.keyboard.Polls(), 6);
  EXPECT_EQ(h.display.Presents(), 6);
  EXPECT_FALSE(h.keyboard.Empty());
}

TEST(RunMainLoop, RestartsWithoutPresentingTheClearedScreen) {
  MainLoopHarness h(kTypicalMoment);
  h.keyboard.Add("");
  h.program.Loop.RedrawKeyArmed = true;
  h.keyboard.Add("=");
  h.keyboard.Add(keys::kEsc);
  RunMainLoop(h.program);
  // The idle pass and the Esc pass present one picture each. The "=" pass between them restarts
  // and presents none, or the user would see a blank flash.
  EXPECT_EQ(h.display.Presents(), 2) << "the pass that restarts shows nothing";
  EXPECT_EQ(h.display.Last().RowText(12).find("Всемирное"), 2u);
}

// Only the day jump's prompt shows the cursor: the main screen drawn after
// it, and every other screen, keep it hidden.
TEST(RunMainLoop, OnlyTheDayJumpsPromptShowsTheCursor) {
  MainLoopHarness h(kTypicalMoment);
  const std::string script[] = {"",         "+",        "2", keys::kEnter, "",         keys::kF1, keys::kEsc,
                                "P",        keys::kEsc, "",  keys::kF2,    keys::kEsc, "",        "-",
                                keys::kEsc, "",         "=", "",           keys::kEsc};
  for (const std::string& key : script) h.keyboard.Add(key);
  EXPECT_EQ(RunMainLoop(h.program).ExitStatus, 0);
  // An empty queue shows that each screen took just the keys meant for it; a key used up by the
  // wrong screen would shift all those after it.
  EXPECT_TRUE(h.keyboard.Empty());
  // Only changes are listed: the prompt opened with "+" has the cursor at column 31, the typed 2
  // moves it to 32, and Enter hides it. The prompt opened with "-" starts at column 30 and Esc
  // hides it again. Any other screen that showed the cursor would add an entry.
  const std::vector<PresentedCursor> expected = {{true, 25, 31}, {true, 25, 32}, {}, {true, 25, 30}, {}};
  EXPECT_EQ(h.display.CursorChanges(), expected);
  EXPECT_FALSE(h.display.Last().CursorShown());
}

// The new moon is searched for after a (re)start, after each daily
// recomputation, and in every pass while the fraction falls.  A mark a few
// hours off the true new moon shows whether a pass searched (a mark 30 days
// back or more would itself be searched away).
constexpr double kUnsearched = 2452347.4;

TEST(NewMoonSearch, NotWhileTheMoonWaxes) {
  MainLoopHarness h(kTypicalMoment);
  h.StartAndRun(2);  // the start, then the pass after the first daily recomputation
  // The true mark lies about 0.19 day, or four and a half hours, after kUnsearched. That is far
  // outside the tolerance of 0.01, so the two cannot be confused.
  EXPECT_NEAR(h.program.Moon.LastNewMoonJd, 2452347.59, 0.01);
  h.program.Moon.LastNewMoonJd = kUnsearched;
  h.Run(3);
  EXPECT_EQ(h.program.Moon.LastNewMoonJd, kUnsearched);
}

TEST(NewMoonSearch, InEveryPassWhileTheMoonWanes) {
  MainLoopHarness h(kWaningMoment);
  h.StartAndRun(1);
  for (int pass = 0; pass < 3; ++pass) {
    // The mark is spoiled before each pass, since one search at the start would otherwise satisfy
    // all three checks.
    h.program.Moon.LastNewMoonJd = kUnsearched;
    h.Run(1);
    EXPECT_NEAR(h.program.Moon.LastNewMoonJd, 2452347.59, 0.01) << "pass " << pass;
  }
  // The age is one more than the whole days since the new moon: 2452366.98 - 2452347.59 is 19.39
  // days, which shows as day 20.
  EXPECT_TRUE(Shows(h, 7, 40, "Фаза луны:      72 %  ( 20 й день)"));
}

// Passes that keep the new moon show what passes that search in every pass
// show, across the turn of the Moon's age (2452347.5872 + 20 days is
// 13:05:34 local summer time on 3 April 2002) and at an ordinary moment.
TEST(NewMoonSearch, KeptWhileWaningShowsWhatEveryPassSearchingShows) {
  // The first start lies 14 seconds before the age turns, so the passes run across the change from
  // one day to the next.
  for (const LocalDateTime start : {LocalDateTime{2002, 4, 3, 3, 13, 5, 20, 0}, kWaningMoment}) {
    MainLoopHarness keeping(start);
    MainLoopHarness searching(start);
    keeping.StartAndRun(1);
    searching.StartAndRun(1);
    for (int pass = 0; pass < 120; ++pass) {
      // Dropping the kept search makes this harness search afresh in each pass and serve as the
      // reference for the one that keeps its result.
      searching.program.Moon.LastSearch.reset();
      keeping.Run(1);
      searching.Run(1);
      // The rows can be compared only while both fake clocks tell the same second, so a drift
      // stops the test.
      ASSERT_EQ(keeping.clock.Now().Second, searching.clock.Now().Second);
      EXPECT_EQ(keeping.Row(7), searching.Row(7))
          << "pass " << pass << " at second " << keeping.clock.Now().Second;
    }
  }
}

TEST(NewMoonSearch, AfterARestart) {
  MainLoopHarness h(kTypicalMoment);
  h.StartAndRun(2);
  h.program.Moon.LastNewMoonJd = kUnsearched;
  // The Moon waxes and the date is unchanged, so the restart alone can cause this search.
  h.StartAndRun(1);
  EXPECT_NEAR(h.program.Moon.LastNewMoonJd, 2452347.59, 0.01);
}

TEST(NewMoonSearch, InThePassAfterEachDailyRecomputation) {
  MainLoopHarness h({2002, 3, 21, 4, 23, 59, 59, 0});
  h.StartAndRun(2);
  h.program.Moon.LastNewMoonJd = kUnsearched;
  // Within a pass the search comes before the daily recomputation. The pass that meets the new
  // date therefore still keeps the old mark, and the pass after it searches.
  h.clock.Set({2002, 3, 22, 5, 0, 0, 0, 500000});
  h.Run(1);
  EXPECT_EQ(h.program.Moon.LastNewMoonJd, kUnsearched) << "the daily recomputation comes after the search";
  h.Run(1);
  EXPECT_NEAR(h.program.Moon.LastNewMoonJd, 2452347.59, 0.01);
}

TEST(NewMoonSearch, AgeCountsFromTheOldNewMoonUntilMidnight) {
  // The theory's new moon of 14 March 2002 falls at 02:05:30 UT, 12:05:30 at
  // the default place.
  MainLoopHarness h({2002, 3, 14, 4, 11, 55, 0, 0});
  // At 11:55 the new moon is ten and a half minutes away, so the age still counts from the one
  // before: over 29 days, shown as day 30.
  h.StartAndRun(2);
  EXPECT_TRUE(Shows(h, 7, 40, "Фаза луны:      0 %  ( 30 й день)")) << "waning to the last";
  h.clock.Set({2002, 3, 14, 4, 12, 20, 0, 0});
  h.Run(2);
  EXPECT_TRUE(Shows(h, 7, 40, "Фаза луны:      0 %  ( 30 й день)"))
      << "past the new moon the fraction grows: no search";
  h.clock.Set({2002, 3, 15, 5, 0, 0, 1, 0});
  // The first pass recomputes the day and the second searches. By then the new moon is less than
  // 12 hours old, so the age is 0 whole days plus one.
  h.Run(2);
  EXPECT_TRUE(Shows(h, 7, 40, "Фаза луны:      0 %  ( 1 й день)  ")) << "after midnight";
}

TEST(DailyRecomputation, RunsWhenTheLocalDateChanges) {
  MainLoopHarness h({2002, 3, 21, 4, 23, 59, 59, 0});
  h.StartAndRun(1);
  // 41 marks fill columns 40 to 80, the room of the lines that the daily recomputation writes.
  h.screen.WriteAt(3, 40, std::string(41, '#'));
  h.screen.WriteAt(4, 40, std::string(41, '#'));
  h.screen.WriteAt(8, 40, std::string(41, '#'));
  h.Run(1);
  EXPECT_EQ(h.Cells(3, 40, 80), std::string(41, '#')) << "still 21 March";
  h.clock.Set({2002, 3, 22, 5, 0, 0, 0, 0});
  h.Run(1);
  EXPECT_TRUE(Shows(h, 3, 40, "Восход солнца:   6:53"));
  // The 16 blanks are the empty polar note, which is written on ordinary days too so that it wipes
  // an older note.
  EXPECT_TRUE(Shows(h, 4, 40, "Заход солнца:   19:07 " + Blank(16)));
  EXPECT_TRUE(Shows(h, 8, 40, "Перв. четверть: 22 мар 2002  12:30    "));
  EXPECT_TRUE(Shows(h, 3, 13, "22 мар 2002"));
}

TEST(DailyRecomputation, RunsAfterAClockSetBackADay) {
  MainLoopHarness h({2002, 3, 22, 5, 12, 0, 0, 0});
  h.StartAndRun(1);
  h.screen.WriteAt(3, 40, std::string(41, '#'));
  // The recomputation must follow from the date being different, not later: the sunrise has to
  // come back to the 21st's 6:56.
  h.clock.Set({2002, 3, 21, 4, 12, 0, 0, 0});
  h.Run(1);
  EXPECT_TRUE(Shows(h, 3, 40, "Восход солнца:   6:56"));
}

TEST(DailyRecomputation, PolarNightShowsItsNote) {
  Configuration north = testing::DefaultPlace();
  north.Latitude = 70;
  MainLoopHarness h({2002, 12, 22, 0, 12, 0, 0, 0}, north);
  h.StartAndRun(1);
  // Both rows say there is no event, but the note that gives the reason stands on the sunset row
  // alone.
  EXPECT_TRUE(Shows(h, 3, 40, "Восход солнца: нет   "));
  EXPECT_TRUE(Shows(h, 4, 40, "Заход солнца:  нет    (полярная ночь)"));
}

// The figures that change every second, as the screen shows them: the big
// clock and its seconds, the Moscow, UT and sidereal lines, the sundial line.
std::string SecondFigures(const MainLoopHarness& h, bool sundial) {
  std::string figures;
  // Columns 1 to 31 take in the big digits, the colon and the small seconds at columns 30 and 31
  // of row 9.
  for (int row = 5; row <= 9; ++row) figures += h.Cells(row, 1, 31) + "|";
  figures += h.Row(11) + "|" + h.Row(12);
  // Row 10 counts only while the sundial time stands there; at other times it holds the Sun's
  // declination or the equation of time, which do not tick like a clock.
  if (sundial) figures += "|" + h.Cells(10, 40, 80);
  return figures;
}

LocalDateTime After(const LocalDateTime& start, long long microseconds) {
  // A fake clock does the addition, so the carry into minutes, hours and the date needs no code
  // here.
  FakeClock clock(start);
  clock.Advance(std::chrono::microseconds(microseconds));
  return clock.Now();
}

// A place with the start of its test window; the moments are drawn from the four hours after
// `day`. The zone is in hours and may be fractional, so 5.75 stands for 5:45.
struct PacePlace {
  const char* name;
  double latitude, longitude, time_zone;
  LocalDateTime day;
};

TEST(KeyWait, NeverPassesTheNextChangeOfAShownSecond) {
  // The zones are chosen so that the shown clocks tick at different instants. An offset of
  // -4.9876543 hours is -17955.555 seconds, so local seconds turn over about half a second apart
  // from those of UT.
  const PacePlace places[] = {
      {"default place, equinox evening", 50.21511111111, 136.8953055556, 10, kTypicalMoment},
      {"Moscow, May noon: the sundial time on screen", 55.75, 37.62, 3, {2002, 5, 15, 3, 12, 0, 0, 0}},
      {"a zone of 5:45, waning Moon", 27.7, 85.3, 5.75, {2002, 4, 2, 2, 10, 0, 0, 0}},
      {"a zone with a fraction of a second", 40, -74, -4.9876543, {2002, 8, 10, 6, 15, 0, 0, 0}},
  };
  // A fixed seed repeats the same moments on each run, so a failure can be reproduced.
  std::mt19937_64 random(20020321);
  std::uniform_int_distribution<long long> within_hours(0, 4LL * 3600 * 1000000);
  for (const auto& place : places) {
    Configuration config = testing::DefaultPlace();
    config.Latitude = place.latitude;
    config.Longitude = place.longitude;
    config.TimeZone = place.time_zone;
    for (int sample = 0; sample < 40; ++sample) {
      const LocalDateTime moment = After(place.day, within_hours(random));
      MainLoopHarness at(moment, config);
      at.StartAndRun(1);
      const long long wait = at.program.NextPollWait.count();
      ASSERT_GT(wait, 0) << place.name;
      ASSERT_LE(wait, 1000000) << place.name;
      // Decided once, at the sampled moment, and used for all three harnesses, so that the strings
      // compared cover the same rows.
      const bool sundial =
          SundialTimeShown(at.program.Sky, at.program.Time.LocalTimeOfDay, at.program.Daily.Sun);

      // A new harness is built for each instant because the first pass after a start polls without
      // waiting and so reads exactly the time it was given. One microsecond before the wait ends,
      // no figure may have changed.
      MainLoopHarness just_before(After(moment, wait - 1), config);
      just_before.StartAndRun(1);
      EXPECT_EQ(SecondFigures(just_before, sundial), SecondFigures(at, sundial))
          << place.name << ": a figure changed before the wait ended, " << wait << " us after " << moment.Hour
          << ":" << moment.Minute << ":" << moment.Second << "." << moment.Microsecond;

      MainLoopHarness at_end(After(moment, wait), config);
      at_end.StartAndRun(1);
      // A wait of a full second is the upper limit and need not end on a change. A shorter one
      // must, or the loop would wake for nothing.
      if (wait < 1000000) {
        EXPECT_NE(SecondFigures(at_end, sundial), SecondFigures(at, sundial))
            << place.name << ": waited " << wait << " us and nothing changed";
      }
    }
  }
}

TEST(KeyWait, FirstPassAfterARestartDoesNotWait) {
  MainLoopHarness h(kTypicalMoment);
  h.StartAndRun(2);
  EXPECT_GT(h.program.NextPollWait.count(), 0);
  // The wait left by the passes before is above zero, so the zero recorded for the third poll,
  // index 2, comes from the restart.
  ArmRestart(h.program);
  h.Run(1);
  EXPECT_EQ(h.keyboard.Waits().at(2).count(), 0);
}

}  // namespace
}  // namespace astroclock

namespace astroclock {
namespace {

TEST(DailyRecomputation, AnImpossibleSunriseArgumentEndsTheProgramWithItsMessage) {
  Configuration nowhere = testing::DefaultPlace();
  nowhere.Latitude = std::numeric_limits<double>::infinity();  // a latitude of 400 digits
  MainLoopHarness h(kTypicalMoment, nowhere);
  h.keyboard.Add("");
  // The failure arises inside a pass, yet it reaches the caller as a result with status 1 and a
  // message.
  EXPECT_EQ(RunMainLoop(h.program).ExitStatus, 1);
  EXPECT_NE(h.program.Result.Message.find("Illegal cosinus"), std::string::npos) << h.program.Result.Message;
  ASSERT_EQ(h.clock.Pauses().size(), 1u) << "the cosine's stop waits before the end";
  EXPECT_EQ(h.clock.Pauses()[0], std::chrono::milliseconds(2000));
  bool shown = false;
  // Position 14 counts from zero, so the message starts in column 15. The row is left open, and
  // one match among the 25 is enough.
  for (int row = 1; row <= 25; ++row) shown |= h.display.Last().RowText(row).find("Illegal cosinus") == 14;
  EXPECT_TRUE(shown) << "the message stood on the screen, in the print zone after the value";
}

}  // namespace
}  // namespace astroclock

namespace astroclock {
namespace {

TEST(MainLoop, SunLinesThroughTheYear) {
  // Row 10 has three forms. On the November evening the Sun is down, so the equation of time
  // shows; at noon in May it is up, so the sundial time shows; at the solstice the declination
  // passes 23.43 degrees and takes the row. The expected texts stop before the seconds, which are
  // left unpinned.
  struct Case {
    LocalDateTime moment;
    const char* row_10;
    const char* why;
  } cases[] = {
      {{2002, 11, 5, 2, 21, 0, 0, 0}, "Уравнение времени:        - 0:16:", "an early November evening"},
      {{2002, 5, 15, 3, 12, 0, 0, 0},
       "По солнечным часам:        10:10:",
       "a May noon in summer time at 136.9 E, zone 10"},
      {{2002, 6, 21, 5, 12, 0, 0, 0}, "Склонение Солнца:         + 23°26'", "the solstice"},
  };
  for (const auto& c : cases) {
    MainLoopHarness h(c.moment);
    h.StartAndRun(1);
    EXPECT_TRUE(Shows(h, 10, 40, c.row_10)) << c.why;
  }
}

}  // namespace
}  // namespace astroclock

namespace astroclock {
namespace {

// A clock set to another era, or far across a lunation, is drawn over in
// place: nothing is left of the longer lines of the moment before (a date
// of 4713 BC, a 100 % Moon on day 15), nothing falls off the screen, and the
// Moon's age counts from the new moon before the new moment.
TEST(MainLoop, ClockSetFarAwayLeavesNothingOfTheLinesBefore) {
  // Years are counted astronomically, with a year 0, so -4712 is 4713 BC. The jumps go from long
  // lines to short ones and across new moons in both directions.
  struct Jump {
    const char* what;
    LocalDateTime from, to;
  } jumps[] = {
      {"from 4713 BC to a new moon of 2002", {-4712, 9, 30, 0, 12, 0, 0, 0}, {2002, 3, 14, 4, 12, 20, 0, 0}},
      {"from AD 32768 to AD 9", {32768, 9, 22, 0, 23, 59, 59, 0}, {9, 5, 1, 0, 0, 0, 0, 0}},
      {"from a full moon back to the new moon", {2002, 3, 28, 4, 21, 0, 0, 0}, {2002, 3, 14, 4, 23, 0, 0, 0}},
      {"a waxing Moon 100 days on", {2002, 3, 21, 4, 21, 30, 17, 0}, {2002, 6, 29, 6, 21, 30, 17, 0}},
      {"back before the kept new moon", {2002, 3, 21, 4, 21, 30, 17, 0}, {2002, 3, 10, 0, 12, 0, 0, 0}},
  };
  for (const Jump& jump : jumps) {
    MainLoopHarness jumped(jump.from);
    // The second pass lets the new moon of the old moment be searched for and kept, so the jump
    // starts from a mark that no longer fits.
    jumped.StartAndRun(2);
    jumped.clock.Set(jump.to);
    jumped.keyboard.AttachClock(nullptr);  // the pass reads the clock at `to` itself
    // A single pass has to put everything right; a second would hide a line that is mended one
    // pass late.
    jumped.Run(1);
    MainLoopHarness fresh(jump.to);
    // The fresh harness draws the same moment on an empty screen, so a difference in a row is
    // something left over or not redrawn.
    fresh.StartAndRun(1);
    // The calendar (from column 30 of rows 13 to 24) keeps its own selection.
    for (int row = 1; row <= 24; ++row) {
      const int last = row <= 12 ? 80 : 29;
      EXPECT_EQ(jumped.Cells(row, 1, last), fresh.Cells(row, 1, last)) << jump.what << ", row " << row;
    }
    // The same count as the age on the screen: 29.4 days since the new moon give 30. A mark later
    // than the moment would give 0 or less, and one from an older lunation more than 30.
    const double age = 1 + std::floor(jumped.program.Time.JdUt - jumped.program.Moon.LastNewMoonJd);
    EXPECT_GE(age, 1) << jump.what;
    EXPECT_LE(age, 30) << jump.what;
    EXPECT_EQ(jumped.screen.ClippedCharacters(), 0u) << jump.what;
  }
}

}  // namespace
}  // namespace astroclock

#include "shell/main_loop.h"

#include "astronomy/phase_search.h"
#include "platform/keyboard.h"
#include "shell/calendar_slots.h"
#include "shell/clock_reading.h"
#include "shell/daily_recomputation.h"
#include "shell/key_table.h"
#include "shell/main_screen.h"
#include "shell/pace.h"
#include "shell/sky.h"

namespace astroclock {
namespace {

// The key line's notice ends after its time (as the previous pass read the
// clock), or at once when the clock has been set back past its start.
void ExpireNotice(Program& program) {
  KeyLineNotice& notice = program.Notice;
  if (notice.Text.empty() || notice.UntilJdUt == 0) return;
  const double now = program.Time.JdUt;
  if (now >= notice.UntilJdUt || now < notice.UntilJdUt - notice.Seconds / 86400 - 1.0 / 86400) {
    notice = {};
    WipeKeyLineNotice(program.Screen);
  }
}

void StartNoticeCountdown(Program& program) {
  KeyLineNotice& notice = program.Notice;
  if (!notice.Text.empty() && notice.UntilJdUt == 0)
    notice.UntilJdUt = program.Time.JdUt + notice.Seconds / 86400;
}

}  // namespace

void ArmRestart(Program& program) {
  program.Loop.CalendarRedrawPending = true;
  program.Loop.NewMoonSearchPending = true;
  program.NextPollWait = std::chrono::microseconds(0);
}

PassOutcome RestartAfterClearing(Program& program) {
  program.Screen.Clear();
  program.Loop.PreviousDay = 32;
  return PassOutcome::Restart;
}

PassOutcome RunPass(Program& program) {
  MainLoopState& loop = program.Loop;
  ClockState& time = program.Time;
  TextScreen& screen = program.Screen;

  // 1-3: the key of the previous pass, then at most one new key.
  if (loop.LastKey == keys::kEsc) return PassOutcome::Exit;
  loop.LastKey = program.Keys.Poll(program.NextPollWait);
  if (const PassOutcome outcome = DispatchKey(program); outcome != PassOutcome::Continue) return outcome;

  // 4
  ExpireNotice(program);
  DrawStatusAndKeyLines(screen, program.Config.StatusLine, program.Notice.Text);

  // 5-8: the clock, summer time, UT and Moscow time; the big clock.
  program.Reading = program.SystemClock.Now();
  ReadClock(program.Reading, program.Config, time);
  StartNoticeCountdown(program);
  DrawBigClock(screen, program.BigDigitFont, time);

  // 9
  ComputeMoscowDate(time);
  DrawTimeLines(screen, time);

  // 10-11: the Sun, sidereal time.
  ComputeSun(time, program.Config);
  ComputeHorizon(time, program.Config);
  DrawSiderealLine(screen, time);

  // 12-14: the Moon.  While the fraction falls (the waning half), and after
  // each (re)start and daily recomputation, search back for the new moon.
  ComputeMoon(time);
  // A kept new moon 30 days back or more, or ahead of this moment, is not
  // the last one: the clock was set, or the age would pass 30 days while
  // the fraction grows after the new moon before midnight.
  const bool kept_new_moon_stale = time.JdUt - time.LastNewMoonJd >= 30 || time.JdUt < time.LastNewMoonJd;
  if (time.IlluminatedFraction < loop.PreviousFraction || loop.NewMoonSearchPending || kept_new_moon_stale) {
    time.LastNewMoonJd = LastNewMoonSearch(time.JdUt);
    loop.NewMoonSearchPending = false;
  }
  loop.PreviousFraction = time.IlluminatedFraction;
  DrawMoonPhaseLine(screen, time);

  // 15: once per local date.
  if (time.LocalDay != loop.PreviousDay || time.LocalMonth != loop.PreviousMonth ||
      time.LocalYear != loop.PreviousYear) {
    if (!DailyRecomputation(program)) return PassOutcome::Exit;
    loop.NewMoonSearchPending = true;
  }
  loop.PreviousDay = time.LocalDay;
  loop.PreviousMonth = time.LocalMonth;
  loop.PreviousYear = time.LocalYear;

  // 16
  if (loop.CalendarRedrawPending) {
    loop.CalendarRedrawPending = false;
    NavigateCalendarFromPass(program);
  }

  // 17
  DrawSunLines(screen, time);
  TurnToShownAltitudeAzimuth(time);
  DrawAltitudeAzimuth(screen, time);

  program.NextPollWait = WaitForNextFigure(time, program.Reading, SundialTimeShown(time));
  return PassOutcome::Continue;
}

ProgramResult RunMainLoop(Program& program) {
  for (;;) {
    ArmRestart(program);
    PassOutcome outcome;
    // A pass that restarts or ends shows nothing: the next pass draws the
    // whole face, and the end brings the user's screen back.
    while ((outcome = RunPass(program)) == PassOutcome::Continue) program.Output.Present(program.Screen);
    if (outcome == PassOutcome::Exit) break;
  }
  return program.Result;
}

}  // namespace astroclock

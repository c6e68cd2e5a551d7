#include "shell/main_loop.h"

#include <chrono>
#include <cmath>

#include "calendar_math/text_format.h"
#include "cp866/cp866.h"
#include "services/keyboard.h"
#include "shell/clock_reading.h"
#include "shell/configuration_text.h"
#include "shell/daily_recomputation.h"
#include "shell/main_screen.h"
#include "shell/main_screen_keys.h"
#include "shell/pace.h"
#include "shell/sky_now.h"

namespace astroclock {
namespace {

// The key line's notice ends after its time (as the previous pass read the
// clock), or at once when the clock has been set back past its start.
void ExpireNotice(KeyLineNotice& notice, double jd_ut, TextScreen& screen) {
  if (notice.Text.empty() || notice.UntilJdUt == 0) return;
  if (jd_ut >= notice.UntilJdUt || jd_ut < notice.UntilJdUt - notice.Seconds / 86400 - 1.0 / 86400) {
    notice = {};
    WipeKeyLineNotice(screen);
  }
}

void StartNoticeCountdown(KeyLineNotice& notice, double jd_ut) {
  if (!notice.Text.empty() && notice.UntilJdUt == 0) notice.UntilJdUt = jd_ut + notice.Seconds / 86400;
}

// A screen was left: the next pass draws the whole face on a blank screen
// and, knowing no previous date, recomputes the day.
PassOutcome RedrawEverything(Program& program) {
  program.Screen.Clear();
  program.Loop.PreviousLocalDate.reset();
  return PassOutcome::Restart;
}

// The sunrise's stop as the screen shows it: the value, the next print zone
// of 14 columns, the message, on a line of its own so that nothing cuts it
// off.  The cosine's stands two seconds, then the program ends.
PassOutcome ShowStop(Program& program, const IllegalArgument& stop) {
  const bool cosine = stop.Search == InverseSearch::Cosine;
  std::string text = PrintedNumber(stop.Value);
  text.resize((text.size() / 14 + 1) * 14, ' ');
  text += cosine ? "Illegal cosinus" : "Illegal sinus";
  const double pause_seconds = cosine ? 2 : 0;
  program.Screen.SetForeground(kWhite);
  program.Screen.NewLine();
  program.Screen.Write(text);
  program.Screen.NewLine();
  program.Output.Present(program.Screen);
  if (pause_seconds > 0) {
    program.SystemClock.Pause(std::chrono::milliseconds(static_cast<long long>(pause_seconds * 1000)));
  }
  program.Result = {1, Cp866ToUtf8(text)};
  return PassOutcome::Exit;
}

// Row 1: the file's zone, or the standard offset that the zone of the
// database has in force; when that changes, the longer line before is wiped.
const std::string& StatusLine(Program& program) {
  if (!program.Zones.Local) return program.Config.StatusLine;
  const double offset = program.Time.StandardOffset;
  if (program.ZoneStatusLine.empty() || offset != program.ZoneStatusOffset) {
    if (!program.ZoneStatusLine.empty()) program.Screen.WriteAt(1, 1, std::string(TextScreen::kColumns, ' '));
    // The hours came from whole seconds, and give them back exactly.
    program.ZoneStatusLine =
        ZoneStatusLineOf(program.Config, std::chrono::seconds(std::llround(offset * 3600)));
    program.ZoneStatusOffset = offset;
  }
  return program.ZoneStatusLine;
}

}  // namespace

void ArmRestart(Program& program) {
  program.Loop.CalendarRedrawPending = true;
  program.Loop.NewMoonSearchPending = true;
  program.NextPollWait = std::chrono::microseconds(0);
}

PassOutcome RunPass(Program& program) {
  MainLoopState& loop = program.Loop;
  TextScreen& screen = program.Screen;
  const Configuration& config = program.Config;

  // The key of the previous pass, then at most one new key.
  if (loop.LastKey == keys::kEsc) return PassOutcome::Exit;
  loop.LastKey = program.Keys.Poll(program.NextPollWait);
  const TimeZone* zone = LocalZone(program.Zones);
  const MainScreenKeyParts key_parts{{screen, program.Keys, program.Output},
                                     program.SystemClock,
                                     loop,
                                     program.Calendar,
                                     program.Notice,
                                     program.Time.LocalDate,
                                     config,
                                     zone};
  switch (HandleMainScreenKey(key_parts)) {
    case KeyOutcome::Continue:
      break;
    case KeyOutcome::RedrawEverything:
      return RedrawEverything(program);
    case KeyOutcome::StartOver:
      return PassOutcome::Restart;
    case KeyOutcome::Exit:
      return PassOutcome::Exit;
  }

  // The clock, and every time that follows from it.
  ExpireNotice(program.Notice, program.Time.JdUt, screen);
  // The reading keeps the microseconds that Time does not: the keyboard's
  // wait is measured from it.
  const LocalDateTime reading = program.SystemClock.Now();
  program.Time = ReadClock(reading, program.SystemClock.UtcOffsetOfLastReading(), config, program.Zones);
  const PassTimes& time = program.Time;
  StartNoticeCountdown(program.Notice, time.JdUt);

  // The place on row 1; the keys, or a notice in their place, on row 25.
  DrawStatusAndKeyLines(screen, StatusLine(program), program.Notice.Text);
  DrawBigClock(screen, time);
  DrawTimeLines(screen, time);

  program.Sky = SkyAt(time, config);
  DrawSiderealLine(screen, program.Sky.LocalSiderealTime);

  program.Moon = MoonAt(program.Moon, time.JdUt, program.Sky, loop.NewMoonSearchPending);
  loop.NewMoonSearchPending = false;
  DrawMoonPhaseLine(screen, program.Moon, time.JdUt);

  // Once per local date: sunrise, sunset, the nearest quarter, today's month.
  if (loop.PreviousLocalDate != time.LocalDate) {
    const std::optional<IllegalArgument> stop =
        DailyRecomputation(screen, time, config, zone, program.Daily, program.Calendar);
    if (stop) return ShowStop(program, *stop);
    loop.NewMoonSearchPending = true;
  }
  loop.PreviousLocalDate = time.LocalDate;

  // The calendar area, whole, once after every (re)start.
  if (loop.CalendarRedrawPending) {
    loop.CalendarRedrawPending = false;
    ApplyCalendarKey(screen, program.Calendar, loop.LastKey, time.LocalDate, config.Sky);
  }

  const bool sundial_shown = SundialTimeShown(program.Sky, time.LocalTimeOfDay, program.Daily.Sun);
  DrawSunLines(screen, program.Sky, sundial_shown);
  DrawAltitudeAzimuth(screen, program.Sky);

  program.NextPollWait = WaitForNextFigure(time, program.Sky, reading, sundial_shown);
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

#include "shell/key_table.h"

#include "platform/cp866.h"
#include "platform/keyboard.h"
#include "shell/calendar_slots.h"

namespace astroclock {
namespace {

bool IsHolidaysKey(const std::string& key) {
  return key == "P" || key == "p" || key == "З"_cp866 || key == "з"_cp866;
}

PassOutcome RoundTheClock(Program& program) {
  const bool accepted = false;
  if (!accepted) {
    program.Notice.Text = ClockNotSetNotice();
    program.Notice.UntilJdUt = program.Time.JdUt + kNoticeSeconds / 86400;
  }
  return PassOutcome::Continue;
}

PassOutcome OpenHelp(Program&) { return PassOutcome::Continue; }

}  // namespace

std::string ClockNotSetNotice() { return std::string("Часы компьютера не изменены: нет прав"_cp866); }

bool IsCalendarKey(const std::string& key) {
  return key == keys::kUp || key == keys::kDown || key == keys::kLeft || key == keys::kRight ||
         key == keys::kHome || key == keys::kPageUp || key == keys::kPageDown || key == keys::kCtrlPageUp ||
         key == keys::kCtrlPageDown;
}

PassOutcome DispatchKey(Program& program) {
  const std::string& key = program.Loop.LastKey;
  if (IsCalendarKey(key)) {
    NavigateCalendarFromPass(program);
    return PassOutcome::Continue;
  }
  if (key == keys::kCtrlBackspace) return RoundTheClock(program);
  if (key == keys::kF1) return OpenHelp(program);
  if (IsHolidaysKey(key)) return OpenHolidays(program);
  if (key == "+" || key == "-") return OpenDayJump(program);
  if (key == "=") {
    if (!program.Loop.RedrawKeyArmed) return PassOutcome::Continue;
    program.Loop.RedrawKeyArmed = false;
    return RestartAfterClearing(program);
  }
  if (key == keys::kResized) {
    // A new terminal size: the whole face is drawn anew.
    program.Loop.LastKey.clear();
    return RestartAfterClearing(program);
  }
  if (key == keys::kQuit) return PassOutcome::Exit;
  return PassOutcome::Continue;
}

}  // namespace astroclock

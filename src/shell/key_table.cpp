/*
 * Turns the key text in Loop.LastKey into one action and tells the pass whether to go on, restart
 * or exit. Calendar keys and clock rounding act within the current pass, while help and a resize
 * clear the key and restart the loop.
 */
#include "shell/key_table.h"

#include "platform/cp866.h"
#include "platform/keyboard.h"
#include "platform/modal_screen.h"
#include "shell/calendar_slots.h"
#include "utility_screens/clock_rounding.h"
#include "utility_screens/help_screen.h"

namespace astroclock {
namespace {

// Latin and Cyrillic letters both count, in either case; the Cyrillic ones are compared as CP866
// bytes.
bool IsHolidaysKey(const std::string& key) {
  return key == "P" || key == "p" || key == "З"_cp866 || key == "з"_cp866;
}

// The same pass then reads and shows the rounded time.
PassOutcome RoundTheClock(Program& program) {
  if (!RoundClock(program.SystemClock))
    program.Notice = {std::string(kClockNotSetNotice), kClockNotSetSeconds, 0};
  return PassOutcome::Continue;
}

PassOutcome OpenHelp(Program& program) {
  const ModalEnd end = ShowHelp(program.Screen, program.Keys, program.Output, program.Config.FileName);
  // Quitting from help ends the program at once, with no redraw.
  if (end == ModalEnd::Quit) return PassOutcome::Exit;
  program.Loop.LastKey.clear();
  return RestartAfterClearing(program);
}

}  // namespace

bool IsCalendarKey(const std::string& key) {
  return key == keys::kUp || key == keys::kDown || key == keys::kLeft || key == keys::kRight ||
         key == keys::kHome || key == keys::kPageUp || key == keys::kPageDown || key == keys::kCtrlPageUp ||
         key == keys::kCtrlPageDown;
}

PassOutcome DispatchKey(Program& program) {
  // A reference, not a copy: clearing LastKey empties `key` too, so no comparison may follow a
  // clear.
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
    // Disarmed before the restart, so an "=" still standing in LastKey does nothing on a later
    // pass.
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

// What the main loop keeps from one pass to the next.
#pragma once

#include <string>

namespace astroclock {

struct MainLoopState {
  // The key read in this pass: empty, one character, or "\0" + scan code.
  // It lasts until the top of the next pass, where Esc is tested.
  std::string LastKey;
  // The local date of the previous pass.  A screen that restarts the loop
  // stores 32 in PreviousDay, which no date matches, so that the next pass
  // performs the daily recomputation.
  double PreviousDay = 0;
  double PreviousMonth = 0;
  double PreviousYear = 0;
  double PreviousFraction = 0;  // the Moon's illuminated fraction of the previous pass
  // Armed on entry and at every restart: the next pass draws the calendar.
  bool CalendarRedrawPending = false;
  // Armed on entry, at every restart and after every daily recomputation:
  // the next pass searches back for the last new moon.
  bool NewMoonSearchPending = false;
  // Armed by a day jump; the "=" key redraws the screen once while it is set.
  bool RedrawKeyArmed = false;
};

}  // namespace astroclock

// What the main loop keeps from one pass to the next.
#pragma once

#include <optional>
#include <string>

#include "calendar_math/julian_day.h"

namespace astroclock {

struct MainLoopState {
  // The key read in this pass: empty, one character, or "\0" + scan code.
  // It lasts until the top of the next pass, where Esc is tested.
  std::string LastKey;
  // The local date of the previous pass.  None after a screen that restarts
  // the loop, so that the next pass performs the daily recomputation.
  std::optional<CalendarDate> PreviousLocalDate;
  // Armed on entry and at every restart: the next pass draws the calendar.
  bool CalendarRedrawPending = false;
  // Armed on entry, at every restart and after every daily recomputation:
  // the next pass searches back for the last new moon.
  bool NewMoonSearchPending = false;
  // Armed by a day jump; the "=" key redraws the screen once while it is set.
  bool RedrawKeyArmed = false;
};

}  // namespace astroclock

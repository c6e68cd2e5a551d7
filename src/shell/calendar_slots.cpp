#include "shell/calendar_slots.h"

namespace astroclock {

// The calendar is not on the main screen yet: its keys do nothing.

void NavigateCalendarFromPass(Program& program) { program.Loop.LastKey.clear(); }

void DrawTodayInCalendar(Program&) {}

PassOutcome OpenHolidays(Program&) { return PassOutcome::Continue; }

PassOutcome OpenDayJump(Program&) { return PassOutcome::Continue; }

}  // namespace astroclock

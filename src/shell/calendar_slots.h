// Where the perpetual calendar meets the main loop.
//
// The calendar area, today's month grid, the first selection of today, the
// holidays screen and the day jump are drawn by the calendar browser and its
// screens; the main loop calls them through these functions only.
#pragma once

#include "shell/main_loop.h"

namespace astroclock {

// A calendar key of this pass, or the first pass after a (re)start with
// whatever key it holds: applies Loop.LastKey to the selected date, redraws
// the calendar area and empties Loop.LastKey.
void NavigateCalendarFromPass(Program& program);

// The calendar's part of the daily recomputation: today's month grid, and
// the selected date set to today the first time it runs.
void DrawTodayInCalendar(Program& program);

// "P", "p", "З", "з": the church holidays of the selected year.
PassOutcome OpenHolidays(Program& program);

// "+", "-": moves the selected date by a typed number of days.
PassOutcome OpenDayJump(Program& program);

}  // namespace astroclock

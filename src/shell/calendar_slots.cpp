#include "shell/calendar_slots.h"

#include "calendar_browser/calendar_navigation.h"
#include "church_calendar/holidays_screen.h"
#include "utility_screens/day_jump.h"

namespace astroclock {
namespace {

CalendarDate Today(const Program& program) {
  return {program.Time.LocalDay, program.Time.LocalMonth, program.Time.LocalYear};
}

// A key read in the very first pass comes before the clock has been read
// and before the selection is today's: there is no date yet to move.
bool SelectionReady(const Program& program) { return program.Calendar.HasSelection; }

PassOutcome AfterModal(Program& program, ModalEnd end) {
  if (end == ModalEnd::Quit) return PassOutcome::Exit;
  if (end == ModalEnd::NotOpened) return PassOutcome::Restart;
  return RestartAfterClearing(program);
}

}  // namespace

void NavigateCalendarFromPass(Program& program) {
  if (SelectionReady(program))
    NavigateCalendar(program.Screen, program.Calendar, program.Loop.LastKey, Today(program));
  program.Loop.LastKey.clear();
}

void DrawTodayInCalendar(Program& program) {
  DrawTodaysMonth(program.Screen, Today(program));
  SelectTodayOnce(program.Calendar, Today(program));
}

PassOutcome OpenHolidays(Program& program) {
  if (!SelectionReady(program)) return PassOutcome::Continue;
  const ModalEnd end =
      ShowHolidays(program.Screen, program.Keys, program.Output, program.Calendar, Today(program));
  if (end == ModalEnd::Leave) program.Loop.LastKey.clear();
  return AfterModal(program, end);
}

PassOutcome OpenDayJump(Program& program) {
  if (!SelectionReady(program)) return PassOutcome::Continue;
  // The "+" or "-" stays in LastKey.
  const ModalEnd end = JumpDays(program.Screen, program.Keys, program.Output, program.Calendar,
                                program.Loop.LastKey, program.Loop.RedrawKeyArmed);
  return AfterModal(program, end);
}

}  // namespace astroclock

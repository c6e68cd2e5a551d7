#include "shell/main_screen_keys.h"

#include "calendar_browser/calendar_area.h"
#include "church_calendar/holidays_screen.h"
#include "cp866/cp866.h"
#include "modal_screen/modal_screen.h"
#include "services/keyboard.h"
#include "shell/sky_place.h"
#include "sky_screen/sky_screen.h"
#include "utility_screens/clock_rounding.h"
#include "utility_screens/day_jump.h"
#include "utility_screens/help_screen.h"

namespace astroclock {
namespace {

bool IsHolidaysKey(const std::string& key) {
  return key == "P" || key == "p" || key == "З"_cp866 || key == "з"_cp866;
}

KeyOutcome AfterModal(ModalEnd end) {
  switch (end) {
    case ModalEnd::Quit:
      return KeyOutcome::Exit;
    case ModalEnd::NotOpened:
      return KeyOutcome::StartOver;
    case ModalEnd::Leave:
      break;
  }
  return KeyOutcome::RedrawEverything;
}

// The same pass then reads and shows the rounded time.
KeyOutcome RoundTheClock(Clock& clock, KeyLineNotice& notice) {
  if (!RoundClock(clock)) notice = {std::string(kClockNotSetNotice), kClockNotSetSeconds, 0};
  return KeyOutcome::Continue;
}

KeyOutcome OpenHelp(Program& program) {
  const ModalEnd end = ShowHelp(program.Screen, program.Keys, program.Output, program.Config.FileName);
  if (end == ModalEnd::Leave) program.Loop.LastKey.clear();
  return AfterModal(end);
}

KeyOutcome OpenHolidays(Program& program) {
  const ModalEnd end =
      ShowHolidays(program.Screen, program.Keys, program.Output, program.Calendar, program.Time.LocalDate);
  if (end == ModalEnd::Leave) program.Loop.LastKey.clear();
  return AfterModal(end);
}

KeyOutcome OpenSky(Program& program) {
  const ModalEnd end =
      ShowSky(program.Screen, program.Keys, program.Output, program.Calendar,
              SkyPlaceOf(program.Config, program.Zones.Local ? &program.Zones.Local->Zone() : nullptr));
  if (end == ModalEnd::Leave) program.Loop.LastKey.clear();
  return AfterModal(end);
}

// The "+" or "-" stays in LastKey.
KeyOutcome OpenDayJump(Program& program) {
  return AfterModal(JumpDays(program.Screen, program.Keys, program.Output, program.Calendar,
                             program.Loop.LastKey, program.Loop.RedrawKeyArmed));
}

}  // namespace

bool IsCalendarKey(const std::string& key) {
  return key == keys::kUp || key == keys::kDown || key == keys::kLeft || key == keys::kRight ||
         key == keys::kHome || key == keys::kPageUp || key == keys::kPageDown || key == keys::kCtrlPageUp ||
         key == keys::kCtrlPageDown;
}

void ApplyCalendarKey(Program& program) {
  CalendarState& calendar = program.Calendar;
  if (calendar.HasSelection) {
    calendar.ApplyKey(program.Loop.LastKey, program.Time.LocalDate);
    calendar.Layout = DrawCalendarArea(program.Screen, calendar);
  }
  program.Loop.LastKey.clear();
}

KeyOutcome HandleMainScreenKey(Program& program) {
  const std::string& key = program.Loop.LastKey;
  if (IsCalendarKey(key)) {
    ApplyCalendarKey(program);
    return KeyOutcome::Continue;
  }
  if (key == keys::kCtrlBackspace) return RoundTheClock(program.SystemClock, program.Notice);
  if (key == keys::kF1) return OpenHelp(program);
  // A key read in the very first pass comes before the clock has been read
  // and before the selection is today's: there is no date yet to show.
  const bool calendar_ready = program.Calendar.HasSelection;
  if (IsHolidaysKey(key)) return calendar_ready ? OpenHolidays(program) : KeyOutcome::Continue;
  if (key == keys::kF2) return calendar_ready ? OpenSky(program) : KeyOutcome::Continue;
  if (key == "+" || key == "-") return calendar_ready ? OpenDayJump(program) : KeyOutcome::Continue;
  if (key == "=") {
    if (!program.Loop.RedrawKeyArmed) return KeyOutcome::Continue;
    program.Loop.RedrawKeyArmed = false;
    return KeyOutcome::RedrawEverything;
  }
  if (key == keys::kQuit) return KeyOutcome::Exit;
  return KeyOutcome::Continue;
}

}  // namespace astroclock

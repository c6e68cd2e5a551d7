/*
 * Turns the key in LastKey into one action and tells the main loop how to go on. Calendar keys and
 * clock rounding act within the pass, while the other screens run to their end first and have
 * their result mapped to a KeyOutcome. A selection has to exist before the holidays, the sky or a
 * day jump can open.
 */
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

// З shares its key with P on the Russian keyboard layout, so the key works in either layout and
// either case.
bool IsHolidaysKey(const std::string& key) {
  return key == "P" || key == "p" || key == "З"_cp866 || key == "з"_cp866;
}

KeyOutcome AfterModal(ModalEnd end) {
  switch (end) {
    case ModalEnd::Quit:
      return KeyOutcome::Exit;
    case ModalEnd::NotOpened:
      // Nothing was opened, so the screen is kept, and so is LastKey, which the callers empty only
      // on Leave.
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

KeyOutcome OpenHelp(const MainScreenKeyParts& parts) {
  const ModalEnd end = ShowHelp(parts.Io, parts.Config.FileName);
  if (end == ModalEnd::Leave) parts.Loop.LastKey.clear();
  return AfterModal(end);
}

KeyOutcome OpenHolidays(const MainScreenKeyParts& parts) {
  const ModalEnd end = ShowHolidays(parts.Io, parts.Calendar, parts.Today);
  if (end == ModalEnd::Leave) parts.Loop.LastKey.clear();
  return AfterModal(end);
}

KeyOutcome OpenSky(const MainScreenKeyParts& parts) {
  const ModalEnd end = ShowSky(parts.Io, parts.Calendar, SkyPlaceOf(parts.Config, parts.Zone));
  if (end == ModalEnd::Leave) parts.Loop.LastKey.clear();
  return AfterModal(end);
}

// The "+" or "-" stays in LastKey.
KeyOutcome OpenDayJump(const MainScreenKeyParts& parts) {
  const DayJumpEnd end = JumpDays(parts.Io, parts.Calendar, parts.Loop.LastKey);
  // Arms "=" for one redraw; a jump screen left without a jump keeps whatever arming there was.
  if (end == DayJumpEnd::Jumped) parts.Loop.RedrawKeyArmed = true;
  // Every end but Quit counts as Leave, so the screen is redrawn even when no jump was made.
  return AfterModal(end == DayJumpEnd::Quit ? ModalEnd::Quit : ModalEnd::Leave);
}

}  // namespace

bool IsCalendarKey(const std::string& key) {
  return key == keys::kUp || key == keys::kDown || key == keys::kLeft || key == keys::kRight ||
         key == keys::kHome || key == keys::kPageUp || key == keys::kPageDown || key == keys::kCtrlPageUp ||
         key == keys::kCtrlPageDown;
}

void ApplyCalendarKey(TextScreen& screen, CalendarState& calendar, std::string& key,
                      const CalendarDate& today, Ephemeris ephemeris) {
  // Without a selection the key is still emptied below, so it is dropped and not saved for a later
  // pass.
  if (calendar.HasSelection) {
    calendar.ApplyKey(key, today);
    calendar.Layout = DrawCalendarArea(screen, calendar, ephemeris);
  }
  key.clear();
}

KeyOutcome HandleMainScreenKey(const MainScreenKeyParts& parts) {
  // A reference to LastKey itself: once ApplyCalendarKey empties it, `key` is empty too, so that
  // branch returns at once.
  const std::string& key = parts.Loop.LastKey;
  if (IsCalendarKey(key)) {
    ApplyCalendarKey(parts.Io.Screen, parts.Calendar, parts.Loop.LastKey, parts.Today, parts.Config.Sky);
    return KeyOutcome::Continue;
  }
  if (key == keys::kCtrlBackspace) return RoundTheClock(parts.SystemClock, parts.Notice);
  if (key == keys::kF1) return OpenHelp(parts);
  // A key read in the very first pass comes before the clock has been read
  // and before the selection is today's: there is no date yet to show.
  const bool calendar_ready = parts.Calendar.HasSelection;
  if (IsHolidaysKey(key)) return calendar_ready ? OpenHolidays(parts) : KeyOutcome::Continue;
  if (key == keys::kF2) return calendar_ready ? OpenSky(parts) : KeyOutcome::Continue;
  if (key == "+" || key == "-") return calendar_ready ? OpenDayJump(parts) : KeyOutcome::Continue;
  if (key == "=") {
    if (!parts.Loop.RedrawKeyArmed) return KeyOutcome::Continue;
    // "=" stays in LastKey, so disarming before the return keeps the same key from asking for a
    // second redraw.
    parts.Loop.RedrawKeyArmed = false;
    return KeyOutcome::RedrawEverything;
  }
  if (key == keys::kQuit) return KeyOutcome::Exit;
  return KeyOutcome::Continue;
}

}  // namespace astroclock

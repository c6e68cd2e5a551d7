// The keys of the main screen.
//
// Keys are compared as whole key texts; every key not listed, the empty
// text included, does nothing.
//   calendar keys (arrows, Home, PgUp/PgDn, Ctrl-PgUp/PgDn)  the calendar, then the pass goes on
//   Ctrl-Backspace   the computer's clock to the nearest minute, then the pass goes on
//   F1               help; P, p, З, з  holidays; F2  the sky of the selected date;
//                    "+", "-"  day jump: each restarts the loop
//   "="              once after a day jump: the screen drawn anew
//   Esc              nothing now: the loop ends at the top of the next pass
#pragma once

#include <string>

#include "astronomy/ephemeris.h"
#include "calendar_browser/calendar_state.h"
#include "calendar_math/julian_day.h"
#include "modal_screen/modal_screen.h"
#include "services/clock.h"
#include "services/time_zone.h"
#include "shell/configuration.h"
#include "shell/key_line_notice.h"
#include "shell/main_loop_state.h"
#include "text_screen/text_screen.h"

namespace astroclock {

// What the main loop is to do after a key.
enum class KeyOutcome {
  Continue,          // the pass goes on
  RedrawEverything,  // a screen was left, or "=": clear the screen and start the loop over
  StartOver,         // start the loop over as the screen is (a screen that did not open)
  Exit,              // the program was asked to end
};

bool IsCalendarKey(const std::string& key);

// What the keys of the main screen change, and what they read to do it.
struct MainScreenKeyParts {
  Console Io;               // where the screens they open draw and wait
  Clock& SystemClock;       // rounded by Ctrl-Backspace
  MainLoopState& Loop;      // the key (LastKey) and the "=" key's arming
  CalendarState& Calendar;  // moved by the calendar keys and the screens
  KeyLineNotice& Notice;    // set when the clock could not be rounded
  const CalendarDate& Today;
  const Configuration& Config;  // the file's name for the help, the place for the sky
  const TimeZone* Zone;         // the local clock's zone of the database, or null
};

// Acts on parts.Loop.LastKey, which it empties where the key is used up.
KeyOutcome HandleMainScreenKey(const MainScreenKeyParts& parts);

// The calendar area after a calendar key, or in the first pass after a
// (re)start with whatever key it holds: `key` applied to the selected date,
// the area redrawn, `key` emptied.  Before the first daily recomputation
// there is no selection yet to move, and nothing is drawn.  `ephemeris`:
// the configuration's, for the selected day's phase.
void ApplyCalendarKey(TextScreen& screen, CalendarState& calendar, std::string& key,
                      const CalendarDate& today, Ephemeris ephemeris);

}  // namespace astroclock

// The day jump: "+" or "-" moves the calendar's selected date by a number
// of days typed on the bottom row.
//
// The row reads "Вперед на: " or "Назад на: " at column 20 and "дней" at
// column 40; the count is typed between them.  A window of 24 rows shows it
// in place of the JD line (row 24 is the spare row while it is open).  Digits, one sign in front and
// one decimal point are taken, Backspace takes the last character back,
// Enter ends the entry (an empty one counts as 0) and Esc cancels the jump.
// The cursor shows right after the typed characters while the prompt waits
// and is hidden again however it ends.
// The key alone gives the direction: a typed sign is ignored.  A count with
// a fraction is taken as it is, and the selected day then carries the
// fraction.  The date stays between 1 January 4713 BC (JD -0.5) and
// 22 September 32768 (JD 13689590.5).
#pragma once

#include <string>

#include "calendar_browser/calendar_state.h"
#include "modal_screen/modal_screen.h"

namespace astroclock {

// The count that an entry of the prompt stands for: its magnitude; 0 for an
// empty entry or one without digits.  CountOfEntry("-5") == 5, CountOfEntry("2.5") == 2.5
double CountOfEntry(const std::string& entry);

// How the prompt ended.  Unless the program is to end, the main screen is
// then redrawn in full.
enum class DayJumpEnd {
  Jumped,     // Enter: the selection moved (by 0 days, too), and the "=" key is armed
  Cancelled,  // Esc: the selection and the "=" key as they were
  Quit,       // the program was asked to end (keys::kQuit) while the prompt waited
};

// Runs the prompt for `key` ("+" or "-") and moves the selection.
DayJumpEnd JumpDays(const Console& console, CalendarState& calendar, const std::string& key);

}  // namespace astroclock

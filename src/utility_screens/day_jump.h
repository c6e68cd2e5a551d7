// The day jump: "+" or "-" moves the calendar's selected date by a number
// of days typed on the bottom row.
//
// The row reads "Вперед на: " or "Назад на: " at column 20 and "дней" at
// column 40; the count is typed between them.  Digits, one sign in front and
// one decimal point are taken, Backspace takes the last character back,
// Enter ends the entry (an empty one counts as 0) and Esc cancels the jump.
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

// Runs the prompt for `key` ("+" or "-") and moves the selection.  A jump
// that is carried out, by 0 days included, arms the "=" key
// (`redraw_key_armed`); Esc leaves the selection and the "=" key as they
// were.  Either way the main screen is to be redrawn in full: Leave comes
// back, or Quit when the program was asked to end meanwhile.
ModalEnd JumpDays(const Console& console, CalendarState& calendar, const std::string& key,
                  bool& redraw_key_armed);

}  // namespace astroclock

// Ctrl-Backspace: the computer's clock set to the nearest whole minute.
//
// Pressed on the sixth pip of a time signal, it takes away whatever seconds
// the clock had drifted, forward or back.  A second above 30 rounds up, so
// 12:34:30.99 becomes 12:34:00 and 12:34:31.00 becomes 12:35:00: the
// hundredths play no part.  Rounding up from 23:59:31 moves the date on to
// 0:00 of the next day.
#pragma once

#include <string_view>

#include "cp866/cp866.h"
#include "services/clock.h"

namespace astroclock {

// The moment the clock is set to: `now` with the seconds rounded away.
// The hour may come out as 24, which Clock::SetTime carries into the next day.
// RoundedMinute({..., 12, 59, 45}) gives 13:00:00.00 of the same date.
LocalDateTime RoundedMinute(const LocalDateTime& now);

// Reads the clock and sets it to the rounded moment.  False when the system
// refused (the program may not set the clock); then the key line shows
// kClockNotSetNotice for about kClockNotSetSeconds.
bool RoundClock(Clock& clock);

inline constexpr std::string_view kClockNotSetNotice =
    "Часы не переставлены: нет права менять системное время"_cp866;
inline constexpr int kClockNotSetSeconds = 3;

}  // namespace astroclock

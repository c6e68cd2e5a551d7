// From one reading of the computer's clock to the times of the main screen.
//
// The computer's clock shows the legal local time of the configured zone,
// summer time included; Universal Time, the Julian Day of the moment and
// Moscow time all follow from it.  Only hundredths of a second are used.
//
// At 21:30:17 on 21 March 2002 with TimeZone 10 (winter time):
//   JdUt == DateToJulianDay({21, 3, 2002}) + (21 - 10) / 24 + 30 / 1440 + 17 / 86400
//   UtHours is 11:30:17, MoscowHours 14:30:17.
#pragma once

#include "platform/clock.h"
#include "shell/clock_state.h"
#include "shell/configuration.h"

namespace astroclock {

// The local date and time of a reading, the summer-time offset, LocalHours,
// JdLocalMidnight, JdUt, the UT date and UtHours, and MoscowHours.
void ReadClock(const LocalDateTime& reading, const Configuration& config, ClockState& time);

// The Moscow date, from JdUt and DstOffset.  The same summer-time offset as
// the local clock's is added: the rule is not applied to Moscow on its own.
void ComputeMoscowDate(ClockState& time);

}  // namespace astroclock

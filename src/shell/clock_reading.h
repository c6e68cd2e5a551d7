// From one reading of the computer's clock to the times of a pass.
//
// The computer's clock shows the legal local time of the configured zone,
// summer time included; Universal Time, the Julian Day of the moment, Moscow
// time and the local mean time all follow from it.  Only hundredths of a
// second are used.
//
// At 21:30:17 on 21 March 2002 with TimeZone 10 (winter time):
//   JdUt == DateToJulianDay({21, 3, 2002}) + (21 - 10) / 24 + 30 / 1440 + 17 / 86400
//   UtHours is 11:30:17, MoscowHours 14:30:17.
#pragma once

#include "platform/clock.h"
#include "shell/configuration.h"
#include "shell/pass_times.h"

namespace astroclock {

// Moscow time is Universal Time + 3 h and the same summer-time offset as the
// local clock's: the rule is not applied to Moscow on its own.
PassTimes ReadClock(const LocalDateTime& reading, const Configuration& config);

}  // namespace astroclock

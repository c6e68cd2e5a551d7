// From one reading of the computer's clock to the times of a pass.
//
// Without a zone the computer's clock shows the legal local time of the
// configured zone, summer time included; Universal Time, the Julian Day of
// the moment, Moscow time and the local mean time all follow from it.  With
// a zone (clock_zones.h) the reading is an instant, told in that zone.  Only
// hundredths of a second are used.
//
// At 21:30:17 on 21 March 2002 with TimeZone 10 (winter time):
//   JdUt == DateToJulianDay({21, 3, 2002}) + (21 - 10) / 24 + 30 / 1440 + 17 / 86400
//   UtHours is 11:30:17, MoscowHours 14:30:17.
#pragma once

#include <chrono>
#include <optional>

#include "services/clock.h"
#include "shell/clock_zones.h"
#include "shell/configuration.h"
#include "shell/pass_times.h"

namespace astroclock {

// `utc_offset`: the computer's own offset of the reading (a clock that tells
// none is taken to keep UTC).  Moscow time is Europe/Moscow's; without it,
// Universal Time + 3 h and the local clock's summer hour.
PassTimes ReadClock(const LocalDateTime& reading, std::optional<std::chrono::seconds> utc_offset,
                    const Configuration& config, ClockZones& zones);

}  // namespace astroclock

// How far the local clock stands ahead of Universal Time at any moment: as
// the zone of the time-zone database has it, or without one as the
// configuration gives it, the zone's hours and one more while summer time
// is in force at that moment.
//
// By the configuration's rule summer time begins when the standard clock reaches the midnight of its
// first day and ends when the summer clock reaches the midnight after its
// last day; so it is in force at a moment when both clocks show a
// summer-time date there.  An event is shown with the offset of its own
// moment, not of today's.
#pragma once

#include "astronomy/local_day.h"
#include "services/time_zone.h"
#include "shell/configuration.h"

namespace astroclock {

// Zone 3 with summer time: 3 on 27 March 2004 at 20:30 UT, 4 from 21:00 UT.
// `zone` (may be null) outlives the offset.
ZoneOffset LocalClockOffset(const Configuration& config, const TimeZone* zone = nullptr);

}  // namespace astroclock

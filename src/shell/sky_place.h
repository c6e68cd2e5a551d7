// The sky screen's place and clock as the configuration gives them.
#pragma once

#include "services/time_zone.h"
#include "shell/configuration.h"
#include "sky_screen/sky_screen.h"

namespace astroclock {

// The configured latitude, longitude and zone, the local clock of
// local_clock.h (on `zone` of the database when not null), and the town's
// name as the status line shows it, and the configured computation.
SkyPlace SkyPlaceOf(const Configuration& config, const TimeZone* zone = nullptr);

}  // namespace astroclock

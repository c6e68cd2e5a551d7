// Moscow time as Moscow keeps it.
//
// The Moscow line shows the time of the zone Europe/Moscow as the system's
// time-zone database gives it for each instant: UT+3 with summer time to
// 2011, UT+4 all year from 27 March 2011, UT+3 all year from 26 October
// 2014.  Only when the database has no such zone does the old rule stand:
// UT + 3 h + the summer hour of the local clock.
//
//   at 2012-07-01 12:00 UTC: OffsetHours(instant, 1) == 4 (from the database)
//   without the zone:         OffsetHours(instant, 1) == 3 + 1
#pragma once

#include <optional>
#include <string_view>

#include "services/time_zone.h"
#include "services/zone_cache.h"

namespace astroclock {

inline constexpr std::string_view kMoscowZoneName = "Europe/Moscow";

class MoscowTime {
 public:
  // Without a database: the old rule.
  MoscowTime() = default;
  // Loads Europe/Moscow once, at start.
  explicit MoscowTime(ZoneDatabase& database);

  // True when the offsets come from the database, false on the old rule.
  bool FromDatabase() const { return zone_.has_value(); }

  // Moscow's offset east of UT, in hours, at the instant.  The local clock's
  // summer hour (0 or 1) counts only when the zone did not load.
  double OffsetHours(UtcInstant instant, double fallback_summer_hours);

 private:
  std::optional<ZoneCache> zone_;
};

}  // namespace astroclock

// The zones the clock's times come from.
//
// Without a zoneinfo line the computer's clock is taken to show the file's
// zone (timezone, and dst's summer hour by the clock's date).  With one that
// loads, the clock's instant is told in that zone of the system's
// time-zone database at every pass, whatever zone the computer keeps:
// summer time at each instant as the zone has it, switching at the zone's
// own hour.  Moscow time comes from Europe/Moscow either way, as long as
// the database has it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "calendar_math/julian_day.h"
#include "services/clock.h"
#include "services/time_zone.h"
#include "services/zone_cache.h"
#include "shell/configuration.h"
#include "shell/moscow_time.h"

namespace astroclock {

struct ClockZones {
  std::optional<ZoneCache> Local;  // the file's zoneinfo, when it loaded
  MoscowTime Moscow;
  // The local midnight that began the last date asked for, as a UT Julian Day.
  std::optional<CalendarDate> MidnightDate;
  double MidnightJd = 0;
};

// The zone of the database that tells the local time, when the file's
// zoneinfo loaded; null when the file's timezone and dst make the local clock.
const TimeZone* LocalZone(const ClockZones& zones);

// The zones at start, and what to tell the user about them: a zoneinfo
// value that did not load (the file's timezone and dst then stand), or a
// computer whose own offset from UT differs from the file's when the file
// names no zone, with the zoneinfo line to add: `computer_zone` gives the
// zone of the computer's town, when it has one (a computer on UTC says
// nothing of the place's zone); it is asked only for that notice, since
// finding the town reads the database's tables.  `reading` and `computer_offset` are one reading of the
// computer's clock; a clock that tells no offset is not compared.
struct LoadedZones {
  ClockZones Zones;
  std::string Notice;  // CP866, for the key line, at most kNoticeWidth characters; empty: none
  std::string Report;  // CP866, the same for standard error at exit
};
LoadedZones LoadClockZones(ZoneDatabase& database, const Configuration& config, const LocalDateTime& reading,
                           std::optional<std::chrono::seconds> computer_offset,
                           const std::function<std::string()>& computer_zone = {});

// The UTC instant of a UT Julian Day, to the hundredth of a second that the
// clock's times keep (so that a moment on a switch is not a hair before it).
UtcInstant InstantOfJulianDay(double jd_ut);
double JulianDayOfInstant(UtcInstant instant);

}  // namespace astroclock

// SystemZoneDatabase: the zones of the system's time-zone database.
//
// Debian keeps the database in /usr/share/zoneinfo (package tzdata), one file
// per zone with the zone's whole history and its rules for the future;
// abseil's time library reads it (and honours TZDIR).  Loading reads one
// zone's file; nothing switches the process's own zone (no TZ, no tzset), so
// the computer's local time and the zone shown may differ freely.  The
// computer's zone may also be a POSIX rule in TZ ("JST-9"), which Debian
// 12's abseil (20220623) does not read: posix_rule_zone.h does.
//
// The file of a loaded zone does not tell the standard offset in summer
// time, only that summer time is in force.  It is taken from the neighbour
// periods: the standard offset that summer time left or returns to (the one
// before first), as Python's zoneinfo does too; one hour of summer time when
// neither tells.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "services/time_zone.h"

namespace astroclock {

class SystemZoneDatabase final : public ZoneDatabase {
 public:
  std::unique_ptr<TimeZone> Load(std::string_view name) override;
  // From the TZ variable and /etc/localtime: LoadComputerZone.  It reads
  // the process's environment, which the program never changes.
  std::unique_ptr<TimeZone> LoadSystem() override;
};

// The computer's zone, as the C library finds it: when `tz_variable` is
// set and not empty (a leading ":" is dropped), the zone of the database it
// names, else the POSIX rule it is ("JST-9", posix_rule_zone.h), else none;
// without it, the one the file at `localtime_path` is, named by its place in
// the database when it is a link into it ("Europe/Berlin"), else by its
// path.  Null when none loads.
std::unique_ptr<TimeZone> LoadComputerZone(const char* tz_variable, const std::string& localtime_path);

}  // namespace astroclock

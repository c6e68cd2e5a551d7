// TimeZone: a zone of the system's time-zone database, asked about instants.
//
// The computer's clock keeps UTC; a zone turns an instant into the offset
// from UT in force then, the zone's standard offset and whether summer time
// is in force.  Every zone keeps its own rules and history (the US switch on
// other Sundays than Europe, the southern summer falls in January, Moscow
// changed its offset in 2011 and 2014), so nothing here assumes one rule for
// all.  A period also tells from when to when its offsets hold, so that a
// caller asks again only after the zone's next transition (ZoneCache).
//
// The real zones come from SystemZoneDatabase; tests use FakeTimeZone and
// FakeZoneDatabase, with offsets and transitions set by hand.
//
//   Europe/Berlin at 2025-03-30 01:00:00 UTC:
//     Offset 2 h, StandardOffset 1 h, SummerTime, from that instant until
//     2025-10-26 01:00:00 UTC; one second earlier Offset was 1 h.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "services/clock.h"

namespace astroclock {

// An instant on the UTC scale as the system clock counts it: microseconds
// since 1970-01-01 00:00:00 UTC, leap seconds not counted.
using UtcInstant = std::chrono::sys_time<std::chrono::microseconds>;

// The offsets a zone keeps between two of its transitions.
struct ZonePeriod {
  std::chrono::seconds Offset{0};          // local time minus UT, summer time included
  std::chrono::seconds StandardOffset{0};  // the zone's offset without summer time
  bool SummerTime = false;
  // They hold from Begin (the transition that started them) up to End (the
  // next transition), End excluded.  min and max stand for "no transition
  // known on that side".
  UtcInstant Begin = UtcInstant::min();
  UtcInstant End = UtcInstant::max();

  // What summer time adds: 1 h in most zones, 30 min on Lord Howe Island,
  // 0 in standard time.
  std::chrono::seconds SummerOffset() const { return Offset - StandardOffset; }
  // The offsets in hours east of UT, as the computations take them.
  double OffsetHours() const { return static_cast<double>(Offset.count()) / 3600; }
  double StandardOffsetHours() const { return static_cast<double>(StandardOffset.count()) / 3600; }
  double SummerOffsetHours() const { return static_cast<double>(SummerOffset().count()) / 3600; }
  bool Contains(UtcInstant instant) const { return Begin <= instant && instant < End; }
};

class TimeZone {
 public:
  virtual ~TimeZone() = default;
  // The name it was loaded by ("Europe/Moscow", or the path of the
  // computer's zone file when that has no name), for messages.
  virtual const std::string& Name() const = 0;
  // The offsets in force at the instant and the stretch of time they hold.
  virtual ZonePeriod PeriodAt(UtcInstant instant) const = 0;
};

class ZoneDatabase {
 public:
  virtual ~ZoneDatabase() = default;
  // The zone of a database name ("Asia/Novosibirsk"); null when it does not
  // load: a misspelt name, or no database on the machine.
  virtual std::unique_ptr<TimeZone> Load(std::string_view name) = 0;
  // The computer's own zone: the one the TZ variable names, when it names
  // one that loads, else the one /etc/localtime is; null when neither loads.
  virtual std::unique_ptr<TimeZone> LoadSystem() = 0;
};

// The local date and time of day at an instant, for a zone `offset` east of
// UT.  The weekday is filled in; any year, in the proleptic Gregorian
// calendar that operating systems count in.
// LocalTimeAt(instant of 2025-01-15 20:00:00 UTC, 5.5 h)
//   == {2025, 1, 16, weekday 4, 1, 30, 0, 0}
LocalDateTime LocalTimeAt(UtcInstant instant, std::chrono::seconds offset);

// The instant of a reading of the computer's clock: its local date and time
// less the offset it was read with.
// InstantOfReading({2025, 1, 16, 4, 1, 30, 0, 0}, 5.5 h) == 2025-01-15 20:00:00 UTC
// REQUIRES: years -32767..32767.
UtcInstant InstantOfReading(const LocalDateTime& local, std::chrono::seconds offset);

// A machine without the time-zone database: no zone loads.
class NoZoneDatabase : public ZoneDatabase {
 public:
  std::unique_ptr<TimeZone> Load(std::string_view) override { return nullptr; }
  std::unique_ptr<TimeZone> LoadSystem() override { return nullptr; }
};

// The instant at which the zone's clocks show a local date and time (the
// weekday is not read): the earlier of the two when the clocks were set back
// over it, the instant of the switch when they jumped over it.  So the local
// midnight that began a day is found even where a switch skips midnight.
//   Europe/Berlin, 2025-03-30 00:00:00 -> 2025-03-29 23:00:00 UTC
//   Europe/Berlin, 2025-03-30 02:30:00 -> 2025-03-30 01:00:00 UTC (skipped)
//   Europe/Berlin, 2025-10-26 02:30:00 -> 2025-10-26 00:30:00 UTC (twice)
// REQUIRES: years -32767..32767; the zone does not switch twice within 32 hours.
UtcInstant InstantOfLocalTime(const TimeZone& zone, const LocalDateTime& local);

// A jump of a zone's clocks forward, over local times they never showed:
// from what they showed at the switch by the old offset to what they showed
// by the new one.
struct ClockJump {
  LocalDateTime From;  // the first local time skipped
  LocalDateTime To;    // the first shown again, after the gap
  friend bool operator==(const ClockJump&, const ClockJump&) = default;
};

// The jump over `local` when the zone's clocks never showed it (the weekday
// is not read); none when they showed it, once or twice.
//   Europe/Berlin, 2025-03-30 02:30:00 -> from 02:00:00 to 03:00:00
//   Europe/Berlin, 2025-03-30 03:00:00 -> none
//   Europe/Berlin, 2025-10-26 02:30:00 -> none (twice)
// REQUIRES: as InstantOfLocalTime.
std::optional<ClockJump> JumpOverLocalTime(const TimeZone& zone, const LocalDateTime& local);

}  // namespace astroclock

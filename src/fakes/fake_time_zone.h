// FakeTimeZone and FakeZoneDatabase: zones with offsets and transitions set
// by hand, for the tests.
//
// A FakeTimeZone starts with one standard offset for all time; each Switch()
// changes the offsets from an instant on.  It counts the questions it is
// asked, so that a test can see a cache at work.  A FakeZoneDatabase holds
// copies of such zones by name; a name it does not hold does not load.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/time_zone.h"

namespace astroclock {

class FakeTimeZone final : public TimeZone {
 public:
  FakeTimeZone(std::string name, std::chrono::seconds standard_offset);

  // From `at` on (until a later switch) the zone keeps `offset`, of which
  // `standard_offset` is standard time; summer time when they differ.
  // REQUIRES: switches are added in time order.
  FakeTimeZone& Switch(UtcInstant at, std::chrono::seconds offset, std::chrono::seconds standard_offset);

  const std::string& Name() const override { return name_; }
  ZonePeriod PeriodAt(UtcInstant instant) const override;

  int Questions() const { return questions_; }

 private:
  struct Change {
    UtcInstant At;
    std::chrono::seconds Offset;
    std::chrono::seconds StandardOffset;
  };
  std::string name_;
  std::chrono::seconds first_offset_;
  std::vector<Change> changes_;
  mutable int questions_ = 0;
};

class FakeZoneDatabase final : public ZoneDatabase {
 public:
  // Load(zone.Name()) then gives a copy of `zone`.
  void Add(const FakeTimeZone& zone);
  // LoadSystem() gives a copy of the zone added by that name; by default,
  // and for a name not added, the computer's zone does not load.
  void SetSystemZone(std::string name) { system_zone_ = std::move(name); }

  std::unique_ptr<TimeZone> Load(std::string_view name) override;
  std::unique_ptr<TimeZone> LoadSystem() override;

  // Every name asked for, in order; "" for LoadSystem().
  const std::vector<std::string>& Requests() const { return requests_; }

 private:
  std::map<std::string, FakeTimeZone, std::less<>> zones_;
  std::string system_zone_;
  std::vector<std::string> requests_;
};

// A UTC instant as a test writes it; the date in the proleptic Gregorian
// calendar, years -32767..32767.
UtcInstant UtcMoment(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                     int microsecond = 0);

}  // namespace astroclock

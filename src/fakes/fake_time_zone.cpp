/*
 * Answers time zone questions from a hand-made list of changes and hands out zones by name. A zone
 * is built with one offset, extended by chained Switch() calls and then copied into the database
 * by Add(). A load looks the name up and returns a fresh copy, so switches and questions on the
 * original no longer reach it.
 */
#include "fakes/fake_time_zone.h"

#include <utility>

namespace astroclock {

FakeTimeZone::FakeTimeZone(std::string name, std::chrono::seconds standard_offset)
    : name_(std::move(name)), first_offset_(standard_offset) {}

FakeTimeZone& FakeTimeZone::Switch(UtcInstant at, std::chrono::seconds offset,
                                   std::chrono::seconds standard_offset) {
  changes_.push_back({at, offset, standard_offset});
  return *this;
}

ZonePeriod FakeTimeZone::PeriodAt(UtcInstant instant) const {
  ++questions_;
  ZonePeriod period;
  period.Offset = period.StandardOffset = first_offset_;
  // The walk relies on time order: the last change at or before `instant` wins, and the first
  // later one ends the period. With no change on a side, Begin or End keeps its default.
  for (const Change& change : changes_) {
    if (change.At > instant) {
      period.End = change.At;
      break;
    }
    period.Offset = change.Offset;
    period.StandardOffset = change.StandardOffset;
    period.Begin = change.At;
  }
  period.SummerTime = period.Offset != period.StandardOffset;
  return period;
}

void FakeZoneDatabase::Add(const FakeTimeZone& zone) { zones_.insert_or_assign(zone.Name(), zone); }

std::unique_ptr<TimeZone> FakeZoneDatabase::Load(std::string_view name) {
  // Recorded before the lookup, so a failed load is counted too.
  requests_.emplace_back(name);
  const auto found = zones_.find(name);
  if (found == zones_.end()) return nullptr;
  return std::make_unique<FakeTimeZone>(found->second);
}

std::unique_ptr<TimeZone> FakeZoneDatabase::LoadSystem() {
  requests_.emplace_back();
  const auto found = zones_.find(system_zone_);
  if (found == zones_.end()) return nullptr;
  return std::make_unique<FakeTimeZone>(found->second);
}

UtcInstant UtcMoment(int year, int month, int day, int hour, int minute, int second, int microsecond) {
  using namespace std::chrono;
  const sys_days date = std::chrono::year(year) / std::chrono::month(static_cast<unsigned>(month)) /
                        std::chrono::day(static_cast<unsigned>(day));
  return date + hours(hour) + minutes(minute) + seconds(second) + microseconds(microsecond);
}

}  // namespace astroclock

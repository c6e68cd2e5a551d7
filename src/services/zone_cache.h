// ZoneCache: a zone asked once per stretch between its transitions.
//
// Every pass needs the offsets in force at its instant, but a zone changes
// them only a few times a year.  The cache keeps the period of the last
// answer and asks the zone again only for an instant outside it: after the
// zone's next transition, or when the computer's clock was set back before
// the period began.  A pass then costs two comparisons.
#pragma once

#include <memory>
#include <utility>

#include "services/time_zone.h"

namespace astroclock {

// The same for a zone owned elsewhere: the searches of a day ask for the
// offset at every sample, some hundreds of times, mostly within one period.
class LastZonePeriod {
 public:
  // REQUIRES: zone is not null and outlives this.
  explicit LastZonePeriod(const TimeZone* zone) : zone_(zone) {}

  // The period that holds the instant; the reference holds until the next call.
  const ZonePeriod& At(UtcInstant instant) {
    if (!period_.Contains(instant)) period_ = zone_->PeriodAt(instant);
    return period_;
  }

 private:
  const TimeZone* zone_;
  // Empty until the first question, so that it asks the zone.
  ZonePeriod period_{.Begin = UtcInstant::max(), .End = UtcInstant::min()};
};

class ZoneCache {
 public:
  // REQUIRES: zone is not null.
  explicit ZoneCache(std::unique_ptr<TimeZone> zone) : zone_(std::move(zone)), last_(zone_.get()) {}

  // The period that holds the instant; the reference holds until the next call.
  const ZonePeriod& At(UtcInstant instant) { return last_.At(instant); }

  const TimeZone& Zone() const { return *zone_; }

 private:
  std::unique_ptr<TimeZone> zone_;
  LastZonePeriod last_;
};

}  // namespace astroclock

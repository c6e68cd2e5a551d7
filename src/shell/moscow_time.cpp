/*
 * Answers from a zone loaded once at construction; if that load gives null, three hours plus the
 * caller's summer hour stand in.
 */
#include "shell/moscow_time.h"

#include <memory>
#include <utility>

namespace astroclock {

MoscowTime::MoscowTime(ZoneDatabase& database) {
  std::unique_ptr<TimeZone> zone = database.Load(kMoscowZoneName);
  if (zone) zone_.emplace(std::move(zone));
}

double MoscowTime::OffsetHours(UtcInstant instant, double fallback_summer_hours) {
  if (!zone_) return 3 + fallback_summer_hours;
  return zone_->At(instant).OffsetHours();
}

}  // namespace astroclock

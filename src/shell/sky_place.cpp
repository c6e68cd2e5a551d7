/*
 * Copies the configured place into a SkyPlace and gives it functions that turn a Julian day into
 * clock offsets.
 */
#include "shell/sky_place.h"

#include <memory>

#include "services/zone_cache.h"
#include "shell/clock_zones.h"
#include "shell/local_clock.h"

namespace astroclock {

SkyPlace SkyPlaceOf(const Configuration& config, const TimeZone* zone) {
  SkyPlace place;
  place.Place = {config.Latitude, config.Longitude};
  place.TimeZone = config.TimeZone;
  place.Clock = LocalClockOffset(config, zone);
  if (zone != nullptr) {
    // Copies of the function share one LastZonePeriod through the shared_ptr. Without a zone
    // StandardHours is left unset.
    place.StandardHours = [last = std::make_shared<LastZonePeriod>(zone)](double jd_ut) {
      return last->At(InstantOfJulianDay(jd_ut)).StandardOffsetHours();
    };
  }
  place.Town = config.TownName;
  place.Sky = config.Sky;
  return place;
}

}  // namespace astroclock

#include "shell/sky_place.h"

#include "shell/clock_zones.h"
#include "shell/local_clock.h"

namespace astroclock {

SkyPlace SkyPlaceOf(const Configuration& config, const TimeZone* zone) {
  SkyPlace place;
  place.Place = {config.Latitude, config.Longitude};
  place.TimeZone = config.TimeZone;
  place.Clock = LocalClockOffset(config, zone);
  if (zone != nullptr) {
    place.StandardHours = [zone](double jd_ut) {
      return zone->PeriodAt(InstantOfJulianDay(jd_ut)).StandardOffsetHours();
    };
  }
  place.Town = config.TownName;
  place.Sky = config.Sky;
  return place;
}

}  // namespace astroclock

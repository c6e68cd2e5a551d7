/*
 * Writes the entries that are set over a configuration's fields, then has the dependent values
 * derived again.
 */
#include "shell/place_override.h"

#include "shell/configuration_text.h"

namespace astroclock {

void ApplyPlace(const PlaceEntries& entries, Configuration& configuration) {
  const bool any = entries.Latitude || entries.Longitude || entries.TimeZone || entries.Town || entries.Dst ||
                   entries.ZoneInfo;
  if (!any) return;
  if (entries.Latitude) configuration.Latitude = *entries.Latitude;
  if (entries.Longitude) configuration.Longitude = *entries.Longitude;
  if (entries.TimeZone) configuration.TimeZone = *entries.TimeZone;
  // The configuration's town text ends in a full stop, which the entry lacks.
  if (entries.Town) configuration.TownText = *entries.Town + ".";
  // An entry set to false still counts and writes "no".
  if (entries.Dst) configuration.DstText = *entries.Dst ? "yes" : "no";
  if (entries.ZoneInfo) configuration.ZoneInfo = *entries.ZoneInfo;
  // Has to follow all the assignments, since it works from them.
  DeriveConfiguration(configuration);
}

}  // namespace astroclock

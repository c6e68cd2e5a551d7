/*
 * Turns a zone setting into a place in two separate steps: ZoneNameOfSetting cuts out the zone's
 * name, and PlaceOfZone looks a name up in a ZoneTable and adds its town.
 */
#include "places/zone_place.h"

#include <algorithm>
#include <array>

#include "places/town_names.h"

namespace astroclock {

bool IsTimeStandardName(std::string_view zone) {
  constexpr std::array<std::string_view, 11> kTimeStandards = {
      "CET", "EET", "MET", "WET", "EST", "MST", "HST", "CST6CDT", "EST5EDT", "MST7MDT", "PST8PDT"};
  return std::find(kTimeStandards.begin(), kTimeStandards.end(), zone) != kTimeStandards.end();
}

std::optional<ZonePlace> PlaceOfZone(std::string_view zone, const ZoneTable& table) {
  // Must come before Find, which would follow a link from "EST" to Panama's row.
  if (IsTimeStandardName(zone)) return std::nullopt;
  const ZoneRow* row = table.Find(zone);
  if (row == nullptr) return std::nullopt;
  // The town is asked by the row's name, since TownOfZone resolves no alias: "Europe/Kiev" would
  // give "Kiev".
  return ZonePlace{.Location = row->Location, .Zone = row->Zone, .Town = TownOfZone(row->Zone)};
}

std::string ZoneNameOfSetting(std::string_view setting) {
  if (!setting.empty() && setting.front() == ':') setting.remove_prefix(1);
  constexpr std::string_view kFolder = "zoneinfo/";
  if (const std::size_t folder = setting.rfind(kFolder); folder != std::string_view::npos) {
    setting.remove_prefix(folder + kFolder.size());
    for (const std::string_view copy : {std::string_view("posix/"), std::string_view("right/")}) {
      if (setting.starts_with(copy)) setting.remove_prefix(copy.size());
    }
  }
  return std::string(setting);
}

}  // namespace astroclock

// The place of a zone: where the computer is when it keeps that zone.
//
// A zone that a town keeps (Europe/Moscow, America/New_York) has a place:
// the coordinates of its principal town in the database's tables, and the
// town's name.  UTC, the Etc/ zones, the zones named after a time standard
// (CET, EST5EDT) and POSIX rules (JST-9, EST5EDT,M3.2.0,M11.1.0) say how the
// clock runs but not where the computer is, and have none.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "places/zone_table.h"

namespace astroclock {

struct ZonePlace {
  GeoPoint Location;  // the principal town's
  std::string Zone;   // the zone's own name, aliases resolved: Europe/Kiev gives "Europe/Kyiv"
  std::string Town;   // UTF-8, as town_names.h names it: "Киев"
};

// The place of a zone named exactly as the computer names it (zone names
// are case-sensitive, as the database's files are); none for a name the
// tables and links do not lead to, or one of a time standard.
//   PlaceOfZone("Asia/Novosibirsk", table)->Town == "Новосибирск"
//   PlaceOfZone("Etc/GMT+3", table) == std::nullopt
std::optional<ZonePlace> PlaceOfZone(std::string_view zone, const ZoneTable& table);

// True for the names of a time standard rather than of a town: CET, EET,
// MET, WET, EST, MST, HST, CST6CDT, EST5EDT, MST7MDT, PST8PDT.  The database
// keeps them for old computers; newer versions of it link them to a town's
// zone (EST to America/Panama), but a computer set to one may be anywhere
// the standard is kept.
bool IsTimeStandardName(std::string_view zone);

// The zone's name in what names the computer's zone: the TZ variable, where
// glibc reads ":Europe/Moscow" as "Europe/Moscow" and takes a path to a
// file of the database, or the target of the /etc/localtime link.  A name
// with "zoneinfo/" in it gives the part after the last one, without the
// "posix/" or "right/" of the database's copies; anything else is given as
// it is.
//   ZoneNameOfSetting("../usr/share/zoneinfo/Europe/Moscow") == "Europe/Moscow"
//   ZoneNameOfSetting(":Asia/Tokyo") == "Asia/Tokyo"
//   ZoneNameOfSetting("JST-9") == "JST-9"
std::string ZoneNameOfSetting(std::string_view setting);

}  // namespace astroclock

// The configuration file the first start writes: the default file with the
// place of the computer's zone.
//
// A computer set to a town's zone (Asia/Novosibirsk, America/New_York) says
// where it is: the zone tables give the town's coordinates and name, the
// zone its offset and summer time.  A computer set to UTC, an Etc/ zone, a
// POSIX rule or a zone the tables lack says nothing of its place: the file
// keeps the default town, with the zone that town keeps, so that its clock
// is right whatever the computer's own offset.
#pragma once

#include <string>
#include <string_view>

#include "places/zone_table.h"
#include "services/time_zone.h"

namespace astroclock {

// The zone the default town keeps: UT+10 all year.
inline constexpr std::string_view kDefaultPlaceZone = "Asia/Vladivostok";

struct FirstStartFile {
  std::string Text;  // CP866, the layout and comments of the default file
  // The computer's zone gave no place: the file holds the default town.
  bool DefaultPlace = true;
};

// `default_text` (DefaultConfigurationText) with the place of the zone that
// `computer_zone` names (the TZ value or the /etc/localtime link's target,
// as ZoneNameOfSetting reads them): latitude and longitude of the zone's
// town, timezone its standard offset at `now`, dst yes when it keeps summer
// time within half a year either side of `now`, the town and zoneinfo.
// Without a place, the default town with zoneinfo=Asia/Vladivostok; without
// that zone in the database either, the default town alone.  A new file is
// precise: every one of them holds ephemeris=precise (a file without the
// key, written before it, keeps the classic figures).
FirstStartFile FirstStartText(std::string_view default_text, std::string_view computer_zone,
                              const ZoneTable& table, ZoneDatabase& zones, UtcInstant now);

}  // namespace astroclock

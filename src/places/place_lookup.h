// The place a user names, as for --place=NAME.
//
// A user names a place by its zone ("Asia/Novosibirsk", "asia/novosibirsk",
// an alias such as "Europe/Kiev" too), by its town in Russian or in the
// database's Latin letters ("Новосибирск", "novosibirsk", "New York",
// "new_york", "нью-йорк"), or by its coordinates ("55.03,82.92").  Case,
// '_' against a blank and ё against е do not matter (name_folding.h).  A
// name that matches nothing gets the closest names of the tables instead,
// for the error message to offer.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "places/zone_place.h"
#include "places/zone_table.h"

namespace astroclock {

// Decimal degrees, latitude first, separated by a comma with blanks about
// it or not, each with a sign or not and a decimal point or not; latitude
// within -90..90 and longitude within -180..180.  Anything else (a decimal
// comma, exponents, a third number, letters) is not coordinates.
//   ParseCoordinates(" -33.87 , 151.21") == GeoPoint{-33.87, 151.21}
//   ParseCoordinates("55,03 82,92") == std::nullopt
std::optional<GeoPoint> ParseCoordinates(std::string_view text);

struct PlaceSuggestion {
  std::string Town;  // as town_names.h names it: "Новосибирск"
  std::string Zone;  // "Asia/Novosibirsk"
};

// How many names a failed lookup offers at most.
inline constexpr std::size_t kMostPlaceSuggestions = 5;

struct PlaceLookup {
  // A zone or a town: the whole place.
  std::optional<ZonePlace> Place;
  // Coordinates: the latitude and longitude alone; the zone and the town
  // stay as they are.
  std::optional<GeoPoint> Coordinates;
  // Neither: the closest places, the closest first, and those one slip
  // further; empty when no name is near (at most half the letters typed
  // away from it).
  std::vector<PlaceSuggestion> Suggestions;

  bool Found() const { return Place.has_value() || Coordinates.has_value(); }
};

// Tries, in this order: coordinates; a zone's name or an alias, as
// PlaceOfZone takes them but in any case; a town's Russian or Latin name.
// Two zones of one town name would give the first in the table's order
// (zone1970.tab's, then zone.tab's); the tables have no such pair today.
// Suggestions rank each zone by the closest of its names (the zone's, its
// town's in both alphabets, its aliases' and their towns': "kiev" offers
// Киев), a name that starts with what was typed as one slip away; ties keep
// the table's order.
//   FindPlace("novosibirsk", table).Place->Zone == "Asia/Novosibirsk"
//   FindPlace("Novosibirks", table).Suggestions[0].Town == "Новосибирск"
PlaceLookup FindPlace(std::string_view typed, const ZoneTable& table);

}  // namespace astroclock

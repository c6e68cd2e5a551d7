#include "places/place_lookup.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "places/name_folding.h"
#include "places/town_names.h"

namespace astroclock {
namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// A number of the form [+-]digits[.digits], [+-]digits. or [+-].digits:
// what a user copies from a map.  std::from_chars alone would also take
// "inf", "nan" and exponents, and refuses the '+'.
std::optional<double> ParseDegrees(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.find_first_not_of("0123456789.") != std::string_view::npos) return std::nullopt;
  if (std::count(text.begin(), text.end(), '.') > 1 ||
      text.find_first_of("0123456789") == std::string_view::npos) {
    return std::nullopt;
  }
  double value = 0;
  const char* end = text.data() + text.size();
  const std::from_chars_result result = std::from_chars(text.data(), end, value);
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return negative ? -value : value;
}

// How far a name is from what was typed: its edit distance, or for a name
// that goes on past the typed length, one more than the distance of its
// start, so that "novosib" finds Novosibirsk.
int Closeness(std::u32string_view typed, std::u32string_view name) {
  int closeness = EditDistance(typed, name);
  if (name.size() > typed.size()) {
    closeness = std::min(closeness, EditDistance(typed, name.substr(0, typed.size())) + 1);
  }
  return closeness;
}

PlaceLookup Suggest(const std::u32string& typed, const ZoneTable& table) {
  const std::vector<ZoneRow>& rows = table.Rows();
  if (rows.empty()) return {};
  std::vector<int> closest(rows.size(), INT_MAX);
  const auto consider = [&](std::size_t row, std::string_view name) {
    closest[row] = std::min(closest[row], Closeness(typed, FoldName(name)));
  };
  for (std::size_t row = 0; row < rows.size(); ++row) {
    consider(row, rows[row].Zone);
    consider(row, DatabaseTownOf(rows[row].Zone));
    if (const std::optional<std::string_view> russian = RussianTownOf(rows[row].Zone)) {
      consider(row, *russian);
    }
  }
  for (const ZoneLink& link : table.Links()) {
    if (IsTimeStandardName(link.Alias)) continue;
    // An alias's town is offered but never taken: some are the town's old
    // name (Asia/Calcutta), others a town merged into a neighbour's zone
    // (Europe/Belfast into London's), whose coordinates the table lacks.
    if (const ZoneRow* target = table.Find(link.Alias)) {
      const auto row = static_cast<std::size_t>(target - rows.data());
      consider(row, link.Alias);
      consider(row, DatabaseTownOf(link.Alias));
    }
  }
  // A name more than half its letters away from what was typed is no
  // likelier than any other, and one more than a slip further than the
  // closest name only hides it among names that share an area ("europe/").
  const int best = *std::min_element(closest.begin(), closest.end());
  const int farthest = std::min(std::max(1, static_cast<int>(typed.size() / 2)), best + 1);
  std::vector<std::size_t> near;
  for (std::size_t row = 0; row < rows.size(); ++row) {
    if (closest[row] <= farthest) near.push_back(row);
  }
  std::stable_sort(near.begin(), near.end(),
                   [&](std::size_t a, std::size_t b) { return closest[a] < closest[b]; });
  if (near.size() > kMostPlaceSuggestions) near.resize(kMostPlaceSuggestions);
  PlaceLookup lookup;
  for (const std::size_t row : near) {
    lookup.Suggestions.push_back({.Town = TownOfZone(rows[row].Zone), .Zone = rows[row].Zone});
  }
  return lookup;
}

}  // namespace

std::optional<GeoPoint> ParseCoordinates(std::string_view text) {
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const std::optional<double> latitude = ParseDegrees(Trimmed(text.substr(0, comma)));
  const std::optional<double> longitude = ParseDegrees(Trimmed(text.substr(comma + 1)));
  if (!latitude || !longitude) return std::nullopt;
  if (*latitude < -90 || *latitude > 90 || *longitude < -180 || *longitude > 180) return std::nullopt;
  return GeoPoint{.Latitude = *latitude, .Longitude = *longitude};
}

PlaceLookup FindPlace(std::string_view typed, const ZoneTable& table) {
  PlaceLookup lookup;
  lookup.Coordinates = ParseCoordinates(typed);
  if (lookup.Coordinates) return lookup;
  const std::u32string wanted = FoldName(typed);
  if (wanted.empty()) return lookup;
  const auto found = [&](std::string_view zone) {
    lookup.Place = PlaceOfZone(zone, table);
    return lookup.Place.has_value();
  };
  for (const ZoneRow& row : table.Rows()) {
    if (FoldName(row.Zone) == wanted && found(row.Zone)) return lookup;
  }
  for (const ZoneLink& link : table.Links()) {
    if (FoldName(link.Alias) == wanted && found(link.Alias)) return lookup;
  }
  for (const ZoneRow& row : table.Rows()) {
    const bool named =
        FoldName(TownOfZone(row.Zone)) == wanted || FoldName(DatabaseTownOf(row.Zone)) == wanted;
    if (named && found(row.Zone)) return lookup;
  }
  return Suggest(wanted, table);
}

}  // namespace astroclock

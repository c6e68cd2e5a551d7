// The zone database's own tables of places, read from their texts.
//
// zone1970.tab names, for every zone of the database that a town keeps, the
// countries it covers, the coordinates of its principal town and a comment;
// zone.tab has the same columns with one country per row, so it also names
// the zones that zone1970.tab folds into a neighbour's (Europe/Oslo into
// Europe/Berlin).  The link lines of tzdata.zi ("L Europe/Kyiv Europe/Kiev")
// give the zones' other names.  The caller reads the files (any may be
// missing: its text is then empty); nothing here touches the file system.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace astroclock {

// Degrees, north and east positive.
struct GeoPoint {
  double Latitude = 0;
  double Longitude = 0;
};

// The tables' ISO 6709 coordinates, ±DDMM±DDDMM or ±DDMMSS±DDDMMSS (either
// half in either form), as degrees + minutes / 60 + seconds / 3600 with the
// sign in front; none for anything else (minutes or seconds of 60 or more,
// more than 90° of latitude or 180° of longitude).
//   ParseIso6709("-3352+15113")     Sydney:   {-33.8667, 151.2167}
//   ParseIso6709("+404251-0740023") New York: {40.7142, -74.0064}
std::optional<GeoPoint> ParseIso6709(std::string_view text);

struct ZoneRow {
  std::vector<std::string> Countries;  // ISO 3166 codes, the most populous first
  GeoPoint Location;                   // the zone's principal town
  std::string Zone;                    // "Asia/Novosibirsk"
  std::string Comment;                 // "MSK+04 - Novosibirsk"; often empty
};

// The rows of zone1970.tab or zone.tab: four columns separated by single
// tabs, the comment optional.  Lines starting with '#', blank lines and
// lines that do not keep to the form (a country code that is not two capital
// letters, coordinates of another form, no zone, a zone name with a blank or
// a control character) are skipped, so that a damaged file loses only its
// damaged rows.
std::vector<ZoneRow> ParseZoneRows(std::string_view text);

struct ZoneLink {
  std::string Target;  // "Europe/Kyiv"
  std::string Alias;   // "Europe/Kiev"
};

// The links of tzdata.zi ("L TARGET ALIAS"), and the "Link" lines of the
// database's source files, which say the same in a longer word; every other
// line is skipped.
std::vector<ZoneLink> ParseZoneLinks(std::string_view text);

// The rows and links together, each zone found by its name or any alias.
class ZoneTable {
 public:
  ZoneTable() = default;
  // The rows of zone1970.tab in its order, then those of zone.tab for zones
  // zone1970.tab lacks, in zone.tab's order.  Where one file names a zone
  // twice, its first row counts.
  ZoneTable(std::string_view zone1970_tab, std::string_view zone_tab, std::string_view tzdata_zi);

  const std::vector<ZoneRow>& Rows() const { return rows_; }
  const std::vector<ZoneLink>& Links() const { return links_; }

  // The row of a zone by its exact name, else by the exact name of a link to
  // it (through a few links in a row at most, so that a circle of links in a
  // damaged file ends); null when there is none.  A zone's own row comes
  // before a link of the same name: zone.tab's Europe/Oslo is Oslo even
  // where Europe/Oslo links to Europe/Berlin.
  //   Find("Europe/Kiev")->Zone == "Europe/Kyiv"
  const ZoneRow* Find(std::string_view zone) const;

 private:
  void Add(std::vector<ZoneRow> rows);

  std::vector<ZoneRow> rows_;
  std::vector<ZoneLink> links_;
  std::map<std::string, std::size_t, std::less<>> row_of_zone_;
  std::map<std::string, std::string, std::less<>> target_of_alias_;
};

}  // namespace astroclock

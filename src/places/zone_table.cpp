#include "places/zone_table.h"

#include <utility>

namespace astroclock {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The lines of a text, without their ends ("\n" or "\r\n").
std::vector<std::string_view> LinesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t end = text.find(separator);
    parts.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return parts;
    text.remove_prefix(end + 1);
  }
}

// The words of a line separated by blanks.
std::vector<std::string_view> WordsOf(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t pos = 0;
  while (pos < line.size()) {
    while (pos < line.size() && IsBlank(line[pos])) ++pos;
    const std::size_t start = pos;
    while (pos < line.size() && !IsBlank(line[pos])) ++pos;
    if (pos > start) words.push_back(line.substr(start, pos - start));
  }
  return words;
}

// One signed angle of ISO 6709 with `degree_digits` digits of degrees, then
// two of minutes and perhaps two of seconds; none when the text is not such
// or its degrees exceed `largest`.
std::optional<double> ParseAngle(std::string_view text, std::size_t degree_digits, double largest) {
  if (text.size() != degree_digits + 3 && text.size() != degree_digits + 5) return std::nullopt;
  if (text[0] != '+' && text[0] != '-') return std::nullopt;
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (!IsDigit(text[i])) return std::nullopt;
  }
  const auto number = [&](std::size_t from, std::size_t count) {
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) value = value * 10 + (text[i] - '0');
    return value;
  };
  const int degrees = number(1, degree_digits);
  const int minutes = number(1 + degree_digits, 2);
  const int seconds = text.size() == degree_digits + 5 ? number(3 + degree_digits, 2) : 0;
  if (minutes >= 60 || seconds >= 60) return std::nullopt;
  const double angle = degrees + minutes / 60.0 + seconds / 3600.0;
  if (angle > largest) return std::nullopt;
  return text[0] == '-' ? -angle : angle;
}

// The database's names are of letters, digits and "/_-+"; any printable
// character but a blank is taken, control characters never.
bool IsZoneName(std::string_view name) {
  if (name.empty()) return false;
  for (const unsigned char c : name) {
    if (c <= ' ' || c > '~') return false;
  }
  return true;
}

bool IsCountryCode(std::string_view code) {
  return code.size() == 2 && code[0] >= 'A' && code[0] <= 'Z' && code[1] >= 'A' && code[1] <= 'Z';
}

std::optional<ZoneRow> ParseZoneRow(std::string_view line) {
  if (line.empty() || line[0] == '#') return std::nullopt;
  // The comment may hold anything but a line end, even a tab.
  std::vector<std::string_view> columns;
  for (int column = 0; column < 3; ++column) {
    const std::size_t end = line.find('\t');
    columns.push_back(line.substr(0, end));
    line = end == std::string_view::npos ? std::string_view() : line.substr(end + 1);
    if (end == std::string_view::npos) break;
  }
  if (columns.size() < 3) return std::nullopt;
  ZoneRow row;
  for (const std::string_view code : Split(columns[0], ',')) {
    if (!IsCountryCode(code)) return std::nullopt;
    row.Countries.emplace_back(code);
  }
  const std::optional<GeoPoint> location = ParseIso6709(columns[1]);
  if (!location) return std::nullopt;
  row.Location = *location;
  if (!IsZoneName(columns[2])) return std::nullopt;
  row.Zone = std::string(columns[2]);
  row.Comment = std::string(line);
  return row;
}

}  // namespace

std::optional<GeoPoint> ParseIso6709(std::string_view text) {
  // The longitude starts at the second sign.
  const std::size_t split = text.find_first_of("+-", 1);
  if (split == std::string_view::npos) return std::nullopt;
  const std::optional<double> latitude = ParseAngle(text.substr(0, split), 2, 90);
  const std::optional<double> longitude = ParseAngle(text.substr(split), 3, 180);
  if (!latitude || !longitude) return std::nullopt;
  return GeoPoint{.Latitude = *latitude, .Longitude = *longitude};
}

std::vector<ZoneRow> ParseZoneRows(std::string_view text) {
  std::vector<ZoneRow> rows;
  for (const std::string_view line : LinesOf(text)) {
    if (std::optional<ZoneRow> row = ParseZoneRow(line)) rows.push_back(std::move(*row));
  }
  return rows;
}

std::vector<ZoneLink> ParseZoneLinks(std::string_view text) {
  std::vector<ZoneLink> links;
  for (const std::string_view line : LinesOf(text)) {
    const std::vector<std::string_view> words = WordsOf(line);
    // The source files may end a line with a comment; tzdata.zi has none.
    const bool commented = words.size() > 3 && words[3].front() == '#';
    if (words.size() != 3 && !commented) continue;
    if (words[0] != "L" && words[0] != "Link") continue;
    if (words[1].front() == '#' || words[2].front() == '#') continue;
    if (!IsZoneName(words[1]) || !IsZoneName(words[2])) continue;
    links.push_back({.Target = std::string(words[1]), .Alias = std::string(words[2])});
  }
  return links;
}

ZoneTable::ZoneTable(std::string_view zone1970_tab, std::string_view zone_tab, std::string_view tzdata_zi) {
  Add(ParseZoneRows(zone1970_tab));
  Add(ParseZoneRows(zone_tab));
  links_ = ParseZoneLinks(tzdata_zi);
  for (const ZoneLink& link : links_) target_of_alias_.emplace(link.Alias, link.Target);
}

void ZoneTable::Add(std::vector<ZoneRow> rows) {
  for (ZoneRow& row : rows) {
    if (row_of_zone_.emplace(row.Zone, rows_.size()).second) rows_.push_back(std::move(row));
  }
}

const ZoneRow* ZoneTable::Find(std::string_view zone) const {
  // The links of tzdata.zi lead straight to zones; a chain in another
  // file is followed a few links deep.
  constexpr int kMostLinks = 8;
  std::string_view name = zone;
  for (int link = 0; link <= kMostLinks; ++link) {
    if (const auto row = row_of_zone_.find(name); row != row_of_zone_.end()) return &rows_[row->second];
    const auto target = target_of_alias_.find(name);
    if (target == target_of_alias_.end()) return nullptr;
    name = target->second;
  }
  return nullptr;
}

}  // namespace astroclock

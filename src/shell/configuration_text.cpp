#include "shell/configuration_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "calendar_math/text_format.h"
#include "data/version.h"
#include "platform/cp866.h"

namespace astroclock {

std::string DefaultConfigurationText(std::string_view program_path_cp866) {
  // The blanks align the comments in column 30 (latitude, longitude) and
  // column 20 (the other entries).
  const std::string_view lines[] = {
      kConfigSignature,
      "Program initialization file for ",
      "",
      "latitude=+50.21511111111     ;широта места, град."_cp866,
      "longitude=+136.8953055556    ;долгота места, град."_cp866,
      "timezone=+10       ;разница поясного времени и UT, час. Для Москвы = +3"_cp866,
      "town=Зареск.       ;название населенного пункта, ЗАВЕРШИТЬ ТОЧКОЙ!!!"_cp866,
      "dst=yes            ;использовать летнее/зимнее время (yes/no)"_cp866,
  };
  std::string text;
  for (std::size_t i = 0; i < std::size(lines); ++i) {
    text += lines[i];
    if (i == 1) text += program_path_cp866;
    text += "\r\n";
  }
  return text;
}

std::string ConfigurationTextToCp866(std::string_view bytes) {
  bool has_non_ascii = false;
  for (const char byte : bytes) has_non_ascii |= static_cast<unsigned char>(byte) >= 0x80;
  if (!has_non_ascii || !IsValidUtf8(bytes)) return std::string(bytes);
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  return Utf8ToCp866(bytes);
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

double ReadNumber(std::string_view value) {
  std::size_t pos = value.find_first_not_of(" \t\n");
  if (pos == std::string_view::npos) return 0;
  bool negative = false;
  if (value[pos] == '+' || value[pos] == '-') {
    negative = value[pos] == '-';
    ++pos;
  }
  const std::size_t start = pos;
  bool point_seen = false;
  bool whole_digits_nonzero = false;
  bool digits_seen = false;
  for (; pos < value.size(); ++pos) {
    const char c = value[pos];
    if (c == '.' && !point_seen) {
      point_seen = true;
    } else if (c >= '0' && c <= '9') {
      digits_seen = true;
      whole_digits_nonzero |= !point_seen && c != '0';
    } else {
      break;
    }
  }
  if (!digits_seen) return 0;
  double magnitude = 0;
  const auto [end, error] =
      std::from_chars(value.data() + start, value.data() + pos, magnitude, std::chars_format::fixed);
  static_cast<void>(end);
  if (error == std::errc::result_out_of_range) {
    // Without an exponent only hundreds of digits get here: beyond any double
    // when the whole part has them, below the smallest when only zeros come
    // before them.
    magnitude = whole_digits_nonzero ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (error != std::errc()) {
    magnitude = 0;
  }
  return negative ? -magnitude : magnitude;
}

void ParseConfigurationLine(std::string_view line, Configuration& configuration) {
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return;
  const std::string_view value = line.substr(equals + 1);
  const auto has = [&](std::string_view key) { return line.find(key) != std::string_view::npos; };
  if (has("latitude")) configuration.Latitude = ReadNumber(value);
  if (has("longitude")) configuration.Longitude = ReadNumber(value);
  if (has("timezone")) configuration.TimeZone = ReadNumber(value);
  if (has("town")) configuration.TownText = std::string(value);
  if (has("dst")) configuration.DstText = std::string(value);
}

std::string ZoneText(double time_zone) {
  if (time_zone >= 0) return std::string(1, '+') += NumberText(time_zone).substr(1);
  return NumberText(time_zone);
}

void DeriveConfiguration(Configuration& configuration) {
  configuration.DstDisabled = configuration.DstText.starts_with("no");
  const std::size_t stop = configuration.TownText.find('.');
  std::string label(1, '(');
  if (stop != std::string::npos) label += configuration.TownText.substr(0, stop);
  configuration.TownLabel = std::move(label);
  // Named, so that clang 14 never has to print the literals in the notes of
  // a failed constant evaluation (it crashes on them).
  constexpr std::string_view kLatitudeTitle = "Широта: "_cp866;
  constexpr std::string_view kLongitudeTitle = "Долгота: "_cp866;
  constexpr std::string_view kZoneTitle = "Час. пояс: UT"_cp866;
  std::string line = std::string(kLatitudeTitle) + FormatAngle(configuration.Latitude) + " " +
                     std::string(kLongitudeTitle) + FormatAngle(configuration.Longitude) + " " +
                     std::string(kZoneTitle) + ZoneText(configuration.TimeZone) + " " + configuration.TownLabel;
  if (line.size() > 79) line.resize(79);
  configuration.StatusLine = line + ")";
}

Configuration ParseConfigurationBody(const std::vector<std::string_view>& lines_after_first) {
  Configuration configuration;
  for (const std::string_view line : lines_after_first) ParseConfigurationLine(line, configuration);
  DeriveConfiguration(configuration);
  return configuration;
}

}  // namespace astroclock

#include "shell/configuration_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <utility>

#include "calendar_math/text_format.h"
#include "cp866/cp866.h"
#include "data/version.h"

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
    // The path is the system's, and a folder's name may hold a line end or
    // an "=": neither may make an entry of the path, on this line or on a
    // line of its own.  CP866 has no other byte for the glyphs of control
    // characters, so they are written as the characters it lacks are.
    if (i == 1) {
      for (const char c : program_path_cp866) {
        const bool harmful = static_cast<unsigned char>(c) < 0x20 || c == '\x7f' || c == '=';
        text += harmful ? '?' : c;
      }
    }
    text += "\r\n";
  }
  return text;
}

namespace {

// Whether a line's bytes are a UTF-8 text: well-formed, with some non-ASCII
// character, and none of them one that only a CP866 text read as UTF-8
// makes.  CP866 lines are well-formed UTF-8 now and then ("хан" is the
// three bytes of U+582D), and what they make is then a character from
// U+0800 on that CP866 has no glyph for; the letters of a town typed in
// UTF-8 (Latin, Greek, Cyrillic) all lie below it, and CP866's own signs
// above it (box drawing, "№") convert to themselves.
bool IsUtf8Line(std::string_view line) {
  bool non_ascii = false;
  std::size_t pos = 0;
  while (pos < line.size()) {
    const bool ascii = static_cast<unsigned char>(line[pos]) < 0x80;
    const std::size_t begin = pos;
    const char32_t c = DecodeUtf8(line, pos);
    if (ascii) continue;
    if (pos == begin + 1) return false;  // malformed: a non-ASCII character takes two bytes or more
    if (c >= 0x800 && Cp866FromUnicode(c) == kCp866Replacement) return false;
    non_ascii = true;
  }
  return non_ascii;
}

}  // namespace

std::string ConfigurationTextToCp866(std::string_view bytes) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  // Line by line: a town typed in a modern editor into a CP866 file is
  // UTF-8 on its own line only.  The line ends stay as they are.
  std::string text;
  text.reserve(bytes.size());
  while (!bytes.empty()) {
    const std::size_t end = std::min(bytes.find_first_of("\r\n"), bytes.size());
    const std::string_view line = bytes.substr(0, end);
    text += IsUtf8Line(line) ? Utf8ToCp866(line) : std::string(line);
    const std::size_t next = std::min(bytes.find_first_not_of("\r\n", end), bytes.size());
    text += bytes.substr(end, next - end);
    bytes.remove_prefix(next);
  }
  return text;
}

bool IsOfThisVersion(std::string_view text) {
  const std::vector<std::string_view> lines = SplitLines(text);
  return lines.empty() || lines.front().find(kConfigSignature) != std::string_view::npos;
}

bool FileIsOfThisVersion(std::string_view bytes) { return IsOfThisVersion(ConfigurationTextToCp866(bytes)); }

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    // Old editors end lines with a bare CR.
    const std::size_t end = text.find_first_of("\r\n");
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    text.remove_prefix(end + (crlf ? 2 : 1));
  }
  return lines;
}

namespace {

// Where ReadNumber finds its number in a value.
struct NumberSpan {
  std::size_t Begin = 0;   // the sign, or the first digit or point
  std::size_t Digits = 0;  // after the sign
  std::size_t End = 0;     // the first character that cannot continue the number
  bool Negative = false;
  bool DigitsSeen = false;
  bool WholeDigitsNonzero = false;
};

NumberSpan FindNumber(std::string_view value) {
  NumberSpan span;
  std::size_t pos = value.find_first_not_of(" \t\n");
  if (pos == std::string_view::npos) {
    span.Begin = span.Digits = span.End = value.size();
    return span;
  }
  span.Begin = pos;
  if (value[pos] == '+' || value[pos] == '-') {
    span.Negative = value[pos] == '-';
    ++pos;
  }
  span.Digits = pos;
  bool point_seen = false;
  for (; pos < value.size(); ++pos) {
    const char c = value[pos];
    if (c == '.' && !point_seen) {
      point_seen = true;
    } else if (c >= '0' && c <= '9') {
      span.DigitsSeen = true;
      span.WholeDigitsNonzero |= !point_seen && c != '0';
    } else {
      break;
    }
  }
  span.End = pos;
  return span;
}

}  // namespace

double ReadNumber(std::string_view value) {
  const NumberSpan span = FindNumber(value);
  if (!span.DigitsSeen) return 0;
  double magnitude = 0;
  const auto [end, error] = std::from_chars(value.data() + span.Digits, value.data() + span.End, magnitude,
                                            std::chars_format::fixed);
  static_cast<void>(end);
  if (error == std::errc::result_out_of_range) {
    // Without an exponent only hundreds of digits get here: beyond any double
    // when the whole part has them, below the smallest when only zeros come
    // before them.
    magnitude = span.WholeDigitsNonzero ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (error != std::errc()) {
    magnitude = 0;
  }
  return span.Negative ? -magnitude : magnitude;
}

std::string_view WrittenNumber(std::string_view value) {
  const NumberSpan span = FindNumber(value);
  return value.substr(span.Begin, span.End - span.Begin);
}

void ParseConfigurationLine(std::string_view line, Configuration& configuration, WrittenNumbers& written) {
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return;
  const std::string_view value = line.substr(equals + 1);
  const auto has = [&](std::string_view key) { return line.find(key) != std::string_view::npos; };
  const auto number = [&](double& field, std::string& text) {
    field = ReadNumber(value);
    text = std::string(WrittenNumber(value));
  };
  if (has("latitude")) number(configuration.Latitude, written.Latitude);
  if (has("longitude")) number(configuration.Longitude, written.Longitude);
  if (has("timezone")) number(configuration.TimeZone, written.TimeZone);
  if (has("town")) configuration.TownText = std::string(value);
  if (has("dst")) configuration.DstText = std::string(value);
  // A name or a word alone: it ends at the first blank or ";", so a comment may follow.
  const auto word = [&value] {
    const std::size_t begin = std::min(value.find_first_not_of(" \t"), value.size());
    const std::size_t end = std::min(value.find_first_of(" \t;\r\n", begin), value.size());
    return std::string(value.substr(begin, end - begin));
  };
  if (has("zoneinfo")) configuration.ZoneInfo = word();
  if (has("ephemeris")) configuration.EphemerisText = word();
}

std::string ZoneText(double time_zone) {
  if (time_zone >= 0) return std::string(1, '+') += NumberText(time_zone).substr(1);
  return NumberText(time_zone);
}

std::string DatabaseZoneText(std::chrono::seconds offset) {
  constexpr std::int64_t kQuarterHour = 15 * 60;
  const std::int64_t total = offset.count();
  if (total % kQuarterHour == 0) return ZoneText(static_cast<double>(total) / 3600);
  const std::int64_t minutes = (total < 0 ? -total : total) / 60;
  char text[32];
  std::snprintf(text, sizeof text, "%c%lld:%02lld", total < 0 ? '-' : '+',
                static_cast<long long>(minutes / 60), static_cast<long long>(minutes % 60));
  return text;
}

namespace {

// `zone_text` follows "UT".
std::string StatusLineWith(const Configuration& configuration, const std::string& zone_text) {
  // Named, so that clang 14 never has to print the literals in the notes of
  // a failed constant evaluation (it crashes on them).
  constexpr std::string_view kLatitudeTitle = "Широта: "_cp866;
  constexpr std::string_view kLongitudeTitle = "Долгота: "_cp866;
  constexpr std::string_view kZoneTitle = "Час. пояс: UT"_cp866;
  std::string line = std::string(kLatitudeTitle) + FormatAngle(configuration.Latitude) + " " +
                     std::string(kLongitudeTitle) + FormatAngle(configuration.Longitude) + " " +
                     std::string(kZoneTitle) + zone_text + " (" + configuration.TownName;
  if (line.size() > 79) line.resize(79);
  return line + ")";
}

}  // namespace

std::string StatusLineOf(const Configuration& configuration, double standard_offset) {
  return StatusLineWith(configuration, ZoneText(standard_offset));
}

std::string ZoneStatusLineOf(const Configuration& configuration, std::chrono::seconds standard_offset) {
  return StatusLineWith(configuration, DatabaseZoneText(standard_offset));
}

void DeriveConfiguration(Configuration& configuration) {
  configuration.DstDisabled = configuration.DstText.starts_with("no");
  const std::size_t stop = configuration.TownText.find('.');
  configuration.TownName = stop == std::string::npos ? std::string() : configuration.TownText.substr(0, stop);
  configuration.StatusLine = StatusLineOf(configuration, configuration.TimeZone);
}

CheckedConfiguration ReadConfigurationBody(const std::vector<std::string_view>& lines_after_first) {
  CheckedConfiguration checked;
  WrittenNumbers written;
  for (const std::string_view line : lines_after_first) ParseConfigurationLine(line, checked.Values, written);
  checked.Rejected = RestoreDefaultsOfWrongValues(checked.Values, written);
  DeriveConfiguration(checked.Values);
  return checked;
}

Configuration ParseConfigurationBody(const std::vector<std::string_view>& lines_after_first) {
  return ReadConfigurationBody(lines_after_first).Values;
}

}  // namespace astroclock

#include "shell/configuration_edit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "cp866/cp866.h"
#include "shell/configuration_text.h"

namespace astroclock {
namespace {

// A line of the text: where it is, without its line end.
struct Line {
  std::size_t Begin = 0;
  std::size_t End = 0;
};

std::vector<Line> LinesOf(std::string_view text) {
  std::vector<Line> lines;
  std::size_t begin = 0;
  while (begin < text.size()) {
    const std::size_t end = std::min(text.find_first_of("\r\n", begin), text.size());
    lines.push_back({begin, end});
    if (end == text.size()) break;
    begin = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

// The line end the file uses, for a line of its own: its first one.
std::string_view LineEndOf(std::string_view text) {
  const std::size_t end = text.find_first_of("\r\n");
  if (end == std::string_view::npos) return "\r\n";
  if (text.compare(end, 2, "\r\n") == 0) return "\r\n";
  return text.substr(end, 1);
}

// Where, in a line's value, the part an entry reads lies.
struct Span {
  std::size_t Begin = 0;
  std::size_t End = 0;
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A word: from the first non-blank to a blank or ";".
Span WordSpan(std::string_view value) {
  std::size_t begin = 0;
  while (begin < value.size() && IsBlank(value[begin])) ++begin;
  std::size_t end = begin;
  while (end < value.size() && !IsBlank(value[end]) && value[end] != ';') ++end;
  return {begin, end};
}

// The number ReadNumber reads, or the word where there is none.
Span NumberSpan(std::string_view value) {
  const std::string_view number = WrittenNumber(value);
  if (number.empty()) return WordSpan(value);
  const std::size_t begin = static_cast<std::size_t>(number.data() - value.data());
  return {begin, begin + number.size()};
}

// The name up to its full stop, which ends it; without one, up to the
// comment, the blanks before it left out.
Span TownSpan(std::string_view value) {
  const std::size_t dot = value.find('.');
  if (dot != std::string_view::npos) return {0, dot + 1};
  std::size_t end = std::min(value.find(';'), value.size());
  while (end > 0 && IsBlank(value[end - 1])) --end;
  return {0, end};
}

struct Key {
  std::string_view Word;
  Span (*ValueSpan)(std::string_view);
  int CommentColumn;         // of a line of its own
  std::string_view Comment;  // CP866
};

// In the default file's order, with its comments.
const Key kLatitude{"latitude", NumberSpan, 30, ";широта места, град."_cp866};
const Key kLongitude{"longitude", NumberSpan, 30, ";долгота места, град."_cp866};
const Key kTimeZone{"timezone", NumberSpan, 20, ";разница поясного времени и UT, час. Для Москвы = +3"_cp866};
const Key kTown{"town", TownSpan, 20, ";название населенного пункта, ЗАВЕРШИТЬ ТОЧКОЙ!!!"_cp866};
const Key kDst{"dst", WordSpan, 20, ";использовать летнее/зимнее время (yes/no)"_cp866};
const Key kZoneInfo{"zoneinfo", WordSpan, 20, ";пояс из базы часовых поясов (tzdata)"_cp866};
const Key kEphemeris{"ephemeris", WordSpan, 20, ";расчет неба: precise - точный, classic - прежний"_cp866};

// The index of the line that sets the key last; none when no line does.
std::optional<std::size_t> LineSetting(std::string_view text, const std::vector<Line>& lines,
                                       const Key& key) {
  std::optional<std::size_t> found;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string_view line = text.substr(lines[i].Begin, lines[i].End - lines[i].Begin);
    if (line.find('=') != std::string_view::npos && line.find(key.Word) != std::string_view::npos) found = i;
  }
  return found;
}

// The line with its value replaced, the comment kept in its column where
// the blanks before it allow.
std::string Replaced(std::string_view line, const Key& key, std::string_view value) {
  const std::size_t equals = line.find('=');
  const std::string_view old_value = line.substr(equals + 1);
  const Span span = key.ValueSpan(old_value);
  std::string_view rest = old_value.substr(span.End);
  std::size_t blanks = 0;
  while (blanks < rest.size() && rest[blanks] == ' ') ++blanks;
  std::string result(line.substr(0, equals + 1 + span.Begin));
  result += value;
  const bool comment_follows = blanks > 0 && blanks < rest.size() && rest[blanks] == ';';
  if (comment_follows) {
    const long grown = static_cast<long>(value.size()) - static_cast<long>(span.End - span.Begin);
    result.append(static_cast<std::size_t>(std::max(1L, static_cast<long>(blanks) - grown)), ' ');
    rest.remove_prefix(blanks);
  }
  result += rest;
  return result;
}

std::string LineOfItsOwn(const Key& key, std::string_view value) {
  std::string line = std::string(key.Word) + "=" + std::string(value);
  const std::size_t before_comment = static_cast<std::size_t>(key.CommentColumn - 1);
  line.append(line.size() < before_comment ? before_comment - line.size() : 1, ' ');
  return line + std::string(key.Comment);
}

}  // namespace

std::string EntryNumber(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%+.10f", value);
  std::string number = text;
  while (number.back() == '0') number.pop_back();
  if (number.back() == '.') number.pop_back();
  if (number == "-0") number = "+0";
  return number;
}

namespace {

struct Change {
  const Key* What;
  std::string Value;  // CP866
};

std::string WithChanges(std::string_view text, FileEncoding encoding, const std::vector<Change>& changes) {
  const auto encoded = [encoding](std::string_view cp866) {
    return encoding == FileEncoding::Utf8 ? Cp866ToUtf8(cp866) : std::string(cp866);
  };
  std::string result(text);
  std::string appended;
  const std::string_view line_end = LineEndOf(text);
  for (const Change& change : changes) {
    const std::vector<Line> lines = LinesOf(result);
    const std::optional<std::size_t> index = LineSetting(result, lines, *change.What);
    if (!index) {
      appended += encoded(LineOfItsOwn(*change.What, change.Value));
      appended += line_end;
      continue;
    }
    const Line line = lines[*index];
    const std::string_view old_line = std::string_view(result).substr(line.Begin, line.End - line.Begin);
    const std::string new_line = Replaced(old_line, *change.What, encoded(change.Value));
    result.replace(line.Begin, line.End - line.Begin, new_line);
  }
  if (!appended.empty()) {
    if (!result.empty() && result.back() != '\n' && result.back() != '\r') result += line_end;
    result += appended;
  }
  return result;
}

}  // namespace

std::string WithEntries(std::string_view text, FileEncoding encoding, const PlaceEntries& entries) {
  std::vector<Change> changes;
  if (entries.Latitude) changes.push_back({&kLatitude, EntryNumber(*entries.Latitude)});
  if (entries.Longitude) changes.push_back({&kLongitude, EntryNumber(*entries.Longitude)});
  if (entries.TimeZone) changes.push_back({&kTimeZone, ZoneText(*entries.TimeZone)});
  if (entries.Town) changes.push_back({&kTown, *entries.Town + "."});
  if (entries.Dst) changes.push_back({&kDst, *entries.Dst ? "yes" : "no"});
  if (entries.ZoneInfo) changes.push_back({&kZoneInfo, *entries.ZoneInfo});
  return WithChanges(text, encoding, changes);
}

std::string WithEphemeris(std::string_view text, FileEncoding encoding, Ephemeris ephemeris) {
  const std::string_view word = ephemeris == Ephemeris::Precise ? kPreciseWord : kClassicWord;
  return WithChanges(text, encoding, {{&kEphemeris, std::string(word)}});
}

}  // namespace astroclock

// The configuration file's text: the default file, the reading of entries
// and the values derived from them.  Pure functions over CP866 texts.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "shell/configuration.h"
#include "shell/configuration_check.h"

namespace astroclock {

// The default file, CP866 with CR LF after every line, the last one too.
// Line 2 names the program: "Program initialization file for " + the path.
std::string DefaultConfigurationText(std::string_view program_path_cp866);

// A file's bytes as CP866, each line decoded on its own: a line that is
// well-formed UTF-8 and holds some non-ASCII letters (a town typed in a
// modern editor, even into a CP866 file) is converted; any other line is
// CP866 already.  A leading byte-order mark is dropped; line ends stay.
// A CP866 line that happens to be well-formed UTF-8 stays CP866 when it
// reads as characters from U+0800 on that CP866 lacks ("хан", E5 A0 AD).
std::string ConfigurationTextToCp866(std::string_view bytes);

// Whether a file's text (CP866) is of this version: its first line holds
// the signature, or the file is empty.
bool IsOfThisVersion(std::string_view text);

// The same for a file's bytes as read, in either of its encodings.
bool FileIsOfThisVersion(std::string_view bytes);

// The lines of a text; LF, CR LF or a bare CR end a line, and a last line
// without an end counts too.  SplitLines("a\r\nb\nc\rd") == {"a", "b", "c", "d"}
std::vector<std::string_view> SplitLines(std::string_view text);

// The number a value begins with: blanks, tabs and line feeds skipped, an
// optional sign, digits and a decimal point; it stops at the first character
// that cannot continue the number.  No number gives 0; too many digits for a
// double give an infinity.
// ReadNumber("+136.8953055556    ;долгота") == 136.8953055556, ReadNumber("abc") == 0
double ReadNumber(std::string_view value);

// The characters of the value that ReadNumber reads, its sign included:
// WrittenNumber("  +95.5 ;x") == "+95.5", WrittenNumber("abc") == "".
std::string_view WrittenNumber(std::string_view value);

// One entry: a line without "=" is ignored; the value is everything after the
// first "="; the key words are looked for anywhere in the line, each on its
// own, so a line may set two values.  `written` keeps the number texts of
// the values the line sets; zoneinfo and ephemeris take their first word.
void ParseConfigurationLine(std::string_view line, Configuration& configuration, WrittenNumbers& written);

// Row 1 of the main screen: the place, the zone's standard offset from UT
// as `timezone` is written (UT+10, UT-5, UT+5.5) and the town.
std::string StatusLineOf(const Configuration& configuration, double standard_offset);

// Row 1 with the standard offset that a zone of the time-zone database has
// in force, as DatabaseZoneText writes it.
std::string ZoneStatusLineOf(const Configuration& configuration, std::chrono::seconds standard_offset);

// The derived values: DstDisabled, TownName and StatusLine.
void DeriveConfiguration(Configuration& configuration);

// The zone as the status line shows it: ZoneText(10) == "+10", ZoneText(-5) == "-5".
std::string ZoneText(double time_zone);

// An offset of the time-zone database, for row 1 and the key line: as
// ZoneText when it is a whole number of quarter hours, else as hours and
// minutes, the seconds dropped (toward zero, as a clock shows a minute until
// the next one is full).  Monrovia's mean time of -0:44:30, to 1972:
//   DatabaseZoneText(-(44 min 30 s)) == "-0:44"
//   DatabaseZoneText(5 h 45 min) == "+5.75", DatabaseZoneText(-5 h) == "-5"
std::string DatabaseZoneText(std::chrono::seconds offset);

// The values from the lines after the first (the signature line), with the
// defaults back in the numbers that were out of range, derived.
struct CheckedConfiguration {
  Configuration Values;
  std::vector<RejectedValue> Rejected;  // the values that kept their defaults
};
CheckedConfiguration ReadConfigurationBody(const std::vector<std::string_view>& lines_after_first);

// The same, the values only.
Configuration ParseConfigurationBody(const std::vector<std::string_view>& lines_after_first);

}  // namespace astroclock

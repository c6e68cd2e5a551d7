// The numbers of the configuration file held to the ranges the clock can
// work with.
//
// A hand-edited file may say anything: latitude=95, a longitude of twenty
// nines, a zone of hundreds of digits.  Such a value would put nonsense on
// the screen or stop the sunrise search, so the key keeps its default
// instead, and the user is told which key it was: for about ten seconds on
// the key line, and once more on stderr at exit.  Values within the ranges
// pass untouched.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/configuration.h"

namespace astroclock {

// The number texts of the file, as the line that set each value last wrote
// them (sign, digits and point only: ReadNumber's part of the value).
struct WrittenNumbers {
  std::string Latitude;
  std::string Longitude;
  std::string TimeZone;
};

enum class RejectionReason {
  NotFinite,   // only an infinity comes from the file: hundreds of digits
  OutOfRange,  // outside the key's range, its ends included in the range
  NotAChoice,  // a word that is none of the key's words
};

struct RejectedValue {
  std::string_view Key;  // "latitude", "longitude", "timezone" or "ephemeris"
  std::string Written;   // the number or the word as the file writes it
  RejectionReason Reason;
  std::string_view RangeText;  // "-90..+90", "-180..+180", "-12..+14" or "precise/classic"
  double Default = 0;          // the value the key keeps
  // The same for a key of words ("classic"); empty for a number.
  std::string_view DefaultWord = {};
};

// Puts the default back into every value that is not finite or lies
// outside its range (latitude -90..+90, longitude -180..+180, timezone
// -12..+14), and says which, in the order latitude, longitude, timezone.
// Then the ephemeris: its word (configuration.EphemerisText) chooses
// Precise or Classic; any other word keeps Classic and is said too.
std::vector<RejectedValue> RestoreDefaultsOfWrongValues(Configuration& configuration,
                                                        const WrittenNumbers& written);

// The key's words, as the file writes them (the case counts, as in the
// other keys).
inline constexpr std::string_view kPreciseWord = "precise";
inline constexpr std::string_view kClassicWord = "classic";

// The key line's notice, CP866, at most kNoticeWidth characters; empty when
// nothing was rejected.  One key is named with its value, cut with "..."
// when long:
//   "latitude=95 вне -90..+90: взято значение по умолчанию"
//   "longitude=999999... слишком велико: взято значение по умолчанию"
//   "ephemeris=exact не precise/classic: взято значение по умолчанию"
// several keys by name only:
//   "Неверны latitude, timezone: взяты по умолчанию"
std::string RejectionNotice(const std::vector<RejectedValue>& rejected);

// One line per rejected key for stderr, CP866:
//   "Файл настроек /x/astroclock.ini: latitude=95 вне -90..+90,
//    взято значение по умолчанию +50.21511111111." (one line)
std::vector<std::string> RejectionReport(const std::vector<RejectedValue>& rejected,
                                         std::string_view file_name);

}  // namespace astroclock

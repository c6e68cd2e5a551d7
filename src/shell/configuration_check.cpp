#include "shell/configuration_check.h"

#include <cmath>

#include "cp866/cp866.h"
#include "shell/configuration_text.h"

namespace astroclock {
namespace {

struct ValueRange {
  std::string_view Key;
  double Configuration::*Field;
  std::string WrittenNumbers::*Written;
  double Least;
  double Most;
  std::string_view RangeText;
};

const ValueRange kRanges[] = {
    {"latitude", &Configuration::Latitude, &WrittenNumbers::Latitude, -90, 90, "-90..+90"},
    {"longitude", &Configuration::Longitude, &WrittenNumbers::Longitude, -180, 180, "-180..+180"},
    {"timezone", &Configuration::TimeZone, &WrittenNumbers::TimeZone, -12, 14, "-12..+14"},
};

// Named, so that clang 14 never has to print the literals in the notes of
// a failed constant evaluation (it crashes on them).
constexpr std::string_view kOutside = " вне "_cp866;
constexpr std::string_view kTooLarge = " слишком велико"_cp866;
constexpr std::string_view kNotAChoice = " не "_cp866;
constexpr std::string_view kDefaultTaken = "взято значение по умолчанию"_cp866;
constexpr std::string_view kSeveralWrong = "Неверны "_cp866;
constexpr std::string_view kSeveralTaken = ": взяты по умолчанию"_cp866;
constexpr std::string_view kReportStart = "Файл настроек "_cp866;

// What is wrong with the value, after its number: " вне -90..+90".
std::string Complaint(const RejectedValue& value) {
  if (value.Reason == RejectionReason::NotFinite) return std::string(kTooLarge);
  if (value.Reason == RejectionReason::NotAChoice)
    return std::string(kNotAChoice) + std::string(value.RangeText);
  return std::string(kOutside) + std::string(value.RangeText);
}

// At most `width` characters of the number; a longer one keeps its first
// digits and ends in "...".
std::string Cut(const std::string& written, std::size_t width) {
  if (written.size() <= width) return written;
  return written.substr(0, width - 3) + "...";
}

// "latitude=95 вне -90..+90", the number cut to `width`.
std::string Named(const RejectedValue& value, std::size_t width) {
  return std::string(value.Key) + "=" + Cut(value.Written, width) + Complaint(value);
}

}  // namespace

std::vector<RejectedValue> RestoreDefaultsOfWrongValues(Configuration& configuration,
                                                        const WrittenNumbers& written) {
  const Configuration defaults;
  std::vector<RejectedValue> rejected;
  for (const ValueRange& range : kRanges) {
    double& value = configuration.*range.Field;
    RejectionReason reason;
    if (!std::isfinite(value)) {
      reason = RejectionReason::NotFinite;
    } else if (value < range.Least || value > range.Most) {
      reason = RejectionReason::OutOfRange;
    } else {
      continue;
    }
    value = defaults.*range.Field;
    rejected.push_back({range.Key, written.*range.Written, reason, range.RangeText, value});
  }
  const std::string& word = configuration.EphemerisText;
  configuration.Sky = defaults.Sky;
  if (word == kPreciseWord) {
    configuration.Sky = Ephemeris::Precise;
  } else if (!word.empty() && word != kClassicWord) {
    rejected.push_back({"ephemeris", word, RejectionReason::NotAChoice, "precise/classic", 0, kClassicWord});
  }
  return rejected;
}

std::string RejectionNotice(const std::vector<RejectedValue>& rejected) {
  if (rejected.empty()) return {};
  if (rejected.size() == 1) {
    const RejectedValue& value = rejected.front();
    // Everything but the number, which gets the room that is left: 10
    // characters at least, with the longest key and complaint.
    const std::size_t rest = value.Key.size() + 1 + Complaint(value).size() + 2 + kDefaultTaken.size();
    return Named(value, kNoticeWidth - rest) + ": " + std::string(kDefaultTaken);
  }
  std::string notice(kSeveralWrong);
  for (std::size_t i = 0; i < rejected.size(); ++i) {
    if (i > 0) notice += ", ";
    notice += rejected[i].Key;
  }
  return notice += kSeveralTaken;
}

std::vector<std::string> RejectionReport(const std::vector<RejectedValue>& rejected,
                                         std::string_view file_name) {
  // Room for a number that the user can recognise in the file.
  constexpr std::size_t kReportedDigits = 40;
  std::vector<std::string> report;
  for (const RejectedValue& value : rejected) {
    report.push_back(std::string(kReportStart) + std::string(file_name) + ": " +
                     Named(value, kReportedDigits) + ", " + std::string(kDefaultTaken) + " " +
                     (value.DefaultWord.empty() ? ZoneText(value.Default) : std::string(value.DefaultWord)) +
                     ".");
  }
  return report;
}

}  // namespace astroclock

#include "system_zones/system_zone_database.h"

#include <absl/time/civil_time.h>
#include <absl/time/time.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include "system_zones/posix_rule_zone.h"

namespace astroclock {
namespace {

using std::chrono::seconds;

// Far enough back for the double summer time of the 1940s, cheap enough for
// a lookup that runs once per period.
constexpr int kMostPeriodsBack = 16;
constexpr std::int64_t kDaySeconds = 86400;

class DatabaseZone final : public TimeZone {
 public:
  DatabaseZone(std::string name, absl::TimeZone zone) : name_(std::move(name)), zone_(zone) {}

  const std::string& Name() const override { return name_; }
  ZonePeriod PeriodAt(UtcInstant instant) const override;

 private:
  struct Transitions {
    bool HasBegin = false;
    bool HasEnd = false;
    std::int64_t Begin = 0;  // Unix seconds
    std::int64_t End = 0;
  };

  absl::TimeZone::CivilInfo At(std::int64_t unix_seconds) const {
    return zone_.At(absl::FromUnixSeconds(unix_seconds));
  }
  Transitions TransitionsAround(std::int64_t unix_seconds, seconds offset) const;
  seconds StandardOffsetInSummer(const absl::TimeZone::CivilInfo& summer, const Transitions& around) const;

  std::string name_;
  absl::TimeZone zone_;
};

// Seconds from 1970-01-01 00:00 of a civil time; with the offset in force
// at it subtracted, the Unix time of that instant.
std::int64_t CivilSeconds(const absl::CivilSecond& civil) { return civil - absl::CivilSecond(1970, 1, 1); }

DatabaseZone::Transitions DatabaseZone::TransitionsAround(std::int64_t unix_seconds, seconds offset) const {
  Transitions around;
  absl::TimeZone::CivilTransition transition;
  // The library asks for the transition strictly before an instant: one
  // second later finds the one that falls on the instant itself.
  if (zone_.PrevTransition(absl::FromUnixSeconds(unix_seconds + 1), &transition)) {
    around.HasBegin = true;
    around.Begin = CivilSeconds(transition.to) - offset.count();
  }
  if (zone_.NextTransition(absl::FromUnixSeconds(unix_seconds), &transition)) {
    around.HasEnd = true;
    around.End = CivilSeconds(transition.from) - offset.count();
  } else if (around.HasBegin) {
    // Past the transitions the file lists (some centuries ahead) the
    // library still applies the zone's rules, but no longer names their
    // transitions: the offsets are then only known to hold for the day.
    around.Begin = unix_seconds;
    around.End = unix_seconds + kDaySeconds;
    around.HasEnd = true;
  }
  return around;
}

seconds DatabaseZone::StandardOffsetInSummer(const absl::TimeZone::CivilInfo& summer,
                                             const Transitions& around) const {
  const auto standard_other_than_summer = [&](const absl::TimeZone::CivilInfo& info) {
    return !info.is_dst && info.offset != summer.offset;
  };
  if (around.HasBegin) {
    const absl::TimeZone::CivilInfo before = At(around.Begin - 1);
    if (standard_other_than_summer(before)) return seconds(before.offset);
  }
  // Summer time that began with a change of the standard offset (Moscow in
  // March 1991) shows its standard offset when it ends.
  if (around.HasEnd) {
    const absl::TimeZone::CivilInfo after = At(around.End);
    if (standard_other_than_summer(after)) return seconds(after.offset);
  }
  // Double summer time follows summer time: look further back.
  if (around.HasBegin) {
    std::int64_t cursor = around.Begin;
    for (int step = 0; step < kMostPeriodsBack; ++step) {
      const absl::TimeZone::CivilInfo before = At(cursor - 1);
      if (standard_other_than_summer(before)) return seconds(before.offset);
      absl::TimeZone::CivilTransition transition;
      if (!zone_.PrevTransition(absl::FromUnixSeconds(cursor), &transition)) break;
      cursor = CivilSeconds(transition.to) - before.offset;
    }
  }
  return seconds(summer.offset) - std::chrono::hours(1);
}

ZonePeriod DatabaseZone::PeriodAt(UtcInstant instant) const {
  const std::int64_t unix_seconds = std::chrono::floor<seconds>(instant).time_since_epoch().count();
  const absl::TimeZone::CivilInfo info = At(unix_seconds);
  const Transitions around = TransitionsAround(unix_seconds, seconds(info.offset));

  ZonePeriod period;
  period.Offset = seconds(info.offset);
  period.SummerTime = info.is_dst;
  period.StandardOffset = info.is_dst ? StandardOffsetInSummer(info, around) : period.Offset;
  if (around.HasBegin) period.Begin = UtcInstant(seconds(around.Begin));
  if (around.HasEnd) period.End = UtcInstant(seconds(around.End));
  return period;
}

std::unique_ptr<TimeZone> LoadNamed(std::string_view name) {
  if (name.empty()) return nullptr;
  std::string text(name);
  absl::TimeZone zone;
  if (!absl::LoadTimeZone(text, &zone)) return nullptr;
  return std::make_unique<DatabaseZone>(std::move(text), zone);
}

}  // namespace

std::unique_ptr<TimeZone> SystemZoneDatabase::Load(std::string_view name) { return LoadNamed(name); }

std::unique_ptr<TimeZone> SystemZoneDatabase::LoadSystem() {
  return LoadComputerZone(std::getenv("TZ"), "/etc/localtime");
}

std::unique_ptr<TimeZone> LoadComputerZone(const char* tz_variable, const std::string& localtime_path) {
  std::string_view name = tz_variable != nullptr ? tz_variable : "";
  if (name.starts_with(':')) name.remove_prefix(1);
  if (!name.empty()) {
    if (std::unique_ptr<TimeZone> zone = LoadNamed(name)) return zone;
    // No file of the database: the C library reads the text as a rule, and
    // one that is none leaves the computer's clock on UTC, never on
    // /etc/localtime; that is no zone to tell.
    return LoadPosixRuleZone(name);
  }
  std::error_code error;
  const std::string target = std::filesystem::read_symlink(localtime_path, error).string();
  constexpr std::string_view kFolder = "zoneinfo/";
  const std::size_t folder = target.rfind(kFolder);
  if (!error && folder != std::string::npos) {
    if (std::unique_ptr<TimeZone> zone =
            LoadNamed(std::string_view(target).substr(folder + kFolder.size()))) {
      return zone;
    }
  }
  return LoadNamed(localtime_path);
}

}  // namespace astroclock

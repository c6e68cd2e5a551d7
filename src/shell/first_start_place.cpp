#include "shell/first_start_place.h"

#include <chrono>
#include <memory>
#include <optional>

#include "cp866/cp866.h"
#include "places/zone_place.h"
#include "shell/configuration_edit.h"

namespace astroclock {
namespace {

// Half a year either side of the instant holds one whole summer of either
// hemisphere, wherever the instant falls in the year.
constexpr std::chrono::hours kHalfYear{183 * 24};
// Transitions looked through at most: a year has two, a zone's history a
// few more within a year; a damaged zone must not keep the start waiting.
constexpr int kMostPeriods = 16;

bool KeepsSummerTime(const TimeZone& zone, UtcInstant now) {
  const UtcInstant last = now + kHalfYear;
  UtcInstant at = now - kHalfYear;
  for (int i = 0; i < kMostPeriods; ++i) {
    const ZonePeriod period = zone.PeriodAt(at);
    if (period.SummerTime) return true;
    if (period.End >= last || period.End <= at) return false;
    at = period.End;
  }
  return false;
}

// A new file is precise.
std::string Precise(const std::string& text) {
  return WithEphemeris(text, FileEncoding::Cp866, Ephemeris::Precise);
}

FirstStartFile DefaultPlaceFile(std::string_view default_text, ZoneDatabase& zones) {
  PlaceEntries entries;
  if (zones.Load(kDefaultPlaceZone)) entries.ZoneInfo = std::string(kDefaultPlaceZone);
  return {Precise(WithEntries(default_text, FileEncoding::Cp866, entries)), true};
}

}  // namespace

FirstStartFile FirstStartText(std::string_view default_text, std::string_view computer_zone,
                              const ZoneTable& table, ZoneDatabase& zones, UtcInstant now) {
  const std::optional<ZonePlace> place = PlaceOfZone(ZoneNameOfSetting(computer_zone), table);
  if (!place) return DefaultPlaceFile(default_text, zones);
  const std::unique_ptr<TimeZone> zone = zones.Load(place->Zone);
  if (!zone) return DefaultPlaceFile(default_text, zones);
  const PlaceEntries entries{.Latitude = place->Location.Latitude,
                             .Longitude = place->Location.Longitude,
                             .TimeZone = zone->PeriodAt(now).StandardOffsetHours(),
                             .Town = Utf8ToCp866(place->Town),
                             .Dst = KeepsSummerTime(*zone, now),
                             .ZoneInfo = place->Zone};
  return {Precise(WithEntries(default_text, FileEncoding::Cp866, entries)), false};
}

}  // namespace astroclock

/*
 * Decides at start which zone tells the local time and what the user is told about it, and
 * converts between UT Julian Days and UTC instants. LoadClockZones takes one of two ways: with a
 * zoneinfo value it loads that zone or reports that it could not, and without one it compares the
 * computer's offset with the file's. Either way Notice and Report are filled together or both stay
 * empty. The message helpers work in CP866, one byte to a character, so size() is the width on the
 * key line.
 */
#include "shell/clock_zones.h"

#include <cmath>
#include <memory>
#include <utility>

#include "calendar_math/summer_time.h"
#include "cp866/cp866.h"
#include "shell/configuration_text.h"

namespace astroclock {
namespace {

constexpr double kJdOfUnixEpoch = 2440587.5;
constexpr double kHundredthsPerDay = 8640000;

// "Нет пояса NAME: время по timezone и dst", the name cut where it must be.
std::string NotLoadedNotice(const std::string& name) {
  const std::string before = Text("Нет пояса "_cp866);
  const std::string after = Text(": время по timezone и dst"_cp866);
  // The fixed words take 35 places and the name gets the rest; a longer name gives up three of its
  // own places to the dots.
  const std::size_t room = static_cast<std::size_t>(kNoticeWidth) - before.size() - after.size();
  std::string shown = name;
  if (shown.size() > room) shown = shown.substr(0, room - 3) + "...";
  return before + shown + after;
}

// A name as the database spells its zones (Europe/Moscow, America/New_York,
// Etc/GMT+5): letters, digits and "_-+/", never a path of its own.
bool IsZoneName(const std::string& name) {
  // An empty name and a leading slash would both pass the loop below, so they have to be refused
  // here.
  if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos) return false;
  for (const char c : name) {
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (!letter && c != '_' && c != '-' && c != '+' && c != '/') return false;
  }
  return true;
}

// The key line's notice of a computer on another offset than the file's,
// with the line that would mend it: the longest form that fits.
std::string MismatchNotice(const std::string& computer, const std::string& file, std::string_view zone) {
  const std::string line = zone.empty() ? Text("строку zoneinfo=..."_cp866) : "zoneinfo=" + std::string(zone);
  const std::string forms[] = {
      Text("Пояс компьютера UT"_cp866) + computer + Text(", файла UT"_cp866) + file +
          Text(": добавьте "_cp866) + line,
      Text("Компьютер UT"_cp866) + computer + Text(", файл UT"_cp866) + file + Text(": добавьте "_cp866) +
          line,
      Text("Компьютер UT"_cp866) + computer + Text(", файл UT"_cp866) + file +
          Text(": добавьте строку zoneinfo=..."_cp866),
  };
  // The forms are tried from the most telling to the least. With no zone the last two are the same
  // text, so the third matters only when a zone's name is too long.
  for (const std::string& form : forms) {
    if (form.size() <= static_cast<std::size_t>(kNoticeWidth)) return form;
  }
  return forms[2].substr(0, kNoticeWidth);
}

std::string MismatchReport(const std::string& computer, const std::string& file, std::string_view zone,
                           const std::string& file_name) {
  std::string report = Text("Пояс компьютера UT"_cp866) + computer + Text(" не совпадает с UT"_cp866) + file +
                       Text(" файла настроек "_cp866) + file_name + ": ";
  if (!zone.empty()) {
    return report + Text("добавьте в него строку zoneinfo="_cp866) + std::string(zone) +
           Text(
               ", и время будет по поясу компьютера, или задайте свое место: astroclock --place=Город --save"_cp866);
  }
  return report +
         Text(
             "добавьте в него строку zoneinfo= с поясом места из базы часовых поясов (например "
             "zoneinfo=Europe/Moscow) или задайте свое место: astroclock --place=Город --save"_cp866);
}

}  // namespace

UtcInstant InstantOfJulianDay(double jd_ut) {
  // A double near such a day number steps by about 40 microseconds, far less than half a hundredth
  // of a second, so rounding brings back the exact hundredth.
  const long long hundredths = std::llround((jd_ut - kJdOfUnixEpoch) * kHundredthsPerDay);
  return UtcInstant(std::chrono::microseconds(hundredths * 10000));
}

double JulianDayOfInstant(UtcInstant instant) {
  return kJdOfUnixEpoch + static_cast<double>(instant.time_since_epoch().count()) / 86400e6;
}

// The pointer leads into `zones` and must not be kept once Local is replaced or destroyed.
const TimeZone* LocalZone(const ClockZones& zones) { return zones.Local ? &zones.Local->Zone() : nullptr; }

LoadedZones LoadClockZones(ZoneDatabase& database, const Configuration& config, const LocalDateTime& reading,
                           std::optional<std::chrono::seconds> computer_offset,
                           const std::function<std::string()>& computer_zone) {
  LoadedZones loaded;
  loaded.Zones.Moscow = MoscowTime(database);
  if (!config.ZoneInfo.empty()) {
    std::unique_ptr<TimeZone> zone;
    // The word "system" has the shape of a zone name itself, so it must be caught before the name
    // test.
    if (config.ZoneInfo == "system") {
      zone = database.LoadSystem();
    } else if (IsZoneName(config.ZoneInfo)) {
      zone = database.Load(config.ZoneInfo);
    }
    if (zone) {
      loaded.Zones.Local.emplace(std::move(zone));
    } else {
      loaded.Notice = NotLoadedNotice(config.ZoneInfo);
      loaded.Report = Text("Файл настроек "_cp866) + config.FileName + ": " + Text("нет пояса "_cp866) +
                      config.ZoneInfo + Text(" в базе часовых поясов, время по timezone и dst"_cp866);
    }
    // Offsets are not compared on this way: a loaded zone works from the computer's offset,
    // whatever it is, and a zone that did not load has its notice already.
    return loaded;
  }
  if (!computer_offset) return loaded;
  const double computer = static_cast<double>(computer_offset->count()) / 3600;
  const double file =
      config.TimeZone + SummerTimeOffset(reading.Day, reading.Month, reading.Weekday, config.DstDisabled);
  // Exact comparison suits whole, half and quarter hours, which a double holds without error:
  // 19800 s / 3600 is 5.5.
  if (computer != file) {
    const std::string computer_text = DatabaseZoneText(*computer_offset);
    const std::string file_text = ZoneText(file);
    // Only a name the database spells its zones with goes into the line.
    const std::string named = computer_zone ? computer_zone() : std::string();
    // The view points into `named`, which must outlive both calls below.
    const std::string_view zone = IsZoneName(named) ? std::string_view(named) : std::string_view();
    loaded.Notice = MismatchNotice(computer_text, file_text, zone);
    loaded.Report = MismatchReport(computer_text, file_text, zone, config.FileName);
  }
  return loaded;
}

}  // namespace astroclock

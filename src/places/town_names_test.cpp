#include "places/town_names.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "places/zone_table.h"

namespace astroclock {
namespace {

TEST(TownOfZone, RussianWhereTheTableHasItElseTheDatabasesName) {
  struct Case {
    const char* zone;
    const char* town;
  };
  const Case cases[] = {
      {"Europe/Moscow", "Москва"},
      {"Asia/Novosibirsk", "Новосибирск"},
      {"Europe/Kyiv", "Киев"},
      {"Asia/Almaty", "Алма-Ата"},
      {"Europe/Chisinau", "Кишинёв"},
      {"Asia/Kamchatka", "Петропавловск-Камчатский"},  // the town at the zone's coordinates
      {"America/New_York", "Нью-Йорк"},
      {"Asia/Kolkata", "Калькутта"},
      {"America/Sao_Paulo", "Sao Paulo"},
      {"America/Argentina/Buenos_Aires", "Buenos Aires"},
      {"America/North_Dakota/New_Salem", "New Salem"},
      {"America/Port-au-Prince", "Port-au-Prince"},
      {"Europe/Kiev", "Kiev"},  // an alias is resolved before the table is asked
      {"europe/moscow", "moscow"},
      {"UTC", "UTC"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TownOfZone(c.zone), c.town) << c.zone;
  EXPECT_EQ(RussianTownOf("America/Sao_Paulo"), std::nullopt);
  EXPECT_EQ(DatabaseTownOf("Asia/Novosibirsk"), "Novosibirsk");
}

// The characters of a UTF-8 text, read two bytes at a time where a lead
// byte of two says so: enough for Cyrillic, and anything else decoded so
// shows as no Cyrillic letter.
std::u32string CharactersOf(std::string_view utf8) {
  std::u32string characters;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if ((lead & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
      characters += static_cast<char32_t>(((lead & 0x1F) << 6) | (utf8[++i] & 0x3F));
    } else {
      characters += lead;
    }
  }
  return characters;
}

// Every name shows on the CP866 screen and fits the configuration file's
// town, which ends at the first '.'; a zone appears once.
TEST(RussianTownNames, RussianLettersBlanksAndHyphensOnly) {
  const std::u32string_view allowed = U"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя -";
  std::set<std::string_view> zones;
  for (const RussianTownName& name : RussianTownNames()) {
    EXPECT_TRUE(zones.insert(name.Zone).second) << name.Zone << " twice";
    EXPECT_NE(name.Zone.find('/'), std::string_view::npos) << name.Zone;
    EXPECT_FALSE(name.Town.empty()) << name.Zone;
    for (const char32_t c : CharactersOf(name.Town)) {
      EXPECT_NE(allowed.find(c), std::u32string_view::npos) << name.Zone << ": " << name.Town;
    }
  }
}

// The machine's own database, when it has one.
std::string ReadZoneFile(const char* name) {
  std::ifstream file(std::string("/usr/share/zoneinfo/") + name, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// A misspelt zone in the table would leave its town in Latin letters on
// every computer; the database names each of them as a row or a link.
TEST(RussianTownNames, EveryZoneIsInTheMachinesDatabase) {
  const std::string zone1970 = ReadZoneFile("zone1970.tab");
  if (zone1970.empty()) GTEST_SKIP() << "no /usr/share/zoneinfo/zone1970.tab";
  const ZoneTable table(zone1970, ReadZoneFile("zone.tab"), ReadZoneFile("tzdata.zi"));
  std::set<std::string> names;
  for (const ZoneRow& row : table.Rows()) names.insert(row.Zone);
  for (const ZoneLink& link : table.Links()) names.insert(link.Alias);
  for (const RussianTownName& name : RussianTownNames()) {
    EXPECT_TRUE(names.count(std::string(name.Zone))) << name.Zone << " is no zone of this machine's database";
  }
}

// Each zone of Russia and of the former Soviet states has its Russian name,
// whatever country its row lists first.
TEST(RussianTownNames, EveryZoneOfTheFormerSovietStates) {
  const std::string zone1970 = ReadZoneFile("zone1970.tab");
  if (zone1970.empty()) GTEST_SKIP() << "no /usr/share/zoneinfo/zone1970.tab";
  const std::set<std::string> countries = {"RU", "UA", "BY", "KZ", "UZ", "KG", "TJ", "TM",
                                           "AZ", "AM", "GE", "MD", "LT", "LV", "EE"};
  int zones = 0;
  const ZoneTable table(zone1970, ReadZoneFile("zone.tab"), "");
  for (const ZoneRow& row : table.Rows()) {
    for (const std::string& country : row.Countries) {
      if (!countries.count(country)) continue;
      EXPECT_TRUE(RussianTownOf(row.Zone).has_value()) << row.Zone << " of " << country;
      ++zones;
      break;
    }
  }
  EXPECT_GT(zones, 0) << "no zone of those countries in the machine's tables";
}

}  // namespace
}  // namespace astroclock

/*
 * Checks the three functions against a few rows and links kept here, so that the results do not
 * depend on the machine's zone files. Both PlaceOfZone tests build a ZoneTable from the same
 * texts, one asking for names that have a place and the other for names that have none. The
 * remaining tests need no table.
 */
#include "places/zone_place.h"

#include <gtest/gtest.h>

namespace astroclock {
namespace {

// Rows of zone1970.tab, and links as tzdata.zi has them, EST's as the newer
// databases have it.
const char kZone1970[] =
    "RU\t+554521+0373704\tEurope/Moscow\tMSK+00 - Moscow area\n"
    "RU\t+5502+08255\tAsia/Novosibirsk\tMSK+04 - Novosibirsk\n"
    "UA\t+5026+03031\tEurope/Kyiv\tmost of Ukraine\n"
    "US\t+404251-0740023\tAmerica/New_York\tEastern (most areas)\n"
    "BR\t-2332-04637\tAmerica/Sao_Paulo\tBrazil (southeast: GO, DF, MG, ES, RJ, SP, PR, SC, RS)\n"
    "PA,CA,KY\t+0858-07932\tAmerica/Panama\tEST - ON (Atikokan), NU (Coral H)\n";
// Etc/UTC and Etc/GMT have no row above, so Find follows "UTC" to "Etc/UTC" and ends there with
// null; a row for either would give these names a place.
const char kLinks[] =
    "L Etc/UTC UTC\n"
    "L Etc/GMT GMT\n"
    "L Europe/Kyiv Europe/Kiev\n"
    "L America/New_York US/Eastern\n"
    "L America/Panama EST\n"
    "L America/New_York EST5EDT\n";

TEST(PlaceOfZone, ATownsZoneHasItsPlace) {
  const ZoneTable table(kZone1970, "", kLinks);
  struct Case {
    const char* name;
    const char* zone;
    const char* town;
    double latitude;
    double longitude;
  };
  const Case cases[] = {
      {"Europe/Moscow", "Europe/Moscow", "Москва", 55.755833333, 37.617777778},
      {"Asia/Novosibirsk", "Asia/Novosibirsk", "Новосибирск", 55.033333333, 82.916666667},
      {"Europe/Kiev", "Europe/Kyiv", "Киев", 50.433333333, 30.516666667},  // the zone's own name
      {"US/Eastern", "America/New_York", "Нью-Йорк", 40.714166667, -74.006388889},
      {"America/Sao_Paulo", "America/Sao_Paulo", "Sao Paulo", -23.533333333, -46.616666667},
      {"America/Panama", "America/Panama", "Panama", 8.966666667, -79.533333333},
  };
  for (const Case& c : cases) {
    const std::optional<ZonePlace> place = PlaceOfZone(c.name, table);
    // Ends the test at the first name without a place, because the lines below read through the
    // optional.
    ASSERT_TRUE(place.has_value()) << c.name;
    EXPECT_EQ(place->Zone, c.zone);
    EXPECT_EQ(place->Town, c.town);
    // The expected degrees are rounded to nine decimals, at most 5e-10 off, which 1e-9 admits:
    // Kyiv's +5026 is 50 + 26 / 60, written 50.433333333.
    EXPECT_NEAR(place->Location.Latitude, c.latitude, 1e-9) << c.name;
    EXPECT_NEAR(place->Location.Longitude, c.longitude, 1e-9) << c.name;
  }
}

TEST(PlaceOfZone, ZonesThatSayNothingOfWhereTheComputerIs) {
  const ZoneTable table(kZone1970, "", kLinks);
  // "EST", "EST5EDT" and "CET" are stopped by IsTimeStandardName before the table is asked; the
  // others lead to no row by name or link.
  const char* const cases[] = {
      "UTC",
      "Etc/UTC",
      "GMT",
      "Etc/GMT+3",
      "EST",      // links to Panama's zone, but kept all over North America
      "EST5EDT",  // links to New York's
      "CET",
      "JST-9",  // POSIX rules
      "EST5EDT,M3.2.0,M11.1.0",
      "<+03>-3",
      "Factory",
      "europe/moscow",  // not the computer's name of it: the database's files are case-sensitive
      "Europe/Atlantis",
      "",
  };
  for (const char* name : cases) EXPECT_FALSE(PlaceOfZone(name, table).has_value()) << '"' << name << '"';
}

TEST(IsTimeStandardName, TheStandardsAlone) {
  for (const char* name :
       {"CET", "EET", "MET", "WET", "EST", "MST", "HST", "CST6CDT", "EST5EDT", "MST7MDT", "PST8PDT"}) {
    EXPECT_TRUE(IsTimeStandardName(name)) << name;
  }
  // The whole name must match, in its case: "EST5" is only the start of "EST5EDT". "Japan" and
  // "W-SU" show that lacking a slash is not enough.
  for (const char* name : {"cet", "CEST", "EST5", "America/New_York", "Japan", "W-SU", ""}) {
    EXPECT_FALSE(IsTimeStandardName(name)) << name;
  }
}

TEST(ZoneNameOfSetting, TheZoneInTheVariableOrTheLink) {
  struct Case {
    const char* setting;
    const char* zone;
  };
  // The colon goes first, then everything through the last "zoneinfo/", then a copy's prefix; ":"
  // is already empty after the first step.
  const Case cases[] = {
      {"Europe/Moscow", "Europe/Moscow"},
      {":Europe/Moscow", "Europe/Moscow"},  // glibc's form of a file's name
      {"/usr/share/zoneinfo/Asia/Tokyo", "Asia/Tokyo"},
      {"../usr/share/zoneinfo/America/New_York", "America/New_York"},  // /etc/localtime's link
      {":/usr/share/zoneinfo/Europe/Kyiv", "Europe/Kyiv"},
      {"/usr/share/zoneinfo/posix/Asia/Novosibirsk", "Asia/Novosibirsk"},
      {"/usr/share/zoneinfo/right/Asia/Novosibirsk", "Asia/Novosibirsk"},
      {"/usr/share/zoneinfo/UTC", "UTC"},
      {"/usr/lib/zoneinfo/zoneinfo/Etc/UTC", "Etc/UTC"},  // the last "zoneinfo/"
      {"JST-9", "JST-9"},
      {"EST5EDT,M3.2.0,M11.1.0", "EST5EDT,M3.2.0,M11.1.0"},
      {"/etc/my-zone", "/etc/my-zone"},  // another file: no zone of the database
      {"", ""},
      {":", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ZoneNameOfSetting(c.setting), c.zone) << c.setting;
}

}  // namespace
}  // namespace astroclock

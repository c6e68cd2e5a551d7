#include "places/zone_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace astroclock {
namespace {

using std::string_literals::operator""s;

TEST(ParseIso6709, BothFormsAndEverySign) {
  struct Case {
    const char* text;
    double latitude;
    double longitude;
  };
  const Case cases[] = {
      {"+5502+08255", 55.033333333, 82.916666667},       // Novosibirsk
      {"-3352+15113", -33.866666667, 151.216666667},     // Sydney
      {"+404251-0740023", 40.714166667, -74.006388889},  // New York, to the second
      {"+554521+0373704", 55.755833333, 37.617777778},   // Moscow
      {"-2332-04637", -23.533333333, -46.616666667},     // Sao Paulo
      {"+0000+00000", 0, 0},
      {"-0030+00000", -0.5, 0},  // minus zero degrees: south all the same
      {"+9000-18000", 90, -180},
      {"-720041+0023206", -72.011388889, 2.535},  // Troll, minutes of zero degrees east
  };
  for (const Case& c : cases) {
    const std::optional<GeoPoint> point = ParseIso6709(c.text);
    ASSERT_TRUE(point.has_value()) << c.text;
    EXPECT_NEAR(point->Latitude, c.latitude, 1e-9) << c.text;
    EXPECT_NEAR(point->Longitude, c.longitude, 1e-9) << c.text;
  }
}

TEST(ParseIso6709, AnythingElseIsNoPoint) {
  const char* const cases[] = {
      "",
      "+5502",         // no longitude
      "5502+08255",    // no sign
      "+5502 +08255",  // a blank
      "+5502+0825",    // a digit short
      "+550+08255",
      "+55020+08255",  // five digits of latitude
      "+5502+082550",
      "+5502+08255+",  // something after
      "+55a2+08255",
      "+5560+08255",      // sixty minutes
      "+550260+0825500",  // sixty seconds
      "+9001+00000",      // north of the pole
      "+0000+18001",      // past the date line
      "+5502+08255\t",
  };
  for (const char* text : cases) EXPECT_FALSE(ParseIso6709(text).has_value()) << '"' << text << '"';
}

TEST(ParseZoneRows, TakesTheRowsAndSkipsWhatIsNotARow) {
  const std::string text =
      "# tzdb timezone descriptions\n"
      "#codes\tcoordinates\tTZ\tcomments\n"
      "AE,OM,RE,SC,TF\t+2518+05518\tAsia/Dubai\tCrozet\n"
      "\n"
      "RU\t+5502+08255\tAsia/Novosibirsk\tMSK+04 - Novosibirsk\r\n"     // a Windows line end
      "JP\t+353916+1394441\tAsia/Tokyo\n"                               // no comment
      "US\t+404251-0740023\tAmerica/New_York\tEastern\t(most areas)\n"  // a tab in the comment
      "ru\t+5443+02030\tEurope/Kaliningrad\n"                           // a country in small letters
      "RUS\t+5443+02030\tEurope/Kaliningrad\n"                          // three letters
      "RU,\t+5443+02030\tEurope/Kaliningrad\n"                          // an empty code
      "RU\t5443+02030\tEurope/Kaliningrad\n"                            // no sign
      "RU\t+5443+02030\n"                                               // no zone
      "RU\t+5443+02030\t\tKaliningrad\n"                                // an empty zone
      "RU +5443+02030 Europe/Kaliningrad\n"                             // blanks for tabs
      "RU\t+5443+02030\tEurope/ Kaliningrad\n"                          // a blank in the zone
      "  # an indented remark\n"
      "KZ\t+4315+07657\tAsia/Almaty\tmost of Kazakhstan";  // no line end at the end
  const std::vector<ZoneRow> rows = ParseZoneRows(text);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0].Countries, (std::vector<std::string>{"AE", "OM", "RE", "SC", "TF"}));
  EXPECT_EQ(rows[0].Zone, "Asia/Dubai");
  EXPECT_EQ(rows[0].Comment, "Crozet");
  EXPECT_NEAR(rows[0].Location.Latitude, 25.3, 1e-9);
  EXPECT_NEAR(rows[0].Location.Longitude, 55.3, 1e-9);
  EXPECT_EQ(rows[1].Zone, "Asia/Novosibirsk");
  EXPECT_EQ(rows[1].Comment, "MSK+04 - Novosibirsk");
  EXPECT_EQ(rows[2].Countries, std::vector<std::string>{"JP"});
  EXPECT_EQ(rows[2].Zone, "Asia/Tokyo");
  EXPECT_EQ(rows[2].Comment, "");
  EXPECT_EQ(rows[3].Zone, "America/New_York");
  EXPECT_EQ(rows[3].Comment, "Eastern\t(most areas)");
  EXPECT_EQ(rows[4].Zone, "Asia/Almaty");
  EXPECT_EQ(rows[4].Comment, "most of Kazakhstan");
}

TEST(ParseZoneRows, NothingFromNothing) {
  EXPECT_TRUE(ParseZoneRows("").empty());
  EXPECT_TRUE(ParseZoneRows("\n\n# only remarks\n").empty());
  // A name with a control character in it is no zone's, and would be cut
  // short where the system takes it.
  EXPECT_TRUE(ParseZoneRows("RU\t+5502+08255\tAsia/Novo\0sibirsk\n"s).empty());
  EXPECT_TRUE(ParseZoneRows("RU\t+5502+08255\tAsia/Novo\x1b]sibirsk\n").empty());
}

TEST(ParseZoneLinks, TheLinkLinesOfBothForms) {
  const std::string text =
      "# version 2025b\n"
      "R d 1916 o - Jun 14 23s 1 S\n"
      "Z Europe/Kyiv 2:2:4 - LMT 1880\n"
      "2 - EET\n"
      "L Europe/Kyiv Europe/Kiev\n"
      "L America/New_York US/Eastern\r\n"
      "Link\tEtc/UTC\tUTC\t\t# a remark after it\n"  // the source files' form
      "L Europe/Kyiv\n"                              // no alias
      "L Europe/Kyiv Europe/Uzhgorod extra\n"        // a word too many
      "LL Europe/Kyiv Europe/Zaporozhye\n"
      "# L Europe/Kyiv Europe/Kiev\n"
      "L Europe/Kyiv Europe/Ki\x1bv\n"  // a control character
      "L Asia/Kolkata Asia/Calcutta";   // no line end at the end
  const std::vector<ZoneLink> links = ParseZoneLinks(text);
  ASSERT_EQ(links.size(), 4u);
  EXPECT_EQ(links[0].Target, "Europe/Kyiv");
  EXPECT_EQ(links[0].Alias, "Europe/Kiev");
  EXPECT_EQ(links[1].Target, "America/New_York");
  EXPECT_EQ(links[1].Alias, "US/Eastern");
  EXPECT_EQ(links[2].Target, "Etc/UTC");
  EXPECT_EQ(links[2].Alias, "UTC");
  EXPECT_EQ(links[3].Alias, "Asia/Calcutta");
}

// zone1970.tab folds Norway into Berlin's zone; zone.tab names Oslo's own.
const char kZone1970[] =
    "DE,DK,NO,SE,SJ\t+5230+01322\tEurope/Berlin\tmost of Germany\n"
    "UA\t+5026+03031\tEurope/Kyiv\tmost of Ukraine\n"
    "RU\t+554521+0373704\tEurope/Moscow\tMSK+00 - Moscow area\n"
    "RU\t+9999+0373704\tEurope/Broken\n";
const char kZoneTab[] =
    "DE\t+5230+01322\tEurope/Berlin\tmost of Germany\n"
    "NO\t+5955+01045\tEurope/Oslo\n"
    "UA\t+5026+03031\tEurope/Kyiv\tmost of Ukraine\n"
    "RU\t+5545+03735\tEurope/Moscow\tMSK+00 - Moscow area\n"  // to the minute only, and later
    "RU\t+5545+03735\tEurope/Moscow\tMSK+00 - twice\n";
const char kLinks[] =
    "L Europe/Kyiv Europe/Kiev\n"
    "L Europe/Berlin Europe/Oslo\n"    // as newer databases have it
    "L Europe/Kiev Europe/Kiev-Old\n"  // a chain of links
    "L Europe/Moscow W-SU\n"
    "L Circle/A Circle/B\n"
    "L Circle/B Circle/A\n";

TEST(ZoneTable, Zone1970RowsFirstThenTheZonesOnlyZoneTabHas) {
  const ZoneTable table(kZone1970, kZoneTab, kLinks);
  std::vector<std::string> zones;
  for (const ZoneRow& row : table.Rows()) zones.push_back(row.Zone);
  EXPECT_EQ(zones,
            (std::vector<std::string>{"Europe/Berlin", "Europe/Kyiv", "Europe/Moscow", "Europe/Oslo"}));
  // Moscow's row is zone1970.tab's, to the second.
  EXPECT_NEAR(table.Find("Europe/Moscow")->Location.Latitude, 55.755833333, 1e-9);
  EXPECT_EQ(table.Find("Europe/Moscow")->Countries, std::vector<std::string>{"RU"});
  EXPECT_EQ(table.Links().size(), 6u);
}

TEST(ZoneTable, FindsAZoneByItsNameOrAnAlias) {
  const ZoneTable table(kZone1970, kZoneTab, kLinks);
  struct Case {
    const char* name;
    const char* zone;  // null: no row
  };
  const Case cases[] = {
      {"Europe/Moscow", "Europe/Moscow"},
      {"Europe/Kiev", "Europe/Kyiv"},
      {"Europe/Kiev-Old", "Europe/Kyiv"},  // through two links
      {"W-SU", "Europe/Moscow"},
      {"Europe/Oslo", "Europe/Oslo"},  // its own row before the link to Berlin
      {"europe/moscow", nullptr},      // zone names are matched exactly
      {"Europe/Moscow ", nullptr},
      {"Europe/Broken", nullptr},  // its row was malformed
      {"Circle/A", nullptr},       // a circle of links ends
      {"", nullptr},
  };
  for (const Case& c : cases) {
    const ZoneRow* row = table.Find(c.name);
    if (c.zone == nullptr) {
      EXPECT_EQ(row, nullptr) << c.name;
    } else {
      ASSERT_NE(row, nullptr) << c.name;
      EXPECT_EQ(row->Zone, c.zone) << c.name;
    }
  }
}

TEST(ZoneTable, MissingFilesGiveWhatTheOthersHave) {
  EXPECT_EQ(ZoneTable().Find("Europe/Moscow"), nullptr);
  const ZoneTable only_zone_tab("", kZoneTab, "");
  ASSERT_NE(only_zone_tab.Find("Europe/Moscow"), nullptr);
  EXPECT_NEAR(only_zone_tab.Find("Europe/Moscow")->Location.Latitude, 55.75, 1e-9);
  EXPECT_EQ(only_zone_tab.Find("Europe/Kiev"), nullptr);  // no links
  const ZoneTable copied = only_zone_tab;                 // a copy finds its own rows
  EXPECT_EQ(copied.Find("Europe/Oslo"), &copied.Rows()[1]);
}

}  // namespace
}  // namespace astroclock

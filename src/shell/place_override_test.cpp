/*
 * Checks ApplyPlace by comparing its result with a configuration parsed from text that holds the
 * same values. FromFile builds the configurations from UTF-8 lines, and ExpectSame compares both
 * the given and the derived fields, so a derived value left stale would show.
 */
#include "shell/place_override.h"

#include <gtest/gtest.h>

#include "cp866/cp866.h"
#include "shell/configuration_text.h"

namespace astroclock {
namespace {

Configuration FromFile(const std::vector<std::string>& lines) {
  // The views handed to the parser point into these strings, so the vector has to live until the
  // parser returns.
  std::vector<std::string> cp866;
  for (const std::string& line : lines) cp866.push_back(Utf8ToCp866(line));
  return ParseConfigurationBody(std::vector<std::string_view>(cp866.begin(), cp866.end()));
}

// The values a file gives and the derived ones.
void ExpectSame(const Configuration& a, const Configuration& b) {
  EXPECT_EQ(a.Latitude, b.Latitude);
  EXPECT_EQ(a.Longitude, b.Longitude);
  EXPECT_EQ(a.TimeZone, b.TimeZone);
  EXPECT_EQ(a.TownText, b.TownText);
  EXPECT_EQ(a.DstText, b.DstText);
  EXPECT_EQ(a.DstDisabled, b.DstDisabled);
  EXPECT_EQ(a.ZoneInfo, b.ZoneInfo);
  EXPECT_EQ(a.TownName, b.TownName);
  EXPECT_EQ(a.StatusLine, b.StatusLine);
}

TEST(ApplyPlace, TheEntriesGivenChangeAndTheRestIsTheFiles) {
  const Configuration file = FromFile({"latitude=+50", "longitude=+136", "timezone=+10", "town=Зареск.",
                                       "dst=yes", "zoneinfo=Asia/Vladivostok"});
  Configuration zone = file;
  ApplyPlace({.Latitude = 55.0333333333,
              .Longitude = 82.9166666667,
              .TimeZone = 7,
              .Town = Text("Новосибирск"_cp866),
              .Dst = false,
              .ZoneInfo = "Asia/Novosibirsk"},
             zone);
  // 0.0333333333 * 60 is a hair below 2 and still shows as 02'.
  EXPECT_EQ(Cp866ToUtf8(zone.StatusLine), "Широта: + 55°02' Долгота: + 82°55' Час. пояс: UT+7 (Новосибирск)");
  EXPECT_TRUE(zone.DstDisabled);
  EXPECT_EQ(zone.ZoneInfo, "Asia/Novosibirsk");
  // As if the file said so.
  ExpectSame(zone, FromFile({"latitude=+55.0333333333", "longitude=+82.9166666667", "timezone=+7",
                             "town=Новосибирск.", "dst=no", "zoneinfo=Asia/Novosibirsk"}));

  // With only the coordinates set, the zone and the town stay the file's and row 1 mixes old and
  // new values.
  Configuration coordinates = file;
  PlaceEntries point;
  point.Latitude = 55.03;
  point.Longitude = 82.92;
  ApplyPlace(point, coordinates);
  EXPECT_EQ(coordinates.TimeZone, 10);
  EXPECT_EQ(coordinates.ZoneInfo, "Asia/Vladivostok");
  EXPECT_EQ(Cp866ToUtf8(coordinates.TownName), "Зареск");
  // 0.03 * 60 is 1.8 and shows as 01': minutes are cut, not rounded.
  EXPECT_EQ(Cp866ToUtf8(coordinates.StatusLine),
            "Широта: + 55°01' Долгота: + 82°55' Час. пояс: UT+10 (Зареск)");

  // With no entry set nothing may change.
  Configuration same = file;
  ApplyPlace({}, same);
  ExpectSame(same, file);
}

}  // namespace
}  // namespace astroclock

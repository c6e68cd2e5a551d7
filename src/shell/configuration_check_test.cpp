#include "shell/configuration_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "cp866/cp866.h"
#include "shell/configuration_text.h"

namespace astroclock {
namespace {

const Configuration kDefaults;

CheckedConfiguration Read(const std::vector<std::string>& lines) {
  const std::vector<std::string_view> views(lines.begin(), lines.end());
  return ReadConfigurationBody(views);
}

TEST(ConfigurationCheck, WrongValuesKeepTheirDefaultsAndTheNoticeNamesThem) {
  const std::string nines20(20, '9');
  const std::string nines400(400, '9');
  struct Case {
    std::string line;
    double latitude, longitude, time_zone;  // what the program goes on with
    const char* notice;
  };
  const double lat = kDefaults.Latitude, lon = kDefaults.Longitude, tz = kDefaults.TimeZone;
  const Case cases[] = {
      {"latitude=95", lat, lon, tz, "latitude=95 вне -90..+90: взято значение по умолчанию"},
      {"latitude=-90.5 ;south of the pole", lat, lon, tz,
       "latitude=-90.5 вне -90..+90: взято значение по умолчанию"},
      {"longitude=+180.0001", lat, lon, tz,
       "longitude=+180.0001 вне -180..+180: взято значение по умолчанию"},
      {"longitude=-200", lat, lon, tz, "longitude=-200 вне -180..+180: взято значение по умолчанию"},
      {"timezone=+15", lat, lon, tz, "timezone=+15 вне -12..+14: взято значение по умолчанию"},
      {"timezone=-13", lat, lon, tz, "timezone=-13 вне -12..+14: взято значение по умолчанию"},
      // A long number keeps its first digits, so that every text fits in 64.
      {"latitude=" + nines20, lat, lon, tz,
       "latitude=9999999999... вне -90..+90: взято значение по умолчанию"},
      {"longitude=" + nines20, lat, lon, tz,
       "longitude=9999999... вне -180..+180: взято значение по умолчанию"},
      {"timezone=" + nines20, lat, lon, tz,
       "timezone=9999999999... вне -12..+14: взято значение по умолчанию"},
      {"latitude=12345678.1234", lat, lon, tz,
       "latitude=12345678.1234 вне -90..+90: взято значение по умолчанию"},  // 13 digits: just room
      // Hundreds of digits are beyond any double.
      {"latitude=" + nines400, lat, lon, tz,
       "latitude=99999999... слишком велико: взято значение по умолчанию"},
      {"longitude=-" + nines400, lat, lon, tz,
       "longitude=-999999... слишком велико: взято значение по умолчанию"},
      {"timezone=" + nines400, lat, lon, tz,
       "timezone=99999999... слишком велико: взято значение по умолчанию"},
      // Two keys in one line: both are named.
      {"latitude longitude=200", lat, lon, tz, "Неверны latitude, longitude: взяты по умолчанию"},
      // The ends of the ranges are in them.
      {"latitude=-90", -90, lon, tz, ""},
      {"latitude=+90", 90, lon, tz, ""},
      {"longitude=-180", lat, -180, tz, ""},
      {"longitude=180", lat, 180, tz, ""},
      {"timezone=-12", lat, lon, -12, ""},
      {"timezone=+14", lat, lon, 14, ""},
      {"timezone=5.75", lat, lon, 5.75, ""},
      {"latitude=abc", 0, lon, tz, ""},  // no number reads as 0, and 0 is in range
      {"latitude=0." + std::string(400, '0') + "1", 0, lon, tz, ""},  // below the smallest double: 0
  };
  for (const Case& c : cases) {
    const CheckedConfiguration checked = Read({c.line});
    const std::string label = c.line.substr(0, 30);
    EXPECT_EQ(checked.Values.Latitude, c.latitude) << label;
    EXPECT_EQ(checked.Values.Longitude, c.longitude) << label;
    EXPECT_EQ(checked.Values.TimeZone, c.time_zone) << label;
    const std::string notice = RejectionNotice(checked.Rejected);
    EXPECT_EQ(Cp866ToUtf8(notice), c.notice) << label;
    EXPECT_LE(notice.size(), static_cast<std::size_t>(kNoticeWidth)) << label;
  }
}

TEST(ConfigurationCheck, TheLastLineOfAKeyCounts) {
  // A later good value mends an earlier wrong one; a later wrong one brings
  // back the default, not the earlier good one, as the notice says.
  CheckedConfiguration checked = Read({"latitude=95", "latitude=40"});
  EXPECT_EQ(checked.Values.Latitude, 40);
  EXPECT_TRUE(checked.Rejected.empty());
  checked = Read({"latitude=40", "latitude=95"});
  EXPECT_EQ(checked.Values.Latitude, kDefaults.Latitude);
  EXPECT_EQ(Cp866ToUtf8(RejectionNotice(checked.Rejected)),
            "latitude=95 вне -90..+90: взято значение по умолчанию");
}

TEST(ConfigurationCheck, TheStatusLineShowsTheDefaultsInstead) {
  const CheckedConfiguration checked = Read(
      {"latitude=95", "longitude=" + std::string(20, '9'), "timezone=" + std::string(400, '9'), "town=X."});
  EXPECT_EQ(Cp866ToUtf8(checked.Values.StatusLine),
            "Широта: + 50°12' Долгота: + 136°53' Час. пояс: UT+10 (X)");
  EXPECT_EQ(Cp866ToUtf8(RejectionNotice(checked.Rejected)),
            "Неверны latitude, longitude, timezone: взяты по умолчанию");
}

TEST(ConfigurationCheck, TheReportHasALinePerWrongKey) {
  const CheckedConfiguration checked =
      Read({"latitude=95", "longitude=-" + std::string(400, '9'), "timezone=-13 ;x"});
  const std::vector<std::string> report = RejectionReport(checked.Rejected, "/x/astroclock.ini");
  ASSERT_EQ(report.size(), 3u);
  EXPECT_EQ(Cp866ToUtf8(report[0]),
            "Файл настроек /x/astroclock.ini: latitude=95 вне -90..+90, "
            "взято значение по умолчанию +50.21511111111.");
  EXPECT_EQ(Cp866ToUtf8(report[1]), "Файл настроек /x/astroclock.ini: longitude=-" + std::string(36, '9') +
                                        "... слишком велико, взято значение по умолчанию +136.8953055556.");
  EXPECT_EQ(Cp866ToUtf8(report[2]),
            "Файл настроек /x/astroclock.ini: timezone=-13 вне -12..+14, взято значение по умолчанию +10.");
  EXPECT_TRUE(RejectionReport({}, "/x/astroclock.ini").empty());
  EXPECT_EQ(RejectionNotice({}), "");
}

TEST(ConfigurationCheck, ANumberThatIsNoNumberIsRejectedToo) {
  // The file gives infinities only, but a NaN must not pass either.
  Configuration configuration;
  configuration.TimeZone = std::numeric_limits<double>::quiet_NaN();
  const std::vector<RejectedValue> rejected = RestoreDefaultsOfWrongValues(configuration, {"", "", "nan"});
  ASSERT_EQ(rejected.size(), 1u);
  EXPECT_EQ(rejected[0].Key, "timezone");
  EXPECT_EQ(rejected[0].Reason, RejectionReason::NotFinite);
  EXPECT_EQ(configuration.TimeZone, 10);
}

TEST(ConfigurationCheck, TheEphemerisWordChoosesAndAnyOtherKeepsClassic) {
  struct Case {
    std::vector<std::string> lines;
    Ephemeris sky;
    const char* notice;
  };
  const Case cases[] = {
      {{}, Ephemeris::Classic, ""},  // a file written before the key
      {{"ephemeris=precise"}, Ephemeris::Precise, ""},
      {{"ephemeris=classic"}, Ephemeris::Classic, ""},
      // Blanks and a comment as the other keys take them.
      {{"ephemeris=  precise\t ;точный"}, Ephemeris::Precise, ""},
      {{"ephemeris=precise;x"}, Ephemeris::Precise, ""},
      {{" ephemeris =precise"}, Ephemeris::Precise, ""},
      // No word is no choice, as an empty zoneinfo names no zone.
      {{"ephemeris="}, Ephemeris::Classic, ""},
      {{"ephemeris=   ;nothing"}, Ephemeris::Classic, ""},
      // The case counts, as in the keys and the other words.
      {{"ephemeris=Precise"},
       Ephemeris::Classic,
       "ephemeris=Pre... не precise/classic: взято значение по умолчанию"},
      {{"ephemeris=exact"},
       Ephemeris::Classic,
       "ephemeris=exact не precise/classic: взято значение по умолчанию"},
      {{"ephemeris=precise2"},
       Ephemeris::Classic,
       "ephemeris=pre... не precise/classic: взято значение по умолчанию"},
      {{"ephemeris=точно"},
       Ephemeris::Classic,
       "ephemeris=точно не precise/classic: взято значение по умолчанию"},
      // The last line counts: a wrong word after a right one brings the default back.
      {{"ephemeris=classic", "ephemeris=precise"}, Ephemeris::Precise, ""},
      {{"ephemeris=precise", "ephemeris=exact"},
       Ephemeris::Classic,
       "ephemeris=exact не precise/classic: взято значение по умолчанию"},
      {{"ephemeris=exact", "ephemeris=precise"}, Ephemeris::Precise, ""},
      // Named with the numbers when several are wrong.
      {{"latitude=95", "ephemeris=yes"},
       Ephemeris::Classic,
       "Неверны latitude, ephemeris: взяты по умолчанию"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines;
    for (const std::string& line : c.lines) lines.push_back(Utf8ToCp866(line));
    const CheckedConfiguration checked = Read(lines);
    const std::string label = c.lines.empty() ? "(none)" : c.lines.back();
    EXPECT_EQ(checked.Values.Sky, c.sky) << label;
    const std::string notice = RejectionNotice(checked.Rejected);
    EXPECT_EQ(Cp866ToUtf8(notice), c.notice) << label;
    EXPECT_LE(notice.size(), static_cast<std::size_t>(kNoticeWidth)) << label;
  }
}

TEST(ConfigurationCheck, TheReportNamesTheEphemerisWordAndTheDefaultWord) {
  const CheckedConfiguration checked = Read({"ephemeris=Precise ;точный"});
  const std::vector<std::string> report = RejectionReport(checked.Rejected, "/x/astroclock.ini");
  ASSERT_EQ(report.size(), 1u);
  EXPECT_EQ(Cp866ToUtf8(report[0]),
            "Файл настроек /x/astroclock.ini: ephemeris=Precise не precise/classic, "
            "взято значение по умолчанию classic.");
  // The other values stay as the file has them.
  EXPECT_EQ(checked.Values.Latitude, kDefaults.Latitude);
}

}  // namespace
}  // namespace astroclock

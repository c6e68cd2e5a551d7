/*
 * Feeds FirstStartText small zone tables and fake databases and reads the result back with the
 * configuration parser, so a value passes only if it survives being written and parsed. A setting
 * that leads through the tables to a zone the database can load must give that town's file; a
 * failure at either step must give the default town. The texts are CP866 with a signature line on
 * top, which LinesAfterFirst takes off before the parser sees the rest.
 */
#include "shell/first_start_place.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "cp866/cp866.h"
#include "fakes/fake_time_zone.h"
#include "shell/configuration_text.h"

namespace astroclock {
namespace {

using std::chrono::hours;

// Country, coordinates, zone and remark, parted by tabs. Coordinates are signed degrees and
// minutes, with seconds when longer: +5502 is 55 + 2/60 = 55.0333, and -0740023 is -(74 + 0/60 +
// 23/3600) = -74.00639.
const char kZone1970[] =
    "RU\t+5502+08255\tAsia/Novosibirsk\tMSK+04 - Novosibirsk\n"
    "RU\t+4310+13156\tAsia/Vladivostok\tMSK+07 - Amur River\n"
    "US\t+404251-0740023\tAmerica/New_York\tEastern (most areas)\n"
    "AU\t-3352+15113\tAustralia/Sydney\tNew South Wales (most areas)\n"
    "BR\t-2332-04637\tAmerica/Sao_Paulo\tBrazil (southeast)\n";
// The target comes first and the alias second: US/Eastern leads to America/New_York, the name
// under which kZone1970 has the coordinates.
const char kLinks[] =
    "L Etc/UTC UTC\n"
    "L America/New_York US/Eastern\n";

// The zones as the database has them about 2026: New York and Sydney keep
// summer time (Sydney's in the southern summer), the others do not.
FakeZoneDatabase Zones() {
  FakeZoneDatabase zones;
  zones.Add(FakeTimeZone("Asia/Novosibirsk", hours(7)));
  zones.Add(FakeTimeZone("Asia/Vladivostok", hours(10)));
  zones.Add(FakeTimeZone("America/Sao_Paulo", hours(-3)));
  zones.Add(FakeTimeZone("Etc/UTC", hours(0)));
  FakeTimeZone new_york("America/New_York", hours(-5));
  // Each Switch takes the moment in UT, the offset from then on and the standard offset; the two
  // differ in summer time. 7:00 UT on 8 March is 2:00 by the standard clock, which jumps to 3:00.
  new_york.Switch(UtcMoment(2026, 3, 8, 7), hours(-4), hours(-5))
      .Switch(UtcMoment(2026, 11, 1, 6), hours(-5), hours(-5))
      .Switch(UtcMoment(2027, 3, 14, 7), hours(-4), hours(-5));
  zones.Add(new_york);
  FakeTimeZone sydney("Australia/Sydney", hours(11));
  // The search for summer time starts half a year before `now`: for 20 June 2026 that is 19
  // December 2025, so this switch must lie earlier for the search to begin inside the southern
  // summer.
  sydney.Switch(UtcMoment(2025, 10, 4, 16), hours(11), hours(10))
      .Switch(UtcMoment(2026, 4, 4, 16), hours(10), hours(10))
      .Switch(UtcMoment(2026, 10, 3, 16), hours(11), hours(10));
  zones.Add(sydney);
  return zones;
}

std::vector<std::string_view> LinesAfterFirst(const std::string& text) {
  std::vector<std::string_view> lines = SplitLines(text);
  // Needs a text of at least one line, since erasing from an empty vector is undefined. The views
  // point into `text`, which must outlive them.
  lines.erase(lines.begin());
  return lines;
}

// The comment of every line of the default file, which the first start's
// file keeps in the same order.
std::vector<std::string> Comments(const std::string& text) {
  std::vector<std::string> comments;
  for (const std::string_view line : SplitLines(text)) {
    const std::size_t semicolon = line.find(';');
    // Lines without a semicolon add nothing, so positions in the result count comments, not lines.
    if (semicolon != std::string_view::npos) comments.emplace_back(line.substr(semicolon));
  }
  return comments;
}

TEST(FirstStartText, AComputerInATownsZoneGetsThatTown) {
  const std::string default_text = DefaultConfigurationText("/usr/bin/astroclock");
  const ZoneTable table(kZone1970, "", kLinks);
  struct Case {
    const char* setting;
    UtcInstant now;
    double latitude;
    double longitude;
    double time_zone;
    bool dst;
    const char* zone;
    const char* town;  // UTF-8
  };
  // The settings come as a bare name, a link's target, an alias and a name after a colon. For dst,
  // New York on 1 July 2026 is searched from 30 December 2025: winter until 8 March, then summer,
  // hence yes. From 26 December 2026 the search starts on 26 June, already in summer. Sao Paulo
  // has no switches, hence no, and its town is expected as the zone's own name with a space for
  // the underscore.
  const Case cases[] = {
      {"Asia/Novosibirsk", UtcMoment(2026, 12, 26, 4), 55.033333333, 82.916666667, 7, false,
       "Asia/Novosibirsk", "Новосибирск"},
      {"../usr/share/zoneinfo/Asia/Novosibirsk", UtcMoment(2026, 6, 1), 55.033333333, 82.916666667, 7, false,
       "Asia/Novosibirsk", "Новосибирск"},
      // Summer time now: the standard offset all the same.
      {"America/New_York", UtcMoment(2026, 7, 1), 40.714166667, -74.006388889, -5, true, "America/New_York",
       "Нью-Йорк"},
      // Winter, the summer half a year away on either side.
      {"US/Eastern", UtcMoment(2026, 12, 26), 40.714166667, -74.006388889, -5, true, "America/New_York",
       "Нью-Йорк"},
      {":Australia/Sydney", UtcMoment(2026, 6, 20), -33.866666667, 151.216666667, 10, true,
       "Australia/Sydney", "Сидней"},
      {"America/Sao_Paulo", UtcMoment(2026, 1, 10), -23.533333333, -46.616666667, -3, false,
       "America/Sao_Paulo", "Sao Paulo"},
  };
  for (const Case& c : cases) {
    // A named object, because FirstStartText takes the database by non-const reference, which a
    // temporary cannot bind to.
    FakeZoneDatabase zones = Zones();
    const FirstStartFile file = FirstStartText(default_text, c.setting, table, zones, c.now);
    EXPECT_FALSE(file.DefaultPlace) << c.setting;
    const Configuration values = ParseConfigurationBody(LinesAfterFirst(file.Text));
    // The expected degrees are rounded to nine decimals, up to 5e-10 off, so the tolerance of 1e-9
    // leaves room for that; the whole-hour offsets below compare exactly.
    EXPECT_NEAR(values.Latitude, c.latitude, 1e-9) << c.setting;
    EXPECT_NEAR(values.Longitude, c.longitude, 1e-9) << c.setting;
    EXPECT_EQ(values.TimeZone, c.time_zone) << c.setting;
    EXPECT_EQ(values.DstDisabled, !c.dst) << c.setting;
    EXPECT_EQ(values.ZoneInfo, c.zone) << c.setting;
    EXPECT_EQ(Cp866ToUtf8(values.TownName), c.town) << c.setting;
    // The default file's signature, program line and comments stay.
    const std::vector<std::string_view> lines = SplitLines(file.Text);
    const std::vector<std::string_view> default_lines = SplitLines(default_text);
    EXPECT_EQ(lines[0], default_lines[0]);
    EXPECT_EQ(lines[1], default_lines[1]);
    const std::vector<std::string> comments = Comments(file.Text);
    const std::vector<std::string> default_comments = Comments(default_text);
    // The new file may have more comments than the default one, as the ephemeris line brings its
    // own. Fewer must stop the test here, or the range below would run past the end.
    ASSERT_GE(comments.size(), default_comments.size()) << c.setting;
    EXPECT_EQ(std::vector<std::string>(comments.begin(), comments.begin() + default_comments.size()),
              default_comments)
        << c.setting;
    EXPECT_TRUE(file.Text.ends_with("\r\n")) << c.setting;
  }
}

// Covers both ways to the default town: the setting leads to no place, or it leads to one whose
// zone does not load.
TEST(FirstStartText, AComputerWithoutAPlaceGetsTheDefaultTownInItsZone) {
  const std::string default_text = DefaultConfigurationText("/opt/astroclock");
  const ZoneTable table(kZone1970, "", kLinks);
  // No place in the name, or the name's zone missing from the database.
  const char* const settings[] = {"UTC",
                                  "Etc/UTC",
                                  "",
                                  "Etc/GMT-3",
                                  "<+10>-10<+11>,M3.5.0/0,M10.5.0/0",
                                  "JST-9",
                                  "Europe/Nowhere",
                                  "Australia/Sydney"};
  for (const char* setting : settings) {
    FakeZoneDatabase zones = Zones();
    FakeZoneDatabase without_sydney;
    without_sydney.Add(FakeTimeZone("Asia/Vladivostok", hours(10)));
    // Sydney is in the table, so only a database without it makes the load fail; Vladivostok stays
    // in that database so that zoneinfo can still be written. The string_view makes == compare
    // characters instead of addresses.
    FakeZoneDatabase& database = std::string_view(setting) == "Australia/Sydney" ? without_sydney : zones;
    const FirstStartFile file = FirstStartText(default_text, setting, table, database, UtcMoment(2026, 1, 1));
    EXPECT_TRUE(file.DefaultPlace) << setting;
    const Configuration values = ParseConfigurationBody(LinesAfterFirst(file.Text));
    const Configuration defaults = ParseConfigurationBody(LinesAfterFirst(default_text));
    EXPECT_EQ(values.Latitude, defaults.Latitude) << setting;
    EXPECT_EQ(values.Longitude, defaults.Longitude) << setting;
    EXPECT_EQ(values.TimeZone, defaults.TimeZone) << setting;
    EXPECT_EQ(values.TownText, defaults.TownText) << setting;
    EXPECT_EQ(values.DstText, defaults.DstText) << setting;
    EXPECT_EQ(values.ZoneInfo, "Asia/Vladivostok") << setting;
    // The default file's lines, byte for byte, and the zone's line after them.
    EXPECT_TRUE(file.Text.starts_with(default_text)) << setting;
  }
}

TEST(FirstStartText, WithoutTheDatabaseTheDefaultFileAsItIs) {
  const std::string default_text = DefaultConfigurationText("/usr/bin/astroclock");
  // A new file all the same: precise.
  const std::string precise_default =
      default_text + Text("ephemeris=precise  ;расчет неба: precise - точный, classic - прежний\r\n"_cp866);
  NoZoneDatabase none;
  for (const char* setting : {"Asia/Novosibirsk", "UTC", ""}) {
    // With empty tables no setting gives a place; with the full ones below Novosibirsk does, but
    // its zone fails to load. In both, Vladivostok fails too, so no zoneinfo line appears. The
    // empty moment does not matter, as these paths return before using it.
    const FirstStartFile empty_tables = FirstStartText(default_text, setting, ZoneTable(), none, {});
    EXPECT_EQ(empty_tables.Text, precise_default) << setting;
    EXPECT_TRUE(empty_tables.DefaultPlace) << setting;
    const FirstStartFile no_zones =
        FirstStartText(default_text, setting, ZoneTable(kZone1970, "", kLinks), none, {});
    EXPECT_EQ(no_zones.Text, precise_default) << setting;
    EXPECT_TRUE(no_zones.DefaultPlace) << setting;
  }
}

TEST(FirstStartText, EveryFileOfAFirstStartIsPreciseAndTheDefaultFileClassic) {
  const std::string default_text = DefaultConfigurationText("/usr/bin/astroclock");
  // The baseline: without the key the parser answers Classic, so Precise below can only come from
  // the line added to the file.
  EXPECT_EQ(ParseConfigurationBody(LinesAfterFirst(default_text)).Sky, Ephemeris::Classic);
  const ZoneTable table(kZone1970, "", kLinks);
  NoZoneDatabase none;
  struct Case {
    const char* setting;
    bool with_zones;
  };
  // A town's zone, the default town in its zone, and no database at all.
  for (const Case c : {Case{"Asia/Novosibirsk", true}, Case{"UTC", true}, Case{"Asia/Novosibirsk", false}}) {
    FakeZoneDatabase zones = Zones();
    // Two whole calls, because the databases are of different types and the conditional operator
    // could not choose between them directly.
    const FirstStartFile file = c.with_zones ? FirstStartText(default_text, c.setting, table, zones, {})
                                             : FirstStartText(default_text, c.setting, table, none, {});
    const CheckedConfiguration read = ReadConfigurationBody(LinesAfterFirst(file.Text));
    EXPECT_EQ(read.Values.Sky, Ephemeris::Precise) << c.setting;
    // Rejected covers the whole body, so the place entries must be readable as well as the
    // ephemeris.
    EXPECT_TRUE(read.Rejected.empty()) << c.setting;
    // Its own line, at the end, with its comment in the column of the others.
    const std::vector<std::string_view> lines = SplitLines(file.Text);
    EXPECT_EQ(Cp866ToUtf8(lines.back()),
              "ephemeris=precise  ;расчет неба: precise - точный, classic - прежний")
        << c.setting;
    // Exactly one line may hold the key: a second would leave the answer to the order of reading.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](std::string_view line) { return line.find("ephemeris") != line.npos; }),
              1)
        << c.setting;
  }
}

}  // namespace
}  // namespace astroclock

#include "shell/configuration_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "cp866/cp866.h"

namespace astroclock {
namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

TEST(DefaultConfigurationText, ByteForByte) {
  const std::string text = DefaultConfigurationText("/opt/Tools/astroclock");
  EXPECT_EQ(text,
            "v.2.193\r\n"
            "Program initialization file for /opt/Tools/astroclock\r\n"
            "\r\n"
            "latitude=+50.21511111111     ;широта места, град.\r\n"
            "longitude=+136.8953055556    ;долгота места, град.\r\n"
            "timezone=+10       ;разница поясного времени и UT, час. Для Москвы = +3\r\n"
            "town=Зареск.       ;название населенного пункта, ЗАВЕРШИТЬ ТОЧКОЙ!!!\r\n"
            "dst=yes            ;использовать летнее/зимнее время (yes/no)\r\n"_cp866);
  // CP866 on disk: "Зареск." is these bytes, one per letter.
  EXPECT_NE(text.find("town=\x87\xA0\xE0\xA5\xE1\xAA."), std::string::npos);
  // The comments stand in column 30 and column 20.
  const std::vector<std::string_view> lines = SplitLines(text);
  ASSERT_EQ(lines.size(), 8u);
  const std::size_t comment_columns[] = {30, 30, 20, 20, 20};
  for (std::size_t i = 0; i < 5; ++i)
    EXPECT_EQ(lines[3 + i].find(';') + 1, comment_columns[i]) << lines[3 + i];
  std::size_t crlf = 0;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) crlf += text[i] == '\r' && text[i + 1] == '\n';
  EXPECT_EQ(crlf, 8u);
  EXPECT_TRUE(text.ends_with("\r\n"));
}

// A folder named with line ends must not add entries to the file.
TEST(DefaultConfigurationText, ControlCharactersOfThePathStayOnItsLine) {
  const std::string text = DefaultConfigurationText("/home/a\nzoneinfo=Asia/Tokyo\n\r\t\x1b\x7f/astroclock");
  const std::vector<std::string_view> lines = SplitLines(text);
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[1], "Program initialization file for /home/a?zoneinfo?Asia/Tokyo" + std::string(5, '?') +
                          "/astroclock");
  EXPECT_EQ(ParseConfigurationBody({lines.begin() + 1, lines.end()}).ZoneInfo, "");
}

TEST(ReadNumber, SignDigitsAndPointOnly) {
  struct Case {
    const char* value;
    double number;
  };
  const Case cases[] = {
      {"+136.8953055556    ;долгота", 136.8953055556},
      {"+10       ;разница = +3", 10},
      {" \t\n-5", -5},  // blanks, tabs and line feeds are skipped
      {"5.5", 5.5},
      {"-.5", -0.5},
      {"7.", 7},
      {"1.2.3", 1.2},  // the second point cannot continue the number
      {"12abc", 12},
      {"", 0},
      {"abc", 0},  // no number at all
      {"+", 0},
      {".", 0},
      {"--5", 0},
      {"+ 5", 0},  // a blank after the sign ends the number
      {"1e3", 1},  // no exponents
      {"\r5", 0},  // a carriage return is not skipped
      {"00000000000000000000000000042", 42},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(ReadNumber(c.value), c.number) << '"' << c.value << '"';
}

TEST(ReadNumber, DigitsBeyondADouble) {
  EXPECT_EQ(ReadNumber(std::string(400, '9')), std::numeric_limits<double>::infinity());
  EXPECT_EQ(ReadNumber("-" + std::string(400, '9')), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(ReadNumber("0." + std::string(400, '0') + "1"), 0);
  // Appended: g++ 12 at -O3 warns falsely (-Wrestrict) on a one-character
  // literal + string.
  EXPECT_DOUBLE_EQ(ReadNumber(std::string(1, '1').append(300, '0')), 1e300);
}

TEST(WrittenNumber, TheTextReadNumberReads) {
  EXPECT_EQ(WrittenNumber("  +95.5 ;x"), "+95.5");
  EXPECT_EQ(WrittenNumber("\t-.5e3"), "-.5");
  EXPECT_EQ(WrittenNumber("1.2.3"), "1.2");
  EXPECT_EQ(WrittenNumber("abc"), "");
  EXPECT_EQ(WrittenNumber("   "), "");
  EXPECT_EQ(WrittenNumber(""), "");
  EXPECT_EQ(WrittenNumber("+ 5"), "+");
}

Configuration Parsed(std::initializer_list<std::string_view> lines) {
  return ParseConfigurationBody(std::vector<std::string_view>(lines));
}

TEST(ConfigurationBody, EntriesAndTheStatusLine) {
  struct Case {
    std::vector<std::string_view> lines;
    const char* status_line;
  };
  const Case cases[] = {
      // No lines at all: the defaults, no town.
      {{}, "Широта: + 50°12' Долгота: + 136°53' Час. пояс: UT+10 ()"},
      {{"town=Paris"}, "Широта: + 50°12' Долгота: + 136°53' Час. пояс: UT+10 ()"},  // no full stop, no name
      {{"town=Paris. ;the capital"}, "Широта: + 50°12' Долгота: + 136°53' Час. пояс: UT+10 (Paris)"},
      {{"mytown=Lyon."}, "Широта: + 50°12' Долгота: + 136°53' Час. пояс: UT+10 (Lyon)"},  // the key anywhere
      {{"timezone=+3", "timezone=-5"},
       "Широта: + 50°12' Долгота: + 136°53' Час. пояс: UT-5 ()"},  // the later one
      {{"timezone=0"}, "Широта: + 50°12' Долгота: + 136°53' Час. пояс: UT+0 ()"},
      {{"timezone=5.5"}, "Широта: + 50°12' Долгота: + 136°53' Час. пояс: UT+5.5 ()"},
      {{"timezone=abc"}, "Широта: + 50°12' Долгота: + 136°53' Час. пояс: UT+0 ()"},  // unreadable: 0
      {{"latitude=-33.5", "longitude=-70.25"}, "Широта: - 33°30' Долгота: - 70°15' Час. пояс: UT+10 ()"},
      {{"; latitude 12 without an equals sign"}, "Широта: + 50°12' Долгота: + 136°53' Час. пояс: UT+10 ()"},
      // One line, two keys: both set from the same value.
      {{"latitude longitude=12"}, "Широта: + 12°00' Долгота: + 12°00' Час. пояс: UT+10 ()"},
  };
  for (const Case& c : cases) {
    const Configuration configuration = ParseConfigurationBody(c.lines);
    EXPECT_EQ(Cp866ToUtf8(configuration.StatusLine), c.status_line);
  }
  const Configuration defaults = Parsed({});
  EXPECT_EQ(defaults.Latitude, 50.21511111111);
  EXPECT_EQ(defaults.Longitude, 136.8953055556);
  EXPECT_EQ(defaults.TimeZone, 10);
  EXPECT_EQ(defaults.TownName, "");
}

TEST(ConfigurationBody, DstTakesNoOnlyAsItsFirstTwoLetters) {
  struct Case {
    const char* line;
    bool disabled;
  };
  const Case cases[] = {
      {"dst=no", true},   {"dst=no ;summer time off", true},
      {"dst=nope", true}, {"dst=yes", false},
      {"dst=", false},    {"dst=No", false},
      {"dst= no", false}, {"town=x.", false},  // no dst line
  };
  for (const Case& c : cases) EXPECT_EQ(Parsed({c.line}).DstDisabled, c.disabled) << c.line;
  EXPECT_EQ(Parsed({"dst=no ;x"}).DstText, "no ;x");  // the raw value, comment and all
}

// The zone's name ends at the first blank or ";", so a comment may follow;
// the file's other keys keep their meaning beside it.
TEST(ConfigurationBody, ZoneinfoTakesTheNameAlone) {
  struct Case {
    const char* line;
    const char* zone;
  };
  const Case cases[] = {
      {"zoneinfo=Asia/Novosibirsk", "Asia/Novosibirsk"},
      {"zoneinfo=America/New_York ;New York", "America/New_York"},
      {"zoneinfo=Europe/Moscow;comment", "Europe/Moscow"},
      {"zoneinfo=  system   ;the computer's", "system"},
      {"zoneinfo=\tEtc/GMT+5\t", "Etc/GMT+5"},
      {"zoneinfo=", ""},
      {"zoneinfo= ;nothing", ""},
      {"town=Zoneinfo.", ""},  // no zoneinfo line: the key words are lower case
  };
  for (const Case& c : cases) EXPECT_EQ(Parsed({c.line}).ZoneInfo, c.zone) << c.line;
  const Configuration both = Parsed({"timezone=+7", "zoneinfo=Asia/Novosibirsk", "dst=no"});
  EXPECT_EQ(both.TimeZone, 7);
  EXPECT_TRUE(both.DstDisabled);
}

TEST(StatusLineOf, TheStandardOffsetItIsGiven) {
  const Configuration place = Parsed({"town=New York."});
  EXPECT_EQ(Cp866ToUtf8(StatusLineOf(place, -5)),
            "Широта: + 50°12' Долгота: + 136°53' Час. пояс: UT-5 (New York)");
  EXPECT_EQ(Cp866ToUtf8(StatusLineOf(place, 5.5)),
            "Широта: + 50°12' Долгота: + 136°53' Час. пояс: UT+5.5 (New York)");
  EXPECT_EQ(StatusLineOf(place, place.TimeZone), place.StatusLine);
  // The zone of the database: its offset in its own form, the town still on the row.
  EXPECT_EQ(Cp866ToUtf8(ZoneStatusLineOf(place, -(minutes(44) + seconds(30)))),
            "Широта: + 50°12' Долгота: + 136°53' Час. пояс: UT-0:44 (New York)");
  EXPECT_EQ(Cp866ToUtf8(ZoneStatusLineOf(place, hours(-5))),
            "Широта: + 50°12' Долгота: + 136°53' Час. пояс: UT-5 (New York)");
}

TEST(ConfigurationBody, ValueIsEverythingAfterTheFirstEquals) {
  const Configuration configuration = Parsed({"town=A=B. ;c"});
  EXPECT_EQ(configuration.TownText, "A=B. ;c");
  EXPECT_EQ(configuration.TownName, "A=B");
}

TEST(ConfigurationBody, StatusLineNeverPassesEightyCharacters) {
  const std::string long_town = "town=" + std::string(100, 'x') + ".";
  const std::string status = Parsed({long_town}).StatusLine;
  EXPECT_EQ(status.size(), 80u);
  EXPECT_EQ(status.substr(0, 54), Parsed({"town=" + std::string(1, 'x') + "."}).StatusLine.substr(0, 54));
  EXPECT_TRUE(status.ends_with("xxxx)"));

  // A hand-written file may hold anything: the line stays short and readable.
  const std::string huge = std::string(400, '9');
  const std::string lines[] = {"latitude=" + huge, "longitude=-" + huge, "timezone=" + huge,
                               "latitude=1" + std::string(300, '0'), "timezone=-1" + std::string(300, '0')};
  for (const std::string& line : lines) {
    const std::string text = Parsed({line, "town=Somewhere."}).StatusLine;
    EXPECT_LE(text.size(), 80u) << line.substr(0, 12);
    EXPECT_TRUE(text.ends_with(")")) << line.substr(0, 12);
    for (const char c : text) EXPECT_GE(static_cast<unsigned char>(c), 32) << line.substr(0, 12);
  }
}

TEST(ZoneText, PlusForZeroAndAbove) {
  EXPECT_EQ(ZoneText(10), "+10");
  EXPECT_EQ(ZoneText(0), "+0");
  EXPECT_EQ(ZoneText(-0.0), "+0");
  EXPECT_EQ(ZoneText(-5), "-5");
  EXPECT_EQ(ZoneText(5.5), "+5.5");
  EXPECT_EQ(ZoneText(-3.5), "-3.5");
}

// Whole quarter hours as `timezone` is written; the mean times of old,
// in hours and minutes with the seconds dropped toward zero.
TEST(DatabaseZoneText, QuarterHoursAsNumbersTheRestInMinutes) {
  EXPECT_EQ(DatabaseZoneText(hours(10)), "+10");
  EXPECT_EQ(DatabaseZoneText(seconds(0)), "+0");
  EXPECT_EQ(DatabaseZoneText(hours(-5)), "-5");
  EXPECT_EQ(DatabaseZoneText(hours(5) + minutes(30)), "+5.5");     // India
  EXPECT_EQ(DatabaseZoneText(hours(5) + minutes(45)), "+5.75");    // Nepal
  EXPECT_EQ(DatabaseZoneText(-(hours(3) + minutes(30))), "-3.5");  // Newfoundland
  EXPECT_EQ(DatabaseZoneText(hours(14)), "+14");
  EXPECT_EQ(DatabaseZoneText(-(minutes(44) + seconds(30))), "-0:44");             // Monrovia to 1972
  EXPECT_EQ(DatabaseZoneText(-(minutes(43) + seconds(8))), "-0:43");              // Monrovia to 1919
  EXPECT_EQ(DatabaseZoneText(minutes(19) + seconds(32)), "+0:19");                // Amsterdam to 1937
  EXPECT_EQ(DatabaseZoneText(minutes(20)), "+0:20");                              // Amsterdam to 1940
  EXPECT_EQ(DatabaseZoneText(hours(2) + minutes(30) + seconds(17)), "+2:30");     // Moscow's mean time
  EXPECT_EQ(DatabaseZoneText(-(hours(9) + minutes(59) + seconds(59))), "-9:59");  // never the next minute
  EXPECT_EQ(DatabaseZoneText(seconds(-59)), "-0:00");  // less than a minute west is still west
  EXPECT_EQ(DatabaseZoneText(-(minutes(25) + seconds(21))), "-0:25");  // Dublin to 1916
}

TEST(ConfigurationTextToCp866, Utf8WithCyrillicIsConvertedOtherTextKept) {
  struct Case {
    std::string bytes;
    std::string cp866;
  };
  const Case cases[] = {
      {"town=Москва.", Text("town=Москва."_cp866)},
      {"\xEF\xBB\xBFv.2.193\r\ntown=Тверь.", Text("v.2.193\r\ntown=Тверь."_cp866)},  // mark dropped
      {Text("town=Москва. ;широта"_cp866), Text("town=Москва. ;широта"_cp866)},      // CP866 stays
      {"town=Paris.", "town=Paris."},
      {"caf\xC3\xA9", "caf?"},  // UTF-8, but é has no CP866 code
  };
  for (const Case& c : cases) EXPECT_EQ(ConfigurationTextToCp866(c.bytes), c.cp866) << c.bytes;
}

TEST(ConfigurationTextToCp866, EachLineDecodedOnItsOwnItsLineEndKept) {
  struct Case {
    std::string bytes;
    std::string cp866;
  };
  const std::string default_text = DefaultConfigurationText("/opt/astroclock");
  const Case cases[] = {
      // A town typed in UTF-8 into a CP866 file: that line alone is converted.
      {default_text + "town=Москва.\r\n", default_text + Text("town=Москва.\r\n"_cp866)},
      {Text("v.2.193\r\n;широта\r\n"_cp866) + "town=Тверь.\n;" + Text("конец"_cp866),
       Text("v.2.193\r\n;широта\r\ntown=Тверь.\n;конец"_cp866)},
      // Line ends of every kind, and empty lines, pass through.
      {"a\r\rтаун\n\n\r\nб", Text("a\r\rтаун\n\n\r\nб"_cp866)},
      // CP866 lines that are well-formed UTF-8 by chance ("хан" is E5 A0 AD,
      // U+582D; "раа" is E0 A0 A0, U+0800) stay CP866.
      {Text("town=хан.   ;раа"_cp866), Text("town=хан.   ;раа"_cp866)},
      // A malformed byte anywhere in a line makes the line CP866, the whole of it.
      {"town=Москва.\xFF", "town=Москва.\xFF"},
      // UTF-8 of CP866's own signs reads as them.
      {"№ ░", Text("№ ░"_cp866)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConfigurationTextToCp866(c.bytes), c.cp866) << c.bytes;
  }
  // Every word of three CP866 letters as words are written (the first one
  // of either case, the others small) stays CP866, though many are
  // well-formed UTF-8.  Only a small "т" before two capitals reads as a
  // sign CP866 has ("тФА" is U+2500, "─"), and no word is written so.
  std::string capitals;
  std::string smalls;
  for (int code = 0x80; code < 0xA0; ++code) capitals += static_cast<char>(code);
  for (int code = 0xA0; code < 0xB0; ++code) smalls += static_cast<char>(code);
  for (int code = 0xE0; code < 0xF0; ++code) smalls += static_cast<char>(code);
  smalls += "ё"_cp866;
  capitals += "Ё"_cp866;
  std::vector<std::string> converted;
  for (const char a : capitals + smalls) {
    for (const char b : smalls) {
      for (const char c : smalls) {
        const std::string word{a, b, c};
        if (ConfigurationTextToCp866("town=" + word + ".") != "town=" + word + ".") converted.push_back(word);
      }
    }
  }
  EXPECT_EQ(converted, std::vector<std::string>{});
}

TEST(SplitLines, CrLfOrLfOrCrAndLinesOfAnyLength) {
  using Lines = std::vector<std::string_view>;
  EXPECT_EQ(SplitLines(""), Lines{});
  EXPECT_EQ(SplitLines("a\r\nb\nc"), (Lines{"a", "b", "c"}));
  EXPECT_EQ(SplitLines("a\r\n\r\n"), (Lines{"a", ""}));
  EXPECT_EQ(SplitLines("\n"), (Lines{""}));
  // A bare CR ends a line, as old editors write; CR LF stays one line end.
  EXPECT_EQ(SplitLines("a\rb\n"), (Lines{"a", "b"}));
  EXPECT_EQ(SplitLines("a\rb\rc"), (Lines{"a", "b", "c"}));
  EXPECT_EQ(SplitLines("a\r\r\nb\r"), (Lines{"a", "", "b"}));
  EXPECT_EQ(SplitLines("\r"), (Lines{""}));
  EXPECT_EQ(SplitLines("a\n\rb"), (Lines{"a", "", "b"}));  // LF CR is two line ends
  const std::string long_line(100000, 'x');
  EXPECT_EQ(SplitLines(long_line + "\n"), (Lines{long_line}));
}

}  // namespace
}  // namespace astroclock

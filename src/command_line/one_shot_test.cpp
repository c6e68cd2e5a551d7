#include "command_line/one_shot.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <sstream>

#include "command_line/moment_text.h"
#include "cp866/cp866.h"
#include "data/version.h"
#include "fakes/fake_clock.h"
#include "fakes/temp_folder.h"
#include "system_files/system_file_system.h"
#include "system_zones/system_zone_database.h"

namespace astroclock {
namespace {

NoZoneDatabase no_zones;
// The one-shot outputs on the machine's own files, in a test's temporary folder.
SystemFileSystem disk;

std::string ReadmeText() {
  std::ifstream file(std::string(ASTROCLOCK_SOURCE_DIR) + "/README.md");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The first fenced block after the heading `heading`, each line ended by "\n".
std::string ReadmeBlockAfter(const std::string& heading) {
  std::istringstream lines(ReadmeText());
  std::string line, block;
  bool after_heading = false, inside = false;
  while (std::getline(lines, line)) {
    if (line == heading)
      after_heading = true;
    else if (after_heading && line.starts_with("```")) {
      if (inside) return block;
      inside = true;
    } else if (inside) {
      block += line + "\n";
    }
  }
  return {};
}

// Every name under a folder, its subfolders' contents included.
std::set<std::string> NamesIn(const std::string& folder) {
  std::set<std::string> names;
  DIR* listing = ::opendir(folder.c_str());
  if (listing == nullptr) return names;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    names.insert(name);
    for (const std::string& inner : NamesIn(folder + "/" + name)) names.insert(name + "/" + inner);
  }
  ::closedir(listing);
  return names;
}

constexpr LocalDateTime kTypicalPass{2002, 3, 21, 4, 21, 30, 17, 0};

TEST(HolidaysText, TheReadmesListingOf2002) {
  std::string listing = ReadmeBlockAfter("### Holidays (P)");
  ASSERT_FALSE(listing.empty());
  // The README shows the whole screen; the text ends with the last feast,
  // before the page keys' line and the blank rows above it.
  const std::string keys_line = "    ( PgUp, PgDn, Ctrl-PgUp/PgDn, Home )\n";
  ASSERT_TRUE(listing.ends_with(keys_line));
  listing.resize(listing.size() - keys_line.size());
  while (listing.ends_with("\n\n")) listing.pop_back();
  EXPECT_EQ(HolidaysText(2002), listing);
}

TEST(HolidaysText, YearsAsTheScreenCountsThem) {
  struct Case {
    int year;
    int line;  // 0-based
    std::string text;
  };
  const Case cases[] = {
      {0, 0, "  Празднование православных праздников в  1 д.н.э. году"},
      {0, 2, "  Рождество Христово:                       25 дек 2 до н.э."},  // no Gregorian line
      {1582, 1, "  (по григорианскому календарю):"},
      {1582, 10, "  Пасха - Светлое Христово Воскресение:     15 апр 1582"},  // no Western Easter yet
      {1583, 9, "  Вербное воскресение (Вход во Иерусалим):   3 апр 1583 Григорианская пасха:"},
      {1583, 10, "  Пасха - Светлое Христово Воскресение:     10 апр 1583 10 апр 1583"},
      {2024, 10, "  Пасха - Светлое Христово Воскресение:      5 май 2024 31 мар 2024"},
      {32768, 0, "  Празднование православных праздников в  32768 году"},
  };
  for (const Case& c : cases) {
    std::istringstream lines(HolidaysText(c.year));
    std::string line;
    for (int i = 0; i <= c.line; ++i) std::getline(lines, line);
    EXPECT_EQ(line, c.text) << c.year << ", line " << c.line;
  }
  // Every line ends with its last character, never a blank.
  const std::string text = HolidaysText(1583);
  EXPECT_EQ(text.find(" \n"), std::string::npos);
  EXPECT_TRUE(text.ends_with("Введение во храм Пресвятой Богородицы:     1 дек 1583\n"));
}

TEST(PrintMainScreen, TheReadmesCaptureOfTheTypicalPass) {
  const std::string capture = ReadmeBlockAfter("## The main screen");
  ASSERT_FALSE(capture.empty());
  TempFolder folder;
  const ReadOnlyConfiguration configuration =
      ReadConfigurationReadOnly(disk, folder / "astroclock.ini", folder / "astroclock");
  const PrintedScreen printed =
      PrintMainScreen(configuration, kTypicalPass, std::nullopt, no_zones, TextColours::None);
  EXPECT_EQ(printed.Result.ExitStatus, 0);
  EXPECT_EQ(printed.Result.Message, "");
  EXPECT_EQ(printed.Text, capture);
  EXPECT_TRUE(NamesIn(folder.Path()).empty()) << "nothing is written";
}

// The README shows the whole screen; the text ends with the last season,
// before the keys' row.
TEST(SkyText, TheReadmesCaptureOf21March2002) {
  std::string capture = ReadmeBlockAfter("### Sky (F2)");
  ASSERT_FALSE(capture.empty());
  const std::string keys_row = "  <↑> - день назад, <↓> - день вперед, <F2>, <Esc> - возврат\n";
  ASSERT_TRUE(capture.ends_with(keys_row));
  capture.resize(capture.size() - keys_row.size());
  TempFolder folder;
  const ReadOnlyConfiguration configuration =
      ReadConfigurationReadOnly(disk, folder / "astroclock.ini", folder / "astroclock");
  EXPECT_EQ(SkyText(configuration, {21, 3, 2002}, no_zones), capture);
  EXPECT_TRUE(NamesIn(folder.Path()).empty()) << "nothing is written";
}

TEST(SkyText, TheConfiguredPlaceAndItsSummerTime) {
  TempFolder folder;
  ReadOnlyConfiguration moscow =
      ReadConfigurationReadOnly(disk, folder / "moscow.ini", folder / "astroclock");
  moscow.Values.Latitude = 55.75;
  moscow.Values.Longitude = 37.62;
  moscow.Values.TimeZone = 3;
  moscow.Values.TownName = Text("Москва"_cp866);
  std::istringstream lines(SkyText(moscow, {21, 6, 2002}, no_zones));
  std::vector<std::string> rows;
  for (std::string line; std::getline(lines, line);) rows.push_back(line);
  ASSERT_EQ(rows.size(), 24u);
  EXPECT_EQ(rows[0], "  Солнце и Луна: 21 июн 2002, Москва");
  // python3-ephem, on the summer clock UT+4: noon at 13:31:13 with the Sun
  // 57°41'17" high, civil twilight from 3:42:57 to 23:19:29; the Sun stays
  // above -12°, so nautical twilight neither begins nor ends.
  EXPECT_EQ(rows[5], "  Полдень:                  13:31   высота + 57°41'");
  EXPECT_EQ(rows[7], "  Гражданские сумерки:       3:42 - 23:19");
  EXPECT_EQ(rows[8], "  Навигационные сумерки:      нет -   нет");
  EXPECT_EQ(rows[9], "  Астрономические сумерки:    нет -   нет");
}

TEST(PrintMainScreen, ColoursOfTheScreen) {
  TempFolder folder;
  const PrintedScreen printed =
      PrintMainScreen(ReadConfigurationReadOnly(disk, folder / "astroclock.ini", folder / "astroclock"),
                      kTypicalPass, std::nullopt, no_zones, TextColours::Ansi);
  std::istringstream lines(printed.Text);
  std::string row;
  std::getline(lines, row);
  // Row 1, the place, dark grey on black: ANSI bright black.
  EXPECT_TRUE(row.starts_with("\x1b[37;40m         \x1b[90;40mШирота: + 50°12'")) << row;
  EXPECT_TRUE(row.ends_with("(Зареск)\x1b[0m")) << row;
  // Today, 21 March, a Thursday, white on blue in the month grid's row 20.
  for (int i = 2; i <= 20; ++i) std::getline(lines, row);
  EXPECT_NE(row.find("14\x1b[97;44m 21\x1b[97;40m 28"), std::string::npos) << row;
}

TEST(ReadConfigurationReadOnly, AsTheClockWouldTakeIt) {
  TempFolder folder;
  struct Case {
    const char* what;
    std::optional<std::string> content;  // none: no file
    std::string status_line;             // UTF-8, as the main screen's row 1 shows it, trimmed
    std::string notice;                  // UTF-8
  };
  const std::string kDefault = "Широта: + 50°12' Долгота: + 136°53' Час. пояс: UT+10 (Зареск)";
  const Case cases[] = {
      {"no file: the defaults, none written", std::nullopt, kDefault, ""},
      {"another version: the defaults that would replace it", "v.2.192\r\ntown=Paris.\r\n", kDefault, ""},
      {"an empty file, taken as it is", "", "Широта: + 50°12' Долгота: + 136°53' Час. пояс: UT+10 ()", ""},
      {"a place",
       "v." ASTROCLOCK_VERSION
       "\r\n\r\n\r\nlatitude=+55.0302\r\nlongitude=+82.9204\r\ntimezone=+7\r\ntown=Нск.\r\n",
       "Широта: + 55°01' Долгота: + 82°55' Час. пояс: UT+7 (Нск)", ""},
      {"a value out of range", "v." ASTROCLOCK_VERSION "\r\nlatitude=95\r\n",
       kDefault.substr(0, kDefault.find(" (")) + " ()",
       "latitude=95 вне -90..+90: взято значение по умолчанию"},
  };
  for (const Case& c : cases) {
    const std::string file = folder / "place.ini";
    ::unlink(file.c_str());
    if (c.content) folder.Write("place.ini", Utf8ToCp866(*c.content));
    const ReadOnlyConfiguration read = ReadConfigurationReadOnly(disk, file, folder / "astroclock");
    EXPECT_EQ(Cp866ToUtf8(read.Values.StatusLine), c.status_line) << c.what;
    EXPECT_EQ(Cp866ToUtf8(read.Notice), c.notice) << c.what;
    EXPECT_EQ(NamesIn(folder.Path()).size(), c.content ? 1u : 0u) << c.what;
    if (c.content) {
      EXPECT_EQ(folder.Read("place.ini"), Utf8ToCp866(*c.content)) << c.what;
    }
  }
}

// A missing file reads as what the first start would write into it; a file
// that is there, of whatever version, as before.
TEST(ReadConfigurationReadOnly, AMissingFileIsTheFirstStartsFile) {
  TempFolder folder;
  const std::string first_start =
      Utf8ToCp866("v." ASTROCLOCK_VERSION
                  "\r\n\r\n\r\nlatitude=+52.5\r\nlongitude=+13.3667\r\ntimezone=+1\r\ntown=Берлин.\r\n"
                  "zoneinfo=Europe/Berlin\r\nephemeris=precise\r\n");
  const std::string file = folder / "place.ini";
  const ReadOnlyConfiguration missing =
      ReadConfigurationReadOnly(disk, file, folder / "astroclock", first_start);
  EXPECT_EQ(Cp866ToUtf8(missing.Values.TownName), "Берлин");
  EXPECT_EQ(missing.Values.ZoneInfo, "Europe/Berlin");
  EXPECT_EQ(missing.Values.Sky, Ephemeris::Precise);
  EXPECT_TRUE(NamesIn(folder.Path()).empty()) << "nothing is written";

  folder.Write("place.ini", "v." ASTROCLOCK_VERSION "\r\ntown=Нск.\r\n");
  const ReadOnlyConfiguration there =
      ReadConfigurationReadOnly(disk, file, folder / "astroclock", first_start);
  EXPECT_EQ(Cp866ToUtf8(there.Values.TownName), "Нск");
  EXPECT_EQ(there.Values.Sky, Ephemeris::Classic);
  folder.Write("place.ini", "v.2.192\r\ntown=Paris.\r\n");
  const ReadOnlyConfiguration other =
      ReadConfigurationReadOnly(disk, file, folder / "astroclock", first_start);
  EXPECT_EQ(Cp866ToUtf8(other.Values.TownName), "Зареск") << "the default file replaces another version";
  EXPECT_EQ(other.Values.Sky, Ephemeris::Classic);
}

// --at in New York's summer with the file's zoneinfo: the place's local
// time, UT four hours later, the zone's standard offset on row 1.
TEST(PrintMainScreen, AtTheLocalTimeOfTheFilesZone) {
  TempFolder folder;
  folder.Write("astroclock.ini", "v." ASTROCLOCK_VERSION "\r\ntown=NY.\r\nzoneinfo=America/New_York\r\n");
  SystemZoneDatabase zones;
  const PrintedScreen printed =
      PrintMainScreen(ReadConfigurationReadOnly(disk, folder / "astroclock.ini", folder / "astroclock"),
                      LocalMoment(2025, 7, 1, 12, 0, 0), std::nullopt, zones, TextColours::None);
  EXPECT_NE(printed.Text.find("Час. пояс: UT-5 (NY)"), std::string::npos) << printed.Text;
  EXPECT_NE(printed.Text.find("Всемирное:  1 июл 2025  16:00:00"), std::string::npos) << printed.Text;
  EXPECT_NE(printed.Text.find("Московское:  1 июл 2025  19:00:00"), std::string::npos) << printed.Text;
}

// --at is the place's local time: one the zone skipped when its clocks went
// forward is a mistake, one they showed twice is the first of the two;
// without a zone the summer hour goes by the date, and every moment is read.
TEST(AtMomentProblem, WhatTheZonesClocksNeverShowed) {
  TempFolder folder;
  SystemZoneDatabase zones;
  struct Case {
    const char* file;
    const char* at;  // as typed
    std::string problem;
    const char* universal_time;  // what --print shows when there is no problem
  };
  const std::string plain = "v." ASTROCLOCK_VERSION "\r\ntimezone=+1\r\ndst=yes\r\n";
  folder.Write("berlin.ini", "v." ASTROCLOCK_VERSION "\r\nzoneinfo=Europe/Berlin\r\n");
  folder.Write("monrovia.ini", "v." ASTROCLOCK_VERSION "\r\nzoneinfo=Africa/Monrovia\r\n");
  folder.Write("apia.ini", "v." ASTROCLOCK_VERSION "\r\nzoneinfo=Pacific/Apia\r\n");
  folder.Write("plain.ini", plain);
  folder.Write("misspelt.ini", plain + "zoneinfo=Europe/Berlni\r\n");
  const Case cases[] = {
      {"berlin.ini", "2024-03-31 02:30",
       "момент «2024-03-31 02:30» для --at: время с 02:00 до 03:00 пропущено при переводе часов в поясе "
       "Europe/Berlin",
       nullptr},
      {"berlin.ini", "2024-03-31 02:00",
       "момент «2024-03-31 02:00» для --at: время с 02:00 до 03:00 пропущено при переводе часов в поясе "
       "Europe/Berlin",
       nullptr},
      {"berlin.ini", "2024-03-31 01:59:59", "", "Всемирное: 31 мар 2024   0:59:59"},
      {"berlin.ini", "2024-03-31 03:00", "", "Всемирное: 31 мар 2024   1:00:00"},
      // Twice, in summer time and then in winter time: the first.
      {"berlin.ini", "2024-10-27 02:30", "", "Всемирное: 27 окт 2024   0:30:00"},
      {"berlin.ini", "2024-10-27 03:00", "", "Всемирное: 27 окт 2024   2:00:00"},
      // Out of its mean time of -0:44:30 into GMT at its midnight.
      {"monrovia.ini", "1972-01-07 00:20",
       "момент «1972-01-07 00:20» для --at: время с 00:00 до 00:44:30 пропущено при переводе часов в "
       "поясе Africa/Monrovia",
       nullptr},
      // Over the date line: 30 December 2011 never came.
      {"apia.ini", "2011-12-30 12:00",
       "момент «2011-12-30 12:00» для --at: время с 2011-12-30 00:00 до 2011-12-31 00:00 пропущено при "
       "переводе часов в поясе Pacific/Apia",
       nullptr},
      // The file's own rule: summer time from the start of the last Sunday
      // of March to the end of the Saturday before October's.
      {"plain.ini", "2024-03-30 23:30", "", "Всемирное: 30 мар 2024  22:30:00"},
      {"plain.ini", "2024-03-31 00:30", "", "Всемирное: 30 мар 2024  22:30:00"},
      {"plain.ini", "2024-10-26 23:30", "", "Всемирное: 26 окт 2024  21:30:00"},
      {"plain.ini", "2024-10-27 00:30", "", "Всемирное: 26 окт 2024  23:30:00"},
      // A zone that does not load leaves the file's rule.
      {"misspelt.ini", "2024-03-31 02:30", "", "Всемирное: 31 мар 2024   0:30:00"},
  };
  for (const Case& c : cases) {
    const std::string what = std::string(c.file) + " " + c.at;
    const LocalDateTime moment = ParseMoment(c.at).Moment.value();
    const ReadOnlyConfiguration configuration =
        ReadConfigurationReadOnly(disk, folder / c.file, folder / "astroclock");
    EXPECT_EQ(AtMomentProblem(configuration, moment, zones), c.problem) << what;
    if (c.universal_time != nullptr) {
      const PrintedScreen printed =
          PrintMainScreen(configuration, moment, std::nullopt, zones, TextColours::None);
      EXPECT_NE(printed.Text.find(c.universal_time), std::string::npos) << what << "\n" << printed.Text;
    }
  }
}

// Today of --sky on a computer kept on UTC, 22:00 on 30 June: already
// 1 July in Vladivostok, still 30 June by the file's timezone without a zone.
TEST(LocalDateAt, TheFilesZoneOrItsTimezone) {
  TempFolder folder;
  SystemZoneDatabase zones;
  folder.Write("zone.ini", "v." ASTROCLOCK_VERSION "\r\ntimezone=0\r\nzoneinfo=Asia/Vladivostok\r\n");
  folder.Write("plain.ini", "v." ASTROCLOCK_VERSION "\r\ntimezone=0\r\ndst=no\r\n");
  const LocalDateTime reading = FakeClock(LocalMoment(2025, 6, 30, 22, 0, 0)).Now();
  EXPECT_EQ(LocalDateAt(ReadConfigurationReadOnly(disk, folder / "zone.ini", folder / "astroclock"), reading,
                        std::chrono::seconds(0), zones),
            (CalendarDate{1, 7, 2025}));
  EXPECT_EQ(LocalDateAt(ReadConfigurationReadOnly(disk, folder / "plain.ini", folder / "astroclock"), reading,
                        std::chrono::seconds(0), zones),
            (CalendarDate{30, 6, 2025}));
}

TEST(PrintMainScreen, AValueOutOfRangeShowsTheClocksNotice) {
  TempFolder folder;
  folder.Write("astroclock.ini", "v." ASTROCLOCK_VERSION "\r\nlatitude=95\r\n");
  const PrintedScreen printed =
      PrintMainScreen(ReadConfigurationReadOnly(disk, folder / "astroclock.ini", folder / "astroclock"),
                      kTypicalPass, std::nullopt, no_zones, TextColours::None);
  EXPECT_TRUE(printed.Text.ends_with(std::string(16, ' ') +
                                     "latitude=95 вне -90..+90: взято значение по умолчанию\n"))
      << printed.Text;
}

TEST(ConfigurationFileProblem, WhatCannotServe) {
  TempFolder folder;
  folder.Write("good.ini", "v." ASTROCLOCK_VERSION "\r\n");
  ASSERT_TRUE(SystemFileSystem().MakeFolders(folder / "a folder"));
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
  folder.Write("plain", "x");
  EXPECT_EQ(ConfigurationFileProblem(disk, folder / "good.ini"), "");
  EXPECT_EQ(ConfigurationFileProblem(disk, folder / "missing.ini"), "") << "the clock creates it";
  EXPECT_EQ(ConfigurationFileProblem(disk, folder / "no folder/x.ini"), "") << "the clock says why it cannot";
  EXPECT_EQ(ConfigurationFileProblem(disk, folder / "a folder"),
            "файл настроек «" + (folder / "a folder") + "» - это папка");
  EXPECT_EQ(ConfigurationFileProblem(disk, folder / "pipe"),
            "файл настроек «" + (folder / "pipe") + "» - не обычный файл");
  EXPECT_EQ(ConfigurationFileProblem(disk, folder / "plain/x.ini"),
            "файл настроек «" + (folder / "plain/x.ini") + "» недоступен: в пути не папка");
  folder.Write("secret.ini", "v." ASTROCLOCK_VERSION "\r\n");
  folder.SetMode("secret.ini", 0);
  if (::geteuid() != 0) {  // root reads it all the same
    EXPECT_EQ(ConfigurationFileProblem(disk, folder / "secret.ini"),
              "файл настроек «" + (folder / "secret.ini") + "» не читается: нет доступа");
  }
}

TEST(ConfigurationFileInUse, FoundWithoutCreatingAnything) {
  TempFolder folder;
  ASSERT_TRUE(SystemFileSystem().MakeFolders(folder / "bin"));
  const std::string user_folder = folder / "home/.config/astroclock";
  // A writable folder of the program: beside it.
  EXPECT_EQ(ConfigurationFileInUse(disk, folder / "bin/astroclock", user_folder),
            folder / "bin/astroclock.ini");
  folder.SetMode("bin", 0555);
  if (::geteuid() != 0) {  // root writes any folder
    // Not writable, no user's folder yet: nothing to read there, and it is not made.
    EXPECT_EQ(ConfigurationFileInUse(disk, folder / "bin/astroclock", user_folder),
              folder / "bin/astroclock.ini");
    EXPECT_FALSE(folder.Exists("home"));
    ASSERT_TRUE(SystemFileSystem().MakeFolders(user_folder));
    EXPECT_EQ(ConfigurationFileInUse(disk, folder / "bin/astroclock", user_folder),
              user_folder + "/astroclock.ini");
    EXPECT_EQ(NamesIn(user_folder).size(), 0u);
  }
  folder.SetMode("bin", 0755);
}

TEST(ConfigurationFileInUse, AnInstalledProgramReadsTheUsersFileOnly) {
  TempFolder folder;
  ASSERT_TRUE(SystemFileSystem().MakeFolders(folder / "bin"));
  ASSERT_TRUE(SystemFileSystem().MakeFolders(folder / "elsewhere"));
  // Left by an older version, in a folder the program may write.
  folder.Write("bin/astroclock.ini", "v." ASTROCLOCK_VERSION "\r\n");
  const std::string user_folder = folder / "home/.config/astroclock";
  // The installation's folder named another way: through a link.
  ASSERT_EQ(::symlink((folder / "bin").c_str(), (folder / "prefix-bin").c_str()), 0);
  for (const std::string& installed : {folder / "bin", folder / "prefix-bin"}) {
    EXPECT_EQ(ConfigurationFileInUse(disk, folder / "bin/astroclock", user_folder, installed),
              user_folder + "/astroclock.ini");
    EXPECT_FALSE(folder.Exists("home"));  // the clock makes it, a one-shot output does not
  }
  // A copy elsewhere reads its own.
  EXPECT_EQ(ConfigurationFileInUse(disk, folder / "bin/astroclock", user_folder, folder / "elsewhere"),
            folder / "bin/astroclock.ini");
}

}  // namespace
}  // namespace astroclock

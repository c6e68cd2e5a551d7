// The configuration and icon files as the program meets them: real files in
// a temporary folder.  Tests run as root, for whom permission bits hardly
// count: the program folder's writability is passed in, and read-only files
// are made by their owner-write bit, which FileProbe honours for root too.
#include "shell/configuration.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "data/embedded_data.h"
#include "platform/cp866.h"
#include "platform/fakes/fake_clock.h"
#include "platform/fakes/recording_display.h"
#include "platform/fakes/temp_folder.h"
#include "shell/configuration_text.h"
#include "shell/start_up_files.h"

namespace astroclock {
namespace {

const char kDefaultStatus[] = "Широта: + 50°12' Долгота: + 136°53' Час. пояс: UT+10 (Зареск)";

struct Probe {
  std::set<std::string> writable;
  bool operator()(const std::string& folder) const { return writable.count(folder) != 0; }
};

class ProgramFolder : public ::testing::Test {
 protected:
  StartUpFiles Start(bool folder_writable = true) {
    const Probe probe{folder_writable ? std::set<std::string>{folder.Path()} : std::set<std::string>{}};
    return PrepareProgramFiles(program, fallback, screen, display, clock, probe);
  }
  Configuration Values() {
    const StartUpFiles started = Start();
    EXPECT_FALSE(started.Configuration.Fatal);
    EXPECT_EQ(started.Configuration.Notice, "");
    return started.Configuration.Values;
  }
  std::string Status() { return Cp866ToUtf8(Values().StatusLine); }

  TempFolder folder;
  const std::string program = folder / "astroclock";
  const std::string fallback = folder / "home/.config/astroclock";
  TextScreen screen;
  RecordingDisplay display;
  FakeClock clock;
};

TEST_F(ProgramFolder, FirstStartWritesTheDefaultFileAndTheIcon) {
  const StartUpFiles started = Start();
  EXPECT_EQ(folder.Read("astroclock.ini"), DefaultConfigurationText(program));
  const std::string icon = folder.Read("astroclock.ico");
  ASSERT_EQ(icon.size(), 890u);
  EXPECT_EQ(icon, std::string(kIconBytes.begin(), kIconBytes.end()));
  EXPECT_TRUE(started.Icon);

  const ConfigurationOutcome& outcome = started.Configuration;
  EXPECT_FALSE(outcome.Fatal);
  EXPECT_EQ(outcome.Notice, "");
  EXPECT_EQ(Cp866ToUtf8(outcome.Values.StatusLine), kDefaultStatus);
  EXPECT_EQ(outcome.Values.StatusLine.size(), 61u);
  EXPECT_EQ(outcome.Values.FileName, folder / "astroclock.ini");
  EXPECT_EQ(outcome.Values.TimeZone, 10);
  EXPECT_FALSE(outcome.Values.DstDisabled);
  EXPECT_FALSE(folder.Exists("home"));
  EXPECT_EQ(display.Presents(), 0);
  EXPECT_TRUE(clock.Pauses().empty());

  // The next start finds both files and changes neither.
  folder.SetMode("astroclock.ini", 0444);
  EXPECT_EQ(Status(), kDefaultStatus);  // a read-only file is read normally
  EXPECT_EQ(folder.Read("astroclock.ini"), DefaultConfigurationText(program));
}

TEST_F(ProgramFolder, ExistingIconIsLeftAloneWritableOrNot) {
  for (const unsigned mode : {0644u, 0444u}) {
    folder.Write("astroclock.ico", "mine");
    folder.SetMode("astroclock.ico", mode);
    EXPECT_TRUE(Start().Icon);
    EXPECT_EQ(folder.Read("astroclock.ico"), "mine");
    folder.SetMode("astroclock.ico", 0644);
  }
}

TEST_F(ProgramFolder, IconThatCannotBeWrittenIsNotFatal) {
  ASSERT_EQ(::mkdir((folder / "astroclock.ico").c_str(), 0755), 0);  // a folder in the icon's place
  const StartUpFiles started = Start();
  EXPECT_FALSE(started.Icon);
  EXPECT_FALSE(started.Configuration.Fatal);
  EXPECT_EQ(Cp866ToUtf8(started.Configuration.Values.StatusLine), kDefaultStatus);
}

TEST_F(ProgramFolder, ForeignVersionIsSetAsideAndReplaced) {
  const std::string foreign = "v.2.192\r\nlatitude=+10\r\ntown=Old.\r\n";
  folder.Write("astroclock.ini", foreign);
  folder.Write("astroclock.old", "an earlier backup");
  EXPECT_EQ(Status(), kDefaultStatus);  // its settings are not carried over
  EXPECT_EQ(folder.Read("astroclock.old"), foreign);
  EXPECT_EQ(folder.Read("astroclock.ini"), DefaultConfigurationText(program));
}

TEST_F(ProgramFolder, ReadOnlyBackupEndsTheProgram) {
  // Deep enough that the message runs on over a second row.
  const std::string deep = std::string(50, 'd');
  ASSERT_EQ(::mkdir((folder / deep).c_str(), 0755), 0);
  const std::string foreign = "v.2.192\r\nlatitude=+10\r\n";
  folder.Write(deep + "/astroclock.ini", foreign);
  folder.Write(deep + "/astroclock.old", "kept");
  folder.SetMode(deep + "/astroclock.old", 0444);
  const ConfigurationOutcome outcome = PrepareProgramFiles(folder / (deep + "/astroclock"), fallback, screen,
                                                           display, clock, Probe{{folder / deep}})
                                           .Configuration;

  ASSERT_TRUE(outcome.Fatal);
  const std::string message = "Не могу удалить " + (folder / deep) + "/astroclock.old - он только для чтения";
  EXPECT_EQ(Cp866ToUtf8(outcome.FatalMessage), message);
  // On the screen, shown before the 4-second wait.
  ASSERT_EQ(display.Presents(), 1);
  ASSERT_GT(message.size(), 80u);
  const TextScreen& shown = display.Last();
  std::string two_rows = shown.RowText(1) + shown.RowText(2);
  two_rows.erase(two_rows.find_last_not_of(' ') + 1);
  EXPECT_EQ(two_rows, message);
  EXPECT_EQ(shown.CursorRow(), 3);  // the line break after it
  EXPECT_EQ(clock.Pauses(), std::vector<std::chrono::milliseconds>{std::chrono::seconds(4)});
  EXPECT_EQ(folder.Read(deep + "/astroclock.ini"), foreign);
  EXPECT_EQ(folder.Read(deep + "/astroclock.old"), "kept");
}

TEST_F(ProgramFolder, ReadOnlyFolderUsesTheUsersFolder) {
  const StartUpFiles started = Start(/*folder_writable=*/false);
  EXPECT_EQ(started.Configuration.Values.FileName, fallback + "/astroclock.ini");
  EXPECT_EQ(folder.Read("home/.config/astroclock/astroclock.ini"), DefaultConfigurationText(program));
  EXPECT_EQ(folder.Read("home/.config/astroclock/astroclock.ico").size(), 890u);
  EXPECT_FALSE(folder.Exists("astroclock.ini"));
  EXPECT_FALSE(folder.Exists("astroclock.ico"));
  EXPECT_EQ(started.Configuration.Notice, "");
}

TEST_F(ProgramFolder, Utf8FileWithACyrillicTown) {
  folder.Write("astroclock.ini", "v.2.193\ntimezone=+3\ntown=Москва.   ;столица\ndst=no\n");
  const Configuration values = Values();
  EXPECT_EQ(values.TownLabel, std::string("(Москва"_cp866));
  EXPECT_EQ(Cp866ToUtf8(values.StatusLine), "Широта: + 50°12' Долгота: + 136°53' Час. пояс: UT+3 (Москва)");
  EXPECT_TRUE(values.DstDisabled);
}

TEST_F(ProgramFolder, EdgeCasesOfTheFile) {
  struct Case {
    const char* name;
    std::string content;
    const char* status_line;
  };
  const Case cases[] = {
      {"empty file, accepted without a signature", "",
       "Широта: + 50°12' Долгота: + 136°53' Час. пояс: UT+10 ()"},
      {"signature among other text", "; edited v.2.193 by hand\r\ntown=Paris. ;x\r\n",
       "Широта: + 50°12' Долгота: + 136°53' Час. пояс: UT+10 (Paris)"},
      {"LF line ends", "v.2.193\nlatitude=+55.75\nlongitude=+37.6166666667\ntown=Moscow.\n",
       "Широта: + 55°45' Долгота: + 37°37' Час. пояс: UT+10 (Moscow)"},
      {"no line end after the last line", "v.2.193\r\ntimezone=-5",
       "Широта: + 50°12' Долгота: + 136°53' Час. пояс: UT-5 ()"},
      {"CP866 town", std::string("v.2.193\r\ntown=Тверь. ;город"_cp866),
       "Широта: + 50°12' Долгота: + 136°53' Час. пояс: UT+10 (Тверь)"},
      {"the first line is never an entry", "v.2.193 timezone=+3\r\n",
       "Широта: + 50°12' Долгота: + 136°53' Час. пояс: UT+10 ()"},
      {"a very long line", "v.2.193\r\ntown=" + std::string(100000, 'y') + ".\r\ntimezone=+2\r\n",
       "Широта: + 50°12' Долгота: + 136°53' Час. пояс: UT+2 (yyyyyyyyyyyyyyyyyyyyyyyyyy)"},
      {"CR line ends, as old editors write", "v.2.193\rlatitude=+55.75\rtimezone=+3\rtown=Moscow.\rdst=no\r",
       "Широта: + 55°45' Долгота: + 136°53' Час. пояс: UT+3 (Moscow)"},
      {"CR line ends and CR LF mixed", "v.2.193\r\rtimezone=-5\r\ntown=Lima.",
       "Широта: + 50°12' Долгота: + 136°53' Час. пояс: UT-5 (Lima)"},
  };
  for (const Case& c : cases) {
    folder.Write("astroclock.ini", c.content);
    EXPECT_EQ(Status(), c.status_line) << c.name;
    EXPECT_EQ(folder.Read("astroclock.ini"), c.content) << c.name;
  }
}

TEST_F(ProgramFolder, ValuesOutOfRangeKeepTheirDefaultsWithANoticeAndAReport) {
  folder.Write("astroclock.ini", "v.2.193\r\nlatitude=95\r\nlongitude=+37.5\r\ntown=Polus.\r\n");
  const ConfigurationOutcome outcome = Start().Configuration;
  EXPECT_FALSE(outcome.Fatal);
  EXPECT_EQ(Cp866ToUtf8(outcome.Values.StatusLine),
            "Широта: + 50°12' Долгота: + 37°30' Час. пояс: UT+10 (Polus)");  // the good ones are kept
  EXPECT_EQ(Cp866ToUtf8(outcome.Notice), "latitude=95 вне -90..+90: взято значение по умолчанию");
  EXPECT_EQ(outcome.NoticeDetail, "");
  ASSERT_EQ(outcome.ValueReport.size(), 1u);
  EXPECT_EQ(Cp866ToUtf8(outcome.ValueReport[0]),
            "Файл настроек " + (folder / "astroclock.ini") +
                ": latitude=95 вне -90..+90, взято значение по умолчанию "
                "+50.21511111111.");
  EXPECT_EQ(folder.Read("astroclock.ini"), "v.2.193\r\nlatitude=95\r\nlongitude=+37.5\r\ntown=Polus.\r\n")
      << "the file is the user's to mend";
}

// A copy of the program started under the name of one of its files
// (cp astroclock clock.ini && ./clock.ini) must not take itself for that
// file: it is never read as one, set aside, deleted or written over.
TEST_F(ProgramFolder, TheProgramNamedLikeItsOwnFilesIsLeftAlone) {
  const std::string program_bytes = std::string(
                                        "\x7f"
                                        "ELF") +
                                    std::string(100, '\0') + "\nv.2.192\n";
  struct Case {
    const char* name;
    const char* program;  // the running program's file in the folder
    std::string ini;      // a configuration file beside it ("" none)
    const char* notice;
    const char* status_line;
    std::set<std::string> files_after;
  };
  const Case cases[] = {
      {"the program is the configuration file",
       "clock.ini",
       "",
       "Настройки по умолчанию: файл не тронут, это сама программа",
       kDefaultStatus,
       {"clock.ico", "clock.ini"}},
      {"the program is the backup, the file of another version stays",
       "clock.old",
       "v.2.192\r\ntimezone=+3\r\n",
       "Настройки по умолчанию: файл не обновлен, копия - сама программа",
       kDefaultStatus,
       {"clock.ico", "clock.ini", "clock.old"}},
      {"the program is the backup, a file of this version is read",
       "clock.old",
       "v.2.193\r\ntimezone=+3\r\ntown=Here.\r\n",
       "",
       "Широта: + 50°12' Долгота: + 136°53' Час. пояс: UT+3 (Here)",
       {"clock.ico", "clock.ini", "clock.old"}},
      {"the program is the icon, the configuration is written",
       "clock.ico",
       "",
       "",
       kDefaultStatus,
       {"clock.ico", "clock.ini"}},
  };
  for (const Case& c : cases) {
    TempFolder place;
    place.Write(c.program, program_bytes);
    place.SetMode(c.program, 0755);
    if (!c.ini.empty()) place.Write("clock.ini", c.ini);
    const StartUpFiles started = PrepareProgramFiles(place / c.program, place / "home", screen, display,
                                                     clock, Probe{{place.Path()}}, place / c.program);
    const ConfigurationOutcome& outcome = started.Configuration;
    EXPECT_FALSE(outcome.Fatal) << c.name;
    EXPECT_EQ(Cp866ToUtf8(outcome.Notice), c.notice) << c.name;
    EXPECT_LE(outcome.Notice.size(), static_cast<std::size_t>(kNoticeWidth)) << c.name;
    EXPECT_EQ(Cp866ToUtf8(outcome.Values.StatusLine), c.status_line) << c.name;
    // The reason for stderr names the program's file.
    EXPECT_EQ(Cp866ToUtf8(outcome.NoticeDetail).find(place / c.program) != std::string::npos,
              !std::string(c.notice).empty())
        << c.name << ": " << Cp866ToUtf8(outcome.NoticeDetail);
    EXPECT_EQ(place.Read(c.program), program_bytes) << c.name << ": the program is untouched";
    if (!c.ini.empty()) {
      EXPECT_EQ(place.Read("clock.ini"), c.ini) << c.name << ": the file is untouched";
    } else if (std::string(c.program) != "clock.ini") {
      EXPECT_EQ(place.Read("clock.ini"), DefaultConfigurationText(place / c.program)) << c.name;
    }
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(place.Path()))
      files.insert(entry.path().filename().string());
    EXPECT_EQ(files, c.files_after) << c.name;
  }
}

TEST_F(ProgramFolder, AnotherNameOfTheProgramIsTheProgramToo) {
  // A hard link has the program's identity under a name of its own.
  const std::string program_bytes = "#!/bin/sh\n";
  folder.Write("astroclock.real", program_bytes);
  ASSERT_EQ(::link((folder / "astroclock.real").c_str(), (folder / "astroclock.ini").c_str()), 0);
  const ConfigurationOutcome outcome = PrepareProgramFiles(program, fallback, screen, display, clock,
                                                           Probe{{folder.Path()}}, folder / "astroclock.real")
                                           .Configuration;
  EXPECT_EQ(Cp866ToUtf8(outcome.Notice), "Настройки по умолчанию: файл не тронут, это сама программа");
  EXPECT_EQ(folder.Read("astroclock.ini"), program_bytes);
  EXPECT_FALSE(folder.Exists("astroclock.old"));
}

TEST_F(ProgramFolder, FileThatCannotBeMadeLeavesTheDefaultsAndANotice) {
  folder.Write("home", "a file where the user's folder should go");
  const ConfigurationOutcome outcome = Start(/*folder_writable=*/false).Configuration;
  EXPECT_FALSE(outcome.Fatal);
  EXPECT_EQ(Cp866ToUtf8(outcome.Values.StatusLine), kDefaultStatus);  // as the default file would give
  EXPECT_EQ(Cp866ToUtf8(outcome.Notice), "Настройки по умолчанию: файл не создан, в пути не папка");
  EXPECT_LE(outcome.Notice.size(), static_cast<std::size_t>(kNoticeWidth));
  EXPECT_NE(Cp866ToUtf8(outcome.NoticeDetail).find(fallback + "/astroclock.ini"), std::string::npos);
}

TEST_F(ProgramFolder, FileThatCannotBeReadOrMovedLeavesTheDefaultsAndANotice) {
  struct Case {
    const char* name;
    const char* notice;
  };
  // A folder in the file's place cannot be read; a folder in the backup's
  // place cannot be replaced by the outdated file.
  ASSERT_EQ(::mkdir((folder / "astroclock.ini").c_str(), 0755), 0);
  ConfigurationOutcome outcome = Start().Configuration;
  EXPECT_EQ(Cp866ToUtf8(outcome.Notice), "Настройки по умолчанию: файл не читается, это папка");
  EXPECT_EQ(Cp866ToUtf8(outcome.Values.StatusLine), kDefaultStatus);
  ASSERT_EQ(::rmdir((folder / "astroclock.ini").c_str()), 0);

  folder.Write("astroclock.ini", "v.1\r\n");
  ASSERT_EQ(::mkdir((folder / "astroclock.old").c_str(), 0755), 0);
  folder.Write("astroclock.old/inside", "x");
  outcome = Start().Configuration;
  EXPECT_FALSE(outcome.Fatal);
  EXPECT_TRUE(Cp866ToUtf8(outcome.Notice).starts_with("Настройки по умолчанию: файл не обновлен, "))
      << Cp866ToUtf8(outcome.Notice);
  EXPECT_EQ(Cp866ToUtf8(outcome.Values.StatusLine), kDefaultStatus);
  EXPECT_EQ(folder.Read("astroclock.ini"), "v.1\r\n");  // nothing lost
}

}  // namespace
}  // namespace astroclock

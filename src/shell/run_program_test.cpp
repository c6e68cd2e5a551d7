/*
 * Runs the whole program through RunProgram with a scripted keyboard, a fake clock and a recording
 * display, then checks the exit status, the stderr message, the last screen and the files left
 * behind. A test first prepares files and paths, then queues its keys, and calls Start, which
 * returns when the main loop ends or a fatal configuration outcome stops the program before it.
 * Most of the files are real ones in a temporary folder, so creation, backup and refusal are those
 * of the file system. The script has to end in a key that leaves the main loop, Esc or kQuit.
 */
#include "shell/run_program.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "cp866/cp866.h"
#include "data/version.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_time_zone.h"
#include "fakes/in_memory_files.h"
#include "fakes/recording_display.h"
#include "fakes/scripted_keyboard.h"
#include "fakes/temp_folder.h"
#include "system_files/system_file_system.h"

namespace astroclock {
namespace {

// The whole program on the test doubles, with its files in a temporary folder:
// the real files as the program meets them.
struct ProgramRun {
  // A file system passed in replaces the real disk and stays the caller's: it must outlive this
  // object.
  explicit ProgramRun(const std::string& program_path, const std::string& fallback_folder = "",
                      FileSystem* file_system = nullptr)
      : files(file_system != nullptr ? *file_system : disk) {
    environment.Paths.ProgramPath = program_path;
    environment.Paths.FallbackFolder = fallback_folder;
    keyboard.AttachClock(&clock);
  }
  ProgramResult Start() { return RunProgram(environment); }
  // Whether any presented screen showed `utf8` on some row.
  bool Showed(const std::string& utf8) const {
    // Searches the rows of the last screen one by one, so a text that runs over a row's end is not
    // found, nor one that a later screen replaced.
    for (int row = 1; row <= 25; ++row) {
      if (display.Last().RowText(row).find(utf8) != std::string::npos) return true;
    }
    return false;
  }

  TextScreen screen;
  ScriptedKeyboard keyboard;
  RecordingDisplay display;
  FakeClock clock{{2002, 3, 21, 4, 21, 30, 17, 0}};
  SystemFileSystem disk;
  // Bound to the disk above or to the caller's file system. Members are initialised in the order
  // they are declared, so this stands after the disk and before the environment that refers to it.
  FileSystem& files;
  // Holds references to the members above, so a copy of a ProgramRun would still work on the
  // original's screen, keyboard and clock. The paths start empty, and with no zone database given
  // Zones is null; tests fill in what they need before Start.
  ProgramEnvironment environment{screen, keyboard, display, clock, files, {}};
};

TEST(RunProgram, FirstStartWritesItsFilesAndShowsTheDefaultPlace) {
  TempFolder folder;
  ProgramRun run(folder / "astroclock");
  run.keyboard.AddIdle(2);
  run.keyboard.Add(keys::kEsc);
  const ProgramResult result = run.Start();
  EXPECT_EQ(result.ExitStatus, 0);
  EXPECT_EQ(result.Message, "");
  // Nine bytes are "v.", the five characters of a version such as 2.193, and the line end; a
  // version of another length needs another count, here and in the tests below.
  EXPECT_EQ(folder.Read("astroclock.ini").substr(0, 9), "v." ASTROCLOCK_VERSION "\r\n");
  EXPECT_EQ(folder.Read("astroclock.ico").size(), 890u);
  EXPECT_EQ(run.display.Last().RowText(1),
            "         Широта: + 50°12' Долгота: + 136°53' Час. пояс: UT+10 (Зареск)          ");
  EXPECT_TRUE(run.Showed("<F1> - помощь, <P> - праздники, <Esc> - выход"));
  // The clock reads 21:30:17 and the default place is at UT+10, which gives 11:30:17.
  EXPECT_TRUE(run.Showed("Всемирное: 21 мар 2002  11:30:17"));
}

TEST(RunProgram, FirstStartTakesThePlaceOfTheComputersZone) {
  struct Case {
    const char* computer_zone;
    const char* row1;
    const char* key_line;
    bool hint_on_stderr;
  } const cases[] = {
      {"Asia/Novosibirsk", "Широта: + 55°02' Долгота: + 82°55' Час. пояс: UT+7 (Новосибирск)",
       "<F1> - помощь, <P> - праздники, <Esc> - выход", false},
      {"UTC", "Широта: + 50°12' Долгота: + 136°53' Час. пояс: UT+10 (Зареск)",
       "Свое место: astroclock --place=Город --save", true},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    // The only row of the table is Novosibirsk's, and its +5502+08255 is the 55°02' and 82°55'
    // expected on the screen. The computer zone "UTC" has no row here, so that case stays on the
    // default place and gets the hint.
    folder.Write("zone1970.tab", "RU\t+5502+08255\tAsia/Novosibirsk\tMSK+04 - Novosibirsk\n");
    FakeZoneDatabase zones;
    zones.Add(FakeTimeZone("Asia/Novosibirsk", std::chrono::hours(7)));
    zones.Add(FakeTimeZone("Asia/Vladivostok", std::chrono::hours(10)));
    zones.Add(FakeTimeZone("Europe/Moscow", std::chrono::hours(3)));
    zones.Add(FakeTimeZone("Etc/UTC", std::chrono::hours(0)));
    ProgramRun run(folder / "astroclock");
    run.environment.Paths.ComputerZone = c.computer_zone;
    run.environment.Paths.ZoneTablesFolder = folder.Path();
    run.environment.Zones = &zones;
    // With offset zero the reading 21:30:17 is UT itself, and Moscow at +3 is already at 0:30 on
    // 22 March. The expected texts leave out the last digit of the seconds, so 17 and 18 both
    // match.
    run.clock.SetUtcOffset(std::chrono::hours(0));
    run.keyboard.AddIdle(2);
    run.keyboard.Add(keys::kEsc);
    const ProgramResult result = run.Start();
    EXPECT_EQ(result.ExitStatus, 0) << c.computer_zone;
    EXPECT_TRUE(run.Showed(c.row1)) << c.computer_zone;
    EXPECT_TRUE(run.Showed(c.key_line)) << c.computer_zone;
    // The computer's clock reads UT: the UT line is the instant itself (the
    // last screen a second on).
    EXPECT_TRUE(run.Showed("Всемирное: 21 мар 2002  21:30:1")) << c.computer_zone;
    EXPECT_TRUE(run.Showed("Московское: 22 мар 2002   0:30:1")) << c.computer_zone;
    EXPECT_EQ(result.Message.find("--place=Город --save") != std::string::npos, c.hint_on_stderr)
        << result.Message;
  }
}

TEST(RunProgram, TheHelpScreenNamesTheFileInUse) {
  TempFolder folder;
  ProgramRun run(folder / "Clock.EXE");
  run.keyboard.Add(keys::kF1);
  // Quitting straight from the help screen leaves it as the last one shown, which is where Showed
  // looks.
  run.keyboard.Add(keys::kQuit);
  run.Start();
  EXPECT_TRUE(run.Showed(folder.Path() + "/Clock.ini")) << "the case of the name is kept";
}

TEST(RunProgram, ReadOnlyBackupEndsWithStatusOneAndItsMessage) {
  TempFolder folder;
  // The signature of another version makes the program set this file aside as astroclock.old, and
  // the read-only backup already there blocks that.
  folder.Write("astroclock.ini", "v.2.192\r\n");
  folder.Write("astroclock.old", "an older backup\r\n");
  folder.SetMode("astroclock.old", 0444);
  ProgramRun run(folder / "astroclock");
  // Not expected to be read; it would end the main loop if the program got that far.
  run.keyboard.Add(keys::kEsc);
  const ProgramResult result = run.Start();
  EXPECT_EQ(result.ExitStatus, 1);
  EXPECT_EQ(result.Message, "Не могу удалить " + folder.Path() + "/astroclock.old - он только для чтения")
      << "UTF-8, ready for stderr";
  EXPECT_EQ(run.keyboard.Polls(), 0) << "the main loop never ran";
  ASSERT_EQ(run.clock.Pauses().size(), 1u);
  EXPECT_EQ(run.clock.Pauses()[0].count(), 4000) << "the message stood for 4 s";
  EXPECT_EQ(folder.Read("astroclock.ini"), "v.2.192\r\n")
      << "the file of the other version is left as it was";
}

TEST(RunProgram, NoWritableFolderRunsOnTheDefaultsAndSaysWhy) {
  // /proc takes no new files, not even from root.
  ProgramRun run("/proc/astroclock-test/astroclock", "/proc/astroclock-test/config");
  run.keyboard.AddIdle(1);
  run.keyboard.Add(keys::kEsc);
  const ProgramResult result = run.Start();
  EXPECT_EQ(result.ExitStatus, 0);
  EXPECT_NE(result.Message, "") << "the reason, on stderr at exit";
  EXPECT_EQ(run.display.Last().RowText(1),
            "         Широта: + 50°12' Долгота: + 136°53' Час. пояс: UT+10 (Зареск)          ")
      << "the defaults";
  EXPECT_FALSE(run.Showed("<F1> - помощь")) << "the notice stands where the keys would";
  EXPECT_EQ(run.display.Last().CellAt(25, 17).Foreground, kLightRed);
}

TEST(RunProgram, ALatitudeBeyondAnyNumberKeepsItsDefaultWithANotice) {
  TempFolder folder;
  // The first run only writes a complete configuration file, which is then edited for the second.
  ProgramRun first(folder / "astroclock");
  first.keyboard.Add(keys::kEsc);
  first.Start();
  std::string ini = folder.Read("astroclock.ini");
  // The 24 characters replaced are "latitude=" (9) and "+50.21511111111" (15). A number of 400
  // nines is beyond the largest double, about 1.8e308. If the default were written differently,
  // find would give npos and replace would throw.
  ini.replace(ini.find("latitude=+50.21511111111"), 24, "latitude=" + std::string(400, '9'));
  folder.Write("astroclock.ini", ini);

  ProgramRun run(folder / "astroclock");
  run.keyboard.AddIdle(2);
  run.keyboard.Add(keys::kEsc);
  const ProgramResult result = run.Start();
  EXPECT_EQ(result.ExitStatus, 0) << result.Message;
  EXPECT_EQ(result.Message, "Файл настроек " + (folder / "astroclock.ini") +
                                ": latitude=" + std::string(37, '9') +
                                "... слишком велико, взято значение по умолчанию +50.21511111111.")
      << "one line on stderr at exit";
  EXPECT_TRUE(run.Showed("Восход солнца:   6:56")) << "the default place's sunrise";
  // The screen has room for less than stderr: 16 blanks and a notice of 64 characters fill the 80
  // columns exactly, so 8 nines are shown here against 37 in the message.
  EXPECT_EQ(run.display.Last().RowText(25),
            std::string(16, ' ') + "latitude=99999999... слишком велико: взято значение по умолчанию");
  EXPECT_EQ(run.display.Last().CellAt(25, 17).Foreground, kLightRed);
}

TEST(RunProgram, ACopyNamedLikeItsConfigurationFileRunsOnTheDefaults) {
  TempFolder folder;
  // The literal is split after \x7f because a hex escape takes every hex digit that follows, and
  // the E of "ELF" is one.
  folder.Write("clock.ini",
               "\x7f"
               "ELF not a configuration\n");
  ProgramRun run(folder / "clock.ini");
  // Names the running program's own file, the same path as the configuration file, which is how
  // the program can tell that it must not touch it.
  run.environment.Paths.RunningProgramFile = folder / "clock.ini";
  run.keyboard.AddIdle(1);
  run.keyboard.Add(keys::kEsc);
  const ProgramResult result = run.Start();
  EXPECT_EQ(result.ExitStatus, 0);
  EXPECT_EQ(result.Message,
            "Файл настроек " + (folder / "clock.ini") +
                " - это сама программа, он не тронут. Программа работает с настройками по умолчанию.");
  EXPECT_EQ(run.display.Last().RowText(1),
            "         Широта: + 50°12' Долгота: + 136°53' Час. пояс: UT+10 (Зареск)          ");
  EXPECT_TRUE(run.Showed("Настройки по умолчанию: файл не тронут, это сама программа"));
  EXPECT_EQ(folder.Read("clock.ini"),
            "\x7f"
            "ELF not a configuration\n");
  // No backup either: the file was not set aside as one of another version would be.
  EXPECT_FALSE(folder.Exists("clock.old"));
}

// --config: the chosen file in place of the one beside the program, in a
// folder whose name has a blank and Cyrillic letters.
TEST(RunProgram, AChosenConfigurationFileIsCreatedReadAndNamedByTheHelpScreen) {
  TempFolder folder;
  ASSERT_TRUE(SystemFileSystem().MakeFolders(folder / "Мои места"));
  const std::string chosen = folder / "Мои места/дача.ini";
  ProgramRun run(folder / "astroclock");
  run.environment.Paths.ConfigurationFile = chosen;
  run.keyboard.AddIdle(1);
  run.keyboard.Add(keys::kF1);
  run.keyboard.Add(keys::kQuit);
  EXPECT_EQ(run.Start().ExitStatus, 0);
  EXPECT_EQ(folder.Read("Мои места/дача.ini").substr(0, 9), "v." ASTROCLOCK_VERSION "\r\n");
  EXPECT_FALSE(folder.Exists("astroclock.ini")) << "the file beside the program is not made";
  EXPECT_EQ(folder.Read("astroclock.ico").size(), 890u) << "the icon stays beside the program";
  EXPECT_TRUE(run.Showed("Мои места/дача.ini"));
}

TEST(RunProgram, AChosenFileOfAnotherVersionIsSetAsideBesideItself) {
  TempFolder folder;
  // The name has no extension, so the backup is the whole name with ".old" added.
  folder.Write("places", "v.2.192\r\ntown=Paris.\r\n");
  ProgramRun run(folder / "astroclock");
  run.environment.Paths.ConfigurationFile = folder / "places";
  run.keyboard.AddIdle(1);
  run.keyboard.Add(keys::kEsc);
  EXPECT_EQ(run.Start().ExitStatus, 0);
  EXPECT_EQ(folder.Read("places.old"), "v.2.192\r\ntown=Paris.\r\n");
  EXPECT_EQ(folder.Read("places").substr(0, 9), "v." ASTROCLOCK_VERSION "\r\n");
  EXPECT_FALSE(folder.Exists("astroclock.old"));
}

TEST(RunProgram, AChosenFileGivesThePlace) {
  TempFolder folder;
  // The file opens with the current version's signature, so it is read as it stands and not set
  // aside. Its text is in CP866, the encoding of configuration files.
  folder.Write(
      "novosibirsk.ini",
      Text("v." ASTROCLOCK_VERSION "\r\n\r\n\r\nlatitude=+55.0302\r\nlongitude=+82.9204\r\ntimezone=+7\r\n"
           "town=Новосибирск.\r\ndst=no\r\n"_cp866));
  ProgramRun run(folder / "astroclock");
  run.environment.Paths.ConfigurationFile = folder / "novosibirsk.ini";
  run.keyboard.AddIdle(1);
  run.keyboard.Add(keys::kEsc);
  EXPECT_EQ(run.Start().ExitStatus, 0);
  // Minutes are cut, not rounded: 0.0302 of a degree is 1.8 minutes and shows as 01'.
  EXPECT_TRUE(run.Showed("Широта: + 55°01' Долгота: + 82°55' Час. пояс: UT+7 (Новосибирск)"));
}

// Found by the program fuzzer: the clock's notice took the place of the
// longer notice of the configuration and left its last letters standing.
TEST(RunProgram, ANoticeThatReplacesALongerOneHidesItWhole) {
  InMemoryFiles files;
  files.Write("/opt/clock.ini",
              "\x7f"
              "ELF v.2.192");  // the program under its file's name
  ProgramRun run("/opt/clock.ini", "", &files);
  run.keyboard.AddIdle(1);
  run.keyboard.Add(keys::kCtrlBackspace);
  run.keyboard.AddIdle(1);
  run.keyboard.Add(keys::kEsc);
  // Ctrl+Backspace tries to set the system clock; the refusal brings up the second, shorter
  // notice.
  run.clock.RefuseSetTime(true);
  run.environment.Paths.RunningProgramFile = "/opt/clock.ini";
  run.Start();
  // The configuration's notice has 58 characters and the clock's 54, so without clearing, the last
  // four letters of the first would stay in columns 71 to 74. The ten blanks expected at the end
  // of the row catch that.
  EXPECT_EQ(
      run.display.Last().RowText(25),
      std::string(16, ' ') + "Часы не переставлены: нет права менять системное время" + std::string(10, ' '));
}

}  // namespace
}  // namespace astroclock

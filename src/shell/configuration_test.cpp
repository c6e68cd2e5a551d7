// The configuration and icon files as the program meets them: in-memory
// files, which can be read-only, full or missing for root too; a few cases
// on real files in a temporary folder at the end.
#include "shell/configuration.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <functional>
#include <set>
#include <string>

#include "cp866/cp866.h"
#include "data/embedded_data.h"
#include "data/version.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_time_zone.h"
#include "fakes/in_memory_files.h"
#include "fakes/recording_display.h"
#include "fakes/temp_folder.h"
#include "shell/configuration_text.h"
#include "shell/start_up_files.h"
#include "system_files/system_file_system.h"

namespace astroclock {
namespace {

const char kDefaultStatus[] = "Широта: + 50°12' Долгота: + 136°53' Час. пояс: UT+10 (Зареск)";

// A folder of the in-memory files, named as a TempFolder names its files.
class FakeFolder {
 public:
  // Makes the folder at once, so that a test can write into it. When a test assigns fresh
  // InMemoryFiles to the object behind files_, this folder still refers to that object, but the
  // folder in it is gone and the test asks for it again with AddFolder("").
  FakeFolder(InMemoryFiles& files, std::string path) : files_(files), path_(std::move(path)) {
    files_.AddFolder(path_);
  }
  const std::string& Path() const { return path_; }
  std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }
  void Write(std::string_view name, std::string_view content) const { files_.Write(*this / name, content); }
  std::string Read(std::string_view name) const { return files_.Read(*this / name); }
  bool Exists(std::string_view name) const { return files_.Exists(*this / name); }
  void SetReadOnly(std::string_view name, bool read_only = true) const {
    files_.SetReadOnly(*this / name, read_only);
  }
  void AddFolder(std::string_view name) const { files_.AddFolder(*this / name); }
  // The names in the folder, its sub-folders' contents not.
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const std::string& name : files_.Names()) {
      // The search for a further slash starts just after the folder's own one.
      // /opt/astroclock/astroclock.ini has none and gives astroclock.ini;
      // /opt/astroclock/astroclock.old/inside has one and is left out.
      if (name.starts_with(path_ + "/") && name.find('/', path_.size() + 1) == std::string::npos)
        names.insert(name.substr(path_.size() + 1));
    }
    return names;
  }

 private:
  // Borrowed, so the files must outlive this object. As a reference it also lets the const methods
  // above change the files.
  InMemoryFiles& files_;
  std::string path_;
};

// A start-up of the program in /opt/astroclock on in-memory files. The files, screen, display and
// clock last for the whole test, so a second start meets what the first one left behind. The
// fallback folder is not made here: a start that needs it has to make it.
class ProgramFolder : public ::testing::Test {
 protected:
  // Sets the folder's state anew on each call: error 0 makes it writable again, so a plain Start()
  // also undoes an earlier read-only one. No zone database and no moment are passed, so a first
  // start has no computer's place to go by and writes the plain default file.
  StartUpFiles Start(bool folder_writable = true) {
    files.SetFolderReadOnly(folder.Path(), folder_writable ? 0 : EACCES);
    return PrepareProgramFiles(files, {.ProgramPath = program, .FallbackFolder = fallback}, screen, display,
                               clock);
  }
  // Runs a complete start-up, and also checks that it was silent. A test that uses Values() or
  // Status() therefore states that the file was accepted without any notice, not just that its
  // values came out right.
  Configuration Values() {
    const StartUpFiles started = Start();
    EXPECT_FALSE(started.Configuration.Fatal);
    EXPECT_EQ(started.Configuration.Notice, "");
    return started.Configuration.Values;
  }
  std::string Status() { return Cp866ToUtf8(Values().StatusLine); }

  // The order of these members matters, as they are initialized in it: the folder is made inside
  // files, and program is built from the folder's path.
  InMemoryFiles files;
  FakeFolder folder{files, "/opt/astroclock"};
  const std::string program = folder / "astroclock";
  const std::string fallback = "/home/u/.config/astroclock";
  TextScreen screen;
  RecordingDisplay display;
  FakeClock clock;
};

// A start in an empty, writable folder, then a second one that must leave both files as they are.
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
  // CP866 has one byte per character, so this is also the length on the screen. The UTF-8 text
  // above is longer in bytes.
  EXPECT_EQ(outcome.Values.StatusLine.size(), 61u);
  EXPECT_EQ(outcome.Values.FileName, folder / "astroclock.ini");
  EXPECT_EQ(outcome.Values.TimeZone, 10);
  EXPECT_FALSE(outcome.Values.DstDisabled);
  // The program's own folder took both files, so not even the first part of the fallback path was
  // made. The display and the pause belong to the fatal ending, which ReadOnlyBackupEndsTheProgram
  // checks.
  EXPECT_FALSE(files.Exists("/home"));
  EXPECT_EQ(display.Presents(), 0);
  EXPECT_TRUE(clock.Pauses().empty());

  // The next start finds both files and changes neither.
  folder.SetReadOnly("astroclock.ini");
  EXPECT_EQ(Status(), kDefaultStatus);  // a read-only file is read normally
  EXPECT_EQ(folder.Read("astroclock.ini"), DefaultConfigurationText(program));
}

// The computer's zone and the database for a first start.
class FirstStartFolder : public ProgramFolder {
 protected:
  // The table gives a place per zone as degrees and minutes: +5502+08255 is 55°02' north and
  // 82°55' east, the numbers the status line must show for Novosibirsk. The L line makes UTC
  // another name of Etc/UTC. That zone has no row in the table, so a computer set to it has a
  // known zone but no place.
  FirstStartFolder() {
    files.AddFolder("/usr");
    files.AddFolder("/usr/share");
    files.AddFolder("/usr/share/zoneinfo");
    files.Write("/usr/share/zoneinfo/zone1970.tab",
                "RU\t+5502+08255\tAsia/Novosibirsk\tMSK+04 - Novosibirsk\n"
                "RU\t+4310+13156\tAsia/Vladivostok\tMSK+07 - Amur River\n");
    files.Write("/usr/share/zoneinfo/tzdata.zi", "L Etc/UTC UTC\n");
    zones.Add(FakeTimeZone("Asia/Novosibirsk", std::chrono::hours(7)));
    zones.Add(FakeTimeZone("Asia/Vladivostok", std::chrono::hours(10)));
    zones.Add(FakeTimeZone("Etc/UTC", std::chrono::hours(0)));
  }
  // A start with the zone the computer is set to, the zone database and a fixed moment, so that
  // the result does not depend on the day or the zone of the machine that runs the tests.
  StartUpFiles StartIn(const std::string& computer_zone) {
    return PrepareProgramFiles(files,
                               {.ProgramPath = program,
                                .FallbackFolder = fallback,
                                .ComputerZone = computer_zone,
                                .ZoneTablesFolder = "/usr/share/zoneinfo"},
                               screen, display, clock, &zones, UtcMoment(2026, 12, 26, 4));
  }
  FakeZoneDatabase zones;
};

// The zone's town goes into the new file, and the values come back by reading that file:
// coordinates, hours and name all belong to Novosibirsk, not to the default town.
TEST_F(FirstStartFolder, TheComputersTownIsWrittenAndReadWithoutANotice) {
  const ConfigurationOutcome outcome = StartIn("Asia/Novosibirsk").Configuration;
  EXPECT_EQ(outcome.Notice, "");
  EXPECT_EQ(outcome.NoticeDetail, "");
  EXPECT_EQ(Cp866ToUtf8(outcome.Values.StatusLine),
            "Широта: + 55°02' Долгота: + 82°55' Час. пояс: UT+7 (Новосибирск)");
  EXPECT_EQ(outcome.Values.ZoneInfo, "Asia/Novosibirsk");
  const std::string written = folder.Read("astroclock.ini");
  // The leading line end pins the entry to the start of a line, so the name inside a comment would
  // not do. For dst the blank after "no" makes sure the word ends there.
  EXPECT_NE(written.find("\r\nzoneinfo=Asia/Novosibirsk"), std::string::npos) << written;
  EXPECT_NE(written.find("\r\ndst=no "), std::string::npos) << written;
  // The next start reads the file as it is, whatever the computer's zone.
  const ConfigurationOutcome next = StartIn("UTC").Configuration;
  EXPECT_EQ(next.Notice, "");
  EXPECT_EQ(next.Values.ZoneInfo, "Asia/Novosibirsk");
  EXPECT_EQ(folder.Read("astroclock.ini"), written);
}

// The program run from the bin folder of its installation, which it could
// write (as root can), with the system's configuration folders.
class InstalledProgram : public FirstStartFolder {
 protected:
  // The program counts as installed when its folder is among the bin folders passed here. Passing
  // another folder, as ACopyElsewhereKeepsItsFilesBesideItAndNoTemplate does, makes the same
  // program a private copy.
  StartUpFiles StartInstalled(const std::string& computer_zone, const std::string& installed_bin_folder,
                              const std::string& config_folders = "/etc/xdg") {
    return PrepareProgramFiles(files,
                               {.ProgramPath = program,
                                .FallbackFolder = fallback,
                                .ComputerZone = computer_zone,
                                .InstalledBinFolders = installed_bin_folder,
                                .SystemConfigFolders = config_folders,
                                .ZoneTablesFolder = "/usr/share/zoneinfo"},
                               screen, display, clock, &zones, UtcMoment(2026, 12, 26, 4));
  }
  // Constructing it makes the fallback folder, so in these tests that folder exists before the
  // first start, unlike in ProgramFolder.
  FakeFolder user{files, fallback};
};

// An installed program keeps its files in the user's folder even though its own folder is writable
// here. What lies beside it is neither read, set aside nor replaced.
TEST_F(InstalledProgram, WritesNothingBesideItselfAndLeavesAnOlderFileThere) {
  const std::string older = "v.2.192\r\nlatitude=+10\r\ntown=Old.\r\n";
  for (const bool older_file_beside : {false, true}) {
    SCOPED_TRACE(older_file_beside ? "an older version's file beside it" : "nothing beside it");
    // Clears what the round before left, so that both rounds are first starts. In the first round
    // there is nothing to remove.
    for (const std::string& name :
         {folder / "astroclock.ini", user / "astroclock.ini", user / "astroclock.ico"}) {
      files.Remove(name);
    }
    folder.Write("astroclock", "the program");
    if (older_file_beside) folder.Write("astroclock.ini", older);
    const StartUpFiles started = StartInstalled("Asia/Novosibirsk", folder.Path());
    const std::set<std::string> beside = older_file_beside
                                             ? std::set<std::string>{"astroclock", "astroclock.ini"}
                                             : std::set<std::string>{"astroclock"};
    // The whole list of names is compared, so an icon, a backup or a new configuration file beside
    // the program would show up, whatever its content.
    EXPECT_EQ(folder.Names(), beside);
    if (older_file_beside) {
      EXPECT_EQ(folder.Read("astroclock.ini"), older);
    }
    EXPECT_EQ(user.Names(), (std::set<std::string>{"astroclock.ico", "astroclock.ini"}));
    EXPECT_TRUE(started.Icon);
    EXPECT_EQ(started.Configuration.Values.FileName, user / "astroclock.ini");
    EXPECT_EQ(started.Configuration.Values.ZoneInfo, "Asia/Novosibirsk");
    EXPECT_EQ(started.Configuration.Notice, "");  // the older file is none of its business
  }
}

// On its first start an installed program copies the system's template, if a usable one is found.
// The computer's zone is UTC in every case, so the two outcomes cannot be confused: a template
// gives Novosibirsk and no notice, and its absence gives Vladivostok with the hint.
TEST_F(InstalledProgram, TheFirstStartTakesTheSystemsTemplate) {
  // Names /usr/bin/astroclock, while the program runs from /opt/astroclock. A file the program had
  // composed itself would name the other path, so finding this text in the user's folder proves
  // that the template was copied.
  const std::string laid_out =
      DefaultConfigurationText("/usr/bin/astroclock") + "zoneinfo=Asia/Novosibirsk\r\n";
  struct Case {
    const char* label;
    const char* template_file;  // where the template lies; null: nowhere
    const char* template_text;  // null: laid_out
    const char* config_folders;
    bool used;
  };
  // An empty list of folders stands for /etc/xdg. In the second case the first folder has no
  // template, the relative one is passed over, and the third is used in spite of its trailing
  // slash. An empty template is refused, although an empty configuration file of the user's is
  // accepted (see EdgeCasesOfTheFile).
  const Case cases[] = {
      {"the default folder", "/etc/xdg/astroclock/astroclock.ini", nullptr, "", true},
      {"a later folder of the list", "/usr/local/etc/xdg/astroclock/astroclock.ini", nullptr,
       "/etc/xdg:relative/xdg:/usr/local/etc/xdg/", true},
      {"a relative folder is no folder", "/relative/astroclock/astroclock.ini", nullptr, "relative", false},
      {"another version's", "/etc/xdg/astroclock/astroclock.ini", "v.2.192\r\nlatitude=+10\r\n", "", false},
      {"an empty one", "/etc/xdg/astroclock/astroclock.ini", "", "", false},
      {"none", nullptr, nullptr, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Without this the user's file from the case before would be read, and the template would not
    // be looked at.
    files.Remove(user / "astroclock.ini");
    files.Remove("/etc/xdg/astroclock/astroclock.ini");
    if (c.template_file != nullptr)
      files.Write(c.template_file, c.template_text ? c.template_text : laid_out);
    const ConfigurationOutcome outcome = StartInstalled("UTC", folder.Path(), c.config_folders).Configuration;
    if (c.used) {
      EXPECT_EQ(user.Read("astroclock.ini"), laid_out);
      EXPECT_EQ(outcome.Values.ZoneInfo, "Asia/Novosibirsk");
      EXPECT_EQ(outcome.Notice, "");  // the administrator chose the place
    } else {
      // What the computer's zone gives, as without a template.
      EXPECT_EQ(outcome.Values.ZoneInfo, "Asia/Vladivostok");
      EXPECT_EQ(Cp866ToUtf8(outcome.Notice), "Свое место: astroclock --place=Город --save");
    }
    // The template belongs to the system, so it must come through unchanged whether it was used or
    // refused. It is then removed, so that a later case does not find it.
    if (c.template_file != nullptr) {
      EXPECT_EQ(files.Read(c.template_file), c.template_text ? c.template_text : laid_out);
      files.Remove(c.template_file);
    }
  }
}

// The installation is in /usr/bin and this program is not, so its files go beside it. The template
// is passed over as well: it names Novosibirsk, yet the zone is the default town's.
TEST_F(InstalledProgram, ACopyElsewhereKeepsItsFilesBesideItAndNoTemplate) {
  files.Write("/etc/xdg/astroclock/astroclock.ini",
              DefaultConfigurationText("/usr/bin/astroclock") + "zoneinfo=Asia/Novosibirsk\r\n");
  files.AddFolder("/usr/bin");
  const ConfigurationOutcome outcome = StartInstalled("UTC", "/usr/bin").Configuration;
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"astroclock.ico", "astroclock.ini"}));
  EXPECT_EQ(outcome.Values.ZoneInfo, "Asia/Vladivostok");
  EXPECT_TRUE(user.Names().empty());
}

// Four ways of having no place: a zone without a row in the table, no zone at all, a rule written
// out in place of a name, and a name the database does not have. They must all end alike.
TEST_F(FirstStartFolder, AComputerWithoutAPlaceGetsTheDefaultTownAndAHint) {
  for (const std::string computer_zone : {"UTC", "", "<+10>-10<+11>,M3.5.0/0,M10.5.0/0", "Europe/Nowhere"}) {
    files.Remove(folder / "astroclock.ini");
    const ConfigurationOutcome outcome = StartIn(computer_zone).Configuration;
    EXPECT_EQ(Cp866ToUtf8(outcome.Values.StatusLine), kDefaultStatus) << computer_zone;
    EXPECT_EQ(outcome.Values.ZoneInfo, "Asia/Vladivostok") << computer_zone;
    // The default file as it was, and the zone's line and the ephemeris line after it.
    const std::string written = folder.Read("astroclock.ini");
    EXPECT_TRUE(written.starts_with(DefaultConfigurationText(program) + "zoneinfo=Asia/Vladivostok "))
        << computer_zone;
    // The two extra lines are those of zoneinfo and ephemeris. The default text itself has to stay
    // the exact beginning of the file, which the check before this one holds.
    EXPECT_EQ(SplitLines(written).size(), SplitLines(DefaultConfigurationText(program)).size() + 2);
    EXPECT_TRUE(SplitLines(written).back().starts_with("ephemeris=precise ")) << computer_zone;
    // Precise comes from the line just written. A file without that line reads as Classic, so
    // leaving the line out of a new file would change the sky without any notice.
    EXPECT_EQ(outcome.Values.Sky, Ephemeris::Precise) << computer_zone;
    EXPECT_EQ(Cp866ToUtf8(outcome.Notice), "Свое место: astroclock --place=Город --save") << computer_zone;
    EXPECT_LE(outcome.Notice.size(), static_cast<std::size_t>(kNoticeWidth));
    const std::string detail = Cp866ToUtf8(outcome.NoticeDetail);
    EXPECT_NE(detail.find(folder / "astroclock.ini"), std::string::npos) << detail;
    EXPECT_NE(detail.find("astroclock --place=Город --save"), std::string::npos) << detail;
    // Said once: the next start has its file.
    EXPECT_EQ(StartIn(computer_zone).Configuration.Notice, "") << computer_zone;
  }
}

// When no file can be written, there is nothing to read the values back from, so the ones meant
// for the file must be used directly. The results match those of a first start that did write its
// file.
TEST_F(FirstStartFolder, NoFileWrittenRunsOnTheFirstStartsValues) {
  struct Case {
    const char* computer_zone;
    const char* status;
    const char* zone_info;
  };
  const Case cases[] = {
      {"Asia/Novosibirsk", "Широта: + 55°02' Долгота: + 82°55' Час. пояс: UT+7 (Новосибирск)",
       "Asia/Novosibirsk"},
      {"UTC", kDefaultStatus, "Asia/Vladivostok"},
  };
  // Set once before the loop, so it holds for both cases. The computer in the second one has no
  // place and would get the hint about choosing a town, but there is room for one notice and the
  // failure takes it.
  files.FailCreates(EDQUOT);
  for (const Case& c : cases) {
    const ConfigurationOutcome outcome = StartIn(c.computer_zone).Configuration;
    EXPECT_EQ(Cp866ToUtf8(outcome.Values.StatusLine), c.status) << c.computer_zone;
    EXPECT_EQ(outcome.Values.ZoneInfo, c.zone_info) << c.computer_zone;
    // The failure is what the user must hear of.
    EXPECT_EQ(Cp866ToUtf8(outcome.Notice), "Настройки по умолчанию: файл не создан, превышена квота диска")
        << c.computer_zone;
  }
}

// Unlike a first start, replacing an outdated file does not bring in the computer's town. The
// notice speaks of default settings, so the new file has exactly the default text, without the
// zoneinfo and ephemeris lines, although Novosibirsk is known here.
TEST_F(FirstStartFolder, AFileOfAnotherVersionGivesWayToThePlainDefaultFile) {
  folder.Write("astroclock.ini", "v.2.192\r\nlatitude=+10\r\n");
  const ConfigurationOutcome outcome = StartIn("Asia/Novosibirsk").Configuration;
  EXPECT_EQ(folder.Read("astroclock.ini"), DefaultConfigurationText(program));
  EXPECT_EQ(Cp866ToUtf8(outcome.Values.StatusLine), kDefaultStatus);
  EXPECT_EQ(Cp866ToUtf8(outcome.Notice), "Настройки по умолчанию: файл другой версии - в astroclock.old");
}

// An icon counts as present by being there: its content is not compared with the built-in one, and
// a user's own picture survives.
TEST_F(ProgramFolder, ExistingIconIsLeftAloneWritableOrNot) {
  for (const bool read_only : {false, true}) {
    folder.Write("astroclock.ico", "mine");
    folder.SetReadOnly("astroclock.ico", read_only);
    EXPECT_TRUE(Start().Icon);
    EXPECT_EQ(folder.Read("astroclock.ico"), "mine");
  }
}

// The icon and the configuration are handled separately. Without an icon the start goes on, reads
// or writes its settings and merely reports that there is none.
TEST_F(ProgramFolder, IconThatCannotBeWrittenIsNotFatal) {
  folder.AddFolder("astroclock.ico");  // a folder in the icon's place
  const StartUpFiles started = Start();
  EXPECT_FALSE(started.Icon);
  EXPECT_FALSE(started.Configuration.Fatal);
  EXPECT_EQ(Cp866ToUtf8(started.Configuration.Values.StatusLine), kDefaultStatus);
}

// A file whose first line lacks this version's signature is renamed to astroclock.old, replacing
// an earlier backup, and a default file takes its place. The notice is the short text for the
// screen; the detail has the full paths.
TEST_F(ProgramFolder, ForeignVersionIsSetAsideAndReplacedAndSaysSo) {
  // A hand-written file without the signature line is of another version too.
  for (const std::string foreign : {"v.2.192\r\nlatitude=+10\r\ntown=Old.\r\n", "latitude=55.75\n"}) {
    folder.Write("astroclock.ini", foreign);
    folder.Write("astroclock.old", "an earlier backup");
    const ConfigurationOutcome outcome = Start().Configuration;
    EXPECT_FALSE(outcome.Fatal);
    EXPECT_EQ(Cp866ToUtf8(outcome.Values.StatusLine), kDefaultStatus);  // its settings are not carried over
    // The earlier backup is gone on purpose: just one is kept, and it is the newest.
    EXPECT_EQ(folder.Read("astroclock.old"), foreign);
    EXPECT_EQ(folder.Read("astroclock.ini"), DefaultConfigurationText(program));
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"astroclock.ico", "astroclock.ini", "astroclock.old"}));
    EXPECT_EQ(Cp866ToUtf8(outcome.Notice), "Настройки по умолчанию: файл другой версии - в astroclock.old");
    EXPECT_EQ(Cp866ToUtf8(outcome.NoticeDetail),
              "Файл настроек " + (folder / "astroclock.ini") + " другой версии сохранен как " +
                  (folder / "astroclock.old") + ". Программа работает с настройками по умолчанию.");
    // The next start finds a file of its own version and says nothing.
    EXPECT_EQ(Status(), kDefaultStatus);
  }
}

// Both names are links to one file. A POSIX rename between two such names does nothing and still
// reports success, so a plain rename would leave astroclock.ini in place and the default file
// could not be created under that name. The start must get past this and still keep the content.
TEST_F(ProgramFolder, ForeignFileThatIsTheBackupUnderAnotherNameIsKept) {
  const std::string foreign = "v.2.192\r\ntown=Old.\r\n";
  folder.Write("astroclock.old", foreign);
  files.Link(folder / "astroclock.old", folder / "astroclock.ini");
  const ConfigurationOutcome outcome = Start().Configuration;
  EXPECT_EQ(folder.Read("astroclock.old"), foreign);
  EXPECT_EQ(folder.Read("astroclock.ini"), DefaultConfigurationText(program));
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"astroclock.ico", "astroclock.ini", "astroclock.old"}));
  EXPECT_EQ(Cp866ToUtf8(outcome.Notice), "Настройки по умолчанию: файл другой версии - в astroclock.old");
}

// The files of a start-up that another copy of the program shares: before
// the chosen operation of this copy, the other one starts and is done.
class SharedFiles final : public FileSystem {
 public:
  // The other copy runs just before the operation with this number, counted from 0. With -1 the
  // countdown moves away from 0 and the other copy does not run.
  SharedFiles(InMemoryFiles& files, int other_starts_before, std::function<void()> other)
      : files_(files), countdown_(other_starts_before), other_(std::move(other)) {}
  int Operations() const { return operations_; }

  // The comma runs Step() to its end before the real operation begins, so the other copy's changes
  // are already there when this one looks. The remaining methods work the same way; one that
  // skipped Step() would leave a gap that the test below could not reach.
  FileState Probe(const std::string& name) override { return Step(), files_.Probe(name); }
  LookUpResult LookUp(const std::string& name) override { return Step(), files_.LookUp(name); }
  FileStart ReadStart(const std::string& name, std::size_t limit) override {
    return Step(), files_.ReadStart(name, limit);
  }
  FileResult CreateNew(const std::string& name, std::string_view content) override {
    return Step(), files_.CreateNew(name, content);
  }
  FileResult Rename(const std::string& from, const std::string& to) override {
    return Step(), files_.Rename(from, to);
  }
  FileResult RenameNoReplace(const std::string& from, const std::string& to) override {
    return Step(), files_.RenameNoReplace(from, to);
  }
  MovedAside MoveAside(const std::string& name) override { return Step(), files_.MoveAside(name); }
  FileResult Remove(const std::string& name) override { return Step(), files_.Remove(name); }
  FileResult MakeFolders(const std::string& folder) override { return Step(), files_.MakeFolders(folder); }
  bool FolderIsWritable(const std::string& folder) override {
    return Step(), files_.FolderIsWritable(folder);
  }
  std::optional<FileIdentity> IdentityOf(const std::string& name) override {
    return Step(), files_.IdentityOf(name);
  }

 private:
  // The countdown is compared with 0 before it is lowered and passes 0 once, so the other copy
  // starts once however many operations follow. With 2, operations 0 and 1 pass and the other copy
  // runs before operation 2.
  void Step() {
    ++operations_;
    if (countdown_-- == 0) other_();
  }
  InMemoryFiles& files_;
  int countdown_;
  std::function<void()> other_;
  int operations_ = 0;
};

// Tries each point at which a second copy can cut into a start-up, one after another, so that the
// outcome does not depend on timing. The danger is that two copies both see the outdated file: if
// the slower one then moved the fresh default file onto astroclock.old, the user's settings would
// be lost.
TEST_F(ProgramFolder, CopiesStartedTogetherNeverLoseTheUsersFile) {
  const std::string foreign = "v.2.192\r\nlatitude=+10\r\ntown=Old.\r\n";
  const auto set_up = [&] {
    // Fresh files drop everything from the round before, the program's folder included, so the
    // folder has to be made again before anything is written into it.
    files = InMemoryFiles();
    folder.AddFolder("");
    folder.Write("astroclock.ini", foreign);
    folder.Write("astroclock.old", "an earlier backup");
  };
  // Without a second copy: how many operations a start-up takes.
  set_up();
  // A trial run that counts the operations of an undisturbed start. The loop below takes its upper
  // bound from it, and the check that there are more than 5 keeps the loop from passing because it
  // had next to nothing to try.
  SharedFiles alone(files, -1, [] {});
  PrepareProgramFiles(alone, {.ProgramPath = program, .FallbackFolder = fallback}, screen, display, clock);
  ASSERT_GT(alone.Operations(), 5);

  // The second copy starts before each operation of the first in turn, and
  // a third copy inside the second as well.
  for (const bool third : {false, true}) {
    for (int before = 0; before < alone.Operations(); ++before) {
      set_up();
      std::vector<StartUpFiles> copies;
      // Adds a copy's result when that copy is finished, so the innermost copy comes first in the
      // list. The order does not matter below, where the results are checked and counted together.
      const auto start = [&](FileSystem& file_system) {
        copies.push_back(PrepareProgramFiles(
            file_system, {.ProgramPath = program, .FallbackFolder = fallback}, screen, display, clock));
      };
      const auto other_copy = [&] {
        if (!third) return start(files);
        // The third copy cuts in before the second one's operation 2, its third. It works on the
        // plain files, so it runs through without a further interruption.
        SharedFiles inner(files, 2, [&] { start(files); });
        start(inner);
      };
      SharedFiles shared(files, before, other_copy);
      start(shared);
      // Makes sure that the interruption took place. Up to that point the first copy runs just as
      // it did alone, so each number below the counted total is reached.
      ASSERT_EQ(copies.size(), third ? 3u : 2u);
      const std::string label =
          "second copy before operation " + std::to_string(before) + (third ? ", third" : "");
      EXPECT_EQ(folder.Read("astroclock.old"), foreign) << label;
      EXPECT_EQ(folder.Read("astroclock.ini"), DefaultConfigurationText(program)) << label;
      EXPECT_EQ(folder.Names(), (std::set<std::string>{"astroclock.ico", "astroclock.ini", "astroclock.old"}))
          << label;
      int kept = 0;
      for (const StartUpFiles& copy : copies) {
        EXPECT_FALSE(copy.Configuration.Fatal) << label;
        EXPECT_EQ(Cp866ToUtf8(copy.Configuration.Values.StatusLine), kDefaultStatus) << label;
        // Adds 1 for a notice about another version. A sum of 0 would mean that the user is not
        // told where the old settings went, and 2 that two copies both claim to have moved them.
        kept += Cp866ToUtf8(copy.Configuration.Notice).find("другой версии") != std::string::npos;
      }
      // The one that kept the user's file says so.
      EXPECT_EQ(kept, 1) << label;
    }
  }
}

// A read-only astroclock.old is taken as something the user wants to keep. It is not replaced, so
// the outdated file cannot be set aside, and the program ends with a message instead of running on
// defaults.
TEST_F(ProgramFolder, ReadOnlyBackupEndsTheProgram) {
  // Deep enough that the message runs on over a second row.
  const std::string deep = std::string(50, 'd');
  const std::string foreign = "v.2.192\r\nlatitude=+10\r\n";
  folder.Write(deep + "/astroclock.ini", foreign);
  folder.Write(deep + "/astroclock.old", "kept");
  folder.SetReadOnly(deep + "/astroclock.old");
  const ConfigurationOutcome outcome =
      PrepareProgramFiles(files, {.ProgramPath = folder / (deep + "/astroclock"), .FallbackFolder = fallback},
                          screen, display, clock)
          .Configuration;

  ASSERT_TRUE(outcome.Fatal);
  const std::string message = "Не могу удалить " + (folder / deep) + "/astroclock.old - он только для чтения";
  EXPECT_EQ(Cp866ToUtf8(outcome.FatalMessage), message);
  // On the screen, shown before the 4-second wait.
  ASSERT_EQ(display.Presents(), 1);
  // This counts UTF-8 bytes, but the message is too long for a row in characters as well: 16 for
  // the opening words, 81 for the path and 23 for the rest make 120, which is one row of 80 and 40
  // more.
  ASSERT_GT(message.size(), 80u);
  const TextScreen& shown = display.Last();
  std::string two_rows = shown.RowText(1) + shown.RowText(2);
  // Removes the blanks that fill up the second row, so that the two rows together can be compared
  // with the message.
  two_rows.erase(two_rows.find_last_not_of(' ') + 1);
  EXPECT_EQ(two_rows, message);
  EXPECT_EQ(shown.CursorRow(), 3);  // the line break after it
  EXPECT_EQ(clock.Pauses(), std::vector<std::chrono::milliseconds>{std::chrono::seconds(4)});
  // Neither file was touched: the backup was found to be read-only before the outdated file was
  // moved.
  EXPECT_EQ(folder.Read(deep + "/astroclock.ini"), foreign);
  EXPECT_EQ(folder.Read(deep + "/astroclock.old"), "kept");
}

// When the program's folder cannot be written, both files go to the user's folder, whose whole
// path has to be made first. That is a normal start, so there is no notice, and the text still
// names the program's own path.
TEST_F(ProgramFolder, ReadOnlyFolderUsesTheUsersFolder) {
  const StartUpFiles started = Start(/*folder_writable=*/false);
  EXPECT_EQ(started.Configuration.Values.FileName, fallback + "/astroclock.ini");
  EXPECT_EQ(files.Read(fallback + "/astroclock.ini"), DefaultConfigurationText(program));
  EXPECT_EQ(files.Read(fallback + "/astroclock.ico").size(), 890u);
  EXPECT_FALSE(folder.Exists("astroclock.ini"));
  EXPECT_FALSE(folder.Exists("astroclock.ico"));
  EXPECT_EQ(started.Configuration.Notice, "");
}

// A UTF-8 file is recognized and its town converted: TownName is CP866, without the full stop, the
// blanks and the comment. The LF line ends do not matter.
TEST_F(ProgramFolder, Utf8FileWithACyrillicTown) {
  folder.Write("astroclock.ini", "v." ASTROCLOCK_VERSION "\ntimezone=+3\ntown=Москва.   ;столица\ndst=no\n");
  const Configuration values = Values();
  EXPECT_EQ(values.TownName, Text("Москва"_cp866));
  EXPECT_EQ(Cp866ToUtf8(values.StatusLine), "Широта: + 50°12' Долгота: + 136°53' Час. пояс: UT+3 (Москва)");
  EXPECT_TRUE(values.DstDisabled);
}

TEST_F(ProgramFolder, ATownTypedInUtf8IntoTheCp866DefaultFile) {
  // The default file's comments stay CP866; the appended line, the last
  // town, is the one that counts.
  folder.Write("astroclock.ini", DefaultConfigurationText(program) + "town=Москва.\r\n");
  EXPECT_EQ(Status(), "Широта: + 50°12' Долгота: + 136°53' Час. пояс: UT+10 (Москва)");
}

// Unusual files that are nevertheless accepted. Status() fails on a notice, so each case also
// states that the file is taken without complaint.
TEST_F(ProgramFolder, EdgeCasesOfTheFile) {
  struct Case {
    const char* name;
    std::string content;
    const char* status_line;
  };
  // A file without a town line leaves the name empty, shown as "()"; the default town comes from
  // the default file's own line, not from the program's defaults. The signature may stand anywhere
  // in the first line. The town of 60,000 letters is cut short on the status line, and the
  // timezone line after it is still read.
  const Case cases[] = {
      {"empty file, accepted without a signature", "",
       "Широта: + 50°12' Долгота: + 136°53' Час. пояс: UT+10 ()"},
      {"signature among other text", "; edited v." ASTROCLOCK_VERSION " by hand\r\ntown=Paris. ;x\r\n",
       "Широта: + 50°12' Долгота: + 136°53' Час. пояс: UT+10 (Paris)"},
      {"LF line ends", "v." ASTROCLOCK_VERSION "\nlatitude=+55.75\nlongitude=+37.6166666667\ntown=Moscow.\n",
       "Широта: + 55°45' Долгота: + 37°37' Час. пояс: UT+10 (Moscow)"},
      {"no line end after the last line", "v." ASTROCLOCK_VERSION "\r\ntimezone=-5",
       "Широта: + 50°12' Долгота: + 136°53' Час. пояс: UT-5 ()"},
      {"CP866 town", Text("v." ASTROCLOCK_VERSION "\r\ntown=Тверь. ;город"_cp866),
       "Широта: + 50°12' Долгота: + 136°53' Час. пояс: UT+10 (Тверь)"},
      {"the first line is never an entry", "v." ASTROCLOCK_VERSION " timezone=+3\r\n",
       "Широта: + 50°12' Долгота: + 136°53' Час. пояс: UT+10 ()"},
      {"a very long line",
       "v." ASTROCLOCK_VERSION "\r\ntown=" + std::string(60000, 'y') + ".\r\ntimezone=+2\r\n",
       "Широта: + 50°12' Долгота: + 136°53' Час. пояс: UT+2 (yyyyyyyyyyyyyyyyyyyyyyyyyy)"},
      {"CR line ends, as old editors write",
       "v." ASTROCLOCK_VERSION "\rlatitude=+55.75\rtimezone=+3\rtown=Moscow.\rdst=no\r",
       "Широта: + 55°45' Долгота: + 136°53' Час. пояс: UT+3 (Moscow)"},
      {"CR line ends and CR LF mixed", "v." ASTROCLOCK_VERSION "\r\rtimezone=-5\r\ntown=Lima.",
       "Широта: + 50°12' Долгота: + 136°53' Час. пояс: UT-5 (Lima)"},
  };
  for (const Case& c : cases) {
    folder.Write("astroclock.ini", c.content);
    EXPECT_EQ(Status(), c.status_line) << c.name;
    // The file must keep its exact bytes: unusual line ends, a missing last one or a long line are
    // not tidied up.
    EXPECT_EQ(folder.Read("astroclock.ini"), c.content) << c.name;
  }
}

TEST_F(ProgramFolder, AFileLongerThanTheLimitIsReadToItsLastWholeLine) {
  const std::size_t limit = kConfigurationReadLimit;
  struct Case {
    const char* name;
    std::string content;
    const char* status_line;
  };
  // Leaves a little room before the limit. With a five-character version such as 2.193 it is 10
  // bytes up to the semicolon, limit - 40 dashes and a line end, limit - 28 in all, so 28 bytes of
  // what follows are still read.
  const std::string padding = "v." ASTROCLOCK_VERSION "\r\n;" + std::string(limit - 40, '-') + "\r\n";
  // In the first case timezone takes 13 of those 28 bytes and counts, while the line of semicolons
  // runs over the limit and hides the town. In the second the 15 bytes of latitude=+55.75 are
  // within the limit but their line is not complete, so the value is dropped: a number cut in the
  // middle would look just as valid. In the third the signature line fills the limit and no entry
  // is left.
  const Case cases[] = {
      {"a line past the limit is not read",
       padding + "timezone=+3\r\n" + std::string(100, ';') + "\r\ntown=Far.\r\n",
       "Широта: + 50°12' Долгота: + 136°53' Час. пояс: UT+3 ()"},
      {"a line cut at the limit is not read either",
       padding + "latitude=+55.75" + std::string(60, ' ') + ";x\r\n",
       "Широта: + 50°12' Долгота: + 136°53' Час. пояс: UT+10 ()"},
      {"one line longer than the limit",
       "v." ASTROCLOCK_VERSION " " + std::string(limit, 'x') + "\r\ntimezone=+3\r\n",
       "Широта: + 50°12' Долгота: + 136°53' Час. пояс: UT+10 ()"},
  };
  for (const Case& c : cases) {
    ASSERT_GT(c.content.size(), limit) << c.name;
    folder.Write("astroclock.ini", c.content);
    const ConfigurationOutcome outcome = Start().Configuration;
    EXPECT_EQ(Cp866ToUtf8(outcome.Values.StatusLine), c.status_line) << c.name;
    EXPECT_EQ(Cp866ToUtf8(outcome.Notice), "Файл настроек длиннее 64 КБ: прочитано только начало") << c.name;
    // The report has the file's path, which the notice leaves out, and no other line: what was
    // read before the limit had nothing wrong in it.
    EXPECT_EQ(
        outcome.ValueReport,
        std::vector<std::string>{Utf8ToCp866("Файл настроек " + (folder / "astroclock.ini") +
                                             " длиннее 64 КБ: прочитаны первые 64 КБ, остальное пропущено.")})
        << c.name;
    EXPECT_EQ(folder.Read("astroclock.ini"), c.content) << c.name;  // never changed
  }
  // Of another version, it is set aside whole.
  const std::string foreign = "v.2.192\r\n" + std::string(limit, ';');
  // The backup must hold the whole file and not just the part that was read, so the file has to be
  // moved, not written anew from memory.
  folder.Write("astroclock.ini", foreign);
  Start();
  EXPECT_EQ(folder.Read("astroclock.old"), foreign);
}

// One wrong value costs only itself: latitude returns to its default, while the longitude and the
// town of the same file are used.
TEST_F(ProgramFolder, ValuesOutOfRangeKeepTheirDefaultsWithANoticeAndAReport) {
  folder.Write("astroclock.ini",
               "v." ASTROCLOCK_VERSION "\r\nlatitude=95\r\nlongitude=+37.5\r\ntown=Polus.\r\n");
  const ConfigurationOutcome outcome = Start().Configuration;
  EXPECT_FALSE(outcome.Fatal);
  EXPECT_EQ(Cp866ToUtf8(outcome.Values.StatusLine),
            "Широта: + 50°12' Долгота: + 37°30' Час. пояс: UT+10 (Polus)");  // the good ones are kept
  EXPECT_EQ(Cp866ToUtf8(outcome.Notice), "latitude=95 вне -90..+90: взято значение по умолчанию");
  // The detail stays empty because wrong values have a list of their own, ValueReport, with a line
  // per value. The detail explains a start that had to fall back on the default settings as a
  // whole.
  EXPECT_EQ(outcome.NoticeDetail, "");
  ASSERT_EQ(outcome.ValueReport.size(), 1u);
  EXPECT_EQ(Cp866ToUtf8(outcome.ValueReport[0]),
            "Файл настроек " + (folder / "astroclock.ini") +
                ": latitude=95 вне -90..+90, взято значение по умолчанию "
                "+50.21511111111.");
  EXPECT_EQ(folder.Read("astroclock.ini"),
            "v." ASTROCLOCK_VERSION "\r\nlatitude=95\r\nlongitude=+37.5\r\ntown=Polus.\r\n")
      << "the file is the user's to mend";
}

// A copy of the program started under the name of one of its files
// (cp astroclock clock.ini && ./clock.ini) must not take itself for that
// file: it is never read as one, set aside, deleted or written over.
TEST_F(ProgramFolder, TheProgramNamedLikeItsOwnFilesIsLeftAlone) {
  // The literal is split after \x7f because E is a hexadecimal digit and would be taken into the
  // escape. The first line has no signature of this version, so these bytes, taken for a
  // configuration file, would be set aside as another version's.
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
  // The names of the three files come from the program's own name with its ending replaced, so
  // clock.old looks for clock.ini and clock.ico. In the second case the outdated file has to stay,
  // since moving it to the backup's name would write over the program. In the last one just the
  // icon is affected, which needs no notice.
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
       "v." ASTROCLOCK_VERSION "\r\ntimezone=+3\r\ntown=Here.\r\n",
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
    InMemoryFiles fresh_files;  // each case on files of its own
    const FakeFolder place(fresh_files, "/opt/place");
    place.Write(c.program, program_bytes);
    if (!c.ini.empty()) place.Write("clock.ini", c.ini);
    const StartUpFiles started = PrepareProgramFiles(fresh_files,
                                                     {.ProgramPath = place / c.program,
                                                      .FallbackFolder = place / "home",
                                                      .RunningProgramFile = place / c.program},
                                                     screen, display, clock);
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
    // A configuration file that was there keeps its content, even the outdated one. Where there
    // was none, the default file is written, unless that name is the program itself.
    if (!c.ini.empty()) {
      EXPECT_EQ(place.Read("clock.ini"), c.ini) << c.name << ": the file is untouched";
    } else if (std::string(c.program) != "clock.ini") {
      EXPECT_EQ(place.Read("clock.ini"), DefaultConfigurationText(place / c.program)) << c.name;
    }
    EXPECT_EQ(place.Names(), c.files_after) << c.name;
  }
}

// The program is recognized by the identity of the file, not by its path: astroclock.ini and
// astroclock.real are two links to one file. Comparing names would miss this, and the program
// would be renamed to astroclock.old.
TEST_F(ProgramFolder, AnotherNameOfTheProgramIsTheProgramToo) {
  // A hard link has the program's identity under a name of its own.
  const std::string program_bytes = "#!/bin/sh\n";
  folder.Write("astroclock.real", program_bytes);
  files.Link(folder / "astroclock.real", folder / "astroclock.ini");
  const ConfigurationOutcome outcome = PrepareProgramFiles(files,
                                                           {.ProgramPath = program,
                                                            .FallbackFolder = fallback,
                                                            .RunningProgramFile = folder / "astroclock.real"},
                                                           screen, display, clock)
                                           .Configuration;
  EXPECT_EQ(Cp866ToUtf8(outcome.Notice), "Настройки по умолчанию: файл не тронут, это сама программа");
  EXPECT_EQ(folder.Read("astroclock.ini"), program_bytes);
  EXPECT_FALSE(folder.Exists("astroclock.old"));
}

// Both places fail: the program's folder is read-only, and the path of the fallback runs through
// /home/u, which is a file. The program still runs, and the detail names the fallback file, the
// last one it tried.
TEST_F(ProgramFolder, FileThatCannotBeMadeLeavesTheDefaultsAndANotice) {
  files.Write("/home/u", "a file where the user's folder should go");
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
  folder.AddFolder("astroclock.ini");
  ConfigurationOutcome outcome = Start().Configuration;
  EXPECT_EQ(Cp866ToUtf8(outcome.Notice), "Настройки по умолчанию: файл не читается, это папка");
  EXPECT_EQ(Cp866ToUtf8(outcome.Values.StatusLine), kDefaultStatus);
  // Removing a folder as a file gives EISDIR, which shows that the folder is still there and was
  // not moved aside as an outdated file would be.
  ASSERT_TRUE(files.Remove(folder / "astroclock.ini").Error == EISDIR);

  files = InMemoryFiles();
  folder.AddFolder("");
  folder.Write("astroclock.ini", "v.1\r\n");
  // Writing a file below it makes astroclock.old a folder with something in it, which a file
  // cannot replace by being renamed.
  folder.Write("astroclock.old/inside", "x");
  outcome = Start().Configuration;
  EXPECT_FALSE(outcome.Fatal);
  EXPECT_TRUE(Cp866ToUtf8(outcome.Notice).starts_with("Настройки по умолчанию: файл не обновлен, "))
      << Cp866ToUtf8(outcome.Notice);
  EXPECT_EQ(Cp866ToUtf8(outcome.Values.StatusLine), kDefaultStatus);
  EXPECT_EQ(folder.Read("astroclock.ini"), "v.1\r\n");  // nothing lost
}

// Whatever the disk refuses, the program runs on the default settings and the notice gives the
// reason. Its wording tells three failures apart: the file could not be created, read or updated.
TEST_F(ProgramFolder, DiskFailuresLeaveTheDefaultsAndSayWhy) {
  struct Case {
    const char* name;
    std::string ini;  // "" none
    void (*fail)(InMemoryFiles&);
    const char* notice;
    bool icon_written;
  };
  // The icon is written first and takes 890 bytes. Of 1000 bytes 110 remain, too few for the
  // default file; 100 do not even hold the icon. In the last case 900 bytes leave 10: the outdated
  // file is already renamed, which needs no room, when creating the fresh one fails, so the user's
  // settings are in astroclock.old.
  const Case cases[] = {
      {"a full disk", "", [](InMemoryFiles& f) { f.SetSpaceLeft(100); },
       "Настройки по умолчанию: файл не создан, нет места на диске", false},
      {"a disk with room for the icon only", "", [](InMemoryFiles& f) { f.SetSpaceLeft(1000); },
       "Настройки по умолчанию: файл не создан, нет места на диске", true},
      {"a quota reached", "", [](InMemoryFiles& f) { f.FailCreates(EDQUOT); },
       "Настройки по умолчанию: файл не создан, превышена квота диска", false},
      {"a file that cannot be read", "v." ASTROCLOCK_VERSION "\r\n",
       [](InMemoryFiles& f) { f.FailReads(EIO); },
       "Настройки по умолчанию: файл не читается, ошибка ввода-вывода", true},
      {"an outdated file that cannot be renamed", "v.2.192\r\n",
       [](InMemoryFiles& f) { f.FailRenames(EACCES); },
       "Настройки по умолчанию: файл не обновлен, нет доступа", true},
      {"an outdated file and no room for the fresh one", "v.2.192\r\n",
       [](InMemoryFiles& f) { f.SetSpaceLeft(900); },
       "Настройки по умолчанию: файл не создан, нет места на диске", true},
  };
  for (const Case& c : cases) {
    // New files also clear the failure that the case before had set.
    files = InMemoryFiles();
    folder.AddFolder("");
    if (!c.ini.empty()) folder.Write("astroclock.ini", c.ini);
    // Comes after the user's file is in place, so that the failure meets the program's own
    // operations and not the preparation of the test.
    c.fail(files);
    const StartUpFiles started = Start();
    const ConfigurationOutcome& outcome = started.Configuration;
    EXPECT_FALSE(outcome.Fatal) << c.name;
    EXPECT_EQ(Cp866ToUtf8(outcome.Notice), c.notice) << c.name;
    EXPECT_EQ(Cp866ToUtf8(outcome.Values.StatusLine), kDefaultStatus) << c.name;
    EXPECT_NE(Cp866ToUtf8(outcome.NoticeDetail).find(folder / "astroclock.ini"), std::string::npos) << c.name;
    EXPECT_EQ(bool(started.Icon), c.icon_written) << c.name;
    EXPECT_EQ(folder.Read("astroclock.ico").size(), c.icon_written ? 890u : 0u) << c.name;
    // Nothing of the user's is lost: the outdated file is still there, as
    // a file or as its backup.
    if (!c.ini.empty()) {
      // Which of the two holds it depends on the failure: a refused rename leaves it under its own
      // name, while a lack of room shows up after the rename.
      EXPECT_TRUE(folder.Read("astroclock.ini") == c.ini || folder.Read("astroclock.old") == c.ini) << c.name;
    }
  }
}

TEST_F(ProgramFolder, SomethingThatIsNoFileInTheFilesPlace) {
  files.AddSpecial(folder / "astroclock.ini");  // a FIFO: read, it would hang the program
  files.AddSpecial(folder / "astroclock.ico");
  const StartUpFiles started = Start();
  EXPECT_EQ(Cp866ToUtf8(started.Configuration.Notice),
            "Настройки по умолчанию: файл не читается, это не файл");
  EXPECT_FALSE(started.Icon);
  // Nothing was created, renamed or removed: both odd entries stay where they are, and no other
  // files are made to replace them.
  EXPECT_EQ(files.Changes(), 0);
}

// The same start-up on the machine's own files.
TEST(ProgramFolderOnDisk, FirstStartThenAnOutdatedFileThenTheProgramUnderAnotherName) {
  TempFolder folder;
  SystemFileSystem files;
  TextScreen screen;
  RecordingDisplay display;
  FakeClock clock;
  const std::string program = folder / "astroclock";
  // No file is called "none", so no file in the folder is taken for the running program. The last
  // start names a real one.
  StartUpFiles started = PrepareProgramFiles(
      files, {.ProgramPath = program, .RunningProgramFile = folder / "none"}, screen, display, clock);
  EXPECT_TRUE(started.Icon);
  EXPECT_EQ(started.Configuration.Notice, "");
  EXPECT_EQ(Cp866ToUtf8(started.Configuration.Values.StatusLine), kDefaultStatus);
  EXPECT_EQ(folder.Read("astroclock.ini"), DefaultConfigurationText(program));
  EXPECT_EQ(folder.Read("astroclock.ico"), std::string(kIconBytes.begin(), kIconBytes.end()));

  folder.Write("astroclock.ini", "v.2.192\r\ntimezone=+3\r\n");
  started = PrepareProgramFiles(files, {.ProgramPath = program, .RunningProgramFile = folder / "none"},
                                screen, display, clock);
  EXPECT_EQ(folder.Read("astroclock.old"), "v.2.192\r\ntimezone=+3\r\n");
  EXPECT_EQ(folder.Read("astroclock.ini"), DefaultConfigurationText(program));

  folder.Write("astroclock.real", "#!/bin/sh\n");
  // link() fails when the new name exists, so the configuration file from the start before must go
  // first.
  ASSERT_EQ(::unlink((folder / "astroclock.ini").c_str()), 0);
  ASSERT_EQ(::link((folder / "astroclock.real").c_str(), (folder / "astroclock.ini").c_str()), 0);
  started =
      PrepareProgramFiles(files, {.ProgramPath = program, .RunningProgramFile = folder / "astroclock.real"},
                          screen, display, clock);
  EXPECT_EQ(Cp866ToUtf8(started.Configuration.Notice),
            "Настройки по умолчанию: файл не тронут, это сама программа");
  EXPECT_EQ(folder.Read("astroclock.ini"), "#!/bin/sh\n");
}

// Copies of the program started at once on the machine's own files, each a
// process of its own, as a user's desktop may start them.
TEST(ProgramFolderOnDisk, CopiesStartedAtOnceKeepTheUsersFileAsTheBackup) {
  const std::string foreign = "v.2.192\r\ntimezone=+3\r\ntown=Москва.\r\n";
  // A clash depends on timing, so one round would prove little. Each round has a new folder with
  // the same outdated file and six copies competing for it.
  for (int round = 0; round < 40; ++round) {
    TempFolder folder;
    const std::string program = folder / "astroclock";
    folder.Write("astroclock.ini", foreign);
    folder.Write("astroclock.old", "an earlier backup");
    std::vector<pid_t> copies;
    for (int copy = 0; copy < 6; ++copy) {
      // The child goes through the start-up with objects of its own and shares nothing with the
      // other copies but the folder on the disk.
      const pid_t pid = ::fork();
      ASSERT_GE(pid, 0);
      if (pid == 0) {
        SystemFileSystem files;
        TextScreen screen;
        RecordingDisplay display;
        FakeClock clock;
        const StartUpFiles started = PrepareProgramFiles(
            files, {.ProgramPath = program, .RunningProgramFile = folder / "none"}, screen, display, clock);
        // A failed check in a child would not reach the parent's test, so the result travels as
        // the exit status. _exit ends the child on the spot: it does not return into the parent's
        // loop, and it does not run the destructor of the folder that the other copies still use.
        const bool defaults = Cp866ToUtf8(started.Configuration.Values.StatusLine) == kDefaultStatus;
        ::_exit(defaults && !started.Configuration.Fatal ? 0 : 1);
      }
      copies.push_back(pid);
    }
    // All six are waited for before the files are checked, since a copy still running could be
    // halfway through a rename. A copy that crashed counts as failed as well, because WIFEXITED is
    // then false.
    for (const pid_t pid : copies) {
      int status = 0;
      ASSERT_EQ(::waitpid(pid, &status, 0), pid);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
    }
    // Ends the test at the first bad round. Had a second copy moved the fresh default file aside,
    // astroclock.old would hold the default text instead of the user's.
    ASSERT_EQ(folder.Read("astroclock.old"), foreign) << "round " << round;
    ASSERT_EQ(folder.Read("astroclock.ini"), DefaultConfigurationText(program)) << "round " << round;
  }
}

}  // namespace
}  // namespace astroclock

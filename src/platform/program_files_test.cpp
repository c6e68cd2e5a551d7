/*
 * Checks how the names of the program's files are derived and where those files are placed. The
 * name tests work on path strings alone; the probe and placement tests use real files in a
 * TempFolder. Placement takes the program's path, a fallback folder and a callable that says
 * whether a folder is writable, so each test chooses that answer itself. The ini and its backup
 * are expected to stay together, while the icon is placed on its own.
 */
#include "platform/program_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <set>

#include "platform/fakes/temp_folder.h"

namespace astroclock {
namespace {

TEST(NamesOfProgram, FileNameAndBaseNameKeepTheCase) {
  struct Case {
    const char* path;
    const char* file_name;
    const char* base_name;
  };
  // The base name keeps the folder and ends in a dot, ready for another extension: clock.exe gives
  // clock. and from it clock.ini.
  const Case cases[] = {
      {"/opt/tools/clock.exe", "clock.exe", "/opt/tools/clock."},
      {"/opt/Tools/CLOCK.EXE", "CLOCK.EXE", "/opt/Tools/CLOCK."},  // Linux names are case-sensitive
      {"/usr/bin/astroclock", "astroclock", "/usr/bin/astroclock."},
      {"/clock.exe", "clock.exe", "/clock."},                           // the root folder
      {"/opt/v1.2/astroclock", "astroclock", "/opt/v1.2/astroclock."},  // a dot in a folder is no extension
      {"/opt/clock.tar.gz", "clock.tar.gz", "/opt/clock.tar."},         // the last extension only
      {"/home/u/.clock", ".clock", "/home/u/.clock."},                  // a hidden name has no extension
      {"/home/u/clock.", "clock.", "/home/u/clock."},
      {"clock", "clock", "clock."},  // no folder
      {"/home/иван/часы", "часы", "/home/иван/часы."},
  };
  for (const Case& c : cases) {
    const ProgramNames names = NamesOfProgram(c.path);
    EXPECT_EQ(names.FullPath, c.path);
    EXPECT_EQ(names.FileName, c.file_name) << c.path;
    EXPECT_EQ(names.BaseName, c.base_name) << c.path;
  }
}

TEST(FileProbe, AbsentReadableAndReadOnly) {
  TempFolder folder;
  folder.Write("plain", "x");
  folder.Write("read_only", "x");
  folder.SetMode("read_only", 0444);  // read-only even for root, who may still open it for writing
  folder.Write("owner_write_off", "x");
  // Mode 0466 lets the owner only read, while the group and others may write. The file must still
  // count as read-only, so a write bit of somebody else is not enough.
  folder.SetMode("owner_write_off", 0466);
  ASSERT_EQ(::mkdir((folder / "folder").c_str(), 0755), 0);
  // Opening a FIFO in the blocking way waits for the other end, so a probe that did so would stop
  // the test here.
  ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0644), 0);

  EXPECT_EQ(FileProbe(folder / "missing"), kFileAbsent);
  EXPECT_EQ(FileProbe(folder / "plain"), kFileWritable);
  EXPECT_EQ(FileProbe(folder / "read_only"), kFileReadOnly);
  EXPECT_EQ(FileProbe(folder / "owner_write_off"), kFileReadOnly);
  EXPECT_EQ(FileProbe(folder / "folder"), kFileAbsent);  // no file, and never hangs on a FIFO
  EXPECT_EQ(FileProbe(folder / "fifo"), kFileAbsent);
  EXPECT_EQ(FileProbe(""), kFileAbsent);
}

// Tests run as root, for whom a folder of mode 0555 is writable: the probe of
// the program's folder is passed in.
struct Probe {
  // The folders to be called writable, compared as exact strings. An empty Probe{} therefore
  // refuses every folder.
  std::set<std::string> writable;
  bool operator()(const std::string& folder) const { return writable.count(folder) != 0; }
};

TEST(LocateProgramFiles, BesideTheProgramWhenItsFolderIsWritable) {
  TempFolder folder;
  const ProgramFiles files =
      LocateProgramFiles(folder / "clock.exe", folder / "user", Probe{{folder.Path()}});
  EXPECT_EQ(files.IniName, folder / "clock.ini");
  EXPECT_EQ(files.OldName, folder / "clock.old");
  EXPECT_EQ(files.IcoName, folder / "clock.ico");
  // The fallback folder may be made only when some file has to go there.
  EXPECT_FALSE(folder.Exists("user"));  // not needed, not made
  EXPECT_EQ(files.FallbackFolderError, 0);
}

TEST(LocateProgramFiles, ReadOnlyFolderSendsMissingFilesToTheUsersFolder) {
  TempFolder folder;
  const std::string fallback = folder / "home/.config/astroclock";
  // Neither the folder home nor anything below it exists yet, so the whole chain has to be made.
  const ProgramFiles files = LocateProgramFiles(folder / "astroclock", fallback, Probe{});
  EXPECT_EQ(files.IniName, fallback + "/astroclock.ini");
  EXPECT_EQ(files.OldName, fallback + "/astroclock.old");
  EXPECT_EQ(files.IcoName, fallback + "/astroclock.ico");
  struct stat status {};
  ASSERT_EQ(::stat(fallback.c_str(), &status), 0);  // made, with the folders above it
  EXPECT_TRUE(S_ISDIR(status.st_mode));
}

TEST(LocateProgramFiles, FileAlreadyBesideTheProgramIsUsedThere) {
  TempFolder folder;
  folder.Write("astroclock.ini", "v.2.193\r\n");
  const std::string fallback = folder / "user";
  // The probe refuses the program's folder, yet the ini found there is kept. The backup does not
  // exist and follows the ini; the icon does not exist either and goes to the fallback folder.
  const ProgramFiles files = LocateProgramFiles(folder / "astroclock", fallback, Probe{});
  EXPECT_EQ(files.IniName, folder / "astroclock.ini");
  EXPECT_EQ(files.OldName, folder / "astroclock.old");  // the backup goes with it
  EXPECT_EQ(files.IcoName, fallback + "/astroclock.ico");
}

TEST(LocateProgramFiles, FallbackFolderThatCannotBeMadeIsReported) {
  TempFolder folder;
  folder.Write("file", "x");
  // A folder cannot be made below a regular file. The names are filled in all the same, and the
  // errno is only required to be other than 0.
  const ProgramFiles files = LocateProgramFiles(folder / "astroclock", folder / "file/astroclock", Probe{});
  EXPECT_EQ(files.IniName, folder / "file/astroclock/astroclock.ini");
  EXPECT_NE(files.FallbackFolderError, 0);
}

TEST(LocateProgramFiles, UnknownProgramPathUsesTheUsersFolder) {
  TempFolder folder;
  // The probe would accept the current folder. With an empty program path the files must still go
  // to the user's folder, under the name astroclock.
  const ProgramFiles files = LocateProgramFiles("", folder / "user", Probe{{"."}});
  EXPECT_EQ(files.IniName, folder / "user/astroclock.ini");
  EXPECT_EQ(files.IcoName, folder / "user/astroclock.ico");
}

TEST(UseConfigurationFile, TheBackupLiesBesideTheChosenFileAndTheIconStays) {
  struct Case {
    const char* file;
    const char* backup;
  };
  const Case cases[] = {
      {"/home/u/.config/astroclock/moscow.ini", "/home/u/.config/astroclock/moscow.old"},
      {"/home/u/places", "/home/u/places.old"},  // no extension
      {"/home/u/a.old", "/home/u/a.old.old"},    // never the file itself
      {"/home/u/.clockrc", "/home/u/.clockrc.old"},
      {"/home/u/Мои места/дача.INI", "/home/u/Мои места/дача.old"},
      {"/opt/v1.2/places", "/opt/v1.2/places.old"},  // a dot in a folder is no extension
  };
  for (const Case& c : cases) {
    // Made anew for each case, because UseConfigurationFile changes it in place. The probe accepts
    // every folder, so the icon starts beside the program and must still be there afterwards.
    ProgramFiles files =
        LocateProgramFiles("/usr/bin/astroclock", "", [](const std::string&) { return true; });
    UseConfigurationFile(files, c.file);
    EXPECT_EQ(files.IniName, c.file);
    // An extension is replaced, as moscow.ini gives moscow.old, but a.old would then be its own
    // backup and gets a second .old.
    EXPECT_EQ(files.OldName, c.backup) << c.file;
    EXPECT_EQ(files.IcoName, "/usr/bin/astroclock.ico") << c.file;
  }
}

TEST(FallbackFolderFor, XdgConfigHomeThenHome) {
  EXPECT_EQ(FallbackFolderFor("/x/config", "/home/u"), "/x/config/astroclock");
  // A slash at the end must not be doubled.
  EXPECT_EQ(FallbackFolderFor("/x/config/", "/home/u"), "/x/config/astroclock");
  EXPECT_EQ(FallbackFolderFor(nullptr, "/home/u"), "/home/u/.config/astroclock");
  EXPECT_EQ(FallbackFolderFor("", "/home/u"), "/home/u/.config/astroclock");
  EXPECT_EQ(FallbackFolderFor("relative", "/home/u"), "/home/u/.config/astroclock");  // ignored when relative
  // With neither variable there is no folder to name, and the result is empty.
  EXPECT_EQ(FallbackFolderFor(nullptr, nullptr), "");
}

TEST(ProgramPathFromLink, ReplacedProgramKeepsItsName) {
  EXPECT_EQ(ProgramPathFromLink("/usr/bin/astroclock"), "/usr/bin/astroclock");
  // Linux adds this ending to the link /proc/self/exe once the running file has been removed or
  // replaced.
  EXPECT_EQ(ProgramPathFromLink("/work/build/astroclock (deleted)"), "/work/build/astroclock");
}

}  // namespace
}  // namespace astroclock

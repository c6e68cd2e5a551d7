/*
 * Checks how the program's files are named and placed, on an in-memory file system whose folders
 * can be made read-only or linked. The tests go from splitting a path, through choosing between
 * the program's folder and the user's, to telling an installed copy and taking a configuration
 * file the user named. Most placement tests set up the folders first, call LocateProgramFiles, and
 * then look at both the names returned and what was created on the way.
 */
#include "shell/program_files.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "data/version.h"
#include "fakes/in_memory_files.h"

namespace astroclock {
namespace {

TEST(NamesOfProgram, FileNameAndBaseNameKeepTheCase) {
  struct Case {
    const char* path;
    const char* file_name;
    const char* base_name;
  };
  // Each base name ends in a dot, because "ini", "old" or "ico" is appended to it directly.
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

TEST(LocateProgramFiles, BesideTheProgramWhenItsFolderIsWritable) {
  InMemoryFiles files;
  // The folder can be written, so the files are placed here although none of them exists yet.
  files.AddFolder("/opt");
  const ProgramFiles located = LocateProgramFiles(files, "/opt/clock.exe", "/home/u/.config/astroclock");
  EXPECT_EQ(located.IniName, "/opt/clock.ini");
  EXPECT_EQ(located.OldName, "/opt/clock.old");
  EXPECT_EQ(located.IcoName, "/opt/clock.ico");
  EXPECT_FALSE(files.Exists("/home"));  // not needed, not made
  EXPECT_EQ(located.FallbackFolderError, 0);
}

TEST(LocateProgramFiles, ReadOnlyFolderSendsMissingFilesToTheUsersFolder) {
  InMemoryFiles files;
  // The files are neither here nor can they be made here, which leaves the fallback folder for all
  // of them.
  files.SetFolderReadOnly("/usr/bin", EACCES);
  const std::string fallback = "/home/u/.config/astroclock";
  const ProgramFiles located = LocateProgramFiles(files, "/usr/bin/astroclock", fallback);
  EXPECT_EQ(located.IniName, fallback + "/astroclock.ini");
  EXPECT_EQ(located.OldName, fallback + "/astroclock.old");
  EXPECT_EQ(located.IcoName, fallback + "/astroclock.ico");
  EXPECT_TRUE(files.IsFolder(fallback));  // made, with the folders above it
}

TEST(LocateProgramFiles, FileAlreadyBesideTheProgramIsUsedThere) {
  InMemoryFiles files;
  // Only the configuration file is put beside the program; the icon is left out so that the two
  // get different answers.
  files.Write("/usr/bin/astroclock.ini", "v." ASTROCLOCK_VERSION "\r\n");
  files.SetFolderReadOnly("/usr/bin", EACCES);
  const std::string fallback = "/home/u/.config/astroclock";
  const ProgramFiles located = LocateProgramFiles(files, "/usr/bin/astroclock", fallback);
  EXPECT_EQ(located.IniName, "/usr/bin/astroclock.ini");
  EXPECT_EQ(located.OldName, "/usr/bin/astroclock.old");  // the backup goes with it
  // The choice is made file by file: the icon is absent from the read-only folder, so it goes to
  // the user's folder while the configuration file stays.
  EXPECT_EQ(located.IcoName, fallback + "/astroclock.ico");
}

TEST(LocateProgramFiles, FallbackFolderThatCannotBeMadeIsReported) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, since the lambdas in the table capture nothing.
    void (*set_up)(InMemoryFiles&);
    int error;
  };
  const Case cases[] = {
      {"a file where a folder should be", [](InMemoryFiles& f) { f.Write("/home/u/.config", "x"); }, ENOTDIR},
      {"a home that may not be written", [](InMemoryFiles& f) { f.SetFolderReadOnly("/home/u", EACCES); },
       EACCES},
      {"a read-only disk", [](InMemoryFiles& f) { f.SetFolderReadOnly("/home", EROFS); }, EROFS},
  };
  for (const Case& c : cases) {
    InMemoryFiles files;
    // Without this the files would go beside the program and the fallback folder would not be
    // needed at all.
    files.SetFolderReadOnly("/usr/bin", EACCES);
    c.set_up(files);
    const ProgramFiles located =
        LocateProgramFiles(files, "/usr/bin/astroclock", "/home/u/.config/astroclock");
    // The name still points into the folder that could not be made; the failure shows only in
    // FallbackFolderError, which carries the errno of the folder that stood in the way.
    EXPECT_EQ(located.IniName, "/home/u/.config/astroclock/astroclock.ini") << c.name;
    EXPECT_EQ(located.FallbackFolderError, c.error) << c.name;
  }
}

TEST(LocateProgramFiles, UnknownProgramPathUsesTheUsersFolder) {
  InMemoryFiles files;
  // With an empty path there is no name to build on, so the stem is the default "astroclock." and
  // the program's folder is not considered.
  const ProgramFiles located = LocateProgramFiles(files, "", "/home/u/.config/astroclock");
  EXPECT_EQ(located.IniName, "/home/u/.config/astroclock/astroclock.ini");
  EXPECT_EQ(located.IcoName, "/home/u/.config/astroclock/astroclock.ico");
}

TEST(LocateProgramFiles, NoFolderAtAllMeansTheCurrentOne) {
  InMemoryFiles files;
  // Even a read-only current folder is used when there is no fallback.
  files.SetFolderReadOnly(".", EACCES);
  // A known name takes the path beside the program, here without a folder; the empty one below
  // takes the default stem. Both end in the current folder.
  EXPECT_EQ(LocateProgramFiles(files, "clock", "").IniName, "clock.ini");
  EXPECT_EQ(LocateProgramFiles(files, "", "").IniName, "astroclock.ini");
}

TEST(CopyOfProgram, InstalledOnlyInTheInstallationsOwnBinFolder) {
  InMemoryFiles files;
  // Only folders added here have an identity. "/usr/local/bin" is never made, so rows that list it
  // also show that a missing folder matches nothing and does not stop the search through the rest
  // of the list.
  files.AddFolder("/usr/bin");
  files.AddFolder("/opt/clock/bin");
  files.AddFolder("/opt/usr");
  files.Link("/usr/bin", "/opt/usr/bin");  // the folder by another name, as through a link
  struct Case {
    const char* program;
    const char* installed_bin_folder;
    ProgramCopy expected;
  };
  // The rows vary the spelling, the link on either side, the file's own name and the length of the
  // list. What decides is the identity of the folder, so "/usr/bin/" with its closing slash
  // matches, and ":" holds two empty entries and matches nothing.
  const Case cases[] = {
      {"/usr/bin/astroclock", "/usr/bin", ProgramCopy::Installed},
      {"/usr/bin/astroclock", "/usr/bin/", ProgramCopy::Installed},
      {"/usr/bin/clock.exe", "/usr/bin", ProgramCopy::Installed},  // renamed, still installed
      {"/usr/bin/astroclock", "/opt/usr/bin", ProgramCopy::Installed},
      {"/opt/usr/bin/astroclock", "/usr/bin", ProgramCopy::Installed},
      {"/opt/clock/bin/astroclock", "/usr/bin", ProgramCopy::Anywhere},
      {"/usr/bin/astroclock", "/usr/local/bin", ProgramCopy::Anywhere},  // the prefix not on this computer
      {"/usr/bin/astroclock", "/usr/local/bin:/usr/bin", ProgramCopy::Installed},  // the package's
      {"/opt/clock/bin/astroclock", "/usr/local/bin:/usr/bin", ProgramCopy::Anywhere},
      {"/usr/bin/astroclock", "", ProgramCopy::Anywhere},
      {"/usr/bin/astroclock", ":", ProgramCopy::Anywhere},
      {"", "/usr/bin", ProgramCopy::Anywhere},  // the system did not say where the program is
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CopyOfProgram(files, c.program, c.installed_bin_folder), c.expected)
        << c.program << " from " << c.installed_bin_folder;
  }
}

TEST(LocateProgramFiles, InstalledProgramKeepsEveryFileInTheUsersFolder) {
  const std::string fallback = "/root/.config/astroclock";
  const std::string old_file = "v." ASTROCLOCK_VERSION "\r\nlatitude=1\r\n";
  // Run with and without files beside the program, since an existing file would draw a copy that
  // is not installed to it.
  for (const bool left_by_an_older_version : {false, true}) {
    SCOPED_TRACE(left_by_an_older_version ? "files beside it" : "nothing beside it");
    InMemoryFiles files;
    files.Write("/usr/bin/astroclock", "program");
    if (left_by_an_older_version) {
      files.Write("/usr/bin/astroclock.ini", old_file);
      files.Write("/usr/bin/astroclock.ico", "icon");
    }
    // Root can write /usr/bin: that does not make the files its.
    ASSERT_TRUE(files.FolderIsWritable("/usr/bin"));
    // With the default ProgramCopy::Anywhere the writable folder would win and the name would be
    // /usr/bin/astroclock.ini.
    const ProgramFiles located =
        LocateProgramFiles(files, "/usr/bin/astroclock", fallback, ProgramCopy::Installed);
    EXPECT_EQ(located.IniName, fallback + "/astroclock.ini");
    EXPECT_EQ(located.OldName, fallback + "/astroclock.old");
    EXPECT_EQ(located.IcoName, fallback + "/astroclock.ico");
    EXPECT_TRUE(files.IsFolder(fallback));
    EXPECT_EQ(located.FallbackFolderError, 0);
    if (left_by_an_older_version) {
      // The file left beside the program keeps its text.
      EXPECT_EQ(files.Read("/usr/bin/astroclock.ini"), old_file);
    }
  }
}

TEST(ChooseProgramFiles, CreatesNothing) {
  InMemoryFiles files;
  files.AddFolder("/usr/bin");
  const std::string fallback = "/home/u/.config/astroclock";
  // An installed copy goes to the fallback folder without regard to whether its own folder can be
  // written.
  EXPECT_EQ(ChooseProgramFiles(files, "/usr/bin/astroclock", fallback, ProgramCopy::Installed).IniName,
            fallback + "/astroclock.ini");
  // The second way to the fallback folder: a copy that is not installed, in a folder it cannot
  // write.
  files.SetFolderReadOnly("/usr/bin", EACCES);
  EXPECT_EQ(ChooseProgramFiles(files, "/usr/bin/astroclock", fallback).IcoName, fallback + "/astroclock.ico");
  // Checked after both calls, each of which chose a name in the fallback folder;
  // LocateProgramFiles would have made it.
  EXPECT_FALSE(files.Exists("/home"));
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
    InMemoryFiles disk;
    // With no fallback folder the files are named beside the program without anything having to
    // exist, so the icon's name is known beforehand.
    ProgramFiles files = LocateProgramFiles(disk, "/usr/bin/astroclock", "");
    UseConfigurationFile(files, c.file);
    // The chosen path is taken as given; only the backup's name is derived from it.
    EXPECT_EQ(files.IniName, c.file);
    EXPECT_EQ(files.OldName, c.backup) << c.file;
    // The icon keeps the program's name and folder, whichever file was chosen.
    EXPECT_EQ(files.IcoName, "/usr/bin/astroclock.ico") << c.file;
  }
}

}  // namespace
}  // namespace astroclock

// The program's files: the configuration file, its backup and the icon.
//
// They are named after the program: its path without the file name's
// extension, the dot kept, followed by "ini", "old" or "ico"
// (/opt/clock/clock.exe gives /opt/clock/clock.ini, /usr/bin/astroclock
// gives /usr/bin/astroclock.ini).  They lie next to the program.  An
// installed program cannot usually write its own folder: a file that is not
// already there then goes to the user's own folder for it
// ($XDG_CONFIG_HOME/astroclock, by default ~/.config/astroclock), which is
// created when missing.  An installed program (one run from the bin folder
// of the installation it was built for) never keeps its files beside itself,
// even where it could write them (root can write /usr/bin): they are the
// user's, in the user's folder, and a file an older version left beside it
// is neither read nor touched.  Linux file names are case-sensitive, so the
// case of the path is kept throughout.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "services/file_system.h"

namespace astroclock {

struct ProgramNames {
  std::string FullPath;  // the running program, as the system reports it
  std::string FileName;  // the part after the last '/'
  std::string BaseName;  // FullPath without the file name's extension, the dot kept
};

// NamesOfProgram("/opt/clock/clock.exe").BaseName == "/opt/clock/clock."
// NamesOfProgram("/usr/bin/astroclock").BaseName == "/usr/bin/astroclock."
// A leading dot does not start an extension: ".clock" gives ".clock.".
ProgramNames NamesOfProgram(std::string_view full_path);

// Names the running program's own file for FileSystem::IdentityOf, however it was
// started and even after the file has been renamed.
inline constexpr const char* kRunningProgramFile = "/proc/self/exe";

// Where the program's files are, all paths as the system takes them.
struct ProgramFiles {
  ProgramNames Program;
  // The running program's own file, so that none of the names below is
  // ever taken for a file of its own (a program copied to "clock.ini" and
  // started so); none when the system does not say.
  std::optional<FileIdentity> ProgramFile;
  std::string IniName;  // the configuration file
  std::string OldName;  // its backup, always in the configuration file's folder
  std::string IcoName;  // the icon
  // The user's folder was needed but could not be created (errno), else 0.
  int FallbackFolderError = 0;
};

// Where the running program is: a copy anywhere keeps its files beside it
// where it can, an installed one never does.
enum class ProgramCopy { Anywhere, Installed };

// Installed when the folder of `program_path` is one of
// `installed_bin_folders`, the colon-separated bin folders of the
// installations the program was built for (cmake --install's, the
// package's; empty: none), the folders compared as files, so that links on
// the way to either do not matter.
ProgramCopy CopyOfProgram(FileSystem& file_system, std::string_view program_path,
                          std::string_view installed_bin_folders);

// Whether `name` leads to the running program itself.
bool IsTheProgram(FileSystem& file_system, const ProgramFiles& files, const std::string& name);

// Chooses the folder of each file: next to the program when the file is
// already there or the program's folder is writable, else
// `fallback_folder`, created when missing.  A program path without a folder means the current one; an
// empty path (the system did not say) puts the files, named "astroclock.",
// in the fallback folder.  An installed copy puts them all in the fallback
// folder (with none, the current one).
ProgramFiles LocateProgramFiles(FileSystem& file_system, std::string_view program_path,
                                const std::string& fallback_folder, ProgramCopy copy = ProgramCopy::Anywhere);

// The same choice, but nothing is created: the fallback folder is left for
// the program to make.
ProgramFiles ChooseProgramFiles(FileSystem& file_system, std::string_view program_path,
                                const std::string& fallback_folder, ProgramCopy copy = ProgramCopy::Anywhere);

// Takes `file`, which the user chose, as the configuration file instead of
// the one beside the program; its backup lies beside it, named as the
// program's files are: the name without its extension followed by "old"
// (moscow.ini: moscow.old; places: places.old), or the whole name followed
// by ".old" where that would name the file itself (a.old: a.old.old).  The
// icon stays where it is.
void UseConfigurationFile(ProgramFiles& files, const std::string& file);

}  // namespace astroclock

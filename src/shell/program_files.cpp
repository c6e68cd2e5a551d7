/*
 * Works out the names and folders of the configuration file, its backup and the icon from the
 * program's path. NamesOfProgram splits the path, CopyOfProgram tells an installed copy from
 * another, and ChooseProgramFiles uses both answers to place each file. LocateProgramFiles makes
 * the same choice and then creates the fallback folder if a file was placed in it.
 * UseConfigurationFile is applied to the finished result, as it replaces two of its names.
 */
#include "shell/program_files.h"

namespace astroclock {
namespace {

// The file names' stem when the system does not say where the program is.
constexpr std::string_view kDefaultStem = "astroclock.";

// Takes a name without folders, as a dot in a folder would pass for an extension. Only the last
// extension goes: "clock.tar.gz" gives "clock.tar.".
std::string StemOf(std::string_view file_name) {
  const std::size_t dot = file_name.find_last_of('.');
  // A dot at the start makes a hidden name, not an extension.
  if (dot == std::string_view::npos || dot == 0) return std::string(file_name) + ".";
  return std::string(file_name.substr(0, dot + 1));
}

std::string FolderOf(std::string_view full_path) {
  const std::size_t slash = full_path.find_last_of('/');
  if (slash == std::string_view::npos) return ".";
  // Cutting before the slash of "/clock" would leave an empty name instead of the root.
  if (slash == 0) return "/";
  return std::string(full_path.substr(0, slash));
}

// An empty `name` gives the folder with its closing slash, which serves as a prefix. An empty
// `folder` would give a path in the root, so callers rule it out first.
std::string InFolder(const std::string& folder, std::string_view name) {
  if (!folder.empty() && folder.back() == '/') return folder + std::string(name);
  return folder + "/" + std::string(name);
}

}  // namespace

ProgramNames NamesOfProgram(std::string_view full_path) {
  ProgramNames names;
  names.FullPath = std::string(full_path);
  const std::size_t slash = full_path.find_last_of('/');
  const std::string_view file_name =
      slash == std::string_view::npos ? full_path : full_path.substr(slash + 1);
  names.FileName = std::string(file_name);
  names.BaseName = std::string(full_path.substr(0, full_path.size() - file_name.size())) + StemOf(file_name);
  return names;
}

bool IsTheProgram(FileSystem& file_system, const ProgramFiles& files, const std::string& name) {
  // Without the first test, an unknown program and a name without an identity would compare equal,
  // both being empty.
  return files.ProgramFile && file_system.IdentityOf(name) == files.ProgramFile;
}

ProgramCopy CopyOfProgram(FileSystem& file_system, std::string_view program_path,
                          std::string_view installed_bin_folders) {
  if (installed_bin_folders.empty() || NamesOfProgram(program_path).FileName.empty()) {
    return ProgramCopy::Anywhere;
  }
  const std::optional<FileIdentity> own = file_system.IdentityOf(FolderOf(program_path));
  // An empty identity would match any listed folder that has none either.
  if (!own) return ProgramCopy::Anywhere;
  while (!installed_bin_folders.empty()) {
    // Without a colon `find` gives npos, and `substr` then takes all that is left as the last
    // folder.
    const std::size_t colon = installed_bin_folders.find(':');
    const std::string folder(installed_bin_folders.substr(0, colon));
    installed_bin_folders =
        colon == std::string_view::npos ? std::string_view() : installed_bin_folders.substr(colon + 1);
    if (!folder.empty() && file_system.IdentityOf(folder) == own) return ProgramCopy::Installed;
  }
  return ProgramCopy::Anywhere;
}

ProgramFiles LocateProgramFiles(FileSystem& file_system, std::string_view program_path,
                                const std::string& fallback_folder, ProgramCopy copy) {
  ProgramFiles files = ChooseProgramFiles(file_system, program_path, fallback_folder, copy);
  const auto in_fallback = [&](const std::string& name) {
    return !fallback_folder.empty() && name.starts_with(InFolder(fallback_folder, ""));
  };
  // The backup needs no test of its own, as it shares the configuration file's folder. The closing
  // slash in the prefix keeps "/a/bc" from counting as inside "/a/b".
  if (in_fallback(files.IniName) || in_fallback(files.IcoName)) {
    const FileResult made = file_system.MakeFolders(fallback_folder);
    // The names stay as chosen even when the folder could not be made.
    if (!made) files.FallbackFolderError = made.Error;
  }
  return files;
}

ProgramFiles ChooseProgramFiles(FileSystem& file_system, std::string_view program_path,
                                const std::string& fallback_folder, ProgramCopy copy) {
  ProgramFiles files;
  files.Program = NamesOfProgram(program_path);
  const bool path_known = !files.Program.FileName.empty();
  const bool beside_allowed = path_known && copy == ProgramCopy::Anywhere;
  const std::string own_folder = FolderOf(program_path);
  const std::string stem = path_known ? StemOf(files.Program.FileName) : std::string(kDefaultStem);
  // The file system is not asked when the files may not lie beside the program.
  const bool own_folder_writable = beside_allowed && file_system.FolderIsWritable(own_folder);

  // The file next to the program when it is there already or can be made
  // there, else the one in the user's folder.
  const auto place = [&](std::string_view suffix, std::string& name) {
    const std::string beside = files.Program.BaseName + std::string(suffix);
    // The probe comes last and matters only when the folder is read-only and there is a fallback.
    // Any state but Absent counts as being there.
    if (beside_allowed &&
        (own_folder_writable || fallback_folder.empty() || file_system.Probe(beside) != FileState::Absent)) {
      name = beside;
      return;
    }
    // Nowhere else to go: the current folder.
    if (fallback_folder.empty()) {
      name = stem + std::string(suffix);
      return;
    }
    name = InFolder(fallback_folder, stem + std::string(suffix));
  };
  // The backup's name is made by cutting three letters, so this suffix has to keep that length.
  place("ini", files.IniName);
  // The backup goes with the configuration file, which is renamed to it.
  files.OldName = files.IniName.substr(0, files.IniName.size() - 3) + "old";
  // Placed on its own, so the icon may land in another folder than the configuration file.
  place("ico", files.IcoName);
  return files;
}

void UseConfigurationFile(ProgramFiles& files, const std::string& file) {
  files.IniName = file;
  files.OldName = NamesOfProgram(file).BaseName + "old";
  if (files.OldName == file) files.OldName = file + ".old";
}

}  // namespace astroclock

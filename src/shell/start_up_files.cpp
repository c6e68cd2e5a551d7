#include "shell/start_up_files.h"

#include <cerrno>

#include "shell/icon_file.h"

namespace astroclock {

StartUpFiles PrepareProgramFiles(std::string_view program_path, const std::string& fallback_folder,
                                 TextScreen& screen, Display& display, Clock& clock,
                                 const FolderProbe& folder_writable, const std::string& running_program_file,
                                 const std::string& configuration_file) {
  StartUpFiles result;
  result.Files = LocateProgramFiles(program_path, fallback_folder, folder_writable);
  if (!configuration_file.empty()) UseConfigurationFile(result.Files, configuration_file);
  result.Files.ProgramFile = IdentityOf(running_program_file);
  // The program started under the icon's name is there already, and stays.
  result.Icon = IsTheProgram(result.Files, result.Files.IcoName) ? FileResult::Failure(EEXIST)
                                                                 : WriteIconWhenMissing(result.Files.IcoName);
  result.Configuration = LoadConfiguration(result.Files, screen, display, clock);
  return result;
}

}  // namespace astroclock

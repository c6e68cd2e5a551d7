#include "shell/start_up_files.h"

#include <cerrno>

#include "shell/icon_file.h"

namespace astroclock {

StartUpFiles PrepareProgramFiles(FileSystem& file_system, std::string_view program_path,
                                 const std::string& fallback_folder, TextScreen& screen, Display& display,
                                 Clock& clock, const std::string& running_program_file,
                                 const std::string& configuration_file) {
  StartUpFiles result;
  result.Files = LocateProgramFiles(file_system, program_path, fallback_folder);
  if (!configuration_file.empty()) UseConfigurationFile(result.Files, configuration_file);
  result.Files.ProgramFile = file_system.IdentityOf(running_program_file);
  // The program started under the icon's name is there already, and stays.
  result.Icon = IsTheProgram(file_system, result.Files, result.Files.IcoName)
                    ? FileResult::Failure(EEXIST)
                    : WriteIconWhenMissing(file_system, result.Files.IcoName);
  result.Configuration = LoadConfiguration(file_system, result.Files, screen, display, clock);
  return result;
}

}  // namespace astroclock

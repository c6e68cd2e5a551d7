#include "shell/start_up_files.h"

#include <cerrno>

#include "shell/icon_file.h"

namespace astroclock {

StartUpFiles PrepareProgramFiles(FileSystem& file_system, const ProgramPaths& paths, TextScreen& screen,
                                 Display& display, Clock& clock) {
  StartUpFiles result;
  result.Files = LocateProgramFiles(file_system, paths.ProgramPath, paths.FallbackFolder);
  if (!paths.ConfigurationFile.empty()) UseConfigurationFile(result.Files, paths.ConfigurationFile);
  result.Files.ProgramFile = file_system.IdentityOf(paths.RunningProgramFile);
  // The program started under the icon's name is there already, and stays.
  result.Icon = IsTheProgram(file_system, result.Files, result.Files.IcoName)
                    ? FileResult::Failure(EEXIST)
                    : WriteIconWhenMissing(file_system, result.Files.IcoName);
  result.Configuration = LoadConfiguration(file_system, result.Files, screen, display, clock);
  return result;
}

}  // namespace astroclock

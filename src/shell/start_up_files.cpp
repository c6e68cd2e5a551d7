#include "shell/start_up_files.h"

#include "shell/icon_file.h"

namespace astroclock {

StartUpFiles PrepareProgramFiles(std::string_view program_path, const std::string& fallback_folder,
                                 TextScreen& screen, Display& display, Clock& clock,
                                 const FolderProbe& folder_writable) {
  StartUpFiles result;
  result.Files = LocateProgramFiles(program_path, fallback_folder, folder_writable);
  result.Icon = WriteIconWhenMissing(result.Files.IcoName);
  result.Configuration = LoadConfiguration(result.Files, screen, display, clock);
  return result;
}

}  // namespace astroclock

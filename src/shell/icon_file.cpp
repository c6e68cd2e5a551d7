/*
 * Creates the icon from the embedded bytes only where Probe finds the name absent; any other state
 * is success with nothing written.
 */
#include "shell/icon_file.h"

#include <string_view>

#include "data/embedded_data.h"

namespace astroclock {

FileResult WriteIconWhenMissing(FileSystem& file_system, const std::string& ico_name) {
  if (file_system.Probe(ico_name) != FileState::Absent) return FileResult::Success();
  const std::string_view bytes(reinterpret_cast<const char*>(kIconBytes.data()), kIconBytes.size());
  return file_system.CreateNew(ico_name, bytes);
}

}  // namespace astroclock

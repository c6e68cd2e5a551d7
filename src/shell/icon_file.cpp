#include "shell/icon_file.h"

#include <string_view>

#include "data/embedded_data.h"
#include "platform/program_files.h"

namespace astroclock {

FileResult WriteIconWhenMissing(const std::string& ico_name) {
  if (FileProbe(ico_name) != kFileAbsent) return FileResult::Success();
  const std::string_view bytes(reinterpret_cast<const char*>(kIconBytes.data()), kIconBytes.size());
  return CreateNewFile(ico_name, bytes);
}

}  // namespace astroclock

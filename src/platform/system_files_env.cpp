#include "platform/system_files_env.h"

#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "platform/program_files.h"

namespace astroclock {

std::string RunningProgramPath() {
  std::vector<char> buffer(4096);
  for (;;) {
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length < 0) return {};
    if (static_cast<std::size_t>(length) < buffer.size()) {
      return ProgramPathFromLink(std::string_view(buffer.data(), static_cast<std::size_t>(length)));
    }
    buffer.resize(buffer.size() * 2);  // the link may have been cut: read it again with room to spare
  }
}

std::string FallbackFolderFromEnvironment() {
  return FallbackFolderFor(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

}  // namespace astroclock

/*
 * Walks the colon-separated folder list from the left and returns the first template present, or
 * nothing when that one is unusable.
 */
#include "shell/system_template.h"

#include <utility>

#include "shell/configuration.h"
#include "shell/configuration_text.h"

namespace astroclock {

std::optional<std::string> SystemTemplate(FileSystem& file_system, std::string_view config_folders) {
  if (config_folders.empty()) config_folders = kDefaultSystemConfigFolders;
  while (!config_folders.empty()) {
    const std::size_t colon = config_folders.find(':');
    std::string folder(config_folders.substr(0, colon));
    // From "/a:/b" the first pass takes "/a" and leaves "/b"; with no colon left the rest becomes
    // empty and ends the loop.
    config_folders = colon == std::string_view::npos ? std::string_view() : config_folders.substr(colon + 1);
    // An empty entry, as in "/a::/b", is skipped here too.
    if (!folder.starts_with('/')) continue;
    if (!folder.ends_with('/')) folder += '/';
    const std::string name = folder + std::string(kSystemTemplateName);
    if (file_system.Probe(name) == FileState::Absent) continue;
    FileStart read = file_system.ReadStart(name, kConfigurationReadLimit);
    if (!read.Result || read.Bytes.empty() || !FileIsOfThisVersion(read.Bytes)) return std::nullopt;
    return std::move(read.Bytes);
  }
  return std::nullopt;
}

}  // namespace astroclock

/*
 * Collects paths and settings from the environment, /proc/self/exe and /etc/localtime. Where there
 * is a choice to make, the function that asks the system passes the raw values to one that decides
 * from its arguments alone, which can be tested without changing the process's environment.
 * Results are returned as strings of their own, so no pointer from getenv is kept.
 */
#include "system_files/system_files_env.h"

#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace astroclock {
namespace {

// The folder with one slash after it, however it was given.
std::string WithSlash(std::string folder) {
  // "/" stays "/", so a home at the root gives "/.config/astroclock" without a doubled slash.
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace

std::string RunningProgramPath() {
  std::vector<char> buffer(4096);
  for (;;) {
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length < 0) return {};
    // readlink cuts a long text silently and adds no final zero. A length equal to the buffer's
    // may thus be a cut one: 4096 of 4096 leads to another reading with 8192.
    if (static_cast<std::size_t>(length) < buffer.size()) {
      return ProgramPathFromLink(std::string_view(buffer.data(), static_cast<std::size_t>(length)));
    }
    buffer.resize(buffer.size() * 2);  // the link may have been cut: read it again with room to spare
  }
}

std::string FallbackFolderFromEnvironment() {
  return FallbackFolderFor(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

std::string SystemConfigFoldersFromEnvironment() {
  const char* folders = std::getenv("XDG_CONFIG_DIRS");
  // A std::string must not be made from a null pointer.
  return folders == nullptr ? std::string() : std::string(folders);
}

std::string FallbackFolderFor(const char* xdg_config_home, const char* home) {
  // A relative XDG_CONFIG_HOME is invalid and to be ignored.
  if (xdg_config_home != nullptr && xdg_config_home[0] == '/')
    return WithSlash(xdg_config_home) + "astroclock";
  if (home != nullptr && home[0] != '\0') return WithSlash(home) + ".config/astroclock";
  return {};
}

std::string ProgramPathFromLink(std::string_view link_text) {
  constexpr std::string_view kDeleted = " (deleted)";
  // The text must be longer than the suffix, so the result is never empty because of the removal.
  if (link_text.size() > kDeleted.size() && link_text.ends_with(kDeleted)) {
    link_text.remove_suffix(kDeleted.size());
  }
  return std::string(link_text);
}

std::string ComputerZoneSettingOf(const char* tz, std::string_view localtime_link) {
  if (tz != nullptr) return tz;
  return std::string(localtime_link);
}

std::string ComputerZoneSetting() {
  std::vector<char> buffer(4096);
  const ssize_t length = readlink("/etc/localtime", buffer.data(), buffer.size());
  // A failed readlink, as when /etc/localtime is a plain file, gives -1 and becomes an empty text.
  // The view points into `buffer`, which outlives the call below.
  const std::string_view link =
      length > 0 ? std::string_view(buffer.data(), static_cast<std::size_t>(length)) : std::string_view();
  return ComputerZoneSettingOf(std::getenv("TZ"), link);
}

std::string ZoneTablesFolderOf(const char* tzdir) {
  // Unlike TZ, an empty TZDIR counts as not set.
  if (tzdir != nullptr && *tzdir != '\0') return tzdir;
  return "/usr/share/zoneinfo";
}

std::string ZoneTablesFolder() { return ZoneTablesFolderOf(std::getenv("TZDIR")); }

}  // namespace astroclock

// What the running system says about the program's files.  Linked into the
// program only: tests pass these values in a ProgramEnvironment instead.
#pragma once

#include <string>
#include <string_view>

namespace astroclock {

// The running program's full path (from /proc/self/exe), its case kept;
// empty when the system does not say.
std::string RunningProgramPath();

// $XDG_CONFIG_HOME/astroclock, by default ~/.config/astroclock; empty when
// neither variable is set.
std::string FallbackFolderFromEnvironment();

// $XDG_CONFIG_DIRS as it is (colon-separated; empty when not set): the
// system's configuration folders, where SystemTemplate looks.
std::string SystemConfigFoldersFromEnvironment();

// The user's folder for the files from the environment's values (either may
// be null or empty): $XDG_CONFIG_HOME/astroclock when that is an absolute
// path, else $HOME/.config/astroclock; empty when neither is known.
std::string FallbackFolderFor(const char* xdg_config_home, const char* home);

// The running program's path from the text of the /proc/self/exe link: a
// program file replaced while it runs is reported with " (deleted)" after it.
std::string ProgramPathFromLink(std::string_view link_text);

// What names the computer's zone: the TZ variable when it is set (even
// empty, which the C library takes for UTC), else the target of the
// /etc/localtime link; empty when neither says.  The name is read, not
// resolved: ZoneNameOfSetting makes a zone's name of it.
std::string ComputerZoneSetting();

// The same from the variable's value (null: not set) and the link's text
// (empty: no link).
std::string ComputerZoneSettingOf(const char* tz, std::string_view localtime_link);

// The folder of the zone database's tables: $TZDIR, as the C library
// reads it, else /usr/share/zoneinfo.
std::string ZoneTablesFolder();
std::string ZoneTablesFolderOf(const char* tzdir);

}  // namespace astroclock

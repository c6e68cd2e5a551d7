// The configuration file that an administrator lays out for every user of
// the installed program: a user's first start writes it as the user's own
// file, in place of the file made from the computer's zone.
//
// It is astroclock/astroclock.ini in the first of the system's
// configuration folders ($XDG_CONFIG_DIRS, by default /etc/xdg) that holds
// one; that one is the only one looked at, as a folder earlier in the list
// overrides the later ones.  A template written for another version would
// be set aside as soon as it was written, at every user's first start, with
// a notice: it is not used, nor one that cannot be read or is empty.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "services/file_system.h"

namespace astroclock {

inline constexpr std::string_view kSystemTemplateName = "astroclock/astroclock.ini";

// The folders when $XDG_CONFIG_DIRS is not set or empty.
inline constexpr std::string_view kDefaultSystemConfigFolders = "/etc/xdg";

// The template's bytes, as they are, from `config_folders` (the
// colon-separated list of $XDG_CONFIG_DIRS; relative entries are invalid
// and skipped); none when there is no usable one.
std::optional<std::string> SystemTemplate(FileSystem& file_system, std::string_view config_folders);

}  // namespace astroclock

// The reasons of failed file operations in the user's language.
#pragma once

#include <string>

namespace astroclock {

// A short Russian phrase for an errno, for the notices the user sees:
// ErrorPhrase(ENOSPC) == "нет места на диске" (CP866).
std::string ErrorPhrase(int error);

}  // namespace astroclock

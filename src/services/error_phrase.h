// The reasons of failed system calls in the user's language.
#pragma once

#include <string>

namespace astroclock {

// A short Russian phrase for an errno, for the notices and the stderr lines
// the user sees: ErrorPhrase(ENOSPC) == "нет места на диске" (CP866).  Every
// errno that the program's file operations and its writes to standard output
// can meet has a phrase of its own; any other still reads as words, with the
// errno's symbolic name for a bug report: ErrorPhrase(ECHRNG) ==
// "сбой системы (ECHRNG)".  Never a bare number.
std::string ErrorPhrase(int error);

}  // namespace astroclock

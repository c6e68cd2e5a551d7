// The program's icon file (base name + "ico"), for a desktop entry.
#pragma once

#include <string>

#include "services/file_system.h"

namespace astroclock {

// Writes the 890 bytes of the icon when no file of that name can be read; an
// existing file, writable or not, is left as it is.  A failure is only
// reported: the program runs on without its icon.
FileResult WriteIconWhenMissing(FileSystem& file_system, const std::string& ico_name);

}  // namespace astroclock

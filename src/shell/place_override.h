// A place given for one run (--place, --town) over the configuration read
// from the file, which stays as it is.
#pragma once

#include "shell/configuration.h"
#include "shell/configuration_edit.h"

namespace astroclock {

// The configuration with the entries that are set changed, derived again
// (the town name, the summer-time switch, row 1), as if the file said so.
void ApplyPlace(const PlaceEntries& entries, Configuration& configuration);

}  // namespace astroclock

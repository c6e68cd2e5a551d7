// --place, --town and --save: another place for this run, or kept in the
// configuration file.
//
// A place named by its zone or its town sets the latitude, the longitude,
// the standard offset the zone keeps now, whether it keeps summer time, the
// zone and the town; coordinates set the latitude and the longitude alone.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "places/zone_table.h"
#include "services/file_system.h"
#include "services/time_zone.h"
#include "shell/configuration.h"
#include "shell/configuration_edit.h"

namespace astroclock {

struct PlaceChoice {
  PlaceEntries Entries;
  // What was chosen, for the line --save prints (UTF-8).
  std::string Description;
  // Why no place was chosen, the whole line (Russian, UTF-8); empty when one was.
  std::string Problem;
};

// The entries of --place=`place` (empty: none) and --town=`town` (UTF-8),
// a zone's offsets as they are at `now`.  The town is as ParseCommandLine
// lets it through: no full stop, no control character.
PlaceChoice ChoosePlace(std::string_view place, const std::optional<std::string>& town,
                        const ZoneTable& table, ZoneDatabase& zones, UtcInstant now);

struct SavedPlace {
  bool Saved = false;
  // One line (UTF-8): what was saved where, or why nothing was.
  std::string Message;
};

// Writes the entries into the configuration file `file`, every other byte
// kept, in the file's own encoding; the previous file is kept as its
// backup.  A missing file (or one of another version, which the clock
// would set aside) is saved as the default file with the entries.  At no
// moment is either name half written: the new text goes to a name of its
// own beside the file and then replaces the file in one rename.
// `program_path` names the program in a default file's second line.
SavedPlace SavePlace(FileSystem& file_system, const std::string& file, std::string_view program_path,
                     const PlaceEntries& entries);
// The same, a missing file saved as `first_start` (CP866) with the entries:
// what the clock's first start would write into it (FirstStartFor).
SavedPlace SavePlace(FileSystem& file_system, const std::string& file, std::string_view program_path,
                     const PlaceEntries& entries, std::string_view first_start);

}  // namespace astroclock

/*
 * Settles the program's files at start-up: where they lie, the icon, and the configuration with
 * the text a first start would write. PrepareProgramFiles runs the steps in a fixed order, because
 * the kind of copy decides the locations and the located names then decide the icon and the
 * configuration. The zone tables are read afresh on each call that needs them, both for a first
 * start and for ComputerPlaceZone; nothing is kept between calls.
 */
#include "shell/start_up_files.h"

#include <cerrno>
#include <optional>
#include <utility>

#include "cp866/cp866.h"
#include "places/zone_place.h"
#include "places/zone_table.h"
#include "shell/configuration_text.h"
#include "shell/first_start_place.h"
#include "shell/icon_file.h"
#include "shell/system_template.h"

namespace astroclock {
namespace {

FirstStartFile FirstStartTextFor(FileSystem& file_system, const ProgramPaths& paths, std::string default_text,
                                 ProgramCopy copy, ZoneDatabase* zones, UtcInstant now) {
  // The administrator's template chose the place: no hint to choose one.
  if (copy == ProgramCopy::Installed) {
    // Without a template an installed copy falls through to the same choice as any other copy.
    if (std::optional<std::string> laid_out = SystemTemplate(file_system, paths.SystemConfigFolders)) {
      return {std::move(*laid_out), false};
    }
  }
  if (zones == nullptr) return {default_text, true};
  return FirstStartText(default_text, paths.ComputerZone, ReadZoneTables(file_system, paths.ZoneTablesFolder),
                        *zones, now);
}

}  // namespace

FirstStartFile FirstStartFor(FileSystem& file_system, const ProgramPaths& paths, const std::string& ini_name,
                             ProgramCopy copy, ZoneDatabase* zones, UtcInstant now) {
  std::string default_text = DefaultConfigurationText(Utf8ToCp866(paths.ProgramPath));
  // The tables are large and every start but the first has its file.
  if (file_system.Probe(ini_name) != FileState::Absent) return {default_text, true};
  return FirstStartTextFor(file_system, paths, std::move(default_text), copy, zones, now);
}

ZoneTable ReadZoneTables(FileSystem& file_system, const std::string& folder) {
  const auto table_text = [&](const char* name) {
    // Checked before the path is joined: an empty folder would otherwise give "/zone1970.tab", a
    // name in the root folder.
    if (folder.empty()) return std::string();
    return file_system.ReadStart(folder + "/" + name, kZoneTableReadLimit).Bytes;
  };
  return ZoneTable(table_text("zone1970.tab"), table_text("zone.tab"), table_text("tzdata.zi"));
}

std::string ComputerPlaceZone(FileSystem& file_system, const ProgramPaths& paths) {
  const std::string zone = ZoneNameOfSetting(paths.ComputerZone);
  // Returns before the tables are read, as no name means no place to look for.
  if (zone.empty()) return {};
  const std::optional<ZonePlace> place =
      PlaceOfZone(zone, ReadZoneTables(file_system, paths.ZoneTablesFolder));
  return place ? place->Zone : std::string();
}

StartUpFiles PrepareProgramFiles(FileSystem& file_system, const ProgramPaths& paths, TextScreen& screen,
                                 Display& display, Clock& clock, ZoneDatabase* zones, UtcInstant now) {
  StartUpFiles result;
  const ProgramCopy copy = CopyOfProgram(file_system, paths.ProgramPath, paths.InstalledBinFolders);
  result.Files = LocateProgramFiles(file_system, paths.ProgramPath, paths.FallbackFolder, copy);
  // Comes after the search so that the user's choice replaces the name found, and before the
  // first-start text, which probes that name.
  if (!paths.ConfigurationFile.empty()) UseConfigurationFile(result.Files, paths.ConfigurationFile);
  // Must be set before the icon and the configuration are handled: both are given result.Files and
  // compare names with this identity.
  result.Files.ProgramFile = file_system.IdentityOf(paths.RunningProgramFile);
  // The program started under the icon's name is there already, and stays.
  result.Icon = IsTheProgram(file_system, result.Files, result.Files.IcoName)
                    ? FileResult::Failure(EEXIST)
                    : WriteIconWhenMissing(file_system, result.Files.IcoName);
  result.Configuration =
      LoadConfiguration(file_system, result.Files, screen, display, clock,
                        FirstStartFor(file_system, paths, result.Files.IniName, copy, zones, now));
  return result;
}

}  // namespace astroclock

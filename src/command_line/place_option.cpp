#include "command_line/place_option.h"

#include <algorithm>
#include <cerrno>
#include <cmath>

#include "cp866/cp866.h"
#include "places/place_lookup.h"
#include "services/error_phrase.h"
#include "shell/configuration_text.h"
#include "shell/program_files.h"

namespace astroclock {
namespace {

std::string Quoted(std::string_view text) { return "«" + VisibleText(text) + "»"; }

// Whether the zone keeps summer time: in force now, or at some time within
// the coming year (a zone that gave it up keeps it no longer, whatever its
// past).
bool KeepsSummerTime(const TimeZone& zone, UtcInstant now) {
  const UtcInstant year_on = now + std::chrono::hours(24 * 366);
  UtcInstant instant = now;
  // A zone changes its offsets a few times a year; the bound ends a damaged one.
  for (int period = 0; period < 64 && instant < year_on; ++period) {
    const ZonePeriod offsets = zone.PeriodAt(instant);
    if (offsets.SummerTime) return true;
    if (offsets.End <= instant) break;
    instant = offsets.End;
  }
  return false;
}

}  // namespace

PlaceChoice ChoosePlace(std::string_view place, const std::optional<std::string>& town,
                        const ZoneTable& table, ZoneDatabase& zones, UtcInstant now) {
  PlaceChoice choice;
  if (!place.empty()) {
    const PlaceLookup found = FindPlace(place, table);
    if (found.Coordinates) {
      choice.Entries.Latitude = found.Coordinates->Latitude;
      choice.Entries.Longitude = found.Coordinates->Longitude;
      choice.Description =
          EntryNumber(found.Coordinates->Latitude) + ", " + EntryNumber(found.Coordinates->Longitude);
    } else if (found.Place) {
      const std::unique_ptr<TimeZone> zone = zones.Load(found.Place->Zone);
      if (zone == nullptr) {
        choice.Problem = "пояс " + found.Place->Zone + " для --place не читается из базы часовых поясов";
        return choice;
      }
      const ZonePeriod period = zone->PeriodAt(now);
      choice.Entries.Latitude = found.Place->Location.Latitude;
      choice.Entries.Longitude = found.Place->Location.Longitude;
      choice.Entries.TimeZone = period.StandardOffsetHours();
      choice.Entries.Dst = KeepsSummerTime(*zone, now);
      choice.Entries.ZoneInfo = found.Place->Zone;
      choice.Entries.Town = Utf8ToCp866(found.Place->Town);
      choice.Description = found.Place->Town + " (" + found.Place->Zone + ")";
    } else {
      choice.Problem = "место " + Quoted(place) + " для --place не найдено";
      std::string names;
      for (const PlaceSuggestion& suggestion : found.Suggestions)
        names += (names.empty() ? "" : ", ") + suggestion.Town + " (" + suggestion.Zone + ")";
      if (!names.empty()) choice.Problem += "; похожие: " + names;
      return choice;
    }
  }
  if (town) {
    choice.Entries.Town = Utf8ToCp866(*town);
    choice.Description += (choice.Description.empty() ? "" : ", ") + ("«" + *town + "»");
  }
  return choice;
}

namespace {

SavedPlace NotSaved(const std::string& file, const std::string& what, int error) {
  return {false, "файл настроек " + VisibleText(file) + " не сохранен: " + what + ": " +
                     Cp866ToUtf8(ErrorPhrase(error))};
}

std::string FolderOf(const std::string& file) {
  const std::size_t slash = file.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : file.substr(0, slash);
}

// A name beside `file` that nothing has: the new text is written there
// whole before it takes the file's name, so that two copies saving at once
// never write into one file.
FileResult CreateBeside(FileSystem& file_system, const std::string& file, std::string_view content,
                        std::string& name) {
  FileResult created = FileResult::Failure(EEXIST);
  for (int attempt = 0; attempt < 1000 && !created && created.Error == EEXIST; ++attempt) {
    name = file + ".new" + (attempt == 0 ? std::string() : std::to_string(attempt));
    created = file_system.CreateNew(name, content);
  }
  return created;
}

}  // namespace

SavedPlace SavePlace(FileSystem& file_system, const std::string& file, std::string_view program_path,
                     const PlaceEntries& entries) {
  return SavePlace(file_system, file, program_path, entries,
                   DefaultConfigurationText(Utf8ToCp866(program_path)));
}

SavedPlace SavePlace(FileSystem& file_system, const std::string& file, std::string_view program_path,
                     const PlaceEntries& entries, std::string_view first_start) {
  ProgramFiles names;
  UseConfigurationFile(names, file);
  const FileStart start = file_system.ReadStart(file, kConfigurationReadLimit);
  const bool missing = !start.Result && start.Result.Error == ENOENT;
  if (!start.Result && !missing) return NotSaved(file, "не читается", start.Result.Error);
  if (start.Cut) return NotSaved(file, "длиннее 64 КБ", EFBIG);
  // A rename would replace a read-only file all the same: the user made it
  // so that nothing changes it.
  if (!missing && file_system.Probe(file) == FileState::ReadOnly)
    return {false, "файл настроек " + VisibleText(file) + " не сохранен: файл только для чтения"};
  // Nor is a read-only backup replaced, as the clock never replaces one.
  if (!missing && file_system.Probe(names.OldName) == FileState::ReadOnly)
    return {false, "файл настроек " + VisibleText(file) + " не сохранен: прежний файл " +
                       VisibleText(names.OldName) + " только для чтения"};
  std::string before = start.Bytes;
  const bool has_non_ascii =
      std::any_of(before.begin(), before.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
  FileEncoding encoding = has_non_ascii && IsValidUtf8(before) ? FileEncoding::Utf8 : FileEncoding::Cp866;
  std::string base = before;
  if (missing) {
    base = first_start;
    encoding = FileEncoding::Cp866;
  } else if (!FileIsOfThisVersion(before)) {
    base = DefaultConfigurationText(Utf8ToCp866(program_path));
    encoding = FileEncoding::Cp866;
  }
  const std::string after = WithEntries(base, encoding, entries);

  if (missing) {
    const FileResult folder = file_system.MakeFolders(FolderOf(file));
    if (!folder) return NotSaved(file, "папка не создана", folder.Error);
  }
  std::string new_name;
  const FileResult created = CreateBeside(file_system, file, after, new_name);
  if (!created) return NotSaved(file, "новый файл не записан", created.Error);
  std::string kept;
  if (!missing) {
    // The backup holds the user's previous bytes, written whole under a
    // name of its own before it replaces the backup before it.
    std::string old_new;
    FileResult backup = CreateBeside(file_system, names.OldName, before, old_new);
    if (backup) backup = file_system.Rename(old_new, names.OldName);
    if (!backup) {
      file_system.Remove(old_new);
      file_system.Remove(new_name);
      return NotSaved(file, "копия прежнего файла не записана", backup.Error);
    }
    kept = " (прежний файл - " + VisibleText(names.OldName) + ")";
  }
  const FileResult renamed = file_system.Rename(new_name, file);
  if (!renamed) {
    file_system.Remove(new_name);
    return NotSaved(file, "файл не заменен", renamed.Error);
  }
  return {true, "сохранено в " + VisibleText(file) + kept};
}

}  // namespace astroclock

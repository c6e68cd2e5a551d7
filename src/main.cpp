// astroclock: the clock in the terminal it is started from.
//
// Reads the options first: a mistake in them ends the program before
// anything is started or written.  The one-shot outputs (--help, --version,
// --print, --holidays, --sky and its table of days) write standard output and end, without a
// terminal.  Otherwise it wires the real terminal, clock and files and the
// program's whereabouts into the program.  The version line is printed on
// the user's own screen first; the clock runs on the terminal's alternate
// screen; at the end the user's screen is back with that line, and the line
// is ended, so that the shell's prompt starts on a line of its own.
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "church_calendar/holidays_screen.h"
#include "command_line/command_line.h"
#include "command_line/help_text.h"
#include "command_line/json_output.h"
#include "command_line/one_shot.h"
#include "command_line/place_option.h"
#include "command_line/screen_text.h"
#include "command_line/sky_table.h"
#include "command_line/version_text.h"
#include "cp866/cp866.h"
#include "services/error_phrase.h"
#include "shell/configuration_text.h"
#include "shell/place_override.h"
#include "shell/program_files.h"
#include "shell/program_line.h"
#include "shell/run_program.h"
#include "shell/start_up_files.h"
#include "system_clock/system_clock.h"
#include "system_files/system_file_system.h"
#include "system_files/system_files_env.h"
#include "system_zones/system_zone_database.h"
#include "terminal/terminal.h"
#include "text_screen/text_screen.h"

namespace {

using namespace astroclock;

// The bin folders of the installations this program was built for
// (cmake --install's and the Debian package's), colon-separated: run from
// one, it keeps no file beside itself.
constexpr const char* kInstalledBinFolders = ASTROCLOCK_INSTALL_BINDIRS;

// A mistake in how the program was started.
constexpr int kUsageError = 2;

// The program never changes its folder, so a relative name would do; the
// help screen shows the whole name all the same.
std::string AbsolutePath(const std::string& file) {
  if (file.starts_with('/')) return file;
  std::vector<char> folder(4096);
  while (::getcwd(folder.data(), folder.size()) == nullptr) {
    if (errno != ERANGE) return file;
    folder.resize(folder.size() * 2);
  }
  const std::string here = folder.data();
  return here.ends_with('/') ? here + file : here + "/" + file;
}

// With --json a mistake is also told to the script as a JSON object, on a
// line of its own after the line for the user; set once, before the parse.
bool mistakes_as_json = false;

int UsageError(const std::string& shown_name, const std::string& problem) {
  std::fprintf(stderr, "%s: %s; справка: %s --help\n", shown_name.c_str(), problem.c_str(),
               shown_name.c_str());
  if (mistakes_as_json) std::fputs(ErrorJson(problem, kUsageError).c_str(), stderr);
  return kUsageError;
}

// Standard output, written and flushed; a failure (a full disk, a closed
// pipe) is the program's failure.
int WriteOut(const std::string& shown_name, const std::string& text, int status = 0) {
  std::fputs(text.c_str(), stdout);
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "%s: %s\n", shown_name.c_str(), Cp866ToUtf8(ErrorPhrase(errno)).c_str());
    return 1;
  }
  return status;
}

// The moment of --at, which is the place's local time, or a reading of the
// computer's clock with the computer's offset from UT.
struct Moment {
  LocalDateTime Local;
  std::optional<std::chrono::seconds> ComputerOffset;
};

Moment MomentOf(const CommandLine& options) {
  if (options.At) return {*options.At, std::nullopt};
  SystemClock clock;
  const LocalDateTime now = clock.Now();
  return {now, clock.UtcOffsetOfLastReading()};
}

// The configuration file a one-shot output reads: the one chosen with
// --config, else the one the clock would read at its start.
std::string OneShotConfigurationFile(FileSystem& files, const std::string& path,
                                     const std::string& configuration_file) {
  return configuration_file.empty()
             ? ConfigurationFileInUse(files, path, FallbackFolderFromEnvironment(), kInstalledBinFolders)
             : configuration_file;
}

// What the clock's first start would write into `file` when it is missing
// (FirstStartFor).
std::string FirstStartTextOf(FileSystem& files, const std::string& path, const std::string& file,
                             ZoneDatabase& zones) {
  const ProgramPaths paths{.ProgramPath = path,
                           .ComputerZone = ComputerZoneSetting(),
                           .SystemConfigFolders = SystemConfigFoldersFromEnvironment(),
                           .ZoneTablesFolder = ZoneTablesFolder()};
  const UtcInstant now =
      std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
  return FirstStartFor(files, paths, file, CopyOfProgram(files, path, kInstalledBinFolders), &zones, now)
      .Text;
}

// The configuration a one-shot output reads, or why it cannot.
struct OneShotConfiguration {
  std::optional<ReadOnlyConfiguration> Configuration;
  std::string Problem;  // UTF-8, for UsageError
};
// `place`: --place and --town, for this run over the file's.  A missing
// file gives what the clock's first start would write into it.
OneShotConfiguration ReadOneShotConfiguration(FileSystem& files, const std::string& path,
                                              const std::string& configuration_file,
                                              const PlaceEntries& place, ZoneDatabase& zones) {
  const std::string file = OneShotConfigurationFile(files, path, configuration_file);
  std::string problem = ConfigurationFileProblem(files, file);
  if (!problem.empty()) return {std::nullopt, std::move(problem)};
  ReadOnlyConfiguration configuration =
      ReadConfigurationReadOnly(files, file, path, FirstStartTextOf(files, path, file, zones));
  ApplyPlace(place, configuration.Values);
  return {std::move(configuration), {}};
}

int SaveThePlace(FileSystem& files, const std::string& shown_name, const PlaceChoice& choice,
                 const std::string& path, const std::string& configuration_file) {
  const std::string file = OneShotConfigurationFile(files, path, configuration_file);
  const std::string problem = ConfigurationFileProblem(files, file);
  if (!problem.empty()) return UsageError(shown_name, problem);
  SystemZoneDatabase zones;
  const SavedPlace saved =
      SavePlace(files, file, path, choice.Entries, FirstStartTextOf(files, path, file, zones));
  if (!saved.Saved) {
    std::fprintf(stderr, "%s: %s\n", shown_name.c_str(), saved.Message.c_str());
    return 1;
  }
  return WriteOut(shown_name, choice.Description + ": " + saved.Message + "\n");
}

// A moment of --at that the place's zone skipped is a mistake (UTF-8, for
// UsageError); empty when there is none.
std::string SkippedMomentProblem(const CommandLine& options, const ReadOnlyConfiguration& configuration,
                                 ZoneDatabase& zones) {
  return options.At ? AtMomentProblem(configuration, *options.At, zones) : std::string();
}

// The output, then on stderr what the clock would have said meanwhile.
int WriteOutWithNotices(const std::string& shown_name, const std::string& text, const std::string& notices,
                        int status = 0) {
  const int written = WriteOut(shown_name, text, status);
  if (!notices.empty()) std::fputs(notices.c_str(), stderr);
  return written;
}

int PrintHolidays(FileSystem& files, const std::string& shown_name, const CommandLine& options,
                  const std::string& path, const std::string& configuration_file, const PlaceEntries& place) {
  const Moment moment = MomentOf(options);
  const int year = options.HolidaysYear ? *options.HolidaysYear : moment.Local.Year;
  const std::string problem = HolidaysYearProblem(year);
  if (!problem.empty()) return UsageError(shown_name, problem);
  SystemZoneDatabase zones;
  const OneShotConfiguration read = ReadOneShotConfiguration(files, path, configuration_file, place, zones);
  if (!read.Configuration) return UsageError(shown_name, read.Problem);
  const std::string skipped = SkippedMomentProblem(options, *read.Configuration, zones);
  if (!skipped.empty()) return UsageError(shown_name, skipped);
  return WriteOutWithNotices(shown_name, options.Json ? HolidaysJson(year) : HolidaysText(year),
                             ClockNotices(*read.Configuration, zones, moment.Local, moment.ComputerOffset));
}

// --color=auto colours only what goes to a terminal.
TextColours ColoursOf(ColourChoice choice) {
  if (choice == ColourChoice::Always) return TextColours::Ansi;
  if (choice == ColourChoice::Auto && ::isatty(STDOUT_FILENO) == 1) return TextColours::Ansi;
  return TextColours::None;
}

int PrintTheMainScreen(FileSystem& files, const std::string& shown_name, const CommandLine& options,
                       const std::string& path, const std::string& configuration_file,
                       const PlaceEntries& place) {
  SystemZoneDatabase zones;
  const OneShotConfiguration read = ReadOneShotConfiguration(files, path, configuration_file, place, zones);
  if (!read.Configuration) return UsageError(shown_name, read.Problem);
  const std::string skipped = SkippedMomentProblem(options, *read.Configuration, zones);
  if (!skipped.empty()) return UsageError(shown_name, skipped);
  const Moment moment = MomentOf(options);
  const PrintedScreen printed = PrintMainScreen(*read.Configuration, moment.Local, moment.ComputerOffset,
                                                zones, ColoursOf(options.Colour));
  std::string notices = ClockNotices(*read.Configuration, zones, moment.Local, moment.ComputerOffset);
  if (!printed.Result.Message.empty()) notices = printed.Result.Message + "\n" + notices;
  const std::string text = options.Json ? MainScreenJson(*read.Configuration, printed, zones) : printed.Text;
  return WriteOutWithNotices(shown_name, text, notices, printed.Result.ExitStatus);
}

int PrintSky(FileSystem& files, const std::string& shown_name, const CommandLine& options,
             const std::string& path, const std::string& configuration_file, const PlaceEntries& place) {
  SystemZoneDatabase zones;
  const OneShotConfiguration read = ReadOneShotConfiguration(files, path, configuration_file, place, zones);
  if (!read.Configuration) return UsageError(shown_name, read.Problem);
  const ReadOnlyConfiguration& configuration = *read.Configuration;
  const std::string skipped = SkippedMomentProblem(options, configuration, zones);
  if (!skipped.empty()) return UsageError(shown_name, skipped);
  CalendarDate date;
  if (options.SkyDate) {
    date = *options.SkyDate;
  } else if (options.At) {
    date = {static_cast<double>(options.At->Day), static_cast<double>(options.At->Month),
            static_cast<double>(options.At->Year)};
  } else {
    const Moment now = MomentOf(options);
    date = LocalDateAt(configuration, now.Local, now.ComputerOffset, zones);
  }
  std::string text;
  if (options.SkyDays) {
    const std::string beyond = SkyTableEndProblem(date, *options.SkyDays);
    if (!beyond.empty()) return UsageError(shown_name, beyond);
    text = options.Json ? SkyTableJsonOf(configuration, date, *options.SkyDays, zones)
                        : SkyTableTextOf(configuration, date, *options.SkyDays, zones);
  } else {
    text = options.Json ? SkyJsonOf(configuration, date, zones) : SkyText(configuration, date, zones);
  }
  // Only the file's zone counts, as for the sky itself.
  return WriteOutWithNotices(shown_name, text, ClockNotices(configuration, zones, {}, std::nullopt));
}

int RunClock(FileSystem& files, const std::string& name, const std::string& path,
             const std::string& configuration_file, const PlaceEntries& place) {
  // The name is the user's to choose, control characters and all.
  const std::string shown_name = VisibleText(name);
  std::string reason = Terminal::Unusable();
  if (!reason.empty()) {
    std::fprintf(stderr, "%s: %s\n", shown_name.c_str(), reason.c_str());
    return 1;
  }

  SystemClock clock;
  // The line stays on the user's screen, and is ended when the program ends.
  const std::string line = ProgramLine(name);
  std::fputs(line.c_str(), stdout);
  std::fflush(stdout);
  clock.Pause(std::chrono::milliseconds(500));

  Terminal terminal;
  if (!terminal.Start(reason)) {
    std::fprintf(stderr, "\n%s: %s\n", shown_name.c_str(), reason.c_str());
    return 1;
  }
  TextScreen screen;
  ProgramPaths paths{.ProgramPath = path,
                     .FallbackFolder = FallbackFolderFromEnvironment(),
                     .ConfigurationFile = configuration_file,
                     .ComputerZone = ComputerZoneSetting(),
                     .InstalledBinFolders = kInstalledBinFolders,
                     .SystemConfigFolders = SystemConfigFoldersFromEnvironment(),
                     .ZoneTablesFolder = ZoneTablesFolder()};
  ProgramEnvironment environment{screen, terminal, terminal, clock, files, std::move(paths)};
  SystemZoneDatabase zones;
  environment.Zones = &zones;
  environment.Place = place;
  ProgramResult result;
  try {
    result = RunProgram(environment);
  } catch (const std::exception& error) {
    result = {1, shown_name + ": " + error.what()};
  }
  terminal.Stop();
  if (!terminal.KeepsUserScreen()) std::fputs(line.c_str(), stdout);
  std::fputs("\n", stdout);
  std::fflush(stdout);
  if (!result.Message.empty()) std::fprintf(stderr, "%s\n", result.Message.c_str());
  return result.ExitStatus;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string path = RunningProgramPath();
  const std::string name = NamesOfProgram(path.empty() ? std::string(argv[0]) : path).FileName;
  const std::string shown_name = VisibleText(name);

  const std::vector<std::string> arguments(argv, argv + argc);
  mistakes_as_json = AsksForJson(arguments);
  const CommandLineParse parsed = ParseCommandLine(arguments);
  if (!parsed.Problem.empty()) return UsageError(shown_name, parsed.Problem);
  const CommandLine& options = parsed.Options;
  if (options.Action == ProgramAction::Help) return WriteOut(shown_name, HelpText(name));
  if (options.Action == ProgramAction::Version) return WriteOut(shown_name, VersionText());

  SystemFileSystem files;
  std::string configuration_file;
  if (!options.ConfigurationFile.empty()) {
    configuration_file = AbsolutePath(options.ConfigurationFile);
    const std::string problem = ConfigurationFileProblem(files, configuration_file);
    if (!problem.empty()) return UsageError(shown_name, problem);
  }
  PlaceChoice place;
  if (!options.Place.empty() || options.Town) {
    SystemZoneDatabase zones;
    const UtcInstant now =
        std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
    place = ChoosePlace(options.Place, options.Town, ReadZoneTables(files, ZoneTablesFolder()), zones, now);
    if (!place.Problem.empty()) return UsageError(shown_name, place.Problem);
  }
  switch (options.Action) {
    case ProgramAction::SavePlace:
      return SaveThePlace(files, shown_name, place, path, configuration_file);
    case ProgramAction::PrintHolidays:
      return PrintHolidays(files, shown_name, options, path, configuration_file, place.Entries);
    case ProgramAction::PrintSky:
      return PrintSky(files, shown_name, options, path, configuration_file, place.Entries);
    case ProgramAction::PrintMainScreen:
      return PrintTheMainScreen(files, shown_name, options, path, configuration_file, place.Entries);
    default:
      return RunClock(files, name, path, configuration_file, place.Entries);
  }
}

#include "command_line/one_shot.h"

#include <cerrno>
#include <optional>

#include "church_calendar/holidays_screen.h"
#include "command_line/moment_text.h"
#include "command_line/screen_text.h"
#include "cp866/cp866.h"
#include "data/version.h"
#include "services/error_phrase.h"
#include "shell/clock_reading.h"
#include "shell/configuration_check.h"
#include "shell/configuration_text.h"
#include "shell/main_loop.h"
#include "shell/program.h"
#include "shell/program_files.h"
#include "shell/sky_place.h"
#include "sky_screen/sky_screen.h"

namespace astroclock {
namespace {

// The page keys' line at the foot of the holidays screen.
constexpr int kHolidaysKeyRow = 24;

bool IsBlankRow(const TextScreen& screen, int row) {
  return screen.RowText(row).find_first_not_of(' ') == std::string::npos;
}

std::string Reason(int error) { return Cp866ToUtf8(ErrorPhrase(error)); }

// The clock at the moment asked for; it never moves and is never set.
class StandingClock : public Clock {
 public:
  StandingClock(const LocalDateTime& moment, std::optional<std::chrono::seconds> offset)
      : moment_(moment), offset_(offset) {}
  LocalDateTime Now() override { return moment_; }
  std::optional<std::chrono::seconds> UtcOffsetOfLastReading() const override { return offset_; }
  bool SetTime(const LocalDateTime&) override { return false; }
  void Pause(std::chrono::milliseconds) override {}

 private:
  LocalDateTime moment_;
  std::optional<std::chrono::seconds> offset_;
};

// No key in the first pass; the program is asked to end in the next.
class FirstPassKeyboard : public Keyboard {
 public:
  std::string Poll(std::chrono::microseconds) override { return polls_++ == 0 ? std::string() : keys::kQuit; }

 private:
  int polls_ = 0;
};

// Keeps the first screen presented: the first pass's, or the stop message
// that ended it.
class FirstScreenDisplay : public Display {
 public:
  void Present(const TextScreen& screen) override {
    if (!first_) first_ = screen;
  }
  const std::optional<TextScreen>& First() const { return first_; }

 private:
  std::optional<TextScreen> first_;
};

}  // namespace

std::string HolidaysText(int year) {
  TextScreen screen;
  DrawHolidays(screen, year);
  int last = kHolidaysKeyRow - 1;
  while (last > 1 && IsBlankRow(screen, last)) --last;
  return ScreenRowsText(screen, 1, last, TextColours::None);
}

CalendarDate LocalDateAt(const ReadOnlyConfiguration& configuration, const LocalDateTime& reading,
                         std::optional<std::chrono::seconds> computer_offset, ZoneDatabase& zones) {
  LoadedZones loaded = LoadClockZones(zones, configuration.Values, reading, computer_offset);
  return ReadClock(reading, computer_offset, configuration.Values, loaded.Zones).LocalDate;
}

std::string SkyText(const ReadOnlyConfiguration& configuration, const CalendarDate& date,
                    ZoneDatabase& zones) {
  // Only the file's zone counts: nothing here reads the computer's clock.
  const LoadedZones loaded = LoadClockZones(zones, configuration.Values, {}, std::nullopt);
  TextScreen screen;
  DrawSky(screen, date, SkyPlaceOf(configuration.Values, LocalZone(loaded.Zones)));
  return ScreenRowsText(screen, 1, kSkyKeyRow - 1, TextColours::None);
}

std::string ConfigurationFileProblem(FileSystem& file_system, const std::string& file) {
  const std::string shown = "«" + VisibleText(file) + "»";
  const LookUpResult found = file_system.LookUp(file);
  switch (found.Kind) {
    case NameKind::Absent:
      return {};  // the clock creates it
    case NameKind::Unreachable:
      return "файл настроек " + shown + " недоступен: " + Reason(found.Error);
    case NameKind::Folder:
      return "файл настроек " + shown + " - это папка";
    case NameKind::Other:
      return "файл настроек " + shown + " - не обычный файл";
    case NameKind::File:
      break;
  }
  // Read as the clock would read it: a file that opens but gives no bytes
  // (/proc/self/mem) cannot serve either.
  const FileResult read = file_system.ReadStart(file, kConfigurationReadLimit).Result;
  if (!read) return "файл настроек " + shown + " не читается: " + Reason(read.Error);
  return {};
}

std::string ConfigurationFileInUse(FileSystem& file_system, std::string_view program_path,
                                   const std::string& fallback_folder,
                                   std::string_view installed_bin_folders) {
  const ProgramCopy copy = CopyOfProgram(file_system, program_path, installed_bin_folders);
  if (copy == ProgramCopy::Installed) {
    return ChooseProgramFiles(file_system, program_path, fallback_folder, copy).IniName;
  }
  // Without its folder the user's file cannot exist, and the one beside the
  // program is the one to read if there is any; locating the files with the
  // folder would create it.
  const bool fallback_there = file_system.LookUp(fallback_folder).Kind == NameKind::Folder;
  return LocateProgramFiles(file_system, program_path, fallback_there ? fallback_folder : std::string())
      .IniName;
}

ReadOnlyConfiguration ReadConfigurationReadOnly(FileSystem& file_system, const std::string& file,
                                                std::string_view program_path) {
  return ReadConfigurationReadOnly(file_system, file, program_path,
                                   DefaultConfigurationText(Utf8ToCp866(program_path)));
}

ReadOnlyConfiguration ReadConfigurationReadOnly(FileSystem& file_system, const std::string& file,
                                                std::string_view program_path, std::string_view first_start) {
  const std::string defaults = DefaultConfigurationText(Utf8ToCp866(program_path));
  // A missing file is written as a first start writes it, one of another
  // version replaced by the defaults; an empty file is taken as it is.
  FileStart start{FileResult::Success(), std::string(first_start), false};
  if (file_system.Probe(file) != FileState::Absent) {
    FileStart read = file_system.ReadStart(file, kConfigurationReadLimit);
    if (read.Result) start = std::move(read);
  }
  const ConfigurationOutcome outcome = ConfigurationOfFile(start, file, defaults);
  ReadOnlyConfiguration result;
  result.Values = outcome.Values;
  result.Notice = outcome.Notice;
  result.Report = outcome.ValueReport;
  if (!FileIsOfThisVersion(start.Bytes)) {
    // What the clock would do with it: the same backup name as its own.
    ProgramFiles files;
    UseConfigurationFile(files, file);
    result.Report.push_back(
        Text("Файл настроек "_cp866) + Utf8ToCp866(file) +
        Text(" другой версии: взяты настройки по умолчанию (часы при запуске сохранят его как "_cp866) +
        Utf8ToCp866(files.OldName) + ").");
  }
  return result;
}

std::string ClockNotices(const ReadOnlyConfiguration& configuration, ZoneDatabase& zones,
                         const LocalDateTime& reading, std::optional<std::chrono::seconds> computer_offset) {
  std::string notices;
  const auto add = [&notices](const std::string& line) {
    if (line.empty()) return;
    notices += Cp866ToUtf8(line);
    notices += '\n';
  };
  for (const std::string& line : configuration.Report) add(line);
  add(LoadClockZones(zones, configuration.Values, reading, computer_offset).Report);
  return notices;
}

std::string AtMomentProblem(const ReadOnlyConfiguration& configuration, const LocalDateTime& moment,
                            ZoneDatabase& zones) {
  const LoadedZones loaded = LoadClockZones(zones, configuration.Values, moment, std::nullopt);
  if (!loaded.Zones.Local) return {};
  const TimeZone& zone = loaded.Zones.Local->Zone();
  const std::optional<ClockJump> jump = JumpOverLocalTime(zone, moment);
  if (!jump) return {};
  // The times alone on the moment's own date; the dates too when the gap
  // reaches past it (a zone that crossed the date line skipped a day).
  const auto same_date = [&](const LocalDateTime& other) {
    return other.Year == moment.Year && other.Month == moment.Month && other.Day == moment.Day;
  };
  const bool times_alone = same_date(jump->From) && same_date(jump->To);
  const auto shown = [&](const LocalDateTime& bound) {
    return times_alone ? TimeOfDayText(bound) : MomentText(bound);
  };
  return "момент «" + MomentText(moment) + "» для --at: время с " + shown(jump->From) + " до " +
         shown(jump->To) + " пропущено при переводе часов в поясе " + VisibleText(zone.Name());
}

PrintedScreen PrintMainScreen(const ReadOnlyConfiguration& configuration, const LocalDateTime& moment,
                              std::optional<std::chrono::seconds> computer_offset, ZoneDatabase& zones,
                              TextColours colours) {
  LoadedZones loaded = LoadClockZones(zones, configuration.Values, moment, computer_offset);
  // The place's own local time: the clock then reads it with the offset the
  // zone has in force at it.
  if (!computer_offset && loaded.Zones.Local) {
    const TimeZone& zone = loaded.Zones.Local->Zone();
    computer_offset = zone.PeriodAt(InstantOfLocalTime(zone, moment)).Offset;
  }
  TextScreen screen;
  FirstPassKeyboard keyboard;
  FirstScreenDisplay display;
  StandingClock clock(moment, computer_offset);
  Program program = NewProgram(screen, keyboard, display, clock,
                               {.Config = configuration.Values,
                                .Zones = std::move(loaded.Zones),
                                .ConfigurationNotice = configuration.Notice,
                                .ZonesNotice = loaded.Notice});

  PrintedScreen printed;
  printed.Result = RunMainLoop(program);
  // The clock stands still: a later pass would have read the same moment.
  printed.Figures = {program.Time, program.Sky, program.Moon, program.Daily, program.Calendar.SelectedJd};
  printed.Text = ScreenRowsText(display.First().value_or(screen), 1, TextScreen::kRows, colours);
  return printed;
}

}  // namespace astroclock

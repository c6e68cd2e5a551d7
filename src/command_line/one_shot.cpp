#include "command_line/one_shot.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "church_calendar/holidays_screen.h"
#include "command_line/screen_text.h"
#include "data/big_digit_font.h"
#include "data/version.h"
#include "platform/cp866.h"
#include "platform/error_phrase.h"
#include "platform/program_files.h"
#include "platform/system_file_system.h"
#include "shell/clock_reading.h"
#include "shell/configuration_check.h"
#include "shell/configuration_text.h"
#include "shell/main_loop.h"
#include "shell/program.h"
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

bool IsFolder(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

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
  return ScreenRowsText(screen, 1, last, false);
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
  const TimeZone* zone = loaded.Zones.Local ? &loaded.Zones.Local->Zone() : nullptr;
  TextScreen screen;
  DrawSky(screen, date, SkyPlaceOf(configuration.Values, zone));
  return ScreenRowsText(screen, 1, kSkyKeyRow - 1, false);
}

std::string ConfigurationFileProblem(const std::string& file) {
  const std::string shown = "«" + VisibleText(file) + "»";
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) {
    // Nothing there yet: the clock creates it.
    if (errno == ENOENT) return {};
    return "файл настроек " + shown + " недоступен: " + Reason(errno);
  }
  if (S_ISDIR(status.st_mode)) return "файл настроек " + shown + " - это папка";
  if (!S_ISREG(status.st_mode)) return "файл настроек " + shown + " - не обычный файл";
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return "файл настроек " + shown + " не читается: " + Reason(errno);
  ::close(descriptor);
  return {};
}

std::string ConfigurationFileInUse(std::string_view program_path, const std::string& fallback_folder) {
  // Without its folder the user's file cannot exist, and the one beside the
  // program is the one to read if there is any; locating the files with the
  // folder would create it.
  const std::string fallback = IsFolder(fallback_folder) ? fallback_folder : std::string();
  SystemFileSystem files;
  return LocateProgramFiles(files, program_path, fallback).IniName;
}

ReadOnlyConfiguration ReadConfigurationReadOnly(const std::string& file, std::string_view program_path) {
  const std::string defaults = DefaultConfigurationText(Utf8ToCp866(program_path));
  // A missing file is written with the defaults, one of another version
  // replaced by them; an empty file is taken as it is.
  SystemFileSystem files;
  std::string bytes;
  std::string text = defaults;
  if (files.Probe(file) != FileState::Absent && files.ReadWhole(file, bytes))
    text = ConfigurationTextToCp866(bytes);
  std::vector<std::string_view> lines = SplitLines(text);
  if (!lines.empty() && lines.front().find(kConfigSignature) == std::string_view::npos) {
    text = defaults;
    lines = SplitLines(text);
  }
  if (!lines.empty()) lines.erase(lines.begin());
  const CheckedConfiguration checked = ReadConfigurationBody(lines);
  ReadOnlyConfiguration result;
  result.Values = checked.Values;
  result.Values.FileName = Utf8ToCp866(file);
  result.Notice = RejectionNotice(checked.Rejected);
  return result;
}

PrintedScreen PrintMainScreen(const ReadOnlyConfiguration& configuration, const LocalDateTime& moment,
                              std::optional<std::chrono::seconds> computer_offset, ZoneDatabase& zones,
                              bool colours) {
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
  Program program(screen, keyboard, display, clock);
  program.BigDigitFont = std::string(BigDigitFont());
  program.Config = configuration.Values;
  program.Zones = std::move(loaded.Zones);
  if (!configuration.Notice.empty()) {
    program.Notice = {configuration.Notice, 10, 0};
  } else if (!loaded.Notice.empty()) {
    program.Notice = {loaded.Notice, 10, 0};
  }

  PrintedScreen printed;
  printed.Result = RunMainLoop(program);
  printed.Text = ScreenRowsText(display.First().value_or(screen), 1, TextScreen::kRows, colours);
  return printed;
}

}  // namespace astroclock

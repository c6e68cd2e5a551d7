// Any bytes as the configuration file, read the way start-up reads it, then
// the first passes of the main loop for the place it gives.
//
// The first byte of the input chooses: bit 0 puts this version's signature
// line before the rest (so that the body is parsed rather than the file set
// aside), bits 1..3 the moment of the passes.  The rest is the file.
//
// Checked: no crash and no sanitizer report (the build), every number
// within its range once read (a wrong one kept its default, with a notice
// and a report), the program never ending on a value from the file, the
// status line at most 80 characters and drawn whole on row 1, no garbage
// number ("nan", "inf") in the figures the program formats or anywhere on
// the screen but in the user's own town, and nothing written outside the
// 80x25 cells.
//
// The file lies in memory (InMemoryFiles), not on disk.  Most inputs give
// a place that an earlier input gave already (a mutated comment, the same
// number written otherwise): the passes of the main loop, which take some
// hundred times longer than the reading, run once per place and moment.
// They are the same passes, so no coverage is lost; the reading and the
// status line are checked for every input.
#include <bitset>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "data/version.h"
#include "fakes/fake_clock.h"
#include "fakes/in_memory_files.h"
#include "fakes/recording_display.h"
#include "fakes/scripted_keyboard.h"
#include "sanitizer_options.h"
#include "screen_checks.h"
#include "shell/configuration.h"
#include "shell/configuration_text.h"
#include "shell/main_loop.h"
#include "shell/main_screen.h"
#include "shell/program.h"
#include "shell/program_files.h"

namespace {

using namespace astroclock;
using fuzzing::Fail;

// Moments that reach the different parts of the sky panel and the calendar.
constexpr LocalDateTime kMoments[8] = {
    {2002, 3, 21, 4, 21, 30, 17, 0},        // the equinox evening of the typical pass
    {2004, 6, 21, 1, 12, 0, 0, 0},          // midsummer noon: polar day in the north
    {2004, 12, 22, 3, 0, 0, 0, 500000},     // midwinter midnight
    {2004, 3, 28, 0, 0, 0, 0, 0},           // the first minute of summer time
    {2004, 10, 30, 6, 23, 59, 59, 990000},  // the last moment of summer time
    {-4712, 1, 1, 1, 0, 0, 0, 0},           // the first day of the calendar
    {32768, 12, 31, 0, 23, 59, 59, 0},      // beyond the last selectable day
    {1582, 10, 15, 5, 12, 0, 0, 0},         // the first Gregorian day
};

// The status line as row 1 shows it, without the rest of a pass.
void CheckStatusLine(const Configuration& config) {
  const std::string& line = config.StatusLine;
  if (line.size() > TextScreen::kColumns) {
    Fail("the status line has " + std::to_string(line.size()) + " characters: " + Cp866ToUtf8(line));
  }
  fuzzing::CheckStatusFigures(config);
  // Where the line stands depends on its length alone: each length is
  // drawn once, on a screen made once.
  static std::bitset<TextScreen::kColumns + 1> drawn;
  if (drawn[line.size()]) return;
  drawn[line.size()] = true;
  static TextScreen screen;
  screen.WriteAt(1, 1, std::string(TextScreen::kColumns, ' '));
  DrawStatusAndKeyLines(screen, line, "");
  if (fuzzing::RowCharacters(screen, 1).find(line) == std::string::npos)
    Fail("row 1 does not show the status line whole\n" + fuzzing::ScreenDump(screen));
  fuzzing::CheckEverythingFits(screen, "the status line");
}

// What the passes read of the configuration besides the status line, and
// the moment they run at.
struct PlaceAndMoment {
  double Latitude, Longitude, TimeZone;
  bool DstDisabled;
  int Moment;
  bool operator==(const PlaceAndMoment&) const = default;
};

// Whether the passes ran for this place and moment already.  A table of
// fixed size, the newest place in each slot: a cache that allocated would
// make libFuzzer take every new place for a leak and run the input once
// more to look; a place pushed out only has its passes run again.
bool RanAlready(const Configuration& config, int moment) {
  static std::array<std::optional<PlaceAndMoment>, 1 << 16> places;
  const PlaceAndMoment place{config.Latitude, config.Longitude, config.TimeZone, config.DstDisabled, moment};
  const std::size_t hash = std::hash<double>()(place.Latitude) * 31 +
                           std::hash<double>()(place.Longitude) * 17 +
                           std::hash<double>()(place.TimeZone) * 7 + place.DstDisabled * 3 + moment;
  std::optional<PlaceAndMoment>& slot = places[hash % places.size()];
  if (slot == place) return true;
  slot = place;
  return false;
}

// What the configuration check lets through.
bool InRanges(const Configuration& config) {
  return std::fabs(config.Latitude) <= 90 && std::fabs(config.Longitude) <= 180 && config.TimeZone >= -12 &&
         config.TimeZone <= 14;
}

void CheckPassScreen(const TextScreen& screen, const Configuration& config, const char* when) {
  if (fuzzing::RowCharacters(screen, 1).find(config.StatusLine) == std::string::npos) {
    Fail(std::string(when) + ": row 1 does not show the status line whole\n" + fuzzing::ScreenDump(screen));
  }
  // Row 1 holds the town's name, which may spell anything.
  fuzzing::CheckRowsHaveNoGarbage(screen, 2, when);
  fuzzing::CheckEverythingFits(screen, when);
}

// Two passes: the first one with the daily recomputation and the calendar,
// then the next one after the key wait.
void RunPasses(const Configuration& config, const LocalDateTime& moment) {
  FakeClock clock(moment);
  ScriptedKeyboard keyboard;
  keyboard.AttachClock(&clock);
  RecordingDisplay display;
  TextScreen screen;
  Program program = NewProgram(screen, keyboard, display, clock, {.Config = config});
  ArmRestart(program);
  for (const char* when : {"the first pass", "the second pass"}) {
    keyboard.AddIdle(1);
    if (RunPass(program) != PassOutcome::Continue) {
      Fail(std::string(when) + " ended the program: " + program.Result.Message + "\n" +
           fuzzing::ScreenDump(display.Last()));
    }
    CheckPassScreen(screen, config, when);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t mode = data[0];
  std::string file;
  if ((mode & 1) != 0) file = std::string(kConfigSignature) + "\r\n";
  file.append(reinterpret_cast<const char*>(data + 1), size - 1);

  // Made once: the folder, its names and the screen that only a fatal
  // message would use are not what is fuzzed.
  static InMemoryFiles file_system;
  static const ProgramFiles files = LocateProgramFiles(file_system, "/opt/astroclock/astroclock", "");
  static TextScreen screen;
  static RecordingDisplay display;
  static FakeClock clock;
  // A folder with this file alone.
  if (file_system.Probe(files.OldName) != FileState::Absent) file_system.Remove(files.OldName);
  file_system.Write(files.IniName, file);
  const ConfigurationOutcome outcome = LoadConfiguration(file_system, files, screen, display, clock);
  if (outcome.Fatal) Fail("a fresh folder has no read-only backup: " + Cp866ToUtf8(outcome.FatalMessage));
  // A file of another version is kept as the backup, and the user is told.
  if (!FileIsOfThisVersion(file.substr(0, kConfigurationReadLimit))) {
    if (file_system.Read(files.OldName) != file)
      Fail("the file of another version was not kept as the backup");
    if (!Cp866ToUtf8(outcome.Notice).starts_with("Настройки по умолчанию: файл другой версии"))
      Fail("no notice of the file of another version: " + Cp866ToUtf8(outcome.Notice));
  } else {
    if (!outcome.NoticeDetail.empty())
      Fail("the file could not be used: " + Cp866ToUtf8(outcome.NoticeDetail));
    if (outcome.Notice.empty() != outcome.ValueReport.empty())
      Fail("a notice without its report, or a report alone");
  }
  if (!InRanges(outcome.Values))
    Fail("a value out of its range passed: " + Cp866ToUtf8(outcome.Values.StatusLine));

  CheckStatusLine(outcome.Values);
  const int moment = (mode >> 1) % 8;
  if (!RanAlready(outcome.Values, moment)) RunPasses(outcome.Values, kMoments[moment]);
  return 0;
}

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
// number ("nan", "inf") in the status line's figures or anywhere else on
// the screen, and nothing written outside the 80x25 cells.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/big_digit_font.h"
#include "data/version.h"
#include "platform/fakes/fake_clock.h"
#include "platform/fakes/recording_display.h"
#include "platform/fakes/scripted_keyboard.h"
#include "platform/fakes/temp_folder.h"
#include "platform/program_files.h"
#include "screen_checks.h"
#include "shell/configuration.h"
#include "shell/main_loop.h"
#include "shell/program.h"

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

// The figures of the status line: everything before the town's label.
std::string_view StatusFigures(std::string_view status_line) {
  const std::size_t zone = status_line.find("UT");
  const std::size_t label = status_line.find(" (", zone == std::string_view::npos ? 0 : zone);
  return status_line.substr(0, label);
}

void CheckStatusLine(const Configuration& config) {
  const std::string& line = config.StatusLine;
  if (line.size() > TextScreen::kColumns) {
    Fail("the status line has " + std::to_string(line.size()) + " characters: " + Cp866ToUtf8(line));
  }
  if (fuzzing::HasNumberGarbage(StatusFigures(line)))
    Fail("garbage in the status line: " + Cp866ToUtf8(line));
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
  Program program(screen, keyboard, display, clock);
  program.Config = config;
  program.BigDigitFont = std::string(BigDigitFont());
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

  TempFolder folder;
  folder.Write("astroclock.ini", file);
  const ProgramFiles files = LocateProgramFiles(folder / "astroclock", "");
  TextScreen screen;
  RecordingDisplay display;
  FakeClock clock;
  const ConfigurationOutcome outcome = LoadConfiguration(files, screen, display, clock);
  if (outcome.Fatal) Fail("a fresh folder has no read-only backup: " + Cp866ToUtf8(outcome.FatalMessage));
  if (!outcome.NoticeDetail.empty()) Fail("the file could not be used: " + Cp866ToUtf8(outcome.NoticeDetail));
  if (outcome.Notice.empty() != outcome.ValueReport.empty())
    Fail("a notice without its report, or a report alone");
  if (!InRanges(outcome.Values))
    Fail("a value out of its range passed: " + Cp866ToUtf8(outcome.Values.StatusLine));

  CheckStatusLine(outcome.Values);
  RunPasses(outcome.Values, kMoments[(mode >> 1) % 8]);
  return 0;
}

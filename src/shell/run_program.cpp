#include "shell/run_program.h"

#include "cp866/cp866.h"
#include "data/big_digit_font.h"
#include "shell/configuration.h"
#include "shell/main_loop.h"
#include "shell/program.h"
#include "shell/start_up_files.h"

namespace astroclock {
namespace {

// Long enough to be read at a glance on the key line.
constexpr double kConfigurationNoticeSeconds = 10;

std::string JoinLines(const std::string& first, const std::string& second) {
  if (first.empty()) return second;
  if (second.empty()) return first;
  return first + "\n" + second;
}

}  // namespace

ProgramResult RunProgram(ProgramEnvironment& environment) {
  Program program(environment.Screen, environment.Keys, environment.Output, environment.SystemClock);
  program.BigDigitFont = std::string(BigDigitFont());
  program.Screen.Clear();

  // Without its icon the clock runs all the same.
  const StartUpFiles started = PrepareProgramFiles(
      environment.Files, environment.ProgramPath, environment.FallbackFolder, program.Screen, program.Output,
      program.SystemClock, environment.RunningProgramFile, environment.ConfigurationFile);
  const ConfigurationOutcome& configuration = started.Configuration;
  if (configuration.Fatal) return {1, Cp866ToUtf8(configuration.FatalMessage)};
  program.Config = configuration.Values;
  if (!configuration.Notice.empty()) {
    program.Notice = {configuration.Notice, kConfigurationNoticeSeconds, 0};
  }
  NoZoneDatabase no_database;
  const LocalDateTime reading = program.SystemClock.Now();
  LoadedZones zones = LoadClockZones(environment.Zones != nullptr ? *environment.Zones : no_database,
                                     program.Config, reading, program.SystemClock.UtcOffsetOfLastReading());
  program.Zones = std::move(zones.Zones);
  if (program.Notice.Text.empty() && !zones.Notice.empty()) {
    program.Notice = {zones.Notice, kConfigurationNoticeSeconds, 0};
  }

  program.Screen.Clear();
  ProgramResult result = RunMainLoop(program);
  result.Message = JoinLines(result.Message, Cp866ToUtf8(configuration.NoticeDetail));
  for (const std::string& line : configuration.ValueReport)
    result.Message = JoinLines(result.Message, Cp866ToUtf8(line));
  result.Message = JoinLines(result.Message, Cp866ToUtf8(zones.Report));
  return result;
}

}  // namespace astroclock

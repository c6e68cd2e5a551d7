#include "shell/run_program.h"

#include <chrono>
#include <optional>

#include "cp866/cp866.h"
#include "shell/configuration.h"
#include "shell/main_loop.h"
#include "shell/place_override.h"
#include "shell/program.h"
#include "shell/start_up_files.h"

namespace astroclock {
namespace {

std::string JoinLines(const std::string& first, const std::string& second) {
  if (first.empty()) return second;
  if (second.empty()) return first;
  return first + "\n" + second;
}

}  // namespace

ProgramResult RunProgram(ProgramEnvironment& environment) {
  environment.Screen.Clear();

  // One reading serves the first start's zone and the zones' notices.
  const LocalDateTime reading = environment.SystemClock.Now();
  const std::optional<std::chrono::seconds> computer_offset =
      environment.SystemClock.UtcOffsetOfLastReading();
  const UtcInstant now = InstantOfReading(reading, computer_offset.value_or(std::chrono::seconds(0)));
  // Without its icon the clock runs all the same.
  const StartUpFiles started =
      PrepareProgramFiles(environment.Files, environment.Paths, environment.Screen, environment.Output,
                          environment.SystemClock, environment.Zones, now);
  const ConfigurationOutcome& configuration = started.Configuration;
  if (configuration.Fatal) return {1, Cp866ToUtf8(configuration.FatalMessage)};
  Configuration values = configuration.Values;
  ApplyPlace(environment.Place, values);
  NoZoneDatabase no_database;
  // The zoneinfo line a file of an earlier version lacks, for the notice of
  // a computer on another offset; the tables are read for such a file only.
  const auto computer_zone = [&environment] {
    return ComputerPlaceZone(environment.Files, environment.Paths);
  };
  LoadedZones zones = LoadClockZones(environment.Zones != nullptr ? *environment.Zones : no_database, values,
                                     reading, computer_offset, computer_zone);
  Program program =
      NewProgram(environment.Screen, environment.Keys, environment.Output, environment.SystemClock,
                 {.Config = values,
                  .Zones = std::move(zones.Zones),
                  .ConfigurationNotice = configuration.Notice,
                  .ZonesNotice = zones.Notice});

  program.Screen.Clear();
  ProgramResult result = RunMainLoop(program);
  result.Message = JoinLines(result.Message, Cp866ToUtf8(configuration.NoticeDetail));
  for (const std::string& line : configuration.ValueReport)
    result.Message = JoinLines(result.Message, Cp866ToUtf8(line));
  result.Message = JoinLines(result.Message, Cp866ToUtf8(zones.Report));
  return result;
}

}  // namespace astroclock

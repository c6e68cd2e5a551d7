#include "shell/run_program.h"

#include "data/big_digit_font.h"
#include "platform/cp866.h"
#include "platform/program_files.h"
#include "shell/configuration.h"
#include "shell/icon_file.h"
#include "shell/main_loop.h"
#include "shell/program.h"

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

  const ProgramFiles files = LocateProgramFiles(environment.ProgramPath, environment.FallbackFolder);
  // Without its icon the clock runs all the same.
  WriteIconWhenMissing(files.IcoName);

  const ConfigurationOutcome configuration =
      LoadConfiguration(files, program.Screen, program.Output, program.SystemClock);
  if (configuration.Fatal) return {1, Cp866ToUtf8(configuration.FatalMessage)};
  program.Config = configuration.Values;
  if (!configuration.Notice.empty()) {
    program.Notice = {configuration.Notice, kConfigurationNoticeSeconds, 0};
  }

  program.Screen.Clear();
  ProgramResult result = RunMainLoop(program);
  result.Message = JoinLines(result.Message, Cp866ToUtf8(configuration.NoticeDetail));
  return result;
}

}  // namespace astroclock

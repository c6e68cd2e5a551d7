#include "shell/daily_recomputation.h"

#include <chrono>

#include "astronomy/phase_search.h"
#include "astronomy/sunrise.h"
#include "calendar_math/text_format.h"
#include "platform/cp866.h"
#include "shell/calendar_slots.h"
#include "shell/main_screen.h"

namespace astroclock {
namespace {

// The stop message as the screen shows it: the value, the next print zone
// of 14 columns, the message.
std::string StopText(const IllegalArgument& stop) {
  std::string text = PrintedNumber(stop.Value);
  text.resize((text.size() / 14 + 1) * 14, ' ');
  return text + stop.Message;
}

bool Stop(Program& program, const IllegalArgument& stop) {
  const std::string text = StopText(stop);
  // On a line of its own, so that nothing cuts it off.
  program.Screen.NewLine();
  program.Screen.Write(text);
  program.Screen.NewLine();
  program.Output.Present(program.Screen);
  if (stop.PauseSeconds > 0) {
    program.SystemClock.Pause(std::chrono::milliseconds(static_cast<long long>(stop.PauseSeconds * 1000)));
  }
  program.Result = {1, Cp866ToUtf8(text)};
  return false;
}

}  // namespace

bool DailyRecomputation(Program& program) {
  ClockState& time = program.Time;
  const Configuration& config = program.Config;
  SunriseInputs inputs;
  inputs.JdLocalMidnight = time.JdLocalMidnight;
  inputs.DstOffset = time.DstOffset;
  inputs.Latitude = config.Latitude;
  inputs.Longitude = config.Longitude;
  inputs.TimeZone = config.TimeZone;
  inputs.PreviousSunriseHours = time.SunriseHours;
  inputs.PreviousSunsetHours = time.SunsetHours;
  const SunriseResult sun = SunRiseSet(inputs);
  if (sun.Stop) return Stop(program, *sun.Stop);
  time.SunriseHours = sun.SunriseHours;
  time.SunsetHours = sun.SunsetHours;
  program.Daily.Sun = sun;
  DrawSunriseSunset(program.Screen, sun);

  program.Daily.Quarter = NearestPhaseSearch(time.JdUt);
  DrawQuarterLine(program.Screen, program.Daily.Quarter, config.TimeZone, config.DstDisabled);

  DrawTodayInCalendar(program);
  return true;
}

}  // namespace astroclock

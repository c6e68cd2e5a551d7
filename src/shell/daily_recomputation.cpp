#include "shell/daily_recomputation.h"

#include <chrono>

#include "astronomy/phase_search.h"
#include "astronomy/sunrise.h"
#include "calendar_math/text_format.h"
#include "platform/cp866.h"
#include "shell/calendar_slots.h"
#include "shell/quarter_line.h"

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

// The quarter line from column 40 to the edge of the screen, which wipes
// whatever a line of another date's length left.  A date before 999 BC is
// one character too long even without the blanks at the end, and one of the
// blanks before the hours gives way, so that the minutes still show.
std::string FittedQuarterLine(std::string line) {
  constexpr std::size_t kRoom = TextScreen::kColumns - 40 + 1;
  while (line.size() > kRoom && line.back() == ' ') line.pop_back();
  if (line.size() > kRoom) {
    const std::size_t gap = line.rfind("  ");
    if (gap != std::string::npos) line.erase(gap, 1);
  }
  if (line.size() < kRoom) line.resize(kRoom, ' ');
  return line;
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
  program.Daily.SunriseText = sun.SunriseText;
  program.Daily.SunsetText = sun.SunsetText;
  program.Daily.PolarNote = sun.PolarNote;

  TextScreen& screen = program.Screen;
  screen.WriteAt(3, 40, std::string("Восход солнца: "_cp866) + sun.SunriseText.substr(0, 6));
  screen.WriteAt(4, 40,
                 std::string("Заход солнца:  "_cp866) + sun.SunsetText.substr(0, 6) + " " + sun.PolarNote);

  const NearestPhase quarter = NearestPhaseSearch(time.JdUt);
  program.Daily.QuarterLine =
      FittedQuarterLine(QuarterLineText(quarter.Jd, quarter.Phase, config.TimeZone, config.DstDisabled));
  screen.WriteAt(8, 40, program.Daily.QuarterLine);

  DrawTodayInCalendar(program);
  return true;
}

}  // namespace astroclock

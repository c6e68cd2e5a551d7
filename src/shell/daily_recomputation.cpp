#include "shell/daily_recomputation.h"

#include "astronomy/phase_search.h"
#include "calendar_browser/calendar_navigation.h"
#include "shell/local_clock.h"
#include "shell/main_screen.h"

namespace astroclock {

std::optional<IllegalArgument> DailyRecomputation(TextScreen& screen, const PassTimes& time,
                                                  const Configuration& config, DailySky& daily,
                                                  CalendarState& calendar) {
  SunriseInputs inputs;
  inputs.JdLocalMidnight = time.JdLocalMidnight;
  inputs.DstOffset = time.DstOffset;
  inputs.Latitude = config.Latitude;
  inputs.Longitude = config.Longitude;
  inputs.TimeZone = config.TimeZone;
  inputs.PreviousSunriseHours = daily.Sun.SunriseHours;
  inputs.PreviousSunsetHours = daily.Sun.SunsetHours;
  const SunriseResult sun = SunRiseSet(inputs);
  if (sun.Stop) return sun.Stop;
  daily.Sun = sun;
  DrawSunriseSunset(screen, sun);

  daily.Quarter = NearestPhaseSearch(time.JdUt);
  DrawQuarterLine(screen, daily.Quarter, LocalClockOffset(config)(daily.Quarter.Jd));

  DrawTodaysMonth(screen, time.LocalDate);
  SelectTodayOnce(calendar, time.LocalDate);
  return std::nullopt;
}

}  // namespace astroclock

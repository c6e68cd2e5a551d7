#include "shell/daily_recomputation.h"

#include "astronomy/phase_search.h"
#include "astronomy/precise_moon_phase.h"
#include "astronomy/precise_solar_day.h"
#include "astronomy/sunrise_of_solar_day.h"
#include "calendar_browser/calendar_area.h"
#include "shell/local_clock.h"
#include "shell/main_screen.h"

namespace astroclock {

namespace {

// A time computed with the clock `computed_offset` ahead of UT, told with the
// offset in force at its own moment: a sunrise before a switch and a sunset
// after it each carry their own.
double OnTheClockOfItsMoment(double hours, const PassTimes& time, double computed_offset,
                             const ZoneOffset& offset) {
  const double jd_ut = time.JdLocalDate + (hours - computed_offset) / 24;
  return hours + (offset(jd_ut) - computed_offset);
}

}  // namespace

std::optional<IllegalArgument> DailyRecomputation(TextScreen& screen, const PassTimes& time,
                                                  const Configuration& config, const TimeZone* zone,
                                                  DailySky& daily, CalendarState& calendar) {
  const ZoneOffset offset = LocalClockOffset(config, zone);
  if (config.Sky == Ephemeris::Precise) {
    // The apparent Sun's crossings of the local date and the phase nearest
    // in time, each told on the clock of its moment.
    const GeographicPlace place{config.Latitude, config.Longitude};
    daily.Sun = SunriseOfSolarDay(PreciseSolarDayOf(time.LocalDate, place, offset), time.LocalDate);
    daily.Quarter = PreciseNearestPhase(time.JdUt);
  } else {
    SunriseInputs inputs;
    inputs.JdLocalMidnight = time.JdLocalMidnight;
    inputs.DstOffset = time.DstOffset;
    inputs.Latitude = config.Latitude;
    inputs.Longitude = config.Longitude;
    inputs.TimeZone = time.StandardOffset;
    inputs.PreviousSunriseHours = daily.Sun.SunriseHours;
    inputs.PreviousSunsetHours = daily.Sun.SunsetHours;
    SunriseResult sun = SunRiseSet(inputs);
    if (sun.Stop) return sun.Stop;
    if (zone != nullptr) {
      const double computed_offset = time.StandardOffset + time.DstOffset;
      if (sun.SunrisePolar == PolarState::None)
        sun.SunriseHours = OnTheClockOfItsMoment(sun.SunriseHours, time, computed_offset, offset);
      if (sun.SunsetPolar == PolarState::None)
        sun.SunsetHours = OnTheClockOfItsMoment(sun.SunsetHours, time, computed_offset, offset);
    }
    daily.Sun = sun;
    daily.Quarter = NearestPhaseSearch(time.JdUt);
  }
  DrawSunriseSunset(screen, daily.Sun);
  DrawQuarterLine(screen, daily.Quarter, offset(daily.Quarter.Jd));
  DrawTodaysMonth(screen, time.LocalDate);
  calendar.SelectTodayOnce(time.LocalDate);
  return std::nullopt;
}

}  // namespace astroclock

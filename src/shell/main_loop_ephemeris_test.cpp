// The main loop under the two settings of the ephemeris key: the precise
// one takes every figure from the precise computations, and under either the
// main screen and the sky screen tell one day alike.
#include <gtest/gtest.h>

#include <string>

#include "astronomy/apparent_sun.h"
#include "astronomy/horizon.h"
#include "astronomy/precise_moon_phase.h"
#include "astronomy/refraction.h"
#include "astronomy/sky_day.h"
#include "astronomy/solar_day_by.h"
#include "astronomy/sunrise_of_solar_day.h"
#include "calendar_browser/calendar_phase_label.h"
#include "calendar_math/text_format.h"
#include "cp866/cp866.h"
#include "shell/configuration_text.h"
#include "shell/local_clock.h"
#include "shell/main_loop.h"
#include "shell/sky_place.h"
#include "shell/testing/main_loop_harness.h"
#include "sky_screen/sky_screen.h"
#include "sky_screen/sky_texts.h"

namespace astroclock {
namespace {

using testing::MainLoopHarness;

struct Day {
  const char* name;
  double latitude, longitude, time_zone;
  LocalDateTime noon;  // the local noon of the date, on a clock without summer time
};

// The equator, mid-latitudes, the polar circles in June and December, the
// first days with and without a sunset near them, and years far apart.
const Day kDays[] = {
    {"Moscow, equinox", 55.75, 37.62, 3, {2002, 3, 21, 4, 12, 0, 0, 0}},
    {"equator", 0, 0, 0, {2024, 9, 1, 0, 12, 0, 0, 0}},
    {"Murmansk, polar day", 68.97, 33.08, 3, {2026, 6, 21, 0, 12, 0, 0, 0}},
    {"Murmansk, polar night", 68.97, 33.08, 3, {2026, 12, 21, 1, 12, 0, 0, 0}},
    {"70 N, one event", 70, 0, 0, {2024, 7, 27, 6, 12, 0, 0, 0}},
    // The precise Sun's days of one crossing: a sunset only, a sunrise only.
    {"70 N, a sunset only", 70, 0, 0, {2024, 7, 26, 5, 12, 0, 0, 0}},
    {"70 N, a sunrise only", 70, 0, 0, {2024, 5, 15, 3, 12, 0, 0, 0}},
    {"70 N, the last polar day", 70, 0, 0, {2024, 7, 24, 3, 12, 0, 0, 0}},
    {"polar circle, December", 66.56, 25.0, 2, {2024, 12, 21, 6, 12, 0, 0, 0}},
    {"Sydney, 1700", -33.87, 151.21, 10, {1700, 6, 1, 2, 12, 0, 0, 0}},
    {"default town, 2400", 50.21511111111, 136.8953055556, 10, {2400, 1, 1, 6, 12, 0, 0, 0}},
};

Configuration PlaceOf(const Day& day, Ephemeris ephemeris) {
  Configuration config = testing::DefaultPlace();
  config.Latitude = day.latitude;
  config.Longitude = day.longitude;
  config.TimeZone = day.time_zone;
  config.DstText = "no";
  config.Sky = ephemeris;
  DeriveConfiguration(config);
  return config;
}

// The sky screen's row's value (UTF-8).
std::string SkyValue(const std::vector<SkyRow>& rows, int row) {
  for (const SkyRow& r : rows) {
    if (r.Row == row) return Cp866ToUtf8(r.Value);
  }
  return {};
}

// A time as the two screens write it: the main screen's "нет   " is the sky
// screen's "   нет".
std::string Event(std::string text) { return text.find("нет") != std::string::npos ? "нет" : text; }

TEST(MainLoopEphemeris, TheMainScreenAndTheSkyScreenAgreeUnderBothSettings) {
  for (const Ephemeris ephemeris : {Ephemeris::Classic, Ephemeris::Precise}) {
    for (const Day& day : kDays) {
      const std::string label =
          std::string(day.name) + (ephemeris == Ephemeris::Precise ? " (precise)" : " (classic)");
      const Configuration config = PlaceOf(day, ephemeris);
      MainLoopHarness h(day.noon, config);
      h.StartAndRun(1);
      const CalendarDate date{static_cast<double>(day.noon.Day), static_cast<double>(day.noon.Month),
                              static_cast<double>(day.noon.Year)};
      const SkyPlace place = SkyPlaceOf(config);
      const std::vector<SkyRow> rows = SkyRowsOf(date, place);
      EXPECT_EQ(Event(h.Cells(3, 55, 60)), Event(SkyValue(rows, 4))) << label;
      EXPECT_EQ(Event(h.Cells(4, 55, 60)), Event(SkyValue(rows, 5))) << label;
      // At local noon the phase line is the sky screen's phase at noon.
      EXPECT_EQ(h.CellsLike(7, 55, SkyValue(rows, 14)), SkyValue(rows, 14)) << label;
      // The nearest principal phase, when it is still to come, is one of the
      // sky screen's next ones, at the same moment.
      const SkyOfDay sky = SkyOfDayAt(date, place.Place, place.Clock, ephemeris);
      const NearestPhase& quarter = h.program.Daily.Quarter;
      if (quarter.Jd > sky.Day.StartUt) {
        bool found = false;
        for (const NearestPhase& next : sky.NextPhases) {
          if (next.Phase != quarter.Phase) continue;
          found = true;
          EXPECT_NEAR(next.Jd, quarter.Jd, 1.0 / 86400) << label;
        }
        EXPECT_TRUE(found) << label;
      }
    }
  }
}

TEST(MainLoopEphemeris, ThePreciseMainScreenShowsThePreciseFigures) {
  for (const Day& day : kDays) {
    const Configuration config = PlaceOf(day, Ephemeris::Precise);
    MainLoopHarness h(day.noon, config);
    h.StartAndRun(1);
    const PassTimes& time = h.program.Time;
    const CalendarDate date{static_cast<double>(day.noon.Day), static_cast<double>(day.noon.Month),
                            static_cast<double>(day.noon.Year)};
    const SunriseResult sun = SunriseOfSolarDay(
        SolarDayBy(Ephemeris::Precise, date, {day.latitude, day.longitude}, LocalClockOffset(config)), date);
    const auto event = [](double hours, PolarState polar) {
      return polar == PolarState::None ? Cp866ToUtf8(FormatClock(hours).substr(0, 6)) : std::string("нет   ");
    };
    EXPECT_EQ(h.Cells(3, 55, 60), event(sun.SunriseHours, sun.SunrisePolar)) << day.name;
    EXPECT_EQ(h.Cells(4, 55, 60), event(sun.SunsetHours, sun.SunsetPolar)) << day.name;
    // The polar note only when the Sun neither rises nor sets.
    const bool polar = sun.SunrisePolar != PolarState::None && sun.SunsetPolar != PolarState::None;
    EXPECT_EQ(h.Cells(4, 62, 76).starts_with("(поляр"), polar) << day.name;
    const double sidereal = (ApparentSiderealDegrees(time.JdUt) + day.longitude) / 15;
    const std::string sidereal_text = Cp866ToUtf8(FormatClock(ReduceHours(sidereal)));
    EXPECT_EQ(h.CellsLike(11, 66, sidereal_text), sidereal_text) << day.name;
    const std::string altitude =
        Cp866ToUtf8(FormatAngle(ApparentSunHorizon(time.JdUt, {day.latitude, day.longitude}).ShownAltitude));
    EXPECT_EQ(h.CellsLike(5, 47, altitude), altitude) << day.name;
    const MoonPhase phase = PreciseMoonPhaseAt(time.JdUt);
    const std::string phase_text = Cp866ToUtf8(
        MoonPhaseText(phase.IlluminatedFraction, MoonAge(time.JdUt, PreciseLastNewMoon(time.JdUt))));
    EXPECT_EQ(h.CellsLike(7, 55, phase_text), phase_text) << day.name;
    const MoonPhase selected = PrecisePhaseOfCalendarDate(h.program.Calendar.SelectedJd);
    const std::string percent = Cp866ToUtf8(MoonPercentText(selected.IlluminatedFraction));
    EXPECT_EQ(h.CellsLike(13, 51, percent), percent) << day.name;
  }
}

}  // namespace
}  // namespace astroclock

// One pass at 12:00 local time on 21 March 2002 in Moscow (55.75 N,
// 37.62 E, zone 3, no summer time), followed through the whole engine as
// the main loop and the daily recomputation use it.
#include <gtest/gtest.h>

#include "astronomy/horizon.h"
#include "astronomy/moon.h"
#include "astronomy/moon_phase.h"
#include "astronomy/phase_search.h"
#include "astronomy/sun.h"
#include "astronomy/sunrise.h"
#include "calendar_math/julian_day.h"
#include "calendar_math/numeric.h"
#include "calendar_math/text_format.h"

namespace astroclock {
namespace {

// Results are handed on from step to step as computed, not replaced by rounded reference values,
// so an error early in the chain also shows in the later checks.
TEST(MoscowEquinoxNoon2002, TheWholeEngine) {
  const double latitude = 55.75, longitude = 37.62, time_zone = 3, dst_offset = 0;
  const double local_hours = 12;
  const double date_jd = DateToJulianDay({21, 3, 2002});
  // Noon in zone 3 is 9 h UT, so 0.375 is added to the 2452354.5 of the date's 0 h.
  const double jd_ut = date_jd + (12 - time_zone - dst_offset) / 24;
  ASSERT_DOUBLE_EQ(jd_ut, 2452354.875);

  const SunCoordinates sun = SunPosition(jd_ut);
  EXPECT_NEAR(sun.Longitude, 0.585, 0.001);
  EXPECT_NEAR(sun.Declination, 0.23, 0.005);
  const double equation_of_time = EquationOfTime(sun.Longitude);
  EXPECT_EQ(FormatClock(equation_of_time), "  0:07:21");
  const double mean_local_time = MeanLocalTime(local_hours, time_zone, longitude, dst_offset);
  // By hand: 12 - 3 + 37.62 / 15 = 11.508 hours of local mean time, less 7 min 21 s (0.1225 h), is
  // about 11.385.
  EXPECT_NEAR(SolarTime(mean_local_time, equation_of_time), 11.385, 0.001);

  const double sidereal_time = LocalSiderealTime(date_jd, mean_local_time, longitude);
  // Reduced to one turn only for this check; HourAngle below receives the unreduced value.
  EXPECT_NEAR(ReduceHours(sidereal_time), 23.422, 0.001);
  const HorizonPosition horizon =
      HorizonCoordinates(sun.Declination, HourAngle(sidereal_time, sun.RightAscension), latitude);
  EXPECT_NEAR(ShownAzimuth(horizon.Azimuth), 168.88, 0.01);
  // Shortly before solar noon the Sun is just under its culmination of about 90 - 55.75 + 0.23 =
  // 34.48 degrees.
  EXPECT_NEAR(ShownAltitude(horizon.Altitude), 34.004, 0.001);

  const MoonCoordinates moon = MoonPosition(jd_ut, jd_ut);
  EXPECT_NEAR(moon.Longitude / (2 * 3.14159265359 / 360), 81.8398, 0.0001);
  const MoonPhase phase = MoonPhaseAt(jd_ut);
  EXPECT_EQ(RoundHalfEven(100 * phase.IlluminatedFraction), 42);
  const double last_new_moon = LastNewMoonSearch(jd_ut);
  EXPECT_EQ(MoonAge(jd_ut, last_new_moon), 8);

  const NearestPhase nearest = NearestPhaseSearch(jd_ut);
  EXPECT_EQ(nearest.Phase, PrincipalPhase::FirstQuarter);
  // Some 0.73 day ahead: the elongation has 8.75 degrees left from 81.25 to 90, at roughly 12
  // degrees a day.
  EXPECT_NEAR(nearest.Jd, 2452355.6047, 0.0001);  // 22 March, 5:30 in Moscow

  SunriseInputs in;
  // Local midnight on the UT scale, 2452354.375 here, three hours before the date's 0 h UT.
  in.JdLocalMidnight = date_jd - (dst_offset + time_zone) / 24;
  in.DstOffset = dst_offset;
  in.Latitude = latitude;
  in.Longitude = longitude;
  in.TimeZone = time_zone;
  const SunriseResult sunrise = SunRiseSet(in);
  // Six characters keep hours and minutes, so the seconds are cut off and not rounded.
  EXPECT_EQ(FormatClock(sunrise.SunriseHours).substr(0, 6), "  6:31");
  EXPECT_EQ(FormatClock(sunrise.SunsetHours).substr(0, 6), " 18:44");
  EXPECT_EQ(PolarStateOfDay(sunrise), PolarState::None);
}

}  // namespace
}  // namespace astroclock

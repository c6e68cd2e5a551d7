/*
 * Checks that each ephemeris setting reaches its own computation, by comparing it with a direct
 * call for one Moscow date.
 */
#include "astronomy/solar_day_by.h"

#include <gtest/gtest.h>

#include "astronomy/precise_solar_day.h"

namespace astroclock {
namespace {

TEST(SolarDayBy, EachSettingItsOwnDay) {
  const CalendarDate date{21, 3, 2002};
  const GeographicPlace moscow{55.75, 37.62};
  const ZoneOffset offset = FixedOffset(3);
  const SolarDay classic = SolarDayBy(Ephemeris::Classic, date, moscow, offset);
  const SolarDay precise = SolarDayBy(Ephemeris::Precise, date, moscow, offset);
  // Exact equality fits, as both sides run the same computation on equal input.
  EXPECT_EQ(classic.Sunrise->JdUt, SolarDayOf(date, moscow, offset).Sunrise->JdUt);
  EXPECT_EQ(precise.Sunrise->JdUt, PreciseSolarDayOf(date, moscow, offset).Sunrise->JdUt);
  EXPECT_EQ(precise.DaylightHours, PreciseSolarDayOf(date, moscow, offset).DaylightHours);
}

}  // namespace
}  // namespace astroclock

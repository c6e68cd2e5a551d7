// Sunrise and sunset against python3-ephem, at real places around the date
// line and at both ends of the zones (UT-12 .. UT+14), and at places on clocks
// hours from their mean time (the default town on UT+0): the table is written by
// tests/reference/sunrise.py, and the ctest reference.sunrise checks that it
// still is what the script writes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "astronomy/sunrise.h"
#include "calendar_math/julian_day.h"

namespace astroclock {
namespace {

enum class Sky { kRisesAndSets, kAlwaysUp, kNeverUp };

struct ReferenceDay {
  const char* place;
  double latitude, longitude, time_zone, dst_offset;
  CalendarDate date;
  Sky sky;
  double sunrise, sunset;  // local clock hours from the local midnight; 0 when the Sun stays up or down
};

const ReferenceDay kReference[] = {
#include "astronomy/sunrise_reference.inc"
};

// The short theory takes the Sun at the local midnight shifted by the hour
// angle, about half a day from the event, and has no nutation or aberration.
// The table's worst is 1.5 minutes up to 40 degrees of latitude.  A clock
// hours from its place's mean time takes that Sun up to a day further from
// the event, and at 50 degrees the sunrise moves by 2 minutes a day about the
// equinoxes: the worst is 3.1 minutes (the default town on UT+0, 21 March,
// its sunrise of the evening moved from the date before).  Beyond 60
// degrees the length of the day answers strongly to the declination, and
// the worst is 3.7 minutes, on the short days before and after the polar
// night.
double ToleranceMinutes(const ReferenceDay& r) {
  if (std::fabs(r.latitude) >= 60) return 4;
  const bool far_clock = std::fabs(r.time_zone - r.longitude / 15) > 3;
  return far_clock && std::fabs(r.latitude) >= 40 ? 3.5 : 2;
}

std::string Where(const ReferenceDay& r) {
  return std::string(r.place) + ", " + std::to_string(static_cast<int>(r.date.Day)) + "." +
         std::to_string(static_cast<int>(r.date.Month)) + "." + std::to_string(static_cast<int>(r.date.Year));
}

TEST(SunRiseSet, MatchesEphemAroundTheDateLine) {
  for (const ReferenceDay& r : kReference) {
    SunriseInputs in;
    in.JdLocalMidnight = DateToJulianDay(r.date) - (r.dst_offset + r.time_zone) / 24;
    in.DstOffset = r.dst_offset;
    in.Latitude = r.latitude;
    in.Longitude = r.longitude;
    in.TimeZone = r.time_zone;
    const SunriseResult s = SunRiseSet(in);
    ASSERT_FALSE(s.Stop) << Where(r);
    switch (r.sky) {
      case Sky::kRisesAndSets: {
        EXPECT_EQ(PolarStateOfDay(s), PolarState::None) << Where(r);
        const double tolerance = ToleranceMinutes(r) / 60;
        EXPECT_NEAR(s.SunriseHours, r.sunrise, tolerance) << Where(r);
        EXPECT_NEAR(s.SunsetHours, r.sunset, tolerance) << Where(r);
        break;
      }
      case Sky::kAlwaysUp:
      case Sky::kNeverUp:
        EXPECT_EQ(s.SunrisePolar, r.sky == Sky::kAlwaysUp ? PolarState::PolarDay : PolarState::PolarNight)
            << Where(r);
        EXPECT_EQ(s.SunsetPolar, s.SunrisePolar) << Where(r);
        break;
    }
  }
}

}  // namespace
}  // namespace astroclock

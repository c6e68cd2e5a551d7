// Moonrise and moonset at a place within a local date, topocentric.
//
// The Moon is the clock's own lunar theory (moon.h) on the Terrestrial Time
// scale, carried from the Earth's centre to the observer on the reference
// ellipsoid, so that its parallax (up to a degree) counts.  It rises and
// sets when its upper limb stands 34' below the horizon: the standard
// refraction at the horizon, with the semi-diameter of the moment.  The
// Moon comes back to the meridian some 50 minutes later each day, so about
// once a month a date has no moonrise and once no moonset, and on about
// half the dates it sets before it rises.
#pragma once

#include <optional>

#include "astronomy/altitude_events.h"
#include "astronomy/local_day.h"
#include "astronomy/refraction.h"

namespace astroclock {

// The Moon's radius in the Earth's equatorial radii.
inline constexpr double kMoonRadiusInEarthRadii = 0.272481;

struct TopocentricMoon {
  double HourAngle = 0;     // degrees, -180 up to 180
  double Declination = 0;   // degrees
  double Altitude = 0;      // of the centre, degrees, without refraction
  double SemiDiameter = 0;  // degrees
};

// The Moon seen from `place` at the UT moment jd_ut.
TopocentricMoon TopocentricMoonAt(double jd_ut, const GeographicPlace& place);

enum class MoonHorizon {
  RisesOrSets,  // at least one of the two within the day
  UpAllDay,     // above the horizon the whole day
  DownAllDay,   // below it the whole day
};

struct MoonRiseSet {
  std::optional<ZonedMoment> Rise;  // the first rising within the day
  std::optional<ZonedMoment> Set;   // the first setting within the day
  MoonHorizon Kind = MoonHorizon::RisesOrSets;
};

// The Moon's place is taken from its series every three hours and
// interpolated between; the times keep within a few milliseconds of those
// found with the series at every moment (moon_rise_set_oracle.h, tested).
MoonRiseSet MoonRiseSetOf(const CalendarDate& date, const GeographicPlace& place, const ZoneOffset& offset);

}  // namespace astroclock

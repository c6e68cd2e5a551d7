// The Sun's day at a place: solar noon, the length of daylight, and the
// civil, nautical and astronomical twilight.
//
// The Sun is the clock's own solar theory (sun.h), evaluated on the
// Terrestrial Time scale (observed_delta_t.h) and turned to the sky by the
// mean sidereal time.  Every event is one that happens within the local
// date (local_day.h); one that falls on the day before or after is absent.
// Twilight counts the Sun's centre without refraction; daylight counts it
// at the main screen's sunrise altitude, 35' of refraction plus 16' of
// semi-diameter below the horizon.
#pragma once

#include <optional>

#include "astronomy/altitude_events.h"
#include "astronomy/local_day.h"

namespace astroclock {

// The geometric altitude of the Sun's centre at rising and setting for the
// length of daylight, and at the ends of the three twilights, in degrees.
inline constexpr double kSunriseAltitude = -(0.58333 + 0.266667);
inline constexpr double kCivilTwilightAltitude = -6;
inline constexpr double kNauticalTwilightAltitude = -12;
inline constexpr double kAstronomicalTwilightAltitude = -18;

enum class Daylight {
  RisesAndSets,  // the Sun crosses the sunrise altitude within the day
  PolarDay,      // above it the whole day
  PolarNight,    // below it the whole day
};

// A twilight's two ends within the date: the first climb of the Sun through
// the twilight's altitude and its last descent through it.  In white nights
// the Sun never sinks that far and both are absent.  Around them the end of
// the evening before can pass midnight: then it is this date's EveningEnd,
// just after 0:00 and before the MorningBegin, and the evening's own end
// falls on the next date.
struct Twilight {
  std::optional<ZonedMoment> MorningBegin;
  std::optional<ZonedMoment> EveningEnd;
};

struct SolarDay {
  // The upper transit, absent only on a day that is short of it (a jump of
  // the clock, at a place whose noon falls near midnight).
  std::optional<ZonedMoment> Noon;
  double NoonAltitude = 0;  // of the centre, degrees, without refraction
  Daylight Kind = Daylight::RisesAndSets;
  double DaylightHours = 0;  // time above the sunrise altitude within the day
  // The first climb and the last descent through the sunrise altitude
  // that give the daylight (the main screen's sunrise and sunset come
  // from its own shorter rule, sunrise.h).
  std::optional<ZonedMoment> Sunrise;
  std::optional<ZonedMoment> Sunset;
  Twilight Civil;
  Twilight Nautical;
  Twilight Astronomical;
};

// Moscow (55.75, 37.62, zone 3), 21 March 2002: noon at 12:36:48 with
// the Sun 34.49 degrees high, 12.25 hours of daylight, civil twilight from
// 5:53:17 to 19:21:40.
SolarDay SolarDayOf(const CalendarDate& date, const GeographicPlace& place, const ZoneOffset& offset);

// The day of any account of the Sun: `sun` gives its hour angle and the
// geometric altitude of its centre, and the daylight counts the time above
// `sunrise_altitude`; the twilights count the centre at their own altitudes.
SolarDay SolarDayOfSun(const LocalDay& day, const BodyAt& sun, double sunrise_altitude,
                       const ZoneOffset& offset);

}  // namespace astroclock

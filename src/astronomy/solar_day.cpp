/*
 * Turns the Sun's motion over one local day into noon, daylight and twilights. The day is sampled
 * once, and that grid serves the crossing searches for sunrise and all three twilights. SolarDayOf
 * supplies the clock's own Sun, while SolarDayOfSun accepts any other.
 */
#include "astronomy/solar_day.h"

#include "astronomy/altitude_events.h"
#include "astronomy/observed_delta_t.h"
#include "astronomy/sun.h"

namespace astroclock {
namespace {

// The Sun changes its altitude fast enough everywhere below the polar
// circles that an hour's grid, with the transits added, finds every event.
constexpr double kGridStep = 1.0 / 24;

BodyAt SunSeenFrom(const GeographicPlace& place) {
  // Captures by value, so the returned function does not depend on the caller's place staying
  // alive.
  return [place, altitudes = AltitudesFrom(place.Latitude)](double jd_ut) {
    const SunCoordinates sun = SunPosition(jd_ut + ObservedDeltaTDays(jd_ut));
    // The right ascension is in hours, hence the 15 degrees per hour. Sidereal time takes UT,
    // unlike the Sun's position above.
    const double hour_angle =
        Wrap180(GreenwichSiderealDegrees(jd_ut) + place.Longitude - 15 * sun.RightAscension);
    return BodySample{hour_angle, altitudes(sun.Declination, hour_angle)};
  };
}

// The first climb and the last descent among the crossings of one altitude.
Twilight FirstClimbLastDescent(const std::vector<AltitudeCrossing>& crossings, const ZoneOffset& offset) {
  Twilight twilight;
  for (const AltitudeCrossing& crossing : crossings) {
    // The first climb is kept, while each later descent overwrites the one before. This relies on
    // crossings in time order.
    if (crossing.Rising && !twilight.MorningBegin) twilight.MorningBegin = ToLocal(crossing.Jd, offset);
    if (!crossing.Rising) twilight.EveningEnd = ToLocal(crossing.Jd, offset);
  }
  return twilight;
}

Twilight TwilightOf(const BodyAt& sun, const BodyGrid& grid, double altitude, const ZoneOffset& offset) {
  return FirstClimbLastDescent(AltitudeCrossings(sun, grid, altitude), offset);
}

}  // namespace

SolarDay SolarDayOf(const CalendarDate& date, const GeographicPlace& place, const ZoneOffset& offset) {
  return SolarDayOfSun(LocalDayOf(date, offset), SunSeenFrom(place), kSunriseAltitude, offset);
}

SolarDay SolarDayOfSun(const LocalDay& day, const BodyAt& sun, double sunrise_altitude,
                       const ZoneOffset& offset) {
  const BodyGrid grid = SampleBody(sun, day.StartUt, day.EndUt, kGridStep);

  SolarDay result;
  if (!grid.UpperTransits.empty()) {
    const double noon = grid.UpperTransits.front();
    result.Noon = ToLocal(noon, offset);
    result.NoonAltitude = sun(noon).Altitude;
  }

  // Daylight: the stretches above the sunrise altitude, from crossing to crossing.
  const std::vector<AltitudeCrossing> crossings = AltitudeCrossings(sun, grid, sunrise_altitude);
  // The state at the day's start decides whether the time before the first crossing counts. Rising
  // at 6:00 and setting at 18:00, it starts false, the setting adds 12 hours, and the tail after
  // it adds none.
  bool above = grid.Points.front().Body.Altitude >= sunrise_altitude;
  double since = day.StartUt;
  double daylight = 0;
  for (const AltitudeCrossing& crossing : crossings) {
    if (above) daylight += crossing.Jd - since;
    since = crossing.Jd;
    above = crossing.Rising;
  }
  if (above) daylight += day.EndUt - since;
  result.DaylightHours = 24 * daylight;
  // Without crossings the flag still holds the state at the day's start, which lasted all day.
  if (crossings.empty()) result.Kind = above ? Daylight::PolarDay : Daylight::PolarNight;
  const Twilight rise_and_set = FirstClimbLastDescent(crossings, offset);
  result.Sunrise = rise_and_set.MorningBegin;
  result.Sunset = rise_and_set.EveningEnd;

  result.Civil = TwilightOf(sun, grid, kCivilTwilightAltitude, offset);
  result.Nautical = TwilightOf(sun, grid, kNauticalTwilightAltitude, offset);
  result.Astronomical = TwilightOf(sun, grid, kAstronomicalTwilightAltitude, offset);
  return result;
}

}  // namespace astroclock

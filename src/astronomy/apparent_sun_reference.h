// The apparent Sun as python3-ephem sees it, for the tests: the rows of
// the table that tests/reference/apparent_sun.py writes
// (apparent_sun_reference.inc), of moments at places and of local dates.
#pragma once

#include "astronomy/solar_day.h"

namespace astroclock::apparent_sun_reference {

// An event that does not happen within the local date.
constexpr double kNone = -1;

struct SunMomentRow {
  const char* Place;
  double Latitude, Longitude, Jd;  // UT
  double SunLongitude;             // apparent, degrees
  double RightAscension;           // apparent, hours
  double Declination;              // apparent, degrees
  double Distance;                 // astronomical units
  double EquationOfTime;           // hours, mean time less the sundial's
  double Sidereal;                 // Greenwich apparent, degrees
  double Azimuth;                  // from the north through the east, degrees
  double GeometricAltitude;        // of the centre seen from the surface, degrees
  double RefractedAltitude;        // the same in the standard air
};

struct SunDayRow {
  const char* Place;
  double Latitude, Longitude, Zone;
  double Year, Month, Day;
  Daylight Kind;
  double Margin;  // degrees by which the Sun's extreme altitude clears -34'
  double Sunrise, Sunset, DaylightHours, Noon, NoonAltitude;
  double Twilights[6];  // civil, nautical, astronomical: morning begin, evening end
};

#include "astronomy/apparent_sun_reference.inc"

}  // namespace astroclock::apparent_sun_reference

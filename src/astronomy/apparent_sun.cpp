#include "astronomy/apparent_sun.h"

#include "astronomy/altitude_events.h"
#include "astronomy/horizon.h"
#include "astronomy/observed_delta_t.h"
#include "astronomy/sun.h"

namespace astroclock {

// A stand-in until the apparent theory lands: the short theory on the
// Terrestrial Time scale.
ApparentSun ApparentSunAt(double jd_ut) {
  const SunCoordinates sun = SunPosition(jd_ut + ObservedDeltaTDays(jd_ut));
  return {sun.Longitude, sun.RightAscension, sun.Declination, 1};
}

double TrueEquationOfTimeHours(double jd_ut) { return EquationOfTime(ApparentSunAt(jd_ut).Longitude); }

double ApparentSiderealDegrees(double jd_ut) { return GreenwichSiderealDegrees(jd_ut); }

}  // namespace astroclock

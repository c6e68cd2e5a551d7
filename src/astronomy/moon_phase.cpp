/*
 * Turns the longitudes of the Sun and the Moon into an elongation and a lit fraction, and sorts
 * elongations into the four 90-degree classes. MoonPhaseAt feeds PhaseFromLongitudes, and
 * PhaseOfCalendarDate goes through it too. No state is kept between calls.
 */
#include "astronomy/moon_phase.h"

#include <cmath>

#include "astronomy/angles.h"
#include "astronomy/moon.h"
#include "astronomy/sun.h"

namespace astroclock {

MoonPhase PhaseFromLongitudes(double moon_longitude, double sun_longitude) {
  MoonPhase phase;
  phase.Elongation = moon_longitude - sun_longitude;
  // One turn suffices only while both longitudes are within 0 up to 360: 10 - 350 = -340 becomes
  // 20.
  if (phase.Elongation < 0) phase.Elongation += 360;
  double folded = phase.Elongation;  // 0..180
  if (folded > 180) folded = 360 - folded;
  const double phase_angle = 180 - folded;  // 0 at full moon
  const double c = std::cos(phase_angle / 2 * kDegree);
  phase.IlluminatedFraction = c * c;
  return phase;
}

MoonPhase MoonPhaseAt(double jd) {
  // MoonLongitude answers in radians, so it alone is divided.
  return PhaseFromLongitudes(MoonLongitude(jd) / kDegree, SunPosition(jd).Longitude);
}

double DeltaT(double jd) {
  const double t = (jd - 2415020) / 36525;
  // The polynomial is in minutes; 1440 makes it days.
  return (0.41 + 1.2053 * t + 0.4992 * t * t) / 1440;
}

MoonPhase PhaseOfCalendarDate(double jd0) { return MoonPhaseAt(jd0 + 0.5 + DeltaT(jd0)); }

PhaseClass PhaseClassOf(double e) {
  if (e >= 45 && e < 135) return {90, PrincipalPhase::FirstQuarter};
  if (e >= 135 && e < 225) return {180, PrincipalPhase::FullMoon};
  if (e >= 225 && e < 315) return {270, PrincipalPhase::LastQuarter};
  return {0, PrincipalPhase::NewMoon};
}

// The new moon's class wraps round 0: ahead from 315 up to 360, passed from
// 0 up to 45 (and for an elongation that is no number at all).
bool PrincipalPhaseAhead(double e) {
  const PhaseClass phase_class = PhaseClassOf(e);
  if (phase_class.Phase == PrincipalPhase::NewMoon) return e >= 315;
  return e < phase_class.Target;
}

// In the example 7.2878 days floor to 7, giving 8.
double MoonAge(double jd_ut, double last_new_moon_jd) { return 1 + std::floor(jd_ut - last_new_moon_jd); }

}  // namespace astroclock

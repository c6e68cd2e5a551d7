#include "astronomy/moon_phase.h"

#include <cmath>

#include "astronomy/angles.h"
#include "astronomy/moon.h"
#include "astronomy/sun.h"
#include "platform/cp866.h"

namespace astroclock {

MoonPhase PhaseFromLongitudes(double moon_longitude, double sun_longitude) {
  MoonPhase phase;
  phase.Elongation = moon_longitude - sun_longitude;
  if (phase.Elongation < 0) phase.Elongation += 360;
  double folded = phase.Elongation;  // 0..180
  if (folded > 180) folded = 360 - folded;
  const double phase_angle = 180 - folded;  // 0 at full moon
  const double c = std::cos(phase_angle / 2 * kDegree);
  phase.IlluminatedFraction = c * c;
  return phase;
}

MoonPhase MoonPhaseAt(double jd) {
  return PhaseFromLongitudes(MoonLongitude(jd) / kDegree, SunPosition(jd).Longitude);
}

double DeltaT(double jd) {
  const double t = (jd - 2415020) / 36525;
  return (0.41 + 1.2053 * t + 0.4992 * t * t) / 1440;
}

MoonPhase PhaseOfCalendarDate(double jd0) { return MoonPhaseAt(jd0 + 0.5 + DeltaT(jd0)); }

std::string CalendarPhaseLabel(double e) {
  if (e >= 45 && e < 135) return std::string("(Перв. четверть) "_cp866);
  if (e >= 135 && e < 180) return std::string("(Полнолуние\x1b)    "_cp866);
  if (e >= 180 && e < 225) return std::string("(\x1bПолнолуние)    "_cp866);
  if (e >= 225 && e < 315) return std::string("(Посл. четверть) "_cp866);
  if (e >= 315) return std::string("(Новолуние\x1b)    "_cp866);
  return std::string("(\x1bНоволуние)    "_cp866);
}

PhaseClass PhaseClassOf(double e) {
  if (e >= 45 && e < 135) return {90, std::string("Перв. четверть: "_cp866)};
  if (e >= 135 && e < 225) return {180, std::string("Полнолуние:     "_cp866)};
  if (e >= 225 && e < 315) return {270, std::string("Посл. четверть: "_cp866)};
  return {0, std::string("Новолуние:      "_cp866)};
}

double MoonAge(double jd_ut, double last_new_moon_jd) { return 1 + std::floor(jd_ut - last_new_moon_jd); }

}  // namespace astroclock

#include "astronomy/phase_search.h"

#include <utility>

#include "astronomy/angles.h"
#include "astronomy/moon.h"
#include "astronomy/moon_phase.h"
#include "astronomy/sun.h"

namespace astroclock {
namespace {

// The Moon's longitude minus the Sun's at t, in degrees, not reduced.
double LongitudeDifference(double t) { return MoonLongitude(t) / kDegree - SunPosition(t).Longitude; }

}  // namespace

// Going back in time the elongation falls towards 0 and jumps to nearly 360
// as the search passes the new moon; each stage stops at the first sample
// after that jump and steps back onto the last sample that still lay after
// the new moon.
DecimalSearch SearchLastNewMoon(double t0) {
  DecimalSearch search;
  double t = t0;
  double step = 10;
  for (int stage = 0; stage < kSearchStages; ++stage) {
    step /= 10;
    double previous = 361;
    double current = 361;
    int& samples = search.Samples[stage];
    while (previous >= current && samples < kMaxSamplesPerStage) {
      previous = current;
      current = LongitudeDifference(t);
      while (current < 0) current += 360;
      while (current >= 360) current -= 360;
      ++samples;
      t -= step;
    }
    t += 2 * step;
  }
  // From a moment within the last step after a new moon every stage ends
  // where it began, and the steps back and forth can round to a few units
  // of the last place past it: the new moon is never after the moment
  // searched back from (the Moon's age would read 0 days).
  search.Jd = t < t0 ? t : t0;
  return search;
}

// Forward, the value minus the target climbs towards 360 and falls to near 0
// as the search passes the event; each stage stops just past the fall and
// steps back before it.
DecimalSearch SearchPhaseForward(double t0, double target) {
  DecimalSearch search;
  double t = t0 - 8;
  double step = 10;
  for (int stage = 0; stage < kSearchStages; ++stage) {
    step /= 10;
    double previous = 0;
    double current = 0;
    int& samples = search.Samples[stage];
    while (previous <= current && samples < kMaxSamplesPerStage) {
      previous = current;
      current = LongitudeDifference(t) - target;
      while (current < 0) current += 360;
      ++samples;
      t += step;
    }
    t -= 2 * step;
  }
  search.Jd = t;
  return search;
}

double LastNewMoonSearch(double t0) { return SearchLastNewMoon(t0).Jd; }

NearestPhase NearestPhaseSearch(double t0) {
  double elongation = LongitudeDifference(t0);
  if (elongation < 0) elongation += 360;
  const PhaseClass phase_class = PhaseClassOf(elongation);
  const double jd = SearchPhaseForward(t0, phase_class.Target).Jd;
  return {phase_class.Target, phase_class.Phase, jd};
}

}  // namespace astroclock

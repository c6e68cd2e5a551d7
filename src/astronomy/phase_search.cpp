#include "astronomy/phase_search.h"

#include <cmath>
#include <optional>
#include <utility>

#include "astronomy/altitude_events.h"
#include "astronomy/angles.h"
#include "astronomy/moon.h"
#include "astronomy/moon_phase.h"
#include "astronomy/phase_search_oracle.h"
#include "astronomy/sun.h"

namespace astroclock {
namespace {

// The Moon's longitude minus the Sun's at t, in degrees, not reduced.
double LongitudeDifference(double t) { return MoonLongitude(t) / kDegree - SunPosition(t).Longitude; }

// The mean lunation, days: the elongation grows by 12.19 degrees a day on
// average, the true rate keeping within 10 and 16.
constexpr double kLunation = 29.530589;
constexpr double kMeanElongationRate = 360 / kLunation;

// No two events of one kind are closer than 29.2 days.  An event found this
// close to the start of a search is the first one from it.
constexpr double kSurelyFirstWithin = 25;

// How far from an event a sample must lie to be passed over unseen: about
// four times the error of the moment found (kSettled and the elongation's
// rounding over the slowest rate), so that the samples round an event are
// always computed.
constexpr double kClearOfTheEvent = 5e-8;

// The elongation minus `target` in -180 up to 180.
double Offset(double t, double target) { return Wrap180(LongitudeDifference(t) - target); }

// Within this of the target the secant's moment is taken, degrees: with the
// elongation's own rounding far from the present, 3e-8 degree, at most
// 1.3e-8 day from the event.  Settling this close rather than ten times
// looser costs a quarter of a secant step on average, and spares the two or
// three samples of the last stage (a millionth of a day apart) that a
// looser moment would leave within its reach.
constexpr double kSettled = 1e-7;

// The moment near t1 at which the elongation passes `target`, by the
// secant method from (t0, f0), the offset at t0 counted without wrapping;
// nothing when it does not settle on a true passage (a guess beyond the
// jump of the wrapped offset, 180 degrees away).
std::optional<double> EventNear(double t0, double f0, double t1, double target) {
  for (int i = 0; i < 20; ++i) {
    const double f1 = Offset(t1, target);
    if (std::fabs(f1) < kSettled) return t1;
    if (f1 == f0) break;
    const double t2 = t1 - f1 * (t1 - t0) / (f1 - f0);
    if (!std::isfinite(t2) || std::fabs(t2 - t1) > 5) break;
    t0 = t1;
    f0 = f1;
    t1 = t2;
  }
  return std::nullopt;
}

// The same from a guess alone, stepping by the mean rate first.
std::optional<double> EventNear(double guess, double target) {
  const double offset = Offset(guess, target);
  return EventNear(guess, offset, guess - offset / kMeanElongationRate, target);
}

// The first passage of `target` after `start` (direction +1) or before it
// (direction -1), when it is found without doubt; nothing when it lies
// within a hair of the start, where only the samples can tell.
std::optional<double> FirstEvent(double start, double target, int direction) {
  double travel = direction * (target - LongitudeDifference(start));
  travel -= 360 * std::floor(travel / 360);
  // The start is `travel` degrees short of the passage (past it, going
  // back): the secant's first step spans the whole way, at its true rate.
  std::optional<double> event =
      EventNear(start, -direction * travel, start + direction * travel / kMeanElongationRate, target);
  if (!event) return std::nullopt;
  double distance = direction * (*event - start);
  if (distance < -kClearOfTheEvent) return std::nullopt;
  // A lunation nearer the start there may be an earlier one.
  for (int i = 0; i < 3 && distance > kSurelyFirstWithin; ++i) {
    const std::optional<double> nearer = EventNear(*event - direction * kLunation, target);
    if (!nearer) return std::nullopt;
    const double nearer_distance = direction * (*nearer - start);
    if (nearer_distance < -kClearOfTheEvent) break;
    if (nearer_distance <= kClearOfTheEvent) return std::nullopt;
    event = nearer;
    distance = nearer_distance;
  }
  return event;
}

// A stage passes over its first samples while they lie clear of the event:
// the elongation only climbs (forward) or falls (back) there, so the search
// sample by sample would go on past each of them, and the loop that follows
// starts where it would stand, with the same t and count.  When the event
// also lies clear of the two samples round it, the stage is decided: the
// search would stop at the second and step back, and so it stands.  Only
// samples within a hair of the event are computed.
bool PassOverSamplesClearOf(const std::optional<double>& event, int direction, double step, double& t,
                            int& samples) {
  if (!event) return false;
  const auto before_event = [&](double moment) { return direction * (*event - moment); };
  for (;;) {
    if (samples + 2 >= kMaxSamplesPerStage) return false;
    const double next = t + direction * step;
    if (before_event(next) > kClearOfTheEvent) {
      t = next;
      ++samples;
      continue;
    }
    if (before_event(t) > kClearOfTheEvent && before_event(next) < -kClearOfTheEvent) {
      samples += 2;
      t = next + direction * step;
      return true;
    }
    return false;
  }
}

// Going back in time the elongation falls towards 0 and jumps to nearly 360
// as the search passes the new moon; each stage stops at the first sample
// after that jump and steps back onto the last sample that still lay after
// the new moon.
DecimalSearch LastNewMoon(double t0, const std::optional<double>& event) {
  DecimalSearch search;
  double t = t0;
  double step = 10;
  for (int stage = 0; stage < kSearchStages; ++stage) {
    step /= 10;
    double previous = 361;
    double current = 361;
    int& samples = search.Samples[stage];
    const bool decided = PassOverSamplesClearOf(event, -1, step, t, samples);
    while (!decided && previous >= current && samples < kMaxSamplesPerStage) {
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
DecimalSearch PhaseForward(double start, double target, const std::optional<double>& event) {
  DecimalSearch search;
  double t = start;
  double step = 10;
  for (int stage = 0; stage < kSearchStages; ++stage) {
    step /= 10;
    double previous = 0;
    double current = 0;
    int& samples = search.Samples[stage];
    const bool decided = PassOverSamplesClearOf(event, 1, step, t, samples);
    while (!decided && previous <= current && samples < kMaxSamplesPerStage) {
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

}  // namespace

DecimalSearch SearchLastNewMoon(double t0) { return LastNewMoon(t0, FirstEvent(t0, 0, -1)); }

DecimalSearch SearchPhaseForward(double start, double target) {
  return PhaseForward(start, target, FirstEvent(start, target, 1));
}

double LastNewMoonSearch(double t0) { return SearchLastNewMoon(t0).Jd; }

NearestPhase NearestPhaseSearch(double t0) {
  double elongation = LongitudeDifference(t0);
  if (elongation < 0) elongation += 360;
  const PhaseClass phase_class = PhaseClassOf(elongation);
  // The phase lies within about 4.5 days of t0, either side.
  const double jd = SearchPhaseForward(t0 - 8, phase_class.Target).Jd;
  return {phase_class.Target, phase_class.Phase, jd};
}

namespace testing {

DecimalSearch SearchLastNewMoonSampleBySample(double t0) { return LastNewMoon(t0, std::nullopt); }

DecimalSearch SearchPhaseForwardSampleBySample(double start, double target) {
  return PhaseForward(start, target, std::nullopt);
}

}  // namespace testing

}  // namespace astroclock

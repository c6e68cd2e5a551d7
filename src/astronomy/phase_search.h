// When the Moon's principal phases fall: the last new moon before a moment,
// and the phase nearest to it, by decimal searches of the elongation.
//
// A stage samples the elongation at steps of 1, 0.1, ... 0.000001 day until
// the sample after the event, then steps back; the next stage narrows from
// there.  The elongation grows by about 12 degrees a day, so a first stage
// takes at most about 31 samples (one lunation), the nearest phase's (from 8
// days before its moment) at most about 13, and every later stage at most 11.
//
// The elongation only grows, so a sample well clear of the event cannot be
// the one a stage stops at: the searches find the event's moment first (a
// few steps of the secant method) and compute only the samples within a
// hair of it: some six places of the Moon in all instead of 80 to 110,
// mostly the secant's own, and a sample only now and then.  Every sample's
// moment is still stepped to as the stage steps, and the result is the same
// number to the last bit as the search that computes every sample
// (phase_search_oracle.h, tested).
#pragma once

#include <array>

#include "astronomy/moon_phase.h"

namespace astroclock {

// The most recent new moon before t0, by a backward decimal search down to
// steps of 0.000001 day.  The result lies after the new moon of the theory,
// by at most 0.000001 day.  LastNewMoonSearch(2452354.875) ~ 2452347.5872
double LastNewMoonSearch(double t0);

struct NearestPhase {
  double Target = 0;  // as PhaseClass
  PrincipalPhase Phase = PrincipalPhase::NewMoon;
  double Jd = 0;  // the phase's moment, at most 0.000001 day early
};

// The principal phase of t0's class, found by a forward decimal search that
// starts 8 days before t0; it lies within about 4.5 days of t0.
// NearestPhaseSearch(2452354.875) ~ {90, PrincipalPhase::FirstQuarter, 2452355.6047}
NearestPhase NearestPhaseSearch(double t0);

// The two searches with a record of how many samples each stage took.

inline constexpr int kSearchStages = 7;

// A stage never needs more samples than this; the cap only keeps a moment so
// large that a step no longer moves it from sampling for ever.
inline constexpr int kMaxSamplesPerStage = 64;

struct DecimalSearch {
  double Jd = 0;
  // The samples of each stage, up to the one it stopped at, computed or
  // passed over.
  std::array<int, kSearchStages> Samples{};
};

// The last sample after the most recent new moon before t0.
DecimalSearch SearchLastNewMoon(double t0);

// The last sample before the first moment after `start` at which the
// elongation passes `target` degrees.
DecimalSearch SearchPhaseForward(double start, double target);

}  // namespace astroclock

// The two decimal searches behind LastNewMoonSearch and NearestPhaseSearch
// (moon_phase.h), with a record of how many samples each stage took.
//
// A stage samples the elongation at steps of 1, 0.1, ... 0.000001 day until
// the sample after the event, then steps back; the next stage narrows from
// there.  The elongation grows by about 12 degrees a day, so the backward
// search's first stage takes at most about 31 samples (one lunation), the
// forward one's at most about 13, and every later stage at most 11.
#pragma once

#include <array>

namespace astroclock {

inline constexpr int kSearchStages = 7;

// A stage never needs more samples than this; the cap only keeps a moment so
// large that a step no longer moves it from sampling for ever.
inline constexpr int kMaxSamplesPerStage = 64;

struct DecimalSearch {
  double Jd = 0;
  std::array<int, kSearchStages> Samples{};  // samples taken in each stage
};

// The last sample after the most recent new moon before t0.
DecimalSearch SearchLastNewMoon(double t0);

// The last sample before the first moment after t0 - 8 days at which the
// elongation passes `target` degrees.
DecimalSearch SearchPhaseForward(double t0, double target);

}  // namespace astroclock

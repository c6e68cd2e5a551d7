// The phase searches as they are defined, computing every sample: the
// measure the quick searches of phase_search.h are held to, bit for bit.
// For the tests and the benchmarks only; the program never calls them.
#pragma once

#include "astronomy/phase_search.h"

namespace astroclock::testing {

// SearchLastNewMoon and SearchPhaseForward, every sample computed.
DecimalSearch SearchLastNewMoonSampleBySample(double t0);
DecimalSearch SearchPhaseForwardSampleBySample(double start, double target);

}  // namespace astroclock::testing

// What the once-a-day recomputation of the main screen drew from, kept
// until its next run.
#pragma once

#include "astronomy/phase_search.h"
#include "astronomy/sunrise.h"

namespace astroclock {

struct DailySky {
  // Today's sunrise and sunset; a polar day or night keeps the times of the
  // last day that had them (0 before any).
  SunriseResult Sun;
  NearestPhase Quarter;  // the Moon's principal phase nearest to that moment
};

}  // namespace astroclock

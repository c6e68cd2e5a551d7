// When the main loop may keep the new moon it found instead of searching
// back again.
//
// While the Moon wanes the loop searches back for the last new moon in every
// pass, and every search finds the same new moon, within the search's last
// step of 0.000001 day, as long as no new moon came between.  The screen
// shows only the Moon's age in whole days from it, so a kept new moon shows
// what a new search would, except within a hair of the moment the age turns.
//
//   kept searched from 2452369.0 (2 Apr 2002, fraction 0.73), now 1 s later:
//   KeptNewMoonServes(...) == true
#pragma once

#include <optional>

namespace astroclock {

struct KeptNewMoon {
  double NewMoonJd = 0;       // what the search found
  double SearchedFromJd = 0;  // the moment it searched back from
};

// True when a search back from `jd_ut`, where the illuminated fraction is
// `fraction`, would show the same age of the Moon as `kept`: no new moon can
// lie between the two moments (the kept search is at most an hour old and
// the Moon is more than a day from new), and the age is not about to turn.
bool KeptNewMoonServes(const std::optional<KeptNewMoon>& kept, double jd_ut, double fraction);

}  // namespace astroclock

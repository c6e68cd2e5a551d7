// The main screen's quarter line: the Moon's principal phase nearest to
// today, with its local date and time.
#pragma once

#include <string>
#include <string_view>

#include "astronomy/moon_phase.h"

namespace astroclock {

// The phase's 16-character name on the main screen, with its colon.
// QuarterLabel(PrincipalPhase::FirstQuarter) == "Перв. четверть: "
std::string_view QuarterLabel(PrincipalPhase phase);

// The label, the phase's local date, one blank, its local hours and
// minutes, four blanks; the local clock `offset_hours` ahead of UT at the
// phase's moment (local_clock.h).
// QuarterLineText(2452355.6047, PrincipalPhase::FirstQuarter, 3)
//   == "Перв. четверть: 22 мар 2002   5:30    "
std::string QuarterLineText(double phase_jd, PrincipalPhase phase, double offset_hours);

}  // namespace astroclock

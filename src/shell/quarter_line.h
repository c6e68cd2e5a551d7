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
// minutes, four blanks.  The local time is the legal one in force at the
// phase's moment: summer time when both its standard date and its
// summer-time date are summer-time dates (unless disabled).
// QuarterLineText(2452355.6047, PrincipalPhase::FirstQuarter, 3, true)
//   == "Перв. четверть: 22 мар 2002   5:30    "
std::string QuarterLineText(double phase_jd, PrincipalPhase phase, double time_zone, bool dst_disabled);

}  // namespace astroclock

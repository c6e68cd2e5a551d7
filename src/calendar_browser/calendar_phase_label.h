// The Moon's phase as the screens write it: the names of its phases, its
// illuminated part in per cent, its age.
#pragma once

#include <string>
#include <string_view>

#include "astronomy/moon_phase.h"

namespace astroclock {

// A principal phase by name, CP866: PrincipalPhaseName(PrincipalPhase::FirstQuarter) == "Перв. четверть"
std::string_view PrincipalPhaseName(PrincipalPhase phase);

// The same with a colon, as the quarter line and the sky screen label a
// phase's moment: PrincipalPhaseLabel(PrincipalPhase::FullMoon) == "Полнолуние:"
std::string_view PrincipalPhaseLabel(PrincipalPhase phase);

// The phase class of an elongation (degrees) by name, in brackets.  Around
// new and full moon an arrow (code 27) tells the side: after the name while
// the phase is still to come, before it once passed.  Trailing blanks make
// every label as long as the longest, so that a label wipes the one before.
// CalendarPhaseLabel(176.2) == "(Полнолуние←)    ",
// CalendarPhaseLabel(90) == "(Перв. четверть) "
std::string CalendarPhaseLabel(double elongation);

// The illuminated fraction in whole per cent, rounded half to even, as
// every phase line writes it: MoonPercentText(0.4363) == " 44 %"
std::string MoonPercentText(double fraction);

// The per cent and the Moon's age in days, as the main screen's phase line
// and the sky screen write them: MoonPhaseText(0.4363, 8) == " 44 %  ( 8 й день)"
std::string MoonPhaseText(double fraction, double age);

}  // namespace astroclock

#include "astronomy/precise_moon_phase.h"

#include "astronomy/principal_phases.h"

namespace astroclock {

// Stand-ins until the precise Moon lands: the short theories.
MoonPhase PreciseMoonPhaseAt(double jd_ut) { return MoonPhaseAt(jd_ut); }

double PreciseLastNewMoon(double jd_ut) { return LastNewMoonSearch(jd_ut); }

NearestPhase PreciseNearestPhase(double jd_ut) { return NearestPhaseSearch(jd_ut); }

std::array<NearestPhase, 4> PreciseNextPrincipalPhases(double from) { return NextPrincipalPhases(from); }

MoonPhase PrecisePhaseOfCalendarDate(double jd0) { return MoonPhaseAt(jd0 + 0.5); }

}  // namespace astroclock

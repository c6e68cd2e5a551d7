// The Moon's phase for the precise setting: the apparent Moon
// (apparent_moon.h) against the apparent Sun, and the moments of the
// principal phases as clock time (UT).
//
// Moments are UT Julian Days.  The theories run on Terrestrial Time, UT plus
// the observed or extrapolated TT - UT (observed_delta_t.h); the searches
// find the UT moment at whose TT the elongation reaches its target, by the
// secant method, to some 0.0002 s.  A rough Moon (the largest terms of its
// theory) puts each search within minutes of its event, so that two
// theories of the Moon and the Sun mostly settle it: 11 us for the next
// four phases, 3 us for the last new moon (bench/precise_moon_bench.cpp).
//
// Against python3-ephem over 1900..2100 (precise_moon_phase_test.cpp) the
// moments of the phases keep within 0.6 minute (0.4 for 95 in 100), the
// fraction within 0.005 points of the true phase angle's between ephem's
// Sun and Moon (ephem's own fraction takes an approximate phase angle and
// is up to 0.35 points from it).  Beyond those years TT - UT is a guess,
// and every moment moves with it: a minute of TT - UT is a minute of the
// moments.
#pragma once

#include <array>

#include "astronomy/apparent_sun.h"
#include "astronomy/ephemeris.h"
#include "astronomy/moon_phase.h"
#include "astronomy/phase_search.h"

namespace astroclock {

// The elongation in apparent ecliptic longitude (the Moon's minus the
// Sun's, 0 up to 360, what the principal phases are counted by) and the
// illuminated fraction of the disk from the true phase angle: the angle
// Sun - Moon - Earth of the two distances and the elongation in space, the
// Moon's latitude included.
// PreciseMoonPhaseAt(2452354.875) ~ {81.2753, 0.42543}  (21 March 2002, 21:00 UT)
MoonPhase PreciseMoonPhaseAt(double jd_ut);
// The same from the Sun of that moment already computed (ApparentSunAt of
// jd_ut), sparing its theory: a pass of the main loop has it already.
MoonPhase PreciseMoonPhaseAt(const ApparentSun& sun, double jd_ut);

// The last new moon at or before jd_ut.
// PreciseLastNewMoon(2452354.875) ~ 2452347.58506  (14 March 2002, 2:02 UT)
double PreciseLastNewMoon(double jd_ut);

// The principal phase nearest in time to jd_ut, before or after it; of two
// at the same distance, the one before.  This need not be the phase of
// jd_ut's quarter of elongation (PhaseClassOf): the Moon's speed changes
// through the month, so that it may be nearer in time to the first quarter
// at 44 degrees, or to the new moon at 46.  Jd is the moment itself, not
// stepped down as NearestPhaseSearch's.
// PreciseNearestPhase(2452354.875) ~ {90, PrincipalPhase::FirstQuarter, 2452355.60299}
NearestPhase PreciseNearestPhase(double jd_ut);

// The first principal phase of each kind after `from`, in time order; a
// phase exactly at `from` counts as passed.
std::array<NearestPhase, 4> PreciseNextPrincipalPhases(double from);

// The phase shown for a calendar date: PreciseMoonPhaseAt at 12:00 UT of
// the day whose 0 h UT is jd0.
MoonPhase PrecisePhaseOfCalendarDate(double jd0);

// The calendar's phase of a date by the chosen computation: PhaseOfCalendarDate
// or PrecisePhaseOfCalendarDate.
MoonPhase PhaseOfCalendarDateBy(Ephemeris ephemeris, double jd0);

}  // namespace astroclock

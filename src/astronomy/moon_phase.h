// The Moon's phase: elongation, illuminated fraction, the four principal
// phases and the classes of elongation around them, the Moon's age.
//
// All derived from the ecliptic longitudes of the Sun (sun.h) and the Moon
// (moon.h) at one moment.  Moments are Julian Days on the UT scale.  The
// searches for the moments of the phases are in phase_search.h.
#pragma once

namespace astroclock {

struct MoonPhase {
  double Elongation = 0;           // Moon's longitude minus the Sun's, degrees, 0 up to 360
  double IlluminatedFraction = 0;  // 0 at new moon, 1 at full moon
};

// The phase that two ecliptic longitudes (degrees) of one moment give: the
// elongation brought into 0..360, and the fraction cos² of half the phase
// angle, the elongation folded into 0..180 first.
MoonPhase PhaseFromLongitudes(double moon_longitude, double sun_longitude);

// The phase at the moment jd.
// MoonPhaseAt(2452354.875) ~ {81.25, 0.424}
MoonPhase MoonPhaseAt(double jd);

// Ephemeris time minus Universal Time, in days.
// DeltaT(2415020) == 0.41 / 1440, DeltaT(2452361.5) ~ 2.164 / 1440
double DeltaT(double jd);

// The phase shown for a calendar date: at 12:00 UT of the day whose 0 h is
// jd0, on the ephemeris scale (moment jd0 + 0.5 + DeltaT(jd0)).
// PhaseOfCalendarDate(2452361.5) ~ {176.2, 0.999}  (28 March 2002)
MoonPhase PhaseOfCalendarDate(double jd0);

enum class PrincipalPhase { NewMoon, FirstQuarter, FullMoon, LastQuarter };

// The principal phase that a moment's elongation lies around, which the
// quarter search looks for.  Classes: first quarter 45 <= E < 135, full moon
// 135 <= E < 225, last quarter 225 <= E < 315, new moon otherwise.
struct PhaseClass {
  double Target = 0;  // the phase's elongation: 0, 90, 180 or 270 degrees
  PrincipalPhase Phase = PrincipalPhase::NewMoon;
};
// PhaseClassOf(81.25) == {90, PrincipalPhase::FirstQuarter}
PhaseClass PhaseClassOf(double elongation);

// Whether the principal phase of the elongation's class is still to come:
// the elongation short of its target (for the new moon, from 315 on).
// PrincipalPhaseAhead(176.2) == true, PrincipalPhaseAhead(10) == false
bool PrincipalPhaseAhead(double elongation);

// Moon's age in whole days, counted from 1 on the day of the new moon.
// MoonAge(2452354.875, 2452347.5872) == 8
double MoonAge(double jd_ut, double last_new_moon_jd);

}  // namespace astroclock

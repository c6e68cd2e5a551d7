// The table of tests/reference/precise_moon.py (python3-ephem), for the
// unit tests of the precise Moon: its place, its phase and the moments of
// its principal phases as an independent ephemeris gives them.
#pragma once

namespace astroclock::testing {

struct MomentRow {
  double Jd;
  double DeltaTSeconds;  // the reference's TT - UT
  double MoonLongitude, MoonLatitude, MoonDistanceKm;
  double Elongation;
  double Fraction;           // the reference's own, from an approximate phase angle
  double GeometricFraction;  // of the true phase angle between the reference's Sun and Moon
};

struct ReferencePhase {
  double Jd;
  double Target;
};

struct PrincipalPhasesRow {
  double Jd;
  double LastNewMoon;
  ReferencePhase Next[4];
};

struct NearestPhaseRow {
  double Jd;
  double Elongation;
  double Target;  // of the phase nearest in time
  double Moment;
};

struct CalendarDateRow {
  double Jd0;
  double Elongation;  // at 12:00 UT
  double Fraction;
  double GeometricFraction;
};

#include "astronomy/precise_moon_reference.inc"

// The range the targets are set for; the rows beyond it are for information.
inline bool InTargetYears(double jd) { return jd >= 2415020.5 && jd < 2488434.5; }  // 1900..2100

}  // namespace astroclock::testing

// Terrestrial Time minus Universal Time as observed and as extrapolated by
// the usual piecewise polynomials in the year (Espenak and Meeus, 2006), for
// the computations that need the real Earth's rotation: the seasons and the
// risings and settings of the sky of a day.
//
// The main screen's phase and the calendar panel keep their own short
// parabola (DeltaT in moon_phase.h); this one follows the record of
// 1600..2005 within a second and is a guess beyond, growing as the square of
// the centuries from 1820 (some hours by 500 BC, days by AD 10000).
#pragma once

namespace astroclock {

// TT - UT in seconds at the UT moment jd_ut.
// ObservedDeltaTSeconds(2451544.5) ~ 63.8  (1 January 2000)
double ObservedDeltaTSeconds(double jd_ut);

// The same in days, to add to a UT Julian Day.
double ObservedDeltaTDays(double jd_ut);

}  // namespace astroclock

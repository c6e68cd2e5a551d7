// The equinoxes and solstices of a year.
//
// For the years -1000 .. 3000 by the well-known approximation from the
// astronomical-algorithms literature: a polynomial in the year for the
// mean event, corrected by 24 periodic terms; it keeps within a minute of
// a full solar theory over 1900..2100.  Outside that span the polynomials
// run away, and the clock's own Sun (sun.h) is searched for the longitude
// instead; it lacks the slow terms that matter over thousands of years, so
// the error grows from an hour or two just outside the span to days towards
// 4713 BC and AD 32768.  The moments are turned from the Terrestrial Time
// of the theories to UT by observed_delta_t.h, whose guess for the far
// future (35 days by AD 32768) moves the UT dates as much.
#pragma once

#include <array>

namespace astroclock {

// In the order of the year: the March equinox (the Sun's longitude 0), the
// June solstice (90), the September equinox (180), the December solstice
// (270).
enum class Season { MarchEquinox, JuneSolstice, SeptemberEquinox, DecemberSolstice };

// UT Julian Days of the four events of the (astronomical) year, indexed by Season.
// SeasonsOfYear(2002)[0] ~ 2452354.3030  (20 March 2002, 19:16 UT)
std::array<double, 4> SeasonsOfYear(double year);

}  // namespace astroclock

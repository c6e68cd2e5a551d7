// The Moon as it is seen from the Earth's centre, for the precise setting:
// its apparent ecliptic longitude on the true equinox of the date, its
// latitude and its distance, from the sixty-term truncation of the
// ELP-2000/82 lunar theory (apparent_moon_series.h) and the nutation
// (nutation.h).
//
// The theory keeps within 10" of the full ELP-2000/82 in longitude and 4"
// in latitude over some centuries either side of 2000, its mean elements
// being polynomials of the time.  Against python3-ephem, at the same
// Terrestrial Time, the longitude keeps within 11" over 1900..2100 and 15"
// over 1600..2500, the latitude within 11", the distance within 12 km
// (apparent_moon_test.cpp).  Moments
// are Julian Days on the Terrestrial Time scale: the theory runs on uniform
// time, not on the Earth's rotation.
#pragma once

namespace astroclock {

struct ApparentMoon {
  double Longitude = 0;  // apparent, degrees, 0 up to 360
  double Latitude = 0;   // degrees
  double Distance = 0;   // between the centres of the Earth and the Moon, km
};

// 12 April 1992, 0 h TT:
// ApparentMoonAtTT(2448724.5) ~ {133.167265, -3.229126, 368409.7}
ApparentMoon ApparentMoonAtTT(double jd_tt);
// The same with the nutation in longitude of that moment (degrees) already
// at hand (NutationAt(jd_tt).Longitude, nutation.h).
ApparentMoon ApparentMoonAtTT(double jd_tt, double nutation_in_longitude);

// The longitude alone on the mean equinox of the date (the apparent one
// less the nutation), degrees, not reduced to a turn: what the searches of
// the phases count against the Sun's (SunLongitudeOfTheMeanEquinox in
// apparent_sun.h), in which the nutation is the same, at half the cost.
// MoonLongitudeOfTheMeanEquinoxAtTT(2448724.5) ~ -36946.83735  (133.16266 less 103 turns)
double MoonLongitudeOfTheMeanEquinoxAtTT(double jd_tt);

}  // namespace astroclock

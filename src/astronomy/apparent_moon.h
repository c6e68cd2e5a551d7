// The Moon as it is seen from the Earth's centre, for the precise setting:
// its apparent ecliptic longitude on the true equinox of the date, its
// latitude and its distance, from the sixty-term truncation of the
// ELP-2000/82 lunar theory (apparent_moon_series.h) and the nutation
// (nutation.h).
//
// Against python3-ephem over 1900..2100 the longitude keeps within about
// 10", the latitude within 4" (apparent_moon_test.cpp); the theory's mean
// elements are polynomials of the time, and the error grows slowly away
// from 2000.  Moments are Julian Days on the Terrestrial Time scale: the
// theory runs on uniform time, not on the Earth's rotation.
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

}  // namespace astroclock

/*
 * Turns a UT Julian Day into a decimal year, picks the polynomial whose span holds that year and
 * evaluates it in seconds. The form in days only rescales that result, so the two cannot drift
 * apart. Nothing is kept between calls.
 */
#include "astronomy/observed_delta_t.h"

namespace astroclock {
namespace {

// The long-term parabola that the polynomials join outside 500 BC .. AD 2150.
double LongTerm(double year) {
  const double u = (year - 1820) / 100;
  return -20 + 32 * u * u;
}

}  // namespace

double ObservedDeltaTSeconds(double jd_ut) {
  // Decimal year; 1 January 2000 0h is 2000.0.
  const double y = 2000 + (jd_ut - 2451544.5) / 365.25;
  // The bounds ascend and every branch returns, so a piece tests only its upper end, and a year on
  // a border falls to the later piece.
  if (y < -500) return LongTerm(y);
  if (y < 500) {
    const double u = y / 100;
    return 10583.6 +
           u * (-1014.41 +
                u * (33.78311 + u * (-5.952053 + u * (-0.1798452 + u * (0.022174192 + u * 0.0090316521)))));
  }
  if (y < 1600) {
    // Centuries from 1000, so u runs from -5 up to 6.
    const double u = (y - 1000) / 100;
    return 1574.2 +
           u * (-556.01 +
                u * (71.23472 + u * (0.319781 + u * (-0.8503463 + u * (-0.005050998 + u * 0.0083572073)))));
  }
  if (y < 1700) {
    const double t = y - 1600;
    return 120 + t * (-0.9808 + t * (-0.01532 + t / 7129));
  }
  if (y < 1800) {
    const double t = y - 1700;
    return 8.83 + t * (0.1603 + t * (-0.0059285 + t * (0.00013336 - t / 1174000)));
  }
  if (y < 1860) {
    const double t = y - 1800;
    return 13.72 +
           t * (-0.332447 +
                t * (0.0068612 +
                     t * (0.0041116 + t * (-0.00037436 +
                                           t * (0.0000121272 + t * (-0.0000001699 + t * 0.000000000875))))));
  }
  if (y < 1900) {
    const double t = y - 1860;
    return 7.62 + t * (0.5737 + t * (-0.251754 + t * (0.01680668 + t * (-0.0004473624 + t / 233174))));
  }
  if (y < 1920) {
    const double t = y - 1900;
    return -2.79 + t * (1.494119 + t * (-0.0598939 + t * (0.0061966 - t * 0.000197)));
  }
  if (y < 1941) {
    const double t = y - 1920;
    return 21.20 + t * (0.84493 + t * (-0.076100 + t * 0.0020936));
  }
  // From here to 2005 the origin lies inside the span and t can be negative: 1941 gives -9.
  if (y < 1961) {
    const double t = y - 1950;
    // 233.0 keeps the division in floating point; -1 / 233 would be 0 and drop the square term.
    return 29.07 + t * (0.407 + t * (-1 / 233.0 + t / 2547));
  }
  if (y < 1986) {
    const double t = y - 1975;
    return 45.45 + t * (1.067 + t * (-1 / 260.0 - t / 718));
  }
  if (y < 2005) {
    const double t = y - 2000;
    return 63.86 + t * (0.3345 + t * (-0.060374 + t * (0.0017275 + t * (0.000651814 + t * 0.00002373599))));
  }
  if (y < 2050) {
    const double t = y - 2000;
    return 62.92 + t * (0.32217 + t * 0.005589);
  }
  // The correction fades to 0 at 2150, to meet the bare parabola. At 2050 it gives 149.28 - 56.28
  // = 93.0 s, where the piece before ends.
  if (y < 2150) return LongTerm(y) - 0.5628 * (2150 - y);
  return LongTerm(y);
}

double ObservedDeltaTDays(double jd_ut) { return ObservedDeltaTSeconds(jd_ut) / 86400; }

}  // namespace astroclock

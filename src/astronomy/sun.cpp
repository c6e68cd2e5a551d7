/*
 * Computes the Sun's ecliptic longitude, right ascension and declination for a Julian Day, and the
 * equation of time from a longitude. SunPosition evaluates a short series for the obliquity and
 * the true longitude, then leaves the change to equatorial coordinates to SunFromTrueLongitude.
 * EquationOfTime stands apart and takes degrees, not the radians of the other path.
 */
#include "astronomy/sun.h"

#include <cmath>

#include "astronomy/angles.h"

namespace astroclock {
namespace {

// The solar theory's own full circle, a little short of 2*kPi.
constexpr double kFullCircle = 6.283185307;

}  // namespace

SunCoordinates SunFromTrueLongitude(double true_longitude, double cos_obliquity, double sin_obliquity) {
  const double sin_l = std::sin(true_longitude);
  const double cos_l = std::cos(true_longitude);
  const double y = sin_l * cos_obliquity;
  const double z = sin_l * sin_obliquity;
  const double rho = std::sqrt(1 - z * z);

  SunCoordinates sun;
  sun.Longitude = 360 * true_longitude / kFullCircle;
  sun.Declination = (360 / kFullCircle) * std::atan(z / rho);
  // The half-angle form gives -12 < RA < 12; its quotient is 0/0 opposite
  // the equinox, where the Sun stands at 12 h.
  const double denominator = cos_l + rho;
  if (denominator == 0) {
    sun.RightAscension = 12;
  } else {
    // The arctangent is half the right ascension, hence 48 hours to the circle and not 24: at a
    // quarter circle y equals rho, atan(1) is an eighth of the circle, and the result is 6 h.
    sun.RightAscension = (48 / kFullCircle) * std::atan(y / denominator);
    if (sun.RightAscension < 0) sun.RightAscension += 24;
  }
  return sun;
}

SunCoordinates SunPosition(double jd) {
  const double t = (jd - 2451545) / 36525;
  const double obliquity = 23.43929111 - t * (46.815 + t * (0.00059 - 0.001813 * t)) / 3600;
  const double cos_e = std::cos(kFullCircle * obliquity / 360);
  const double sin_e = std::sin(kFullCircle * obliquity / 360);
  const double m = kFullCircle * FracPart(0.993133 + 99.997361 * t);
  const double dl = 6893 * std::sin(m) + 72 * std::sin(2 * m);  // arcseconds
  // Summed in turns, so arcseconds are divided by the 1296000 in a circle.
  const double lr = kFullCircle * FracPart(0.7859453 + m / kFullCircle + (6191.2 * t + dl) / 1296000);
  return SunFromTrueLongitude(lr, cos_e, sin_e);
}

double EquationOfTime(double longitude_degrees) {
  return (7.7 * std::sin((longitude_degrees + 78) * kDegree) -
          9.5 * std::sin(2 * longitude_degrees * kDegree)) /
         60;
}

}  // namespace astroclock

#include "astronomy/apparent_sun.h"

#include <cmath>
#include <cstddef>

#include "astronomy/altitude_events.h"
#include "astronomy/angles.h"
#include "astronomy/earth_orbit_series.h"
#include "astronomy/horizon.h"
#include "astronomy/nutation.h"
#include "astronomy/observed_delta_t.h"
#include "astronomy/refraction.h"

namespace astroclock {
namespace {

constexpr double kArcsecond = kFullDegree / 3600;

// The constant of aberration: the Sun's apparent place trails its
// geometric one by this over the distance in astronomical units.
constexpr double kAberrationArcseconds = 20.4898;
// From the theory's dynamical equinox to the catalogue's (FK5) one.
constexpr double kToCatalogueEquinoxArcseconds = -0.09033;
// The Sun's equatorial horizontal parallax at one astronomical unit.
constexpr double kParallaxArcseconds = 8.794;

template <std::size_t N>
double SumOf(const PeriodicTerm (&terms)[N], double tau) {
  double sum = 0;
  for (const PeriodicTerm& term : terms) sum += term.A * std::cos(term.B + term.C * tau);
  return sum;
}

// The true equator and equinox of a moment, angles in radians.
struct TrueEquator {
  double NutationInLongitude = 0;
  double TrueObliquity = 0;
};

TrueEquator TrueEquatorAt(double jd_tt, const Nutation& nutation) {
  return {nutation.Longitude * kFullDegree, (MeanObliquityDegrees(jd_tt) + nutation.Obliquity) * kFullDegree};
}

// The Earth's heliocentric longitude (radians, any turn) and distance
// (astronomical units) of the theory at tau Julian millennia from J2000.0 TT.
double EarthLongitude(double tau) {
  return SumOf(kEarthLongitude0, tau) +
         tau * (SumOf(kEarthLongitude1, tau) + tau * SumOf(kEarthLongitude2, tau));
}

double EarthDistance(double tau) {
  return SumOf(kEarthDistance0, tau) +
         tau * (SumOf(kEarthDistance1, tau) + tau * SumOf(kEarthDistance2, tau));
}

double Millennia(double jd_tt) { return (jd_tt - 2451545) / 365250; }

// From the Sun's geometric place to the catalogue's equinox with the
// aberration, radians.
double AberrationAndEquinox(double distance) {
  return (kToCatalogueEquinoxArcseconds - kAberrationArcseconds / distance) * kArcsecond;
}

double TerrestrialTime(double jd_ut) { return jd_ut + ObservedDeltaTDays(jd_ut); }

double SiderealFrom(double jd_ut, const TrueEquator& nutation) {
  return Reduce360(GreenwichSiderealDegrees(jd_ut) +
                   nutation.NutationInLongitude * std::cos(nutation.TrueObliquity) / kFullDegree);
}

}  // namespace

ApparentSun ApparentSunAt(double jd_ut) {
  const double jd_tt = TerrestrialTime(jd_ut);
  const double tau = Millennia(jd_tt);
  const double earth_longitude = EarthLongitude(tau);
  const double latitude = -SumOf(kEarthLatitude0, tau);
  const double distance = EarthDistance(tau);
  const Nutation of_the_axis = NutationAt(jd_tt);
  const TrueEquator nutation = TrueEquatorAt(jd_tt, of_the_axis);
  const double longitude =
      earth_longitude + kFullPi + nutation.NutationInLongitude + AberrationAndEquinox(distance);

  const double sin_l = std::sin(longitude);
  const double cos_e = std::cos(nutation.TrueObliquity);
  const double sin_e = std::sin(nutation.TrueObliquity);
  const double sin_b = std::sin(latitude);
  const double cos_b = std::cos(latitude);
  const double right_ascension =
      std::atan2(sin_l * cos_e * cos_b - sin_b * sin_e, std::cos(longitude) * cos_b);
  const double declination = std::asin(sin_b * cos_e + cos_b * sin_e * sin_l);

  ApparentSun sun;
  sun.Longitude = Reduce360(longitude / kFullDegree);
  sun.RightAscension = Reduce360(right_ascension / kFullDegree) / 15;
  sun.Declination = declination / kFullDegree;
  sun.Distance = distance;
  sun.NutationInLongitude = of_the_axis.Longitude;
  sun.Sidereal = SiderealFrom(jd_ut, nutation);
  return sun;
}

double SunLongitudeOfTheMeanEquinoxAtTT(double jd_tt) {
  const double tau = Millennia(jd_tt);
  return (EarthLongitude(tau) + kFullPi + AberrationAndEquinox(EarthDistance(tau))) / kFullDegree;
}

double ApparentSiderealDegrees(double jd_ut) {
  const double jd_tt = TerrestrialTime(jd_ut);
  return SiderealFrom(jd_ut, TrueEquatorAt(jd_tt, NutationAt(jd_tt)));
}

double TrueEquationOfTimeHours(double jd_ut) { return TrueEquationOfTimeHours(ApparentSunAt(jd_ut), jd_ut); }

double TrueEquationOfTimeHours(const ApparentSun& sun, double jd_ut) {
  // The Greenwich sundial reads the Sun's hour angle from noon; the mean
  // time is the UT of the moment, hours from midnight.
  const double sundial_hours = (sun.Sidereal / 15 - sun.RightAscension) + 12;
  const double ut_hours = 24 * (jd_ut - 0.5 - std::floor(jd_ut - 0.5));
  const double difference = std::fmod(ut_hours - sundial_hours, 24.0);
  if (difference > 12) return difference - 24;
  if (difference <= -12) return difference + 24;
  return difference;
}

double SunHorizontalParallax(double distance) { return kParallaxArcseconds / 3600 / distance; }

double SurfaceAltitude(double geocentric_altitude, double distance) {
  return geocentric_altitude - SunHorizontalParallax(distance) * std::cos(geocentric_altitude * kFullDegree);
}

ApparentHorizon ApparentSunHorizon(double jd_ut, const GeographicPlace& place) {
  return ApparentSunHorizon(ApparentSunAt(jd_ut), place);
}

ApparentHorizon ApparentSunHorizon(const ApparentSun& sun, const GeographicPlace& place) {
  const double local_sidereal = sun.Sidereal + place.Longitude;
  const double hour_angle = Reduce360(local_sidereal - 15 * sun.RightAscension) / 15;
  const HorizonPosition geocentric = HorizonCoordinates(sun.Declination, hour_angle, place.Latitude);
  ApparentHorizon horizon;
  horizon.AzimuthFromSouth = geocentric.Azimuth;
  horizon.TrueAltitude = SurfaceAltitude(geocentric.Altitude, sun.Distance);
  horizon.ShownAltitude = RefractedAltitude(horizon.TrueAltitude);
  return horizon;
}

}  // namespace astroclock

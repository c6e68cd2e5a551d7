#include "astronomy/refraction.h"

#include <cmath>

#include "astronomy/angles.h"

namespace astroclock {
namespace {

// The lowest geometric altitude that is refracted.
constexpr double kLowestRefracted = -1;

// The formula's air is 1010 hPa at 10 degrees C; the standard air is as
// dense over 283/288 of the temperature.
constexpr double kAirDensity = 283.0 / 288.0;

}  // namespace

double RefractedAltitude(double altitude) {
  if (altitude < kLowestRefracted) return altitude;
  const double refraction_minutes =
      kAirDensity * 1.02 / std::tan((altitude + 10.3 / (altitude + 5.11)) * kFullDegree);
  // Within 0.1 degree of the zenith the formula's tangent turns negative.
  return altitude + std::fmax(0.0, refraction_minutes) / 60;
}

}  // namespace astroclock

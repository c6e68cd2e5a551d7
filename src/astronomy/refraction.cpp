#include "astronomy/refraction.h"

#include "astronomy/horizon.h"

namespace astroclock {

// A stand-in until the refraction to the horizon lands.
double RefractedAltitude(double altitude) { return ShownAltitude(altitude); }

}  // namespace astroclock

// Atmospheric refraction for the precise setting: how much higher a body
// looks than it stands.
#pragma once

namespace astroclock {

// The altitude a body at the geometric altitude `altitude` (degrees) is
// seen at: refracted by a formula that holds down to the horizon; below
// -1 degree (no body is seen there) the geometric altitude itself.
double RefractedAltitude(double altitude);

}  // namespace astroclock

// The small angle functions that the whole astronomy engine shares.
//
// The engine works with the short value of pi below, not the full double,
// and the degree factor is built from it (ArcTan2.TheAxesFallOnTheShortPi
// pins both).  Two places use other constants of their own (the Sun's full
// circle and the horizon's degree factor); they are written where they are
// used.
#pragma once

namespace astroclock {

inline constexpr double kPi = 3.14159265359;
inline constexpr double kDegree = 2 * kPi / 360;  // radians per degree

// The direction of the point (x, y) in radians, 0 up to 2*kPi; note y first.
// ArcTan2(1, 0) == kPi / 2, ArcTan2(0, -1) == kPi, ArcTan2(-1, 1) == 7 * kPi / 4;
// the origin gives 3 * kPi / 2.
double ArcTan2(double y, double x);

// x - floor(x), 0 <= result < 1.  FracPart(-0.25) == 0.75
double FracPart(double x);

// x reduced to 0 <= result < 360.  Normalize360(-90) == 270
double Normalize360(double x);

}  // namespace astroclock

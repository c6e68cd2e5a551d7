// The small angle functions that the whole astronomy engine shares.
//
// The main screen's engine works with the short value of pi below, not the
// full double, and the degree factor is built from it
// (ArcTan2.TheAxesFallOnTheShortPi pins both).  Two places use other
// constants of their own (the Sun's full circle and the horizon's degree
// factor); they are written where they are used.  The careful computations
// (the sky of a day, the precise setting) take pi to the full double.
#pragma once

namespace astroclock {

inline constexpr double kPi = 3.14159265359;
inline constexpr double kDegree = 2 * kPi / 360;  // radians per degree

inline constexpr double kFullPi = 3.14159265358979323846;
inline constexpr double kFullDegree = kFullPi / 180;  // radians per degree

// The direction of the point (x, y) in radians, 0 up to 2*kPi; note y first.
// ArcTan2(1, 0) == kPi / 2, ArcTan2(0, -1) == kPi, ArcTan2(-1, 1) == 7 * kPi / 4;
// the origin gives 3 * kPi / 2.
double ArcTan2(double y, double x);

// x - floor(x), 0 <= result < 1.  FracPart(-0.25) == 0.75
double FracPart(double x);

// x reduced to 0 <= result < 360.  Normalize360(-90) == 270
double Normalize360(double x);

// The same by the remainder, as the careful computations reduce their
// angles: a hair below 0 would round up to 360 itself and becomes 0.
// Reduce360(-90) == 270, Reduce360(-1e-20) == 0
double Reduce360(double degrees);

}  // namespace astroclock

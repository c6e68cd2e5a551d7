/*
 * Finds a point's direction from one-argument arctangents corrected by quadrant, and reduces
 * numbers to one turn.
 */
#include "astronomy/angles.h"

#include <cmath>

namespace astroclock {

double ArcTan2(double y, double x) {
  if (x == 0) return y > 0 ? kPi / 2 : 3 * kPi / 2;
  double r;
  // Dividing by the larger coordinate keeps the quotient within -1 to 1.
  if (std::fabs(x) > std::fabs(y)) {
    r = std::atan(y / x);
  } else if (x / y < 0) {
    r = 3 * kPi / 2 - std::atan(x / y);
  } else {
    r = kPi / 2 - std::atan(x / y);
  }
  if (x < 0) r += kPi;
  if (r < 0) r += 2 * kPi;
  // ArcTan2(1, -1) arrives as 7/4 pi + pi and leaves as 3/4 pi.
  if (r > 2 * kPi) r -= 2 * kPi;
  return r;
}

double FracPart(double x) {
  double f = x - std::floor(x);
  if (f < 0) f += 1;
  return f;
}

double Normalize360(double x) {
  double r = x - 360 * std::floor(x / 360);
  if (r < 0) r += 360;
  return r;
}

double Reduce360(double degrees) {
  double reduced = std::fmod(degrees, 360.0);
  // fmod keeps its dividend's sign: -450 gives -90, then 270.
  if (reduced < 0) reduced += 360;
  if (reduced >= 360) reduced = 0;
  return reduced;
}

}  // namespace astroclock

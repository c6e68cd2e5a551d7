// Sines and cosines of sums of multiples of a few angles, as the periodic
// terms of the theories need them by the dozen: a point of the unit circle
// stands for an angle, and angles that add are points that multiply, so a
// table's arguments are put together from the multiples of its elements
// with multiplications instead of a sine and a cosine each.
#pragma once

#include <array>
#include <cmath>

#include "astronomy/angles.h"

namespace astroclock {

struct UnitPoint {
  double Cos = 1;
  double Sin = 0;
};

// The point of the sum of the two angles.
inline UnitPoint Times(const UnitPoint& a, const UnitPoint& b) {
  return {a.Cos * b.Cos - a.Sin * b.Sin, a.Sin * b.Cos + a.Cos * b.Sin};
}

// The points of -kMax up to kMax times one angle.
// UnitMultiples<4>(30)(-3) ~ {0, -1}
template <int kMax>
class UnitMultiples {
 public:
  explicit UnitMultiples(double degrees) {
    const double radians = std::fmod(degrees, 360) * kFullDegree;
    const UnitPoint once{std::cos(radians), std::sin(radians)};
    for (int k = 1; k <= kMax; ++k) {
      const UnitPoint& p = points_[kMax + k] = Times(points_[kMax + k - 1], once);
      points_[kMax - k] = {p.Cos, -p.Sin};
    }
  }

  // REQUIRES: -kMax <= k <= kMax
  const UnitPoint& operator()(int k) const { return points_[kMax + k]; }

 private:
  std::array<UnitPoint, 2 * kMax + 1> points_{};
};

}  // namespace astroclock

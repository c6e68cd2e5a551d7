// The one rounding rule of the calendar and astronomy arithmetic.
//
// All of the program's quantities are doubles; whole quantities are doubles
// that hold whole numbers. INT of the formulas is the floor, never truncation.
#pragma once

#include <cmath>

namespace astroclock {

// Largest whole number not above x.  Int(-1.5) == -2, Int(2.7) == 2.
inline double Int(double x) { return std::floor(x); }

// x rounded to the nearest whole number, halves to the even one
// (12.5 -> 12, 13.5 -> 14): how a real becomes a column or a percentage.
inline double RoundHalfEven(double x) { return std::nearbyint(x); }

}  // namespace astroclock

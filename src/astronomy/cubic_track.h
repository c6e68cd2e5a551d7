// Between the nodes of a track, evenly spaced moments at which a body's
// place was computed from its theory, the cubic through the four nearest
// (Lagrange's): the searches of a day sample the track instead of the theory.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace astroclock {

// The four nodes round a position counted in node steps from the first
// node, and their weights there.
class CubicSpan {
 public:
  // REQUIRES: node_count is at least 4.
  CubicSpan(double position, int node_count)
      : i_(std::clamp(static_cast<int>(std::floor(position)), 1, node_count - 3)) {
    const double u = position - i_;
    // The weights of the nodes i-1 .. i+2 at u (0 at node i, 1 at i+1).
    w0_ = -u * (u - 1) * (u - 2) / 6;
    w1_ = (u + 1) * (u - 1) * (u - 2) / 2;
    w2_ = -(u + 1) * u * (u - 2) / 2;
    w3_ = (u + 1) * u * (u - 1) / 6;
  }

  // One coordinate of the nodes, as the cubic carries it to the position.
  template <typename Node>
  double Of(const std::vector<Node>& nodes, double Node::*field) const {
    return w0_ * nodes[i_ - 1].*field + w1_ * nodes[i_].*field + w2_ * nodes[i_ + 1].*field +
           w3_ * nodes[i_ + 2].*field;
  }

 private:
  int i_;
  double w0_ = 0, w1_ = 0, w2_ = 0, w3_ = 0;
};

}  // namespace astroclock

#include "document/branch_split_point.h"

#include <algorithm>
#include <cmath>

namespace galv {

double AcrossCoordinateOnBranch(int plane, const JunctionPoint& point, const Position3& from,
                                const Position3& to) {
  const auto [first, second] = PlaneAxes(plane);
  const int across = AxisAcross(plane);
  // The branch as the plane shows it, from its To end (t = 0) to its From end (t = 1).
  const double dx = from[first - 1] - to[first - 1];
  const double dy = from[second - 1] - to[second - 1];
  const double length2 = dx * dx + dy * dy;
  double t = 0.5;
  if (length2 > 0.0) {
    t = ((point.x - to[first - 1]) * dx + (point.y - to[second - 1]) * dy) / length2;
    t = std::clamp(t, 0.0, 1.0);
  }
  return std::trunc(to[across - 1] + t * (from[across - 1] - to[across - 1]));
}

}  // namespace galv

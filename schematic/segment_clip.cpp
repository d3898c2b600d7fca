#include "schematic/segment_clip.h"

#include <algorithm>

namespace galv {

bool ClipSegment(double& x1, double& y1, double& x2, double& y2, double left, double bottom,
                 double right, double top) {
  // The segment as x1 + t dx, y1 + t dy for t in 0..1, narrowed edge by edge.
  const double dx = x2 - x1, dy = y2 - y1;
  double t0 = 0.0, t1 = 1.0;
  auto narrow = [&](double p, double q) {
    if (p == 0.0) return q >= 0.0;
    const double t = q / p;
    if (p < 0.0) {
      if (t > t1) return false;
      t0 = std::max(t0, t);
    } else {
      if (t < t0) return false;
      t1 = std::min(t1, t);
    }
    return true;
  };
  if (!narrow(-dx, x1 - left) || !narrow(dx, right - x1) || !narrow(-dy, y1 - bottom) ||
      !narrow(dy, top - y1))
    return false;
  const double ax = x1 + t0 * dx, ay = y1 + t0 * dy;
  x2 = x1 + t1 * dx;
  y2 = y1 + t1 * dy;
  x1 = ax;
  y1 = ay;
  return true;
}

}  // namespace galv

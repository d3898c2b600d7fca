/*
 * Paints the network as plain lines: the background and foreground pen are set first, then each
 * record marked drawn is cut to the window in world units and only what survives is mapped to
 * device points. ClipSegment works in place on copies of a record's ends, so the records stay
 * unchanged.
 */
#include "schematic/plain_network_drawing.h"

#include <algorithm>

namespace galv {

Colorref BackgroundColour(int bgColor) {
  switch (bgColor) {
    case 1: return Rgb(192, 192, 192);
    case 2: return Rgb(112, 112, 112);
    case 3: return Rgb(80, 80, 80);
    case 4: return Rgb(0, 0, 0);
    default: return Rgb(255, 255, 255);
  }
}

Colorref ForegroundColour(int fgColor) { return fgColor != 0 ? Rgb(255, 255, 255) : Rgb(0, 0, 0); }

bool ClipSegment(double& x1, double& y1, double& x2, double& y2, double left, double bottom,
                 double right, double top) {
  // Liang-Barsky: the segment as x1 + t dx, y1 + t dy for t in 0..1, narrowed edge by edge.
  const double dx = x2 - x1, dy = y2 - y1;
  double t0 = 0.0, t1 = 1.0;
  auto narrow = [&](double p, double q) {
    // Parallel to this edge: no t can bring the segment inside, so it stays or goes whole. A
    // segment of zero length passes here four times and is kept if its point is inside.
    if (p == 0.0) return q >= 0.0;
    const double t = q / p;
    // Negative p enters across the edge and raises t0, positive p leaves and lowers t1. From x 0
    // to 20 between 5 and 15, t0 becomes 0.25 and t1 0.75.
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
  // Both ends are measured from the old x1, y1, so the new start waits in ax, ay until the far end
  // is written.
  const double ax = x1 + t0 * dx, ay = y1 + t0 * dy;
  x2 = x1 + t1 * dx;
  y2 = y1 + t1 * dy;
  x1 = ax;
  y1 = ay;
  return true;
}

void DrawPlainNetwork(const BranchRecordMap& branches, const SchematicSettings& settings,
                      const WorldTransform& transform, ISchematicCanvas& canvas) {
  canvas.Clear(BackgroundColour(settings.bgColor));
  canvas.SetPen(ForegroundColour(settings.fgColor), 0);
  // The window, a few pixels wider so that a cut end lies off the device.
  const double margin = transform.WorldLength(4.0);
  const double left = transform.Left() - margin, right = transform.Right() + margin;
  const double bottom = transform.Bottom() - margin, top = transform.Top() + margin;
  branches.ForEach([&](const BranchRecord& record) {
    const BranchViewState& view = record.view;
    if (!view.drawn) return;
    double x1 = static_cast<double>(view.x1), y1 = static_cast<double>(view.y1);
    double x2 = static_cast<double>(view.x2), y2 = static_cast<double>(view.y2);
    if (!ClipSegment(x1, y1, x2, y2, left, bottom, right, top)) return;
    canvas.Line(transform.ToDevice(x1, y1), transform.ToDevice(x2, y2));
  });
}

}  // namespace galv

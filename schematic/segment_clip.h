#pragma once
// Cutting a line segment to a rectangle, in any units.
//
// Cases: tests/schematic/world_painter_test.cpp.

namespace galv {

// Cuts the segment to the rectangle (Liang-Barsky); false when nothing of it lies inside.
bool ClipSegment(double& x1, double& y1, double& x2, double& y2, double left, double bottom,
                 double right, double top);

}  // namespace galv

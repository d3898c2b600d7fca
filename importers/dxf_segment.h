#pragma once
// The drawing record of one branch in the export (DxfSegment) and where its pieces go. Texts lie
// in the X-Y plane: the orientation gives the branch's class (which end is the reference end),
// its octant (its direction), the angle of its texts and the offsets across it. Along every
// branch the pieces then sit in the same order from the reference end, whichever way the branch
// was drawn: fan, booster or regulator at 0.2, the flow arrow at 0.4, the value text at 0.5, the
// branch-code symbol at 0.8.
// Cases: tests/importers/dxf_export_test.cpp.
#include <cstdint>
#include <string>

#include "importers/dxf_writer.h"

namespace galv {

struct DxfSegment {
  std::int32_t branchId = 0;
  double height = 0.0;                  // the letter height h
  double x1 = 0.0, y1 = 0.0, z1 = 0.0;  // From
  double x2 = 0.0, y2 = 0.0, z2 = 0.0;  // To
  double angle = 0.0;                   // text rotation in degrees
  std::uint8_t kind = 1;                // the class, 1 to 4
  std::uint8_t octant = 1;              // 1 to 8, counterclockwise from the +X direction
  double dx = 0.0;                      // offsets across the branch, each from 0 to h
  double dy = 0.0;
  std::string layer;
};

// Fills angle, class, octant, dx and dy from the two ends:
//  - class 1 when X2 > X1 and Y2 >= Y1; 2 when X2 <= X1 and Y2 >= Y1; 3 when X2 < X1 and
//    Y2 < Y1; 4 otherwise;
//  - |Y1 - Y2| < 0.2 (horizontal, however long): octant 1 (X2 > X1) or 5, angle 0, dx 0, dy h;
//  - else |X1 - X2| < 0.2 (vertical): octant 3 (Y2 > Y1) or 7, angle 90, dx h, dy 0;
//  - else octant 2, 4, 6 or 8 by quadrant, t = atan(|dY / dX|), dx = h sin t, dy = h cos t,
//    angle t in degrees (360 minus that in octants 4 and 8).
void DxfSetOrientation(DxfSegment& segment);

// The reference end plus f times the way to the other end: the reference end is From in
// classes 1 and 4 and To in classes 2 and 3.
DxfXyz DxfPointAt(const DxfSegment& segment, double f);

// Whether texts and offsets run the other way across the branch (octants 4 and 8).
inline bool DxfFlipped(const DxfSegment& segment) {
  return segment.octant == 4 || segment.octant == 8;
}

}  // namespace galv

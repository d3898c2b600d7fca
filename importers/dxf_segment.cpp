/*
 * Classifies a segment by its direction and derives the text angle and offsets from that.
 * DxfPointAt interpolates between the ends, starting from the one that the stored kind selects.
 * DxfSetOrientation must therefore run first, and again after an end moves.
 */
#include "importers/dxf_segment.h"

#include <cmath>

namespace galv {

namespace {

// Ends closer than this on an axis count as level on it.
constexpr double kLevel = 0.2;
constexpr double kDegreesPerRadian = 57.29577951;

}  // namespace

void DxfSetOrientation(DxfSegment& s) {
  if (s.x2 > s.x1 && s.y2 >= s.y1)
    s.kind = 1;
  else if (s.x2 <= s.x1 && s.y2 >= s.y1)
    s.kind = 2;
  else if (s.x2 < s.x1 && s.y2 < s.y1)
    s.kind = 3;
  else
    s.kind = 4;

  // Tested before the vertical case, so a segment under 0.2 on both axes counts as horizontal.
  if (std::fabs(s.y1 - s.y2) < kLevel) {
    s.octant = s.x2 > s.x1 ? 1 : 5;
    s.angle = 0.0;
    s.dx = 0.0;
    s.dy = s.height;
    return;
  }
  if (std::fabs(s.x1 - s.x2) < kLevel) {
    s.octant = s.y2 > s.y1 ? 3 : 7;
    s.angle = 90.0;
    s.dx = s.height;
    s.dy = 0.0;
    return;
  }
  if (s.x2 > s.x1)
    s.octant = s.y2 > s.y1 ? 2 : 8;
  else
    s.octant = s.y2 > s.y1 ? 4 : 6;
  const double t = std::atan(std::fabs((s.y2 - s.y1) / (s.x2 - s.x1)));
  s.dx = s.height * std::sin(t);
  s.dy = s.height * std::cos(t);
  s.angle = t * kDegreesPerRadian;
  // Needs the octant set above: from (0, 0) to (10, -10) it is 8, and 45 degrees becomes 315.
  if (DxfFlipped(s)) s.angle = 360.0 - s.angle;
}

DxfXyz DxfPointAt(const DxfSegment& s, double f) {
  const bool fromIsReference = s.kind == 1 || s.kind == 4;
  const DxfXyz from{s.x1, s.y1, s.z1};
  const DxfXyz to{s.x2, s.y2, s.z2};
  const DxfXyz& a = fromIsReference ? from : to;
  const DxfXyz& b = fromIsReference ? to : from;
  return {a.x + f * (b.x - a.x), a.y + f * (b.y - a.y), a.z + f * (b.z - a.z)};
}

}  // namespace galv

#pragma once
// The planes in which the schematic shows the network ("AxisView" of the model's settings) and
// the axes of junction coordinates (1 X, 2 Y, 3 Z) that each plane shows.
#include <utility>

namespace galv {

enum SchematicAxisView : int {
  AxisPlan = 0,    // X across, Y up
  AxisLong = -1,   // longitudinal section: X across, Z up
  AxisCross = -2,  // cross-section: Y across, Z up
};

// A point of a plane, in whole model units: x on the plane's first axis, y on its second.
struct JunctionPoint {
  int x = 0;
  int y = 0;
};

// The two axes a plane code shows: (Y, Z) for AxisCross, (X, Z) for AxisLong, (X, Y) for any
// other code.
inline std::pair<int, int> PlaneAxes(int plane) {
  if (plane == AxisCross) return {2, 3};
  if (plane == AxisLong) return {1, 3};
  return {1, 2};
}

// The axis a plane does not show.
inline int AxisAcross(int plane) {
  const auto [first, second] = PlaneAxes(plane);
  return 6 - first - second;
}

}  // namespace galv

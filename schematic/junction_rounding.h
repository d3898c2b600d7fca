#pragma once
// A world point on the nearest whole coordinates, as a junction stores them.
#include <cmath>

#include "document/schematic_planes.h"
#include "schematic/world_transform.h"

namespace galv {

inline JunctionPoint RoundedJunctionPoint(const WorldPoint& point) {
  return {static_cast<int>(std::lround(point.x)), static_cast<int>(std::lround(point.y))};
}

}  // namespace galv

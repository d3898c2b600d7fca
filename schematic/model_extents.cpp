/*
 * Gathers the range of known junction coordinates over the branches and turns it into the sizes of
 * a view. The bounds stay optional while the branches are walked, so an axis without a known value
 * is told apart from one lying at 0, and they become whole numbers only at the end. Junctions that
 * no counted branch ends at have no effect.
 */
#include "schematic/model_extents.h"

#include <algorithm>
#include <optional>

#include "schematic/schematic_settings.h"

namespace galv {

ModelExtents ComputeModelExtents(const BranchRecordMap& branches,
                                 const JunctionRecordMap& junctions, int groupMode,
                                 std::int32_t activeGroup) {
  std::array<std::optional<double>, 3> low, high;
  const std::uint8_t bits[3] = {JUNCTION_X_KNOWN, JUNCTION_Y_KNOWN, JUNCTION_Z_KNOWN};
  auto widen = [&](int number) {
    const auto found = junctions.find(number);
    if (found == junctions.end()) return;
    const CJunction& junction = found->second.data;
    const double values[3] = {junction.m_dXCoord, junction.m_dYCoord, junction.m_dZCoord};
    for (int axis = 0; axis < 3; ++axis) {
      if ((junction.m_byJunctionFlag & bits[axis]) == 0) continue;
      low[axis] = low[axis] ? std::min(*low[axis], values[axis]) : values[axis];
      high[axis] = high[axis] ? std::max(*high[axis], values[axis]) : values[axis];
    }
  };
  branches.ForEach([&](const BranchRecord& record) {
    if (groupMode == GroupModeActive && record.data.m_nGroupID != activeGroup) return;
    widen(record.data.m_nFrom);
    widen(record.data.m_nTo);
  });
  ModelExtents extents;
  for (int axis = 0; axis < 3; ++axis) {
    // For example, a range of -2.7 to 7.5 is stored as -2 to 8.
    if (low[axis]) extents.minimum[axis] = static_cast<std::int64_t>(*low[axis]);
    if (high[axis]) extents.maximum[axis] = static_cast<std::int64_t>(*high[axis] + 0.5);
  }
  return extents;
}

NetworkExtents NetworkExtentsOf(const ModelExtents& extents) {
  NetworkExtents network;
  network.minX = extents.minimum[0];
  network.minY = extents.minimum[1];
  network.minZ = extents.minimum[2];
  if (extents.minimum == extents.maximum) {
    network.sizeX = network.sizeY = network.sizeZ = 10000;
    return network;
  }
  std::int64_t* sizes[3] = {&network.sizeX, &network.sizeY, &network.sizeZ};
  // A range of 0 to 1000 gives 1250; 0 to 40 gives 50, which is raised to 100, as is the 0 of an
  // axis on which the network is flat.
  for (int axis = 0; axis < 3; ++axis)
    *sizes[axis] = std::max<std::int64_t>(
        static_cast<std::int64_t>((extents.maximum[axis] - extents.minimum[axis]) * 1.25), 100);
  return network;
}

}  // namespace galv

#pragma once
// The extents of the network a drawing view shows: the lowest and highest known X, Y and Z of
// the junctions at the ends of its branches, and from them the widths with a quarter added as
// margin that the view slots fit to.
//
// Cases: tests/schematic/schematic_records_test.cpp.
#include <array>
#include <cstdint>

#include "networkviews/network_records.h"
#include "schematic/view_geometry.h"

namespace galv {

struct ModelExtents {
  std::array<std::int64_t, 3> minimum{};  // X, Y, Z truncated toward zero
  std::array<std::int64_t, 3> maximum{};  // X, Y, Z rounded (0.5 added, truncated)
};

// Over the branches (group mode 2: only those of the active group), both ends found among the
// junctions; each known coordinate widens its axis. An axis without a known value, and every
// axis without branches, gives 0.
ModelExtents ComputeModelExtents(const BranchRecordMap& branches,
                                 const JunctionRecordMap& junctions, int groupMode,
                                 std::int32_t activeGroup);

// The network extents of the slots: the minima, and per axis (max - min) x 1.25, at least 100;
// 10000 on every axis when the network is one point (or nothing).
NetworkExtents NetworkExtentsOf(const ModelExtents& extents);

}  // namespace galv

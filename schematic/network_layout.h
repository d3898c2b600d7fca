#pragma once
// Where the schematic puts the network in the current view, in logical units (world units of
// the axis view, or projected units): which branches are drawn and their end points, each
// junction's point, and an index of both for the hit tests. The layout depends only on the
// records, the view's filters, the axis view and the projection, not on zoom or scrolling, so
// it is made again only when one of those changes. Painting and hit testing read it.
//
// A branch is left out when it is an IR branch and IR branches are hidden, when an end is 0,
// outside the junction range (unless ignored) or has no junction record, when its group is off
// (group mode 1) or not the active group (group mode 2), or when an end has no point in the
// view (a needed coordinate unknown or unset; in 3-D mode all three).
//
// Cases: tests/schematic/network_layout_test.cpp.
#include <cstdint>
#include <optional>

#include "schematic/projection.h"
#include "networkviews/network_records.h"
#include "schematic/schematic_settings.h"
#include "schematic/spatial_grid.h"

namespace galv {

// What the layout and the finders depend on besides the records.
struct LayoutContext {
  const SchematicSettings& settings;
  const GroupStatusMap& groups;
  std::int32_t activeGroup = -1;
  int axisView = 0;
  // The projection in 3-D mode; null in the plan and the sections.
  const Matrix4* projection = nullptr;
};

// The filters of a branch that do not depend on where it lies (group mode as given).
bool PassesBranchFilters(const CBranch& branch, const JunctionRecordMap& junctions,
                         const LayoutContext& context, int groupMode);

// A junction's point in the view: projected (all three coordinates known) or in the axis view.
std::optional<LogicalPoint> JunctionViewPoint(const CJunction& junction,
                                              const LayoutContext& context);

// The grids of the laid-out branches (by their place in the branch records) and junctions (by
// number).
struct NetworkIndex {
  SpatialGrid branches;
  SpatialGrid junctions;
  void Clear() {
    branches.Clear();
    junctions.Clear();
  }
};

// Lays out every record: each branch's drawn flag and end points (visible set), each
// junction's point and whether a drawn branch ends at it; then builds the index.
void LayOutNetwork(BranchRecordMap& branches, JunctionRecordMap& junctions,
                   const LayoutContext& context, NetworkIndex& index);

}  // namespace galv

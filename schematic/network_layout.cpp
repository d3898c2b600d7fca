#include "schematic/network_layout.h"

#include <algorithm>
#include <limits>

namespace galv {

bool PassesBranchFilters(const CBranch& branch, const JunctionRecordMap& junctions,
                         const LayoutContext& context, int groupMode) {
  const SchematicSettings& settings = context.settings;
  if (settings.showIRBranches == 0 && (branch.m_nFlag & BRANCH_FLAG_FIXED_QUANTITY_IR) != 0)
    return false;
  if (branch.m_nFrom == 0 || branch.m_nTo == 0) return false;
  if (!settings.InJunctionRange(branch.m_nFrom) || !settings.InJunctionRange(branch.m_nTo))
    return false;
  if (junctions.count(branch.m_nFrom) == 0 || junctions.count(branch.m_nTo) == 0) return false;
  if (groupMode == GroupModeStatus && !IsGroupOn(context.groups, branch.m_nGroupID)) return false;
  if (groupMode == GroupModeActive && branch.m_nGroupID != context.activeGroup) return false;
  return true;
}

std::optional<LogicalPoint> JunctionViewPoint(const CJunction& junction,
                                              const LayoutContext& context) {
  if (context.projection == nullptr) return JunctionAxisPoint(junction, context.axisView);
  const std::optional<ProjectedPoint> projected = ProjectJunction(junction, *context.projection);
  if (!projected) return std::nullopt;
  return LogicalPoint{projected->x, projected->y};
}

void LayOutNetwork(BranchRecordMap& branches, JunctionRecordMap& junctions,
                   const LayoutContext& context, NetworkIndex& index) {
  // 1. Every junction's point; the extents of what is laid out.
  double minX = std::numeric_limits<double>::max(), minY = minX;
  double maxX = std::numeric_limits<double>::lowest(), maxY = maxX;
  auto widen = [&](const LogicalPoint& p) {
    minX = std::min(minX, static_cast<double>(p.x));
    maxX = std::max(maxX, static_cast<double>(p.x));
    minY = std::min(minY, static_cast<double>(p.y));
    maxY = std::max(maxY, static_cast<double>(p.y));
  };
  for (auto& [number, junction] : junctions) {
    junction.branchDrawn = false;
    junction.point = JunctionViewPoint(junction.data, context);
    if (junction.point) widen(*junction.point);
  }
  // 2. Every branch that passes the filters and whose ends have points.
  std::size_t drawn = 0;
  branches.ForEach([&](BranchRecord& record) {
    BranchViewState& view = record.view;
    view.drawn = false;
    view.visible = true;
    if (!PassesBranchFilters(record.data, junctions, context, context.settings.groupMode)) return;
    JunctionRecord& from = junctions.find(record.data.m_nFrom)->second;
    JunctionRecord& to = junctions.find(record.data.m_nTo)->second;
    if (!from.point || !to.point) return;
    view.x1 = from.point->x;
    view.y1 = from.point->y;
    view.x2 = to.point->x;
    view.y2 = to.point->y;
    view.drawn = true;
    from.branchDrawn = to.branchDrawn = true;
    ++drawn;
  });
  // 3. The index.
  index.Clear();
  if (minX > maxX) return;
  index.junctions.Reset(minX, minY, maxX, maxY, junctions.size());
  for (const auto& [number, junction] : junctions)
    if (junction.point)
      index.junctions.InsertPoint(static_cast<double>(junction.point->x),
                                  static_cast<double>(junction.point->y),
                                  static_cast<std::uint32_t>(number));
  index.branches.Reset(minX, minY, maxX, maxY, drawn);
  for (std::size_t place = 0; place < branches.PlaceCount(); ++place) {
    const BranchRecord* record = branches.AtPlace(place);
    if (record == nullptr || !record->view.drawn) continue;
    index.branches.InsertSegment(
        static_cast<double>(record->view.x1), static_cast<double>(record->view.y1),
        static_cast<double>(record->view.x2), static_cast<double>(record->view.y2),
        static_cast<std::uint32_t>(place));
  }
}

}  // namespace galv

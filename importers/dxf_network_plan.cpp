#include "importers/dxf_network_plan.h"

#include <algorithm>

namespace galv {

namespace {

// Descending order of Z, then X, then Y.
bool Higher(const DxfPoint& a, const DxfPoint& b) {
  if (a.z != b.z) return a.z > b.z;
  if (a.x != b.x) return a.x > b.x;
  return a.y > b.y;
}

std::uint32_t PositionOf(const std::vector<DxfPoint>& points, const DxfPoint& point) {
  const auto found = std::lower_bound(points.begin(), points.end(), point, Higher);
  return static_cast<std::uint32_t>(found - points.begin());
}

}  // namespace

DxfNetworkPlan PlanDxfNetwork(const std::vector<DxfLineSegment>& segments) {
  DxfNetworkPlan plan;
  // 1. Every end, sorted once; equal neighbours removed.
  std::vector<DxfPoint>& points = plan.points;
  points.reserve(segments.size() * 2);
  for (const DxfLineSegment& segment : segments) {
    points.push_back(segment.from);
    points.push_back(segment.to);
  }
  std::sort(points.begin(), points.end(), Higher);
  points.erase(std::unique(points.begin(), points.end()), points.end());

  // 2. One branch per segment between the junctions of its ends.
  plan.branches.reserve(segments.size());
  for (const DxfLineSegment& segment : segments)
    plan.branches.push_back({PositionOf(points, segment.from), PositionOf(points, segment.to)});
  return plan;
}

}  // namespace galv

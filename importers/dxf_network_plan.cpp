#include "importers/dxf_network_plan.h"

#include <algorithm>
#include <unordered_set>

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
  // 1. Every end that can make a branch, sorted once; equal neighbours removed.
  std::vector<DxfPoint>& points = plan.points;
  points.reserve(segments.size() * 2);
  for (const DxfLineSegment& segment : segments) {
    if (segment.from == segment.to) continue;
    points.push_back(segment.from);
    points.push_back(segment.to);
  }
  std::sort(points.begin(), points.end(), Higher);
  points.erase(std::unique(points.begin(), points.end()), points.end());

  // 2. The branches between the junctions of their ends, each pair of junctions once.
  std::unordered_set<std::uint64_t> joined;
  joined.reserve(segments.size());
  plan.branches.reserve(segments.size());
  for (const DxfLineSegment& segment : segments) {
    if (segment.from == segment.to) {
      ++plan.selfLoops;
      continue;
    }
    const std::uint32_t from = PositionOf(points, segment.from);
    const std::uint32_t to = PositionOf(points, segment.to);
    const std::uint64_t key =
        (std::uint64_t{std::min(from, to)} << 32) | std::uint64_t{std::max(from, to)};
    if (!joined.insert(key).second) {
      ++plan.repeats;
      continue;
    }
    plan.branches.push_back({from, to});
  }
  return plan;
}

}  // namespace galv

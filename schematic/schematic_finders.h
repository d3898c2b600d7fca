#pragma once
// What lies under a point of the schematic: a junction, a branch, or every branch. Points and
// half sizes are logical units (the view's world units, or projected units in 3-D mode); a
// point is in a rectangle around a centre when it lies within the half sizes, the edges at the
// larger x and the larger y excluded. Where several items qualify, the first in map order wins
// (junctions by number, branches in the order of the branch records).
//
// The junction and branch finders read the last layout (network_layout.h): its points, drawn
// flags and end points, and its index, through which a find looks at a few cells of the
// network rather than every record. Without an index (an empty one) they look at every record;
// both ways give the same answer.
//
// Cases: tests/schematic/schematic_finders_test.cpp.
#include <cstdint>
#include <vector>

#include "schematic/network_layout.h"

namespace galv {

struct PickBox {
  double x = 0.0, y = 0.0;  // the point
  double halfWidth = 0.0, halfHeight = 0.0;
};

// The junction number under the point, -1 when none. Skipped: a junction outside the junction
// range (unless ignored); with group mode 1 or 2 one at which no branch was drawn (a mode above 2
// skips every junction); one without a point in the view.
int FindJunctionAt(const JunctionRecordMap& junctions, const NetworkIndex* index,
                   const LayoutContext& context, const PickBox& box, int groupMode);

// The BranchID of the drawn branch under the point, -1 when none. The point must lie in the
// segment's bounding box widened by the half sizes and, unless the segment is vertical, within
// the half height of the line (the half width for lines steeper than 45 degrees).
int FindBranchAt(const BranchRecordMap& branches, const JunctionRecordMap& junctions,
                 const NetworkIndex* index, const LayoutContext& context, const PickBox& box,
                 int groupMode);

// Every drawn branch whose junctions' points in the axis view given lie around the point, in
// map order; with group mode 1 both end junctions' groups must be on. The list ends with -1.
std::vector<int> FindBranchesAt(const BranchRecordMap& branches, const JunctionRecordMap& junctions,
                                const LayoutContext& context, const PickBox& box, int axisView,
                                int groupMode);

// Whether (x, y) lies on the segment as the branch finder tests it.
bool SegmentHit(double x1, double y1, double x2, double y2, const PickBox& box);

}  // namespace galv

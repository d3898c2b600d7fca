/*
 * Finds the junction or branch drawn around a point. The single finders ask the layout's spatial
 * index for candidates near the point, or walk the records when that index is null or empty, and
 * put each candidate through the same exact test, so the index only narrows the search. SegmentHit
 * is the geometric test both branch finders share. FindBranchesAt walks the records, since it
 * takes its end points from the junctions in the caller's axis view rather than from the laid-out
 * segments.
 */
#include "schematic/schematic_finders.h"

#include <algorithm>
#include <limits>

namespace galv {

namespace {

// The rectangle test of every finder: the edges at the larger x and the larger y excluded.
bool InRectangle(double x, double y, double left, double bottom, double right, double top) {
  return x >= left && x < right && y >= bottom && y < top;
}

// With a centre at 100 and a half width of 8, x may run from 92 up to but not including 108. A
// half size of 0 matches nothing, since x >= cx and x < cx cannot both hold.
bool AroundPoint(const LogicalPoint& centre, const PickBox& box) {
  const double cx = static_cast<double>(centre.x), cy = static_cast<double>(centre.y);
  return InRectangle(box.x, box.y, cx - box.halfWidth, cy - box.halfHeight, cx + box.halfWidth,
                     cy + box.halfHeight);
}

// The tests in the order of their cost: where the item lies first, the filters after.
bool JunctionQualifies(int number, const JunctionRecord& junction, const LayoutContext& context,
                       const PickBox& box, int groupMode) {
  if (!junction.point || !AroundPoint(*junction.point, box)) return false;
  if (!context.settings.InJunctionRange(number)) return false;
  if (groupMode > GroupModeActive) return false;
  return groupMode == GroupModeAll || junction.branchDrawn;
}

bool BranchQualifies(const BranchRecord& record, const JunctionRecordMap& junctions,
                     const LayoutContext& context, const PickBox& box, int groupMode) {
  const BranchViewState& view = record.view;
  if (!view.drawn) return false;
  // One unset coordinate is enough to refuse the branch; cast to double, the marker would pass for
  // a real position.
  if (view.x1 == COORD_UNSET || view.y1 == COORD_UNSET || view.x2 == COORD_UNSET ||
      view.y2 == COORD_UNSET)
    return false;
  if (!SegmentHit(static_cast<double>(view.x1), static_cast<double>(view.y1),
                  static_cast<double>(view.x2), static_cast<double>(view.y2), box))
    return false;
  return PassesBranchFilters(record.data, junctions, context, groupMode);
}

// A little more than the half sizes: cell edges computed in floating point may fall either way.
constexpr double kQueryMargin = 1.0;

}  // namespace

bool SegmentHit(double x1, double y1, double x2, double y2, const PickBox& box) {
  const double w = box.halfWidth, h = box.halfHeight, x = box.x, y = box.y;
  if (!InRectangle(x, y, std::min(x1, x2) - w, std::min(y1, y2) - h, std::max(x1, x2) + w,
                   std::max(y1, y2) + h))
    return false;
  // Here the widened box is the whole test, and the division below would be by zero.
  if (x1 == x2) return true;
  const double m = (y1 - y2) / (x1 - x2);
  const double c = y1 - m * x1;
  // Flat lines are tested by vertical distance. For (0,0) to (100,50) with half sizes of 8, m is
  // 0.5 and c is 0, so at x = 40 a y between 12 and 28 hits.
  if (m >= -1.0 && m <= 1.0) return c + m * x - h < y && y < c + m * x + h;
  // Steep lines are tested by horizontal distance, written as the line's y at both sides of the
  // point. With m = 2, c = 0 and a half width of 8, x = 40 gives 64 and 96. A falling line makes a
  // the larger of the two, hence the swapped comparison.
  const double a = c + m * (x - w), b = c + m * (x + w);
  return m > 0 ? a < y && y < b : b < y && y < a;
}

int FindJunctionAt(const JunctionRecordMap& junctions, const NetworkIndex* index,
                   const LayoutContext& context, const PickBox& box, int groupMode) {
  if (index == nullptr || index->junctions.Empty()) {
    for (const auto& [number, junction] : junctions)
      if (JunctionQualifies(number, junction, context, box, groupMode)) return number;
    return -1;
  }
  // The query need not deliver items in number order, so the smallest qualifying number is kept,
  // the one the plain walk would meet first.
  int best = std::numeric_limits<int>::max();
  const double mx = box.halfWidth + kQueryMargin, my = box.halfHeight + kQueryMargin;
  index->junctions.Query(box.x - mx, box.y - my, box.x + mx, box.y + my, [&](std::uint32_t item) {
    const int number = static_cast<int>(item);
    // Also drops an item delivered a second time, before the costlier lookup and tests.
    if (number >= best) return;
    const auto found = junctions.find(number);
    if (found != junctions.end() &&
        JunctionQualifies(number, found->second, context, box, groupMode))
      best = number;
  });
  return best == std::numeric_limits<int>::max() ? -1 : best;
}

int FindBranchAt(const BranchRecordMap& branches, const JunctionRecordMap& junctions,
                 const NetworkIndex* index, const LayoutContext& context, const PickBox& box,
                 int groupMode) {
  if (index == nullptr || index->branches.Empty()) {
    for (std::size_t place = 0; place < branches.PlaceCount(); ++place) {
      const BranchRecord* record = branches.AtPlace(place);
      if (record && BranchQualifies(*record, junctions, context, box, groupMode))
        return record->data.m_nBranchID;
    }
    return -1;
  }
  // Any point that hits lies within both half sizes of the segment, in each direction.
  const double reach = box.halfWidth + box.halfHeight + kQueryMargin;
  // Places are compared, not branch ids, because the plain walk goes by place. PlaceCount() is one
  // past the last place and stands for nothing found.
  std::size_t best = branches.PlaceCount();
  index->branches.Query(
      box.x - reach, box.y - reach, box.x + reach, box.y + reach, [&](std::uint32_t place) {
        if (place >= best) return;
        const BranchRecord* record = branches.AtPlace(place);
        if (record && BranchQualifies(*record, junctions, context, box, groupMode)) best = place;
      });
  return best == branches.PlaceCount() ? -1 : branches.AtPlace(best)->data.m_nBranchID;
}

std::vector<int> FindBranchesAt(const BranchRecordMap& branches, const JunctionRecordMap& junctions,
                                const LayoutContext& context, const PickBox& box, int axisView,
                                int groupMode) {
  std::vector<int> found;
  branches.ForEach([&](const BranchRecord& record) {
    if (!record.view.drawn) return;
    // The filters, the groups of mode 1 taken from the end junctions below.
    const int filterMode = groupMode == GroupModeStatus ? GroupModeAll : groupMode;
    if (!PassesBranchFilters(record.data, junctions, context, filterMode)) return;
    const JunctionRecord& from = junctions.find(record.data.m_nFrom)->second;
    const JunctionRecord& to = junctions.find(record.data.m_nTo)->second;
    if (groupMode == GroupModeStatus && (!IsGroupOn(context.groups, from.data.m_nGroupID) ||
                                         !IsGroupOn(context.groups, to.data.m_nGroupID)))
      return;
    const std::optional<LogicalPoint> a = JunctionAxisPoint(from.data, axisView);
    const std::optional<LogicalPoint> b = JunctionAxisPoint(to.data, axisView);
    // A junction without a point in this axis view takes its branch out of the search.
    if (!a || !b) return;
    if (SegmentHit(static_cast<double>(a->x), static_cast<double>(a->y), static_cast<double>(b->x),
                   static_cast<double>(b->y), box))
      found.push_back(record.data.m_nBranchID);
  });
  // Added even when nothing was hit, so the result is never empty: callers stop at the mark.
  found.push_back(-1);
  return found;
}

}  // namespace galv

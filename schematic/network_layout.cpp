/*
 * Works out where junctions and branches lie in a view and fills the index from the result, in
 * three passes whose order matters. The first gives the junctions their points and gathers the
 * extents; the second copies the points of both ends into each branch that passes the filters; the
 * third inserts junction points and drawn branches within those extents. PassesBranchFilters puts
 * a single branch through the same filters, with the group mode chosen by its caller instead of
 * taken from the settings.
 */
#include "schematic/network_layout.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace galv {

namespace {

// The filters of PassesBranchFilters; the end junctions' records found on the way, through
// find (a junction's number to its record, null when it has none).
template <class Find, class Record>
bool PassesFilters(const CBranch& branch, const Find& find, const LayoutContext& context,
                   int groupMode, Record*& from, Record*& to) {
  const SchematicSettings& settings = context.settings;
  if (settings.showIRBranches == 0 && (branch.m_nFlag & BRANCH_FLAG_FIXED_QUANTITY_IR) != 0)
    return false;
  if (branch.m_nFrom == 0 || branch.m_nTo == 0) return false;
  if (!settings.InJunctionRange(branch.m_nFrom) || !settings.InJunctionRange(branch.m_nTo))
    return false;
  Record* const foundFrom = find(branch.m_nFrom);
  if (foundFrom == nullptr) return false;
  Record* const foundTo = find(branch.m_nTo);
  if (foundTo == nullptr) return false;
  if (groupMode == GroupModeStatus && !IsGroupOn(context.groups, branch.m_nGroupID)) return false;
  if (groupMode == GroupModeActive && branch.m_nGroupID != context.activeGroup) return false;
  // The outputs are written only once every filter has passed, so a refused branch leaves the
  // caller's pointers as they were.
  from = foundFrom;
  to = foundTo;
  return true;
}

// The returned pointer is const or not as the map passed in is, which lets the filters serve both
// kinds of caller.
template <class Junctions>
auto* FindRecord(Junctions& junctions, int number) {
  const auto found = junctions.find(number);
  return found == junctions.end() ? nullptr : &found->second;
}

// The junction records by number in a table, where the numbers are dense enough for one (they
// run up to 10,000 in a model), else in their map: the layout looks up both ends of every
// branch.
class JunctionTable {
 public:
  // Holds pointers into the map, so no junction may be removed while the table is in use, and one
  // added later may be missed.
  explicit JunctionTable(JunctionRecordMap& junctions) : junctions_(junctions) {
    if (junctions.empty()) return;
    const int first = junctions.begin()->first, last = junctions.rbegin()->first;
    // Limits the memory spent on gaps: 100 junctions may have numbers up to 1424. A negative first
    // number is refused before the cast, which also keeps the last from being negative there.
    if (first < 0 || static_cast<std::size_t>(last) > 4 * junctions.size() + 1024) return;
    records_.assign(static_cast<std::size_t>(last) + 1, nullptr);
    for (auto& [number, junction] : junctions)
      records_[static_cast<std::size_t>(number)] = &junction;
  }
  JunctionRecord* operator()(int number) const {
    // An empty table means that none was built, so the map answers instead.
    if (records_.empty()) return FindRecord(junctions_, number);
    return number >= 0 && static_cast<std::size_t>(number) < records_.size()
               ? records_[static_cast<std::size_t>(number)]
               : nullptr;
  }

 private:
  JunctionRecordMap& junctions_;
  std::vector<JunctionRecord*> records_;
};

}  // namespace

bool PassesBranchFilters(const CBranch& branch, const JunctionRecordMap& junctions,
                         const LayoutContext& context, int groupMode) {
  const JunctionRecord* from = nullptr;
  const JunctionRecord* to = nullptr;
  return PassesFilters(
      branch, [&junctions](int number) { return FindRecord(junctions, number); }, context,
      groupMode, from, to);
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
  // Each bound starts at the far end of the range, so the first point sets all four; with no point
  // at all the minimum stays above the maximum.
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
  const JunctionTable table(junctions);
  std::size_t drawn = 0;
  branches.ForEach([&](BranchRecord& record) {
    BranchViewState& view = record.view;
    // Cleared before the filters, so an early return leaves the branch not drawn; its end
    // coordinates then keep their former values and count only while drawn is set.
    view.drawn = false;
    view.visible = true;
    JunctionRecord* from = nullptr;
    JunctionRecord* to = nullptr;
    if (!PassesFilters(record.data, table, context, context.settings.groupMode, from, to)) return;
    if (!from->point || !to->point) return;
    view.x1 = from->point->x;
    view.y1 = from->point->y;
    view.x2 = to->point->x;
    view.y2 = to->point->y;
    view.drawn = true;
    from->branchDrawn = to->branchDrawn = true;
    ++drawn;
  });
  // 3. The index.
  index.Clear();
  // No junction has a point: the index has already been cleared and stays empty.
  if (minX > maxX) return;
  index.junctions.Reset(minX, minY, maxX, maxY, junctions.size());
  for (const auto& [number, junction] : junctions)
    if (junction.point)
      index.junctions.InsertPoint(static_cast<double>(junction.point->x),
                                  static_cast<double>(junction.point->y),
                                  static_cast<std::uint32_t>(number));
  index.branches.Reset(minX, minY, maxX, maxY, drawn);
  // The index stores a branch's place, not its number, so a hit is turned back into a record with
  // AtPlace, and the index holds only while the places stay the same.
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

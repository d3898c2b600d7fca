// The model document: a junction placed on a branch in the schematic, which splits the branch
// there.
#include <memory>

#include "document/branch_area.h"
#include "document/branch_split_point.h"
#include "document/document_strings.h"
#include "document/junction_area.h"
#include "document/model_document.h"
#include "document/model_tables.h"
#include "document/schematic_planes.h"
#include "document/settings_names.h"
#include "document/undo_recording.h"
#include "document/update_batch.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/junction_data_set.h"

namespace galv {

namespace {

bool IsProjection(int axis) { return axis == AxisPlan || axis == AxisLong || axis == AxisCross; }

// The coordinates of a branch end: false unless both axes of the plane are known; acrossKnown
// tells whether the third one is.
bool ReadEnd(CJunctionDataSet& junctions, std::int32_t number, int plane, Position3& position,
             bool& acrossKnown) {
  const auto [first, second] = PlaneAxes(plane);
  if (!junctions.GetCoordinate(number, first, position[first - 1]) ||
      !junctions.GetCoordinate(number, second, position[second - 1]))
    return false;
  const int across = AxisAcross(plane);
  acrossKnown = junctions.GetCoordinate(number, across, position[across - 1]) != 0;
  return true;
}

}  // namespace

int BranchArea::CreateJunctionOnBranch(int branch, int x, int y) {
  CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet();
  CJunctionDataSet* junctions = doc_.Tables().GetJunctionDataSet();
  if (branches == nullptr || junctions == nullptr) return -1;
  CUpdateBatch batch(doc_);
  const int junction = doc_.Junctions().CreateJunction();
  if (junction == -1) return -1;
  int axis = AxisPlan;
  doc_.GetMiscInt(settings::kAxisView, axis, true);
  std::int32_t from = 0, to = 0;
  if (!branches->GetFromTo(branch, from, to)) return -1;

  // 1. The place: the point in the plane, the third coordinate along the branch where both ends
  //    have it (otherwise the junction keeps the one it was made with).
  if (IsProjection(axis)) {
    Position3 fromEnd{}, toEnd{};
    bool fromAcross = false, toAcross = false;
    if (!ReadEnd(*junctions, from, axis, fromEnd, fromAcross) ||
        !ReadEnd(*junctions, to, axis, toEnd, toAcross))
      return -1;
    const auto [first, second] = PlaneAxes(axis);
    CUndoRecording undo(doc_, IDS_UNDO_EDIT_JUNCTION, junction, 0);
    auto element = std::make_unique<CKTRElement>(CHANGE_JUNCTION_DATA, junction, 0);
    const JunctionPoint point{x, y};
    if (!junctions->SetCoordinateLogged(junction, first, x, *element) ||
        !junctions->SetCoordinateLogged(junction, second, y, *element))
      return -1;
    if (fromAcross && toAcross &&
        !junctions->SetCoordinateLogged(junction, AxisAcross(axis),
                                        AcrossCoordinateOnBranch(axis, point, fromEnd, toEnd),
                                        *element))
      return -1;
    doc_.AddUndoElement(std::move(element));
  }
  // 2. The new branch on to the old To end.
  if (AddBranch(junction, to) == -1) return -1;
  // 3. The branch itself now ends at the junction; its length follows in the same step (an undo
  //    of the end alone would leave an automatic length that its junctions no longer give).
  CUndoRecording undo(doc_, IDS_UNDO_CHANGE_BRANCH_JUNCTION, branch, 0);
  if (const std::int32_t old = branches->SetTo(branch, junction); old != -1)
    ChangeBranchJunction("To", branch, old, junction);
  AutoLengthBranch(branch, -1);
  return junction;
}

}  // namespace galv

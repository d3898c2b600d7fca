// The model document: the schematic's edits of the network that are one undo action each
// although they take several steps, a branch split at a point with its data shared between
// the two parts, and one junction joined into another.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "document/branch_area.h"
#include "document/document_strings.h"
#include "document/model_document.h"
#include "document/model_tables.h"
#include "document/network_edit_area.h"
#include "document/junction_area.h"
#include "document/schematic_edit_strings.h"
#include "document/schematic_planes.h"
#include "document/template_area.h"
#include "document/undo_recording.h"
#include "document/update_batch.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/junction_data_set.h"
#include "modeldb/template_apply_mask.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/format_string.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

// The values a split shares between its two parts, by column.
constexpr const char* kShared[] = {"Resistance", "Pressure Drop", "Length"};

bool IsShared(const std::string& name) {
  for (const char* shared : kShared)
    if (name == shared) return true;
  return name == "Quantity";
}

// The branch's data that a template made from it would carry (its ends, fans and results
// stay), and the values shared out, by name.
struct SplitSource {
  std::vector<std::string> names, values;
  double shared[3] = {0.0, 0.0, 0.0};
  std::string quantity = "0";
};

bool ReadSplitSource(CBranchInputDataSet& branches, int branch, SplitSource& source) {
  if (!branches.FindBranch(branch)) return false;
  std::vector<std::string> names, values;
  branches.GetFieldList(names, values);
  for (std::size_t i = 0; i < names.size() && i < values.size(); ++i) {
    for (int k = 0; k < 3; ++k)
      if (names[i] == kShared[k]) source.shared[k] = Atof(values[i]);
    if (names[i] == "Quantity") source.quantity = values[i];
    bool applied = false;
    for (const TemplateAppliedColumn& column : kTemplateAppliedColumns)
      if (column.column == names[i]) applied = true;
    if (!applied || IsShared(names[i])) continue;
    source.names.push_back(names[i]);
    source.values.push_back(values[i]);
  }
  return true;
}

}  // namespace

int NetworkEditArea::SplitBranchAtPoint(int branch, int x, int y) {
  CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet();
  CJunctionDataSet* junctions = doc_.Tables().GetJunctionDataSet();
  if (branches == nullptr || junctions == nullptr) return -1;
  std::int32_t from = 0, to = 0;
  if (!branches->GetFromTo(branch, from, to)) return -1;
  // 1. The whole length, without which no share can be given: refused before anything changes.
  double whole = 0.0;
  if (doc_.Junctions().JunctionDistance(from, to, whole) != 1 || !(whole > 0.0)) {
    Host().MessageBox(FormatString1(LoadResString(IDS_SPLIT_NO_DISTANCE), FormatInt(branch)), MB_OK,
                      IDS_SPLIT_NO_DISTANCE);
    return -1;
  }
  SplitSource source;
  if (!ReadSplitSource(*branches, branch, source)) return -1;
  const bool inAtmosphere = branches->IsInAtmosphere(branch) != 0;

  // 2. One click, one undo: the junction on the branch, the new part and the shares.
  CUpdateBatch batch(doc_);
  CUndoRecording undo(doc_, IDS_UNDO_ADD_JUNCTION);
  const int junction = doc_.Branches().CreateJunctionOnBranch(branch, x, y);
  if (junction == -1) return -1;
  double part = 0.0;
  std::int32_t added = -1;
  if (doc_.Junctions().JunctionDistance(junction, to, part) != 1 ||
      doc_.Branches().FindBranchBetween(junction, to, &added) != 1 || added < 1)
    return junction;
  const double share = std::clamp(part / whole, 0.0, 1.0);

  // 3. The new part carries the branch's data, and each its share of what divides.
  if (!source.names.empty())
    doc_.Templates().ApplyTemplateToBranch(added, source.names, source.values);
  std::vector<std::string> names(std::begin(kShared), std::end(kShared));
  std::vector<std::string> kept, given;
  for (double value : source.shared) {
    kept.push_back(FormatRoundTrip(value - share * value));
    given.push_back(FormatRoundTrip(value * share));
  }
  doc_.Templates().ApplyTemplateToBranch(branch, names, kept);
  names.push_back("Quantity");
  given.push_back(source.quantity);
  doc_.Templates().ApplyTemplateToBranch(added, names, given);

  // 4. An open end at the old To end moves on with it to the new part.
  int fromOpen = 0, toOpen = 0;
  junctions->GetInAtmosphere(from, fromOpen);
  junctions->GetInAtmosphere(to, toOpen);
  if (inAtmosphere && fromOpen == 0 && toOpen != 0) {
    doc_.Templates().ApplyTemplateToBranch(branch, {"In Atmosphere"}, {"0"});
    doc_.Templates().ApplyTemplateToBranch(added, {"In Atmosphere"}, {"1"});
    doc_.Junctions().SetJunctionInAtmosphereLogged(to, true);
  }
  return junction;
}

int NetworkEditArea::MergeJunctions(int first, int into) {
  CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet();
  CJunctionDataSet* junctions = doc_.Tables().GetJunctionDataSet();
  if (branches == nullptr || junctions == nullptr || first == into || first < 1 || into < 1 ||
      !junctions->JunctionExists(first) || !junctions->JunctionExists(into))
    return 0;
  // Two junctions that a branch joins are not joined: the branch would end where it starts.
  int between = -1;
  if (doc_.Branches().FindBranchBetween(first, into, &between) != 0) return 0;
  std::vector<std::int32_t> ids;
  doc_.Branches().GetAllBranchIDs(&ids);
  CUpdateBatch batch(doc_);
  CUndoRecording undo(doc_, IDS_UNDO_EDIT_JUNCTION, into, 0);
  // Every end at the first junction moves to the other, which counts it (fans and fixed
  // quantities follow, automatic lengths are taken again); the first junction goes with its
  // last branch.
  for (std::int32_t id : ids) {
    std::int32_t from = 0, to = 0;
    if (!branches->GetFromTo(id, from, to)) continue;
    if (from == first) doc_.Branches().SetBranchCellText("From", id, FormatInt(into));
    if (to == first) doc_.Branches().SetBranchCellText("To", id, FormatInt(into));
  }
  if (junctions->JunctionExists(first)) doc_.Junctions().DeleteJunction(first, true);
  return 1;
}

bool NetworkEditArea::DropDraggedJunction(int number, const double (&origin)[2],
                                          const JunctionPoint& point, int plane) {
  CJunctionDataSet* junctions = doc_.Tables().GetJunctionDataSet();
  if (junctions == nullptr || !junctions->JunctionExists(number)) return false;
  CUpdateBatch batch(doc_);
  {
    // Back to the place before the drag, unrecorded, so that the action holds the whole move
    // even when a caller stored places on the way (the schematic's drag stores none); inside the
    // batch, so that a drop that cannot be written leaves the junction where it was.
    const auto [first, second] = PlaneAxes(plane);
    junctions->SetCoordinate(number, first, origin[0]);
    junctions->SetCoordinate(number, second, origin[1]);
    CUndoRecording undo(doc_, IDS_UNDO_EDIT_JUNCTION, number, 0);
    if (!doc_.Junctions().MoveJunction(number, point, plane, 1)) return false;
    doc_.Branches().RecalcAutoLengths(number);
  }
  // Moved only once written: a drop that cannot be is shown and abandoned.
  return batch.End();
}

}  // namespace galv

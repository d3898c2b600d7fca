// The model document: the schematic's edits of the network that take several steps: a branch
// split at a point with its data shared between the two parts, one junction joined into
// another, and the drop of a dragged junction.
#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "document/branch_area.h"
#include "document/document_strings.h"
#include "document/model_document.h"
#include "document/model_tables.h"
#include "document/network_edit_area.h"
#include "document/junction_area.h"
#include "document/junction_renumbering.h"
#include "document/schematic_edit_strings.h"
#include "document/schematic_planes.h"
#include "document/template_area.h"
#include "document/undo_action.h"
#include "document/undo_recording.h"
#include "document/update_batch.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/junction_data_set.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/format_string.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

// The values a split shares between its two parts, by column.
constexpr const char* kShared[] = {"Resistance", "Pressure Drop", "Length"};

// "%f" of a value, as the split writes its shares.
std::string Shared(double value) { return FormatFixed(value, 6); }

}  // namespace

int NetworkEditArea::SplitBranchAtPoint(int branch, int x, int y) {
  CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet();
  CJunctionDataSet* junctions = doc_.Tables().GetJunctionDataSet();
  if (branches == nullptr || junctions == nullptr) return -1;
  std::int32_t from = 0, to = 0;
  if (!branches->GetFromTo(branch, from, to)) return -1;
  // The whole length, without which no share can be given: refused before anything changes.
  double whole = 0.0;
  if (doc_.Junctions().JunctionDistance(from, to, whole) != 1 || !(whole > 0.0)) {
    Host().MessageBox(FormatString1(LoadResString(IDS_SPLIT_NO_DISTANCE), FormatInt(branch)), MB_OK,
                      IDS_SPLIT_NO_DISTANCE);
    return -1;
  }
  // What the branch holds before the split: whether it is open to the atmosphere, and the
  // values the two parts share.
  std::vector<std::string> names, values;
  if (!branches->FindBranch(branch)) return -1;
  branches->GetFieldList(names, values);
  double shared[3] = {0.0, 0.0, 0.0}, quantity = 0.0;
  for (std::size_t i = 0; i < names.size() && i < values.size(); ++i) {
    for (int k = 0; k < 3; ++k)
      if (names[i] == kShared[k]) shared[k] = Atof(values[i]);
    if (names[i] == "Quantity") quantity = Atof(values[i]);
  }
  const bool inAtmosphere = branches->IsInAtmosphere(branch) != 0;

  // Each document call records its own undo action (one undo takes back one of them); a split
  // inside a new branch joins the branch's.
  CUpdateBatch batch(doc_);
  // 1. A temporary template of the branch's data, made without asking or recording.
  const std::int32_t temporary = doc_.Templates().NewTemplateFromBranch(branch, true);
  // 2. The junction on the branch: the branch now ends there and a new part runs on to To.
  const int junction = doc_.Branches().CreateJunctionOnBranch(branch, x, y);
  if (junction == -1) {
    if (temporary > 0) doc_.Templates().DeleteTemplate(temporary, true);
    return -1;
  }
  double part = 0.0;
  const bool measured = doc_.Junctions().JunctionDistance(junction, to, part) == 1;
  std::int32_t added = -1;
  if (doc_.Branches().FindBranchBetween(junction, to, &added) != 1) added = -1;
  // 3. The new part takes the branch's data from the template, unrecorded, and the template
  //    goes.
  if (added > 0 && temporary > 0)
    doc_.Templates().ApplyTemplateToBranches(temporary, {added}, true);
  if (temporary > 0) doc_.Templates().DeleteTemplate(temporary, true);
  if (!measured || added < 1) return junction;
  // A junction beyond the branch's end gives the new part no more than the whole.
  const double share = std::clamp(part / whole, 0.0, 1.0);
  // 4. The branch keeps its quantity; each part gets its share of what divides, the new part
  //    the quantity too, each as a branch change of its own.
  branches->SetQuantity(branch, quantity);
  std::vector<std::string> sharedNames(std::begin(kShared), std::end(kShared));
  std::vector<std::string> kept, given;
  for (double value : shared) {
    kept.push_back(Shared(value - share * value));
    given.push_back(Shared(value * share));
  }
  doc_.Templates().ApplyTemplateToBranch(branch, sharedNames, kept);
  sharedNames.push_back("Quantity");
  given.push_back(Shared(quantity));
  doc_.Templates().ApplyTemplateToBranch(added, sharedNames, given);
  // 5. An open end at the old To end moves on with it to the new part.
  int fromOpen = 0, toOpen = 0;
  junctions->GetInAtmosphere(from, fromOpen);
  junctions->GetInAtmosphere(to, toOpen);
  if (inAtmosphere && fromOpen == 0 && toOpen != 0) {
    CUndoRecording undo(doc_, IDS_UNDO_CHANGE_BRANCH, added, 0);
    doc_.Templates().ApplyTemplateToBranch(branch, {"In Atmosphere"}, {"0"});
    doc_.Templates().ApplyTemplateToBranch(added, {"In Atmosphere"}, {"1"});
    doc_.Junctions().SetJunctionInAtmosphereLogged(to, true);
  }
  return junction;
}

int NetworkEditArea::MergeJunctions(int first, int into) {
  CJunctionDataSet* junctions = doc_.Tables().GetJunctionDataSet();
  if (junctions == nullptr || first == into || first < 1 || into < 1 ||
      !junctions->JunctionExists(first) || !junctions->JunctionExists(into))
    return 0;
  // Two junctions that a branch joins are not joined: the branch would end where it starts.
  int between = -1;
  if (doc_.Branches().FindBranchBetween(first, into, &between) != 0) return 0;
  const std::int32_t firstCount = junctions->GetBranchesAttached(first);
  const std::int32_t intoCount = junctions->GetBranchesAttached(into);
  CUpdateBatch batch(doc_);
  // Every reference to the first junction (branch ends, fans, fixed quantities) moves to the
  // other, which counts them; the first junction's row goes. Nothing of it is recorded for undo.
  doc_.RecordChange(CHANGE_JUNCTION_RENUMBERED, first, into);
  MoveJunctionReferences(doc_, first, into);
  junctions->SetBranchesAttached(first, 0);
  junctions->SetBranchesAttached(into, firstCount + intoCount);
  // The undo history named the first junction and the ends as they were: none of it can be
  // replayed on the joined network.
  doc_.GetUndoRedo()->Clear();
  return 1;
}

bool NetworkEditArea::BeginJunctionDrag(int number, const JunctionPoint& point, int plane,
                                        CViewBase* sender) {
  doc_.BeginUndoEx(IDS_UNDO_EDIT_JUNCTION, number, 0);
  CUpdateBatch batch(doc_, sender);
  if (!doc_.Junctions().MoveJunction(number, point, plane, 1)) return false;
  return batch.End();
}

bool NetworkEditArea::DropDraggedJunction(int number, const JunctionPoint& point, int plane,
                                          const std::function<std::vector<int>()>& branchesAtDrop,
                                          CViewBase* sender) {
  // The drag's action is closed however the drop ends.
  struct ClosingAction {
    ModelDocument& doc;
    ~ClosingAction() { doc.EndUndo(); }
  } closing{doc_};
  {
    CUpdateBatch batch(doc_, sender);
    if (!doc_.Junctions().MoveJunction(number, point, plane, 1) || !batch.End()) return false;
  }
  // The lengths join the drag's action: its undo gives them back with the junction's place.
  for (const int branch : branchesAtDrop())
    if (branch > 0) doc_.Branches().AutoLengthBranch(branch, -1);
  doc_.Branches().RecalcAutoLengths(number);
  return true;
}

}  // namespace galv

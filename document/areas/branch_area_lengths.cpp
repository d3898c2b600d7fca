// The model document: branch lengths that follow the junctions' positions, and the geometry
// that follows the airway profile. A length stored while an undo action is recorded is logged
// into it, so that the undo of the edit that moved a junction or an end gives the old length
// back too.
#include <memory>
#include <unordered_set>
#include <vector>

#include "document/branch_area.h"
#include "document/branch_undo_elements.h"
#include "document/junction_area.h"
#include "document/model_document.h"
#include "document/model_tables.h"
#include "document/update_batch.h"
#include "modeldb/branch_input_data_set.h"

namespace galv {

int BranchArea::StoreBranchLength(int branch, double length) {
  CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet();
  if (branches == nullptr) return -1;
  std::unique_ptr<CKTRElement> element = BranchDataElement(branch);
  const int result = branches->SetLength(branch, length, doc_.GetUnits(), element.get());
  if (result > 0) {
    doc_.RecordChange(CHANGE_BRANCH_DATA, branch, -1);
    doc_.AddUndoElement(std::move(element));
  }
  return result;
}

int BranchArea::SetBranchLengthUnits(int branch, double length) {
  CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet();
  return branches ? branches->SetLength(branch, length, doc_.GetUnits()) : -1;
}

int BranchArea::AutoLengthBranch(int branch, int junction) {
  CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet();
  if (branches == nullptr || !branches->IsAutoLength(branch)) return 0;
  std::int32_t from = 0, to = 0;
  if (!branches->GetFromTo(branch, from, to)) return -1;
  // Only the branches at a moved junction change.
  if (junction >= 1 && junction != from && junction != to) return 0;
  double distance = 0.0;
  const int found = doc_.Junctions().JunctionDistance(from, to, distance);
  if (found < 1) return found;
  CUpdateBatch batch(doc_);
  return StoreBranchLength(branch, distance);
}

int BranchArea::RecalcAutoLengths(int junction) {
  CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet();
  if (branches == nullptr || branches->IsEmptySet()) return 0;
  // Every branch in row order, their [Row] numbered 1 to n on the way.
  std::vector<std::int32_t> ids;
  if (!branches->RenumberRows(ids)) return -1;
  // A moved junction changes only the branches that end there (the others answer 0): those are
  // found through the index on the ends and taken in row order.
  std::unordered_set<std::int32_t> atJunction;
  if (junction >= 1) {
    std::vector<std::int32_t> ends;
    branches->GetBranchIDsAtJunction(junction, ends);
    atJunction.insert(ends.begin(), ends.end());
  }
  CUpdateBatch batch(doc_);
  int changed = 0;
  for (std::int32_t id : ids)
    if (id > 0 && (junction < 1 || atJunction.count(id) != 0) && AutoLengthBranch(id, junction) > 0)
      ++changed;
  return changed;
}

bool BranchArea::RecalcBranchGeometry(int branch) {
  CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet();
  if (branches == nullptr || !branches->IsAutoArea(branch)) return false;
  // The row as it stands, so that the change is logged for the open recording.
  std::unique_ptr<CKTRElement> element = BranchDataElement(branch);
  std::vector<std::string> names, before, namesAfter, after;
  branches->GetFieldList(names, before);
  const int result = branches->RecalcGeometry(branch, true);
  branches->FindBranch(branch);
  branches->GetFieldList(namesAfter, after);
  for (size_t i = 0; i < names.size() && i < before.size() && i < after.size(); ++i)
    if (before[i] != after[i]) element->Append(names[i], before[i], after[i]);
  if (!element->IsEmpty()) {
    doc_.RecordChange(CHANGE_BRANCH_DATA, branch, -1);
    doc_.AddUndoElement(std::move(element));
  }
  return result != 0;
}

bool BranchArea::SetBranchDisplayParameter(int branch, int parameter) {
  CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet();
  return branches != nullptr &&
         branches->SetDisplayParameter(branch, static_cast<std::uint8_t>(parameter)) != 0;
}

}  // namespace galv

// The fans' area (fan_area.h): the fixed quantities placed on branches, with the branch's flag bits
// (BRANCH_FLAG_FIXED_QUANTITY, and BRANCH_FLAG_FIXED_QUANTITY_IR while the row's IR option is
// set) kept in step on every path.
#include <memory>

#include "document/branch_area.h"
#include "document/fan_area.h"
#include "document/document_strings.h"
#include "document/fan_document_strings.h"
#include "document/model_document.h"
#include "document/model_tables.h"
#include "document/undo_recording.h"
#include "document/update_batch.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/fixed_q_data_set.h"
#include "modeldb/fixed_q_dialog_data.h"
#include "network/branch_record.h"
#include "platform/host/dialogs.h"

namespace galv {

std::int32_t FanArea::AddFixedQToBranch(std::int32_t branchId, int irOption) {
  CFixedQDataSet* fixedQs = doc_.Tables().GetFixedQDataSet();
  if (fixedQs == nullptr) return -1;
  CUpdateBatch batch(doc_);
  const std::int32_t id = fixedQs->AddFixedQ(branchId);
  if (id > 0) {
    SetBranchFlagBits(branchId, BRANCH_FLAG_FIXED_QUANTITY, true);
    if (irOption != 0) SetBranchFlagBits(branchId, BRANCH_FLAG_FIXED_QUANTITY_IR, true);
    doc_.RecordChange(CHANGE_FIXEDQ_ADDED, id, branchId);
  }
  return id;
}

std::int32_t FanArea::AddFixedQWithDialog(std::int32_t branchId) {
  CFixedQDataSet* fixedQs = doc_.Tables().GetFixedQDataSet();
  CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet();
  if (fixedQs == nullptr || branches == nullptr) return -1;
  // The branch: the one given (it must be free), or the one the junction dialog picks.
  std::int32_t from = 0, to = 0;
  if (branchId > 0) {
    if (!branches->GetFromTo(branchId, from, to) || RefuseTakenBranch(branchId)) return -1;
  } else {
    branchId = AddFanDialog(from, to, IDS_ADD_FIXEDQ_CAPTION, false, false);
    if (branchId < 1) return -1;
  }
  CUpdateBatch batch(doc_);
  CUndoRecording undo(doc_, IDS_UNDO_ADD_FIXEDQ, branchId, 0);
  FixedQDialogData dialog;
  dialog.existingRecord = 0;
  dialog.units = doc_.GetUnits();
  dialog.from = from;
  dialog.to = to;
  if (DoModalDialog(IDD_FIXED_QUANTITY, dialog) != IDOK) return -1;
  // Junctions changed in the dialog name the branch the row goes on.
  branchId = BranchOfDialogJunctions(branchId, dialog.from, dialog.to);
  if (branchId < 1) return -1;
  const std::int32_t id = AddFixedQToBranch(branchId, dialog.irOption);
  if (id < 1) return -1;
  auto element = std::make_unique<CKTRElement>(CHANGE_FIXEDQ_ADDED, id, branchId);
  if (CKTRUndoAction* own = doc_.GetChangeSet().OwnUndo()) own->m_nID1 = branchId;
  // The flags were set by the addition: the IR report of the dialog's store is not needed.
  std::int32_t irBranch = -1;
  fixedQs->UpdateFromDialog(id, dialog, irBranch, element.get());
  doc_.AddUndoElement(std::move(element));
  return id;
}

int FanArea::EditFixedQ(std::int32_t fixedQId) {
  CFixedQDataSet* fixedQs = doc_.Tables().GetFixedQDataSet();
  if (fixedQs == nullptr) return 0;
  CUpdateBatch batch(doc_);
  FixedQDialogData dialog;
  if (!fixedQs->FillDialog(fixedQId, dialog)) return 0;
  const std::int32_t branch = fixedQs->m_nBranchID;
  // The junctions shown are the branch's own, whatever copies the row kept.
  doc_.Branches().GetBranchFromTo(branch, &dialog.from, &dialog.to);
  dialog.existingRecord = 1;
  dialog.units = doc_.GetUnits();
  const int answer = DoModalDialog(IDD_FIXED_QUANTITY, dialog);
  if (answer == kFixedQDialogDeleted) return DeleteFixedQ(fixedQId) ? 1 : 0;
  if (answer != IDOK) return 0;
  CUndoRecording undo(doc_, IDS_UNDO_EDIT_FIXEDQ, fixedQId, 0);
  // Junctions of another free branch move the row there; refused ones stay the branch's.
  const std::int32_t target = BranchOfDialogJunctions(branch, dialog.from, dialog.to);
  bool moved = false;
  if (target > 0 && target != branch) {
    moved = MoveFixedQToBranch(fixedQId, target);
  } else if (target < 1 && fixedQs->FindFixedQ(fixedQId)) {
    dialog.from = fixedQs->m_nFrom;
    dialog.to = fixedQs->m_nTo;
  }
  auto element = std::make_unique<CKTRElement>(CHANGE_FIXEDQ_DATA, fixedQId, -1);
  std::int32_t irBranch = -1;
  const bool changed = fixedQs->UpdateFromDialog(fixedQId, dialog, irBranch, element.get());
  if (changed) {
    // The branch's IR bit takes the option, logged for undo beside it (an undo that left the
    // bit gave the option back and left the branch marked as the dialog had marked it).
    if (irBranch > 0) {
      CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet();
      const bool before =
          branches != nullptr && branches->TestFlag(irBranch, BRANCH_FLAG_FIXED_QUANTITY_IR) != 0;
      const bool after = dialog.irOption != 0;
      SetBranchFlagBits(irBranch, BRANCH_FLAG_FIXED_QUANTITY_IR, after);
      element->Append(kBranchIRBitName, before ? "1" : "0", after ? "1" : "0");
    }
    doc_.RecordChange(CHANGE_FIXEDQ_DATA, fixedQId, -1);
    doc_.AddUndoElement(std::move(element));
  }
  return changed || moved ? 1 : 0;
}

int FanArea::SetFixedQCellText(std::string_view column, std::int32_t fixedQId,
                               std::string_view text) {
  CFixedQDataSet* fixedQs = doc_.Tables().GetFixedQDataSet();
  if (fixedQs == nullptr) return 0;
  CUpdateBatch batch(doc_);
  CUndoRecording undo(doc_, IDS_UNDO_EDIT_FIXEDQ, fixedQId, 0);
  auto element = std::make_unique<CKTRElement>(CHANGE_FIXEDQ_DATA, fixedQId, -1);
  CellEdit edit;
  edit.units = doc_.GetUnits();
  edit.log = element.get();
  const int answer = fixedQs->SetCellText(column, fixedQId, text, edit);
  if (answer < 1) return answer;
  // The IR option typed into its cell leaves the branch's [Flag] as it was (the dialog's moves it).
  doc_.RecordChange(CHANGE_FIXEDQ_DATA, fixedQId, -1);
  if (!element->IsEmpty()) doc_.AddUndoElement(std::move(element));
  return answer;
}

bool FanArea::DeleteFixedQ(std::int32_t fixedQId) {
  CFixedQDataSet* fixedQs = doc_.Tables().GetFixedQDataSet();
  if (fixedQs == nullptr) return false;
  CUpdateBatch batch(doc_);
  CUndoRecording undo(doc_, IDS_UNDO_DELETE_FIXEDQ, fixedQId, 0);
  auto element = std::make_unique<CKTRElement>(CHANGE_FIXEDQ_DELETED, fixedQId, -1);
  std::int32_t branch = -1;
  if (!fixedQs->DeleteFixedQLogged(fixedQId, branch, *element)) return false;
  element->m_nID2 = branch;
  if (CKTRUndoAction* own = doc_.GetChangeSet().OwnUndo()) own->m_nID1 = branch;
  doc_.AddUndoElement(std::move(element));
  SetBranchFlagBits(branch, BRANCH_FLAG_FIXED_QUANTITY | BRANCH_FLAG_FIXED_QUANTITY_IR, false);
  doc_.RecordChange(CHANGE_FIXEDQ_DELETED, fixedQId, branch);
  return true;
}

}  // namespace galv

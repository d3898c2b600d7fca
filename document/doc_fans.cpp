// The model document: the fan and fixed-quantity tables, the branches' flag bits that mark
// them, and moving them between branches.
#include <memory>

#include "document/document_strings.h"
#include "document/fan_document_strings.h"
#include "document/format_string.h"
#include "document/galvwin_doc.h"
#include "document/undo_recording.h"
#include "document/update_batch.h"
#include "fancurves/fan_curve_set.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/fan_input_data_set.h"
#include "modeldb/fixed_q_data_set.h"
#include "modeldb/model_status.h"
#include "network/branch_record.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

// The bits that say a branch carries a fan or a fixed quantity.
constexpr std::int32_t kCarriesFanOrFixedQ = BRANCH_FLAG_FAN | BRANCH_FLAG_FIXED_QUANTITY;

// Shows that the branch already carries a fan or a fixed quantity.
void ShowBranchTaken(std::int32_t flag, std::int32_t from, std::int32_t to) {
  // The fan bit is tested first, so a branch with both bits set gets the fan message; the
  // fixed-quantity message appears only when the fan bit is clear.
  const unsigned id = (flag & BRANCH_FLAG_FAN) ? IDS_BRANCH_HAS_FAN : IDS_BRANCH_HAS_FIXEDQ;
  Host().MessageBox(FormatString2(LoadResString(id), FormatInt(from), FormatInt(to)),
                    MB_OK | MB_ICONEXCLAMATION, id);
}

// The ends and flag of a branch; false when there is no such branch.
bool GetBranch(CBranchInputDataSet& branches, std::int32_t branchId, std::int32_t& from,
               std::int32_t& to, std::int32_t& flag) {
  // FindBranch makes the branch the current record, and the member fields read below belong to
  // that record. When it fails, the three outputs keep the values the caller gave them.
  if (!branches.FindBranch(branchId)) return false;
  from = branches.m_nFrom;
  to = branches.m_nTo;
  flag = branches.m_nFlag;
  return true;
}

}  // namespace

CFanInputDataSet* CGalvwinDoc::GetFanInputDataSet() { return GetSet<CFanInputDataSet>(); }

CFixedQDataSet* CGalvwinDoc::GetFixedQDataSet() { return GetSet<CFixedQDataSet>(); }

CFanCurveSet* CGalvwinDoc::GetFanCurveSet() { return GetSet<CFanCurveSet>(); }

// Sets or clears the given bits in the branch's flag. False means there is no branch table or no
// such branch, and then nothing is written.
bool CGalvwinDoc::SetBranchFlagBits(std::int32_t branchId, std::int32_t bits, bool set) {
  CBranchInputDataSet* branches = GetBranchInputDataSet();
  // The comma operator drops whatever SetFlagBits returns, so true says that the branch was found,
  // not that its flag changed.
  return branches != nullptr && branches->FindBranch(branchId) &&
         (branches->SetFlagBits(branchId, bits, set), true);
}

void CGalvwinDoc::MoveBranchFlagBits(std::int32_t fromBranch, std::int32_t toBranch,
                                     std::int32_t bits) {
  // With the same branch on both sides the bits would be cleared and set again, so nothing is
  // done.
  if (fromBranch == toBranch) return;
  SetBranchFlagBits(fromBranch, bits, false);
  SetBranchFlagBits(toBranch, bits, true);
}

// Refuses before anything is recorded: every test comes ahead of the batch and the undo recording,
// so a false return leaves no undo action and no changed flag.
bool CGalvwinDoc::MoveFanToBranch(std::int32_t fanId, std::int32_t branchId) {
  CFanInputDataSet* fans = GetFanInputDataSet();
  CBranchInputDataSet* branches = GetBranchInputDataSet();
  if (fans == nullptr || branches == nullptr) return false;
  if (!fans->FindFan(fanId)) return false;
  // Taken from the record FindFan has just made current. It must be kept now, because after the
  // move the fan belongs to the new branch and the old one still needs its bit cleared.
  const std::int32_t oldBranch = fans->m_nBranchID;
  std::int32_t from = 0, to = 0, flag = 0;
  // The test for the same branch comes before the test for a taken one; otherwise a fan dropped on
  // its own branch would be reported as blocked by itself.
  if (oldBranch == branchId || !GetBranch(*branches, branchId, from, to, flag)) return false;
  if (flag & kCarriesFanOrFixedQ) {
    ShowBranchTaken(flag, from, to);
    return false;
  }
  CUpdateBatch batch(*this);
  // Declared after the batch, so it is destroyed first: the undo recording ends while the batch is
  // still open.
  CUndoRecording undo(*this, IDS_UNDO_EDIT_FAN, fanId, 0);
  auto element = std::make_unique<CKTRElement>(CHANGE_FAN_DATA, fanId, -1);
  // The element is lent here to log the move; ownership passes to the document only with
  // AddUndoElement below, after which the local pointer is null.
  fans->MoveToBranch(fanId, branchId, from, to, element.get());
  MoveBranchFlagBits(oldBranch, branchId, BRANCH_FLAG_FAN);
  AddUndoElement(std::move(element));
  RecordChange(CHANGE_FAN_DATA, fanId, -1);
  return true;
}

bool CGalvwinDoc::MoveFixedQToBranch(std::int32_t fixedQId, std::int32_t branchId) {
  CFixedQDataSet* fixedQs = GetFixedQDataSet();
  CBranchInputDataSet* branches = GetBranchInputDataSet();
  if (fixedQs == nullptr || branches == nullptr) return false;
  int ir = 0;
  std::int32_t from = 0, to = 0, flag = 0;
  // Besides reading the IR setting, this call selects the record whose m_nBranchID is read next,
  // so it must stay ahead of that line.
  if (!fixedQs->GetIR(fixedQId, ir)) return false;
  const std::int32_t oldBranch = fixedQs->m_nBranchID;
  if (oldBranch == branchId || !GetBranch(*branches, branchId, from, to, flag)) return false;
  if (flag & kCarriesFanOrFixedQ) {
    ShowBranchTaken(flag, from, to);
    return false;
  }
  CUpdateBatch batch(*this);
  CUndoRecording undo(*this, IDS_UNDO_EDIT_FIXEDQ, fixedQId, 0);
  auto element = std::make_unique<CKTRElement>(CHANGE_FIXEDQ_DATA, fixedQId, -1);
  fixedQs->MoveToBranch(fixedQId, branchId, from, to, element.get());
  // The IR bit travels only when the quantity has it: with ir 1 both bits leave the old branch and
  // are set on the new one, with ir 0 only BRANCH_FLAG_FIXED_QUANTITY does.
  MoveBranchFlagBits(oldBranch, branchId,
                     BRANCH_FLAG_FIXED_QUANTITY | (ir ? BRANCH_FLAG_FIXED_QUANTITY_IR : 0));
  AddUndoElement(std::move(element));
  // The network's fixed quantities changed place: its structure changed.
  RecordChange(CHANGE_FIXEDQ_DATA, fixedQId, -1,
               MODEL_STATUS_RESULTS_STALE | MODEL_STATUS_STRUCTURE_CHANGED);
  return true;
}

}  // namespace galv

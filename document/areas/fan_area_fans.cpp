// The fans' area (fan_area.h): the branches' flag bits that mark fans and fixed quantities, and
// the fan operations of the fan views, the schematic and the fan data dialog.
#include <memory>

#include "document/branch_area.h"
#include "document/fan_area.h"
#include "document/fan_curve_area.h"
#include "document/document_strings.h"
#include "document/fan_document_strings.h"
#include "platform/text/format_string.h"
#include "document/model_document.h"
#include "document/model_limits.h"
#include "document/main_frame_services.h"
#include "document/model_tables.h"
#include "document/undo_recording.h"
#include "document/update_batch.h"
#include "fantables/fan_curve_dialog_ids.h"
#include "fantables/fan_curve_set.h"
#include "fantables/fan_placement_dialog_data.h"
#include "fire/sorva_fan_data_set.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/fan_input_data_set.h"
#include "modeldb/fan_results_set.h"
#include "modeldb/fixed_q_data_set.h"
#include "modeldb/model_status.h"
#include "platform/dao/fault_reports.h"
#include "network/branch_record.h"
#include "platform/host/dialogs.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

// Shows message 807 and answers true when the model cannot take another fan.
bool FanLimitReached(long fanCount) {
  if (fanCount + 1 <= MAX_FANS) return false;
  Host().MessageBox(FormatString1(LoadResString(IDS_TOO_MANY_FANS), FormatInt(MAX_FANS)), MB_OK,
                    IDS_TOO_MANY_FANS);
  return true;
}

}  // namespace

// ---- the fan report's answers ------------------------------------------------------------------

std::int32_t FanArea::GetFanCurveID(std::int32_t fanId) {
  CFanInputDataSet* fans = doc_.Tables().GetFanInputDataSet();
  return fans ? fans->GetFanCurveID(fanId) : -1;
}

bool FanArea::FormatFanRow(std::int32_t fanId, std::array<std::string, 7>& texts) {
  CFanInputDataSet* fans = doc_.Tables().GetFanInputDataSet();
  return fans != nullptr && fans->FormatRow(fanId, texts);
}

// ---- the branches' flag bits -----------------------------------------------------------------

bool FanArea::SetBranchFlagBits(std::int32_t branchId, std::int32_t bits, bool set) {
  CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet();
  return branches != nullptr && branches->FindBranch(branchId) &&
         (branches->SetFlagBits(branchId, bits, set), true);
}

void FanArea::MoveBranchFlagBits(std::int32_t fromBranch, std::int32_t toBranch,
                                 std::int32_t bits) {
  if (fromBranch == toBranch) return;
  SetBranchFlagBits(fromBranch, bits, false);
  SetBranchFlagBits(toBranch, bits, true);
}

// ---- fans --------------------------------------------------------------------------------------

std::int32_t FanArea::AddFan(std::int32_t branchId) {
  CFanInputDataSet* fans = doc_.Tables().GetFanInputDataSet();
  if (fans == nullptr) return -1;
  if (FanLimitReached(fans->GetRecordCount())) return -1;
  CUpdateBatch batch(doc_);
  const std::int32_t fan = fans->AddFan(branchId);
  if (fan > 0) {
    SetBranchFlagBits(branchId, BRANCH_FLAG_FAN, true);
    doc_.RecordChange(CHANGE_FAN_ADDED, fan, branchId);
  }
  return fan;
}

std::int32_t FanArea::AddFanWithDialog(std::int32_t branchId) {
  CFanInputDataSet* fans = doc_.Tables().GetFanInputDataSet();
  CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet();
  if (fans == nullptr || branches == nullptr) return -1;
  // 1. The limit, before any dialog.
  if (FanLimitReached(fans->GetRecordCount())) return -1;
  // 2. The branch: the one given (it must be free), or the one the junction dialog picks.
  std::int32_t from = 0, to = 0;
  if (branchId > 0) {
    if (!branches->GetFromTo(branchId, from, to) || RefuseTakenBranch(branchId)) return -1;
  } else {
    branchId = AddFanDialog(from, to, IDS_ADD_FAN_CAPTION, false, false);
    if (branchId < 1) return -1;
  }
  // 3. to 5. The fan data dialog with its curve editor.
  CUpdateBatch batch(doc_);
  CUndoRecording undo(doc_, IDS_UNDO_ADD_FAN, branchId, 0);
  FanDataDialogSession session;
  session.fan.editFlag = 0;
  session.fan.units = doc_.GetUnits();
  session.fan.from = from;
  session.fan.to = to;
  doc_.FanCurves().PrepareFanCurveDlg(-1, session.curve);
  if (DoModalDialog(IDD_FAN_DATA, session) != IDOK) return -1;
  // Junctions changed in the dialog name the branch the fan goes on.
  branchId = BranchOfDialogJunctions(branchId, session.fan.from, session.fan.to);
  if (branchId < 1) return -1;
  if (CKTRUndoAction* own = doc_.GetChangeSet().OwnUndo()) own->m_nID1 = branchId;
  // 6. The row, the branch's bit, the dialog's values and the curve drawn in the editor.
  const std::int32_t fan = AddFan(branchId);
  if (fan < 1) return -1;
  auto element = std::make_unique<CKTRElement>(CHANGE_FAN_ADDED, fan, branchId);
  fans->UpdateFromDialog(fan, session.fan, *element);
  doc_.AddUndoElement(std::move(element));
  std::int32_t curve = -1;
  doc_.FanCurves().ReplaceFanCurve(fan, curve, session.curve);
  return fan;
}

bool FanArea::PrepareFanDataDialog(std::int32_t fanId, FanDataDialogSession& session) {
  CFanInputDataSet* fans = doc_.Tables().GetFanInputDataSet();
  if (fans == nullptr || !fans->FillDialog(fanId, session.fan)) return false;
  const int units = doc_.GetUnits();
  // The junctions shown are the branch's own, whatever copies the row kept.
  doc_.Branches().GetBranchFromTo(fans->GetBranchID(fanId), &session.fan.from, &session.fan.to);
  session.fan.editFlag = 1;
  session.fan.units = units;
  session.deleteEnabled = true;
  // The operating data of the last simulation and of the last fire run.
  CFanResultsSet* results = doc_.Tables().GetFanResultsSet();
  if (results != nullptr) results->FillDialog(fanId, session.fan);
  if (MainFrame().IsSorvaEnabled()) {
    std::int32_t from = 0, to = 0;
    CSorvaFanDataSet* fireFans = doc_.Tables().GetSorvaFanDataSet();
    if (fireFans != nullptr &&
        doc_.Branches().GetBranchFromTo(fans->GetBranchID(fanId), &from, &to))
      fireFans->FormatFanValues(from, to, units, session.firePressure, session.fireAirflow);
  }
  // The curve editor beside it, on the fan's curve with its counts and operating point.
  doc_.FanCurves().PrepareFanCurveDlg(doc_.FanCurves().ExistingFanCurve(fanId), session.curve);
  session.curve.fansInParallel = session.fan.fansInParallel;
  session.curve.fansInSeries = session.fan.fansInSeries;
  if (results != nullptr)
    session.curve.hasOperatingPoint = results->GetResultRecord(fanId, session.curve.operatingPoint);
  return true;
}

bool FanArea::EditFanData(std::int32_t fanId) {
  CFanInputDataSet* fans = doc_.Tables().GetFanInputDataSet();
  if (fans == nullptr) return false;
  FanDataDialogSession session;
  if (!PrepareFanDataDialog(fanId, session)) return false;
  const std::string notChanged = FormatString2(
      LoadResString(IDS_FAN_NOT_CHANGED), FormatInt(session.fan.from), FormatInt(session.fan.to));
  // What OK confirmed that the model cannot write is not lost: the dialog shows it again, to be
  // confirmed once the model can be written (each confirmation a change batch of its own,
  // written before the dialog is left), or cancelled.
  for (bool again = false;; again = true) {
    const int answer = DoModalDialog(IDD_FAN_DATA, session);
    if (answer == kFanDataDeleted) return DeleteFan(fanId);
    if (answer != IDOK) return false;
    FaultReportStore report(notChanged, again);
    bool changed = false;
    try {
      CUpdateBatch batch(doc_);
      changed = StoreFanDataDialog(fanId, session);
      batch.Commit();
    } catch (const CDaoException& e) {
      ReportDatabaseFault(e);
    }
    if (!report.FaultMet()) return changed;
  }
}

bool FanArea::StoreFanDataDialog(std::int32_t fanId, FanDataDialogSession& session) {
  CFanInputDataSet* fans = doc_.Tables().GetFanInputDataSet();
  if (fans == nullptr) return false;
  CUndoRecording undo(doc_, IDS_UNDO_EDIT_FAN, fanId, 0);
  // Junctions of another free branch move the fan there; refused ones stay the branch's.
  const std::int32_t branch = fans->GetBranchID(fanId);
  const std::int32_t target = BranchOfDialogJunctions(branch, session.fan.from, session.fan.to);
  bool moved = false;
  if (target > 0 && target != branch) {
    moved = MoveFanToBranch(fanId, target);
  } else if (target < 1 && fans->FindFan(fanId)) {
    session.fan.from = fans->m_nFrom;
    session.fan.to = fans->m_nTo;
  }
  auto element = std::make_unique<CKTRElement>(CHANGE_FAN_DATA, fanId, -1);
  const bool changed = fans->UpdateFromDialog(fanId, session.fan, *element);
  if (changed) doc_.RecordChange(CHANGE_FAN_DATA, fanId, -1);
  // Added also when empty: OK on the dialog is an edit of the fan.
  doc_.AddUndoElement(std::move(element));
  std::int32_t curve = doc_.FanCurves().ExistingFanCurve(fanId);
  const bool curveStored = doc_.FanCurves().ReplaceFanCurve(fanId, curve, session.curve);
  return changed || moved || curveStored;
}

bool FanArea::DeleteFan(std::int32_t fanId) {
  CFanInputDataSet* fans = doc_.Tables().GetFanInputDataSet();
  if (fans == nullptr) return false;
  CUpdateBatch batch(doc_);
  CUndoRecording undo(doc_, IDS_UNDO_DELETE_FAN, 0, fanId);
  // 2. The fan's curve first (its elements join this action). A link to a curve that is gone
  // does not keep the fan.
  if (const std::int32_t curve = doc_.FanCurves().ExistingFanCurve(fanId);
      curve > 0 && !doc_.FanCurves().DeleteFanCurve(curve, -1))
    return false;
  // 3. The row, every column kept for undo.
  auto element = std::make_unique<CKTRElement>(CHANGE_FAN_DELETED, fanId, -1);
  std::int32_t branch = -1;
  if (!fans->DeleteFanLogged(fanId, branch, *element)) return false;
  element->m_nID2 = branch;
  if (CKTRUndoAction* own = doc_.GetChangeSet().OwnUndo()) own->m_nID1 = branch;
  doc_.AddUndoElement(std::move(element));
  // 5. The branch no longer carries a fan.
  SetBranchFlagBits(branch, BRANCH_FLAG_FAN, false);
  doc_.RecordChange(CHANGE_FAN_DELETED, fanId, branch);
  return true;
}

int FanArea::SetFanCellText(std::string_view column, std::int32_t fanId, std::string_view text) {
  CFanInputDataSet* fans = doc_.Tables().GetFanInputDataSet();
  if (fans == nullptr) return 0;
  // A cell of the fan table is stored as it is typed: the views hear of it, no undo keeps it.
  CUpdateBatch batch(doc_);
  CellEdit edit;
  edit.units = doc_.GetUnits();
  const int answer = fans->SetCellText(column, fanId, text, edit);
  if (answer > 0) doc_.RecordChange(CHANGE_FAN_DATA, fanId, -1);
  return answer;
}

// ---- moving a fan or fixed quantity to another branch ------------------------------------------

bool FanArea::MoveFanToBranch(std::int32_t fanId, std::int32_t branchId) {
  CFanInputDataSet* fans = doc_.Tables().GetFanInputDataSet();
  CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet();
  if (fans == nullptr || branches == nullptr) return false;
  if (!fans->FindFan(fanId)) return false;
  const std::int32_t oldBranch = fans->m_nBranchID;
  std::int32_t from = 0, to = 0;
  if (oldBranch == branchId || !branches->GetFromTo(branchId, from, to)) return false;
  if (RefuseTakenBranch(branchId)) return false;
  CUpdateBatch batch(doc_);
  CUndoRecording undo(doc_, IDS_UNDO_EDIT_FAN, fanId, 0);
  auto element = std::make_unique<CKTRElement>(CHANGE_FAN_DATA, fanId, -1);
  fans->MoveToBranch(fanId, branchId, from, to, element.get());
  MoveBranchFlagBits(oldBranch, branchId, BRANCH_FLAG_FAN);
  doc_.AddUndoElement(std::move(element));
  doc_.RecordChange(CHANGE_FAN_DATA, fanId, -1);
  return true;
}

bool FanArea::MoveFixedQToBranch(std::int32_t fixedQId, std::int32_t branchId) {
  CFixedQDataSet* fixedQs = doc_.Tables().GetFixedQDataSet();
  CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet();
  if (fixedQs == nullptr || branches == nullptr) return false;
  int ir = 0;
  if (!fixedQs->GetIR(fixedQId, ir)) return false;
  const std::int32_t oldBranch = fixedQs->m_nBranchID;
  std::int32_t from = 0, to = 0;
  if (oldBranch == branchId || !branches->GetFromTo(branchId, from, to)) return false;
  if (RefuseTakenBranch(branchId)) return false;
  CUpdateBatch batch(doc_);
  CUndoRecording undo(doc_, IDS_UNDO_EDIT_FIXEDQ, fixedQId, 0);
  auto element = std::make_unique<CKTRElement>(CHANGE_FIXEDQ_DATA, fixedQId, -1);
  fixedQs->MoveToBranch(fixedQId, branchId, from, to, element.get());
  MoveBranchFlagBits(oldBranch, branchId,
                     BRANCH_FLAG_FIXED_QUANTITY | (ir ? BRANCH_FLAG_FIXED_QUANTITY_IR : 0));
  doc_.AddUndoElement(std::move(element));
  // The network's fixed quantities changed place: its structure changed.
  doc_.RecordChange(CHANGE_FIXEDQ_DATA, fixedQId, -1,
                    MODEL_STATUS_RESULTS_STALE | MODEL_STATUS_STRUCTURE_CHANGED);
  return true;
}

}  // namespace galv

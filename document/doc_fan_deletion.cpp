// The model document: deleting fans, their curves and fixed quantities, each as an undoable
// change that keeps the branch's flag bits in step and keeps every column for the undo.
#include <memory>

#include "document/document_strings.h"
#include "document/galvwin_doc.h"
#include "document/undo_recording.h"
#include "document/update_batch.h"
#include "fancurves/fan_curve_set.h"
#include "modeldb/fan_input_data_set.h"
#include "modeldb/fixed_q_data_set.h"
#include "network/branch_record.h"
#include "network/fan_record.h"

namespace galv {

bool CGalvwinDoc::DeleteFanCurve(std::int32_t curveId, std::int32_t fanId) {
  CFanCurveSet* curves = GetFanCurveSet();
  if (curves == nullptr || !curves->FindCurve(curveId)) return false;
  CUpdateBatch batch(*this);
  CUndoRecording undo(*this, IDS_UNDO_DELETE_FAN_CURVE, 0, fanId);
  // The fan is named by the action (the fan's own element re-creates it under a new key, which
  // the action then carries).
  auto element = std::make_unique<CKTRElement>(CHANGE_FAN_CURVE_DELETED, -1, curveId);
  auto points = std::make_unique<CFan>();
  LoadFanCurvePoints(curveId, *points);
  if (!DropFanCurve(curveId, fanId, element.get())) return false;
  element->m_pBefore = std::move(points);
  RecordChange(CHANGE_FAN_CURVE_DELETED, curveId, fanId);
  AddUndoElement(std::move(element));
  GetRecordedUndoAction()->m_nID2 = fanId;
  return true;
}

bool CGalvwinDoc::DeleteFan(std::int32_t fanId) {
  CFanInputDataSet* fans = GetFanInputDataSet();
  if (fans == nullptr || !fans->FindFan(fanId)) return false;
  CUpdateBatch batch(*this);
  CUndoRecording undo(*this, IDS_UNDO_DELETE_FAN, 0, fanId);
  // 1. The curve first: its elements join this action, which names no fan for it (-1).
  const std::int32_t curve = fans->GetFanCurveID(fanId);
  if (curve > 0 && !DeleteFanCurve(curve, -1)) return false;
  // 2. The fan with every column.
  auto element = std::make_unique<CKTRElement>(CHANGE_FAN_DELETED, fanId, -1);
  std::int32_t branch = -1;
  if (!fans->DeleteFanLogged(fanId, branch, *element)) return false;
  element->m_nID2 = branch;
  GetRecordedUndoAction()->m_nID1 = branch;
  AddUndoElement(std::move(element));
  // 3. The branch no longer carries a fan.
  SetBranchFlagBits(branch, BRANCH_FLAG_FAN, false);
  RecordChange(CHANGE_FAN_DELETED, fanId, branch);
  return true;
}

bool CGalvwinDoc::DeleteFixedQ(std::int32_t fixedQId) {
  CFixedQDataSet* fixedQs = GetFixedQDataSet();
  if (fixedQs == nullptr || !fixedQs->FindFixedQ(fixedQId)) return false;
  CUpdateBatch batch(*this);
  CUndoRecording undo(*this, IDS_UNDO_DELETE_FIXEDQ, fixedQId, 0);
  auto element = std::make_unique<CKTRElement>(CHANGE_FIXEDQ_DELETED, fixedQId, -1);
  std::int32_t branch = -1;
  if (!fixedQs->DeleteFixedQLogged(fixedQId, branch, *element)) return false;
  element->m_nID2 = branch;
  GetRecordedUndoAction()->m_nID1 = branch;
  AddUndoElement(std::move(element));
  SetBranchFlagBits(branch, BRANCH_FLAG_FIXED_QUANTITY | BRANCH_FLAG_FIXED_QUANTITY_IR, false);
  RecordChange(CHANGE_FIXEDQ_DELETED, fixedQId, branch);
  return true;
}

}  // namespace galv

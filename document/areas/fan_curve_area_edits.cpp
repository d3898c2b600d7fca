// The fan curves' area (fan_curve_area.h): the operations on fans' curves — giving a fan a curve,
// storing what the curve editor did, deleting a curve — each with its header and points kept
// for undo.
#include <memory>
#include <utility>

#include "document/fan_curve_area.h"
#include "document/branch_area.h"
#include "document/document_strings.h"
#include "document/fan_document_strings.h"
#include "document/galvwin_doc.h"
#include "document/model_tables.h"
#include "document/undo_recording.h"
#include "document/update_batch.h"
#include "fantables/fan_curve_dialog_data.h"
#include "fantables/fan_curve_dialog_ids.h"
#include "fantables/fan_curve_editor.h"
#include "fantables/fan_curve_point_table_set.h"
#include "fantables/fan_curve_set.h"
#include "modeldb/fan_input_data_set.h"
#include "modeldb/fan_results_set.h"
#include "network/fan_record.h"
#include "platform/dao/confirmed_entries.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/format_string.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

// The curve editor's answer after the user confirmed deleting the curve.
constexpr int kCurveEditorDeleted = 1010;

std::unique_ptr<CFan> LoadPoints(FanCurveArea& curves, std::int32_t curveId) {
  auto points = std::make_unique<CFan>();
  curves.LoadFanCurvePoints(curveId, *points);
  return points;
}

}  // namespace

std::int32_t FanCurveArea::ExistingFanCurve(std::int32_t fanId) {
  CFanInputDataSet* fans = doc_.Tables().GetFanInputDataSet();
  CFanCurveSet* curves = doc_.Tables().GetFanCurveSet();
  if (fans == nullptr || curves == nullptr) return -1;
  const std::int32_t curve = fans->GetFanCurveID(fanId);
  return curve > 0 && curves->FindCurve(curve) ? curve : -1;
}

void FanCurveArea::PrepareFanCurveDlg(std::int32_t curveId, FanCurveDialogData& dialog) {
  LoadFanCurveIntoDlg(curveId, dialog);
  dialog.curveId = curveId;
  if (curveId < 1 && dialog.units == 1) {
    // A new curve of a metric model starts at the metric air density.
    dialog.originalDensity = dialog.actualDensity = CFanCurveSet::kMetricDensity;
    dialog.originalFrequency = dialog.actualFrequency = CFanCurveSet::kDefaultFrequency;
  }
}

void FanCurveArea::StoreFanCounts(std::int32_t fanId, const FanCurveDialogData& dialog) {
  CFanInputDataSet* fans = doc_.Tables().GetFanInputDataSet();
  if (fans == nullptr) return;
  auto element = std::make_unique<CKTRElement>(CHANGE_FAN_DATA, fanId, -1);
  if (!fans->SetParallelSeriesLogged(fanId, dialog.fansInParallel, dialog.fansInSeries, *element))
    return;
  doc_.RecordChange(CHANGE_FAN_DATA, fanId, -1);
  doc_.AddUndoElement(std::move(element));
}

std::int32_t FanCurveArea::AssignFanCurve(std::int32_t fanId) {
  CFanCurveSet* curves = doc_.Tables().GetFanCurveSet();
  CFanInputDataSet* fans = doc_.Tables().GetFanInputDataSet();
  if (curves == nullptr || fans == nullptr) return -1;
  CUpdateBatch batch(doc_);
  CUndoRecording undo(doc_, IDS_UNDO_ADD_FAN_CURVE, fanId, 0);
  std::string table;
  const std::int32_t curve = curves->AddCurve(table);
  if (!CreateFanCurvePointTable(table)) {
    // No header without its point table: the header goes with the batch.
    undo.Abandon();
    batch.Abandon();
    return -1;
  }
  doc_.AddUndoElement(std::make_unique<CKTRElement>(CHANGE_FAN_CURVE_ADDED, fanId, curve));
  if (fanId > 0) fans->SetFanCurveID(fanId, curve);
  doc_.RecordChange(CHANGE_FAN_CURVE_ADDED, curve, fanId);
  return curve;
}

bool FanCurveArea::DeleteFanCurve(std::int32_t curveId, std::int32_t fanId) {
  CUpdateBatch batch(doc_);
  CUndoRecording undo(doc_, IDS_UNDO_DELETE_FAN_CURVE, 0, fanId);
  // The header's columns and the points go into the element, so that undo re-creates both.
  auto element = std::make_unique<CKTRElement>(CHANGE_FAN_CURVE_DELETED, -1, curveId);
  std::unique_ptr<CFan> points = LoadPoints(*this, curveId);
  if (!DropFanCurve(curveId, fanId, element.get())) return false;
  element->m_pBefore = std::move(points);
  doc_.RecordChange(CHANGE_FAN_CURVE_DELETED, curveId, fanId);
  doc_.AddUndoElement(std::move(element));
  return true;
}

bool FanCurveArea::ReplaceFanCurve(std::int32_t fanId, std::int32_t& curveId,
                                   FanCurveDialogData& dialog) {
  if (dialog.changed == FAN_CURVE_DELETED) return curveId < 1 || DeleteFanCurve(curveId, fanId);
  if (dialog.changed != FAN_CURVE_EDITED) return true;
  CFanCurveSet* curves = doc_.Tables().GetFanCurveSet();
  if (curves == nullptr) return false;
  // One batch for the whole: a curve made here and then not filled goes again with it.
  CUpdateBatch batch(doc_);
  // 1. The curve to store into: a new one assigned to the fan (an undo action of its own when
  //    no recording is open), or the given one.
  if (curveId < 1) {
    curveId = AssignFanCurve(fanId);
    if (curveId < 1) return false;
  } else if (curves->FindCurve(curveId)) {
    doc_.RecordChange(CHANGE_FAN_CURVE_REPLACED, curveId, fanId);
  } else {
    return false;
  }
  // 2. to 6. The header's changes, the old points, the editor's points, the new points.
  CUndoRecording undo(doc_, IDS_UNDO_EDIT_FAN_CURVE, curveId, fanId);
  auto element = std::make_unique<CKTRElement>(CHANGE_FAN_CURVE_REPLACED, fanId, curveId);
  curves->UpdateHeaderLogged(curveId, dialog, *element);
  std::unique_ptr<CFan> before = LoadPoints(*this, curveId);
  std::unique_ptr<CFanCurvePointTableSet> points = OpenCurvePoints(curveId);
  if (!points) {
    undo.Abandon();
    batch.Abandon();
    return false;
  }
  points->StoreFromGrid(dialog.points);
  points.reset();
  element->m_pBefore = std::move(before);
  element->m_pAfter = LoadPoints(*this, curveId);
  doc_.AddUndoElement(std::move(element));
  return true;
}

std::string FanCurveArea::FanCurveNotChanged(std::int32_t fanId) {
  std::int32_t from = 0, to = 0;
  if (CFanInputDataSet* fans = doc_.Tables().GetFanInputDataSet())
    doc_.Branches().GetBranchFromTo(fans->GetBranchID(fanId), &from, &to);
  return FormatString2(LoadResString(IDS_FAN_CURVE_NOT_CHANGED), FormatInt(from), FormatInt(to));
}

template <class Store>
bool FanCurveArea::StoreEditorAnswer(std::int32_t fanId, FanCurveDialogData& dialog,
                                     Store&& store) {
  // What the editor confirmed that the model cannot write is not lost: the editor shows it
  // again, to be confirmed once the model can be written (each confirmation a change batch of
  // its own, written before the editor is left), or cancelled.
  return StoreConfirmedEntriesOn(
      IDD_FAN_CURVE, dialog, FanCurveNotChanged(fanId),
      [](int answer) { return answer == IDOK || answer == kCurveEditorDeleted; },
      std::forward<Store>(store));
}

std::int32_t FanCurveArea::EditFanCurveOfFan(std::int32_t fanId, CViewBase* sender) {
  CFanInputDataSet* fans = doc_.Tables().GetFanInputDataSet();
  if (fans == nullptr || !fans->FindFan(fanId)) return -1;
  FanCurveDialogData dialog;
  PrepareFanCurveDlg(-1, dialog);
  // The fan's own counts, so that OK without touching them changes nothing.
  fans->GetParallelSeries(fanId, dialog.fansInParallel, dialog.fansInSeries);
  PrepareFanCurveEditor(dialog);
  // The new curve and its points are two undo actions (the curve made, then drawn); the counts
  // are stored without undo.
  std::int32_t curve = -1;
  const bool stored = StoreEditorAnswer(fanId, dialog, [&] {
    if (dialog.changed == FAN_CURVE_DELETED) return false;
    CUpdateBatch batch(doc_, sender);
    curve = -1;
    ReplaceFanCurve(fanId, curve, dialog);
    StoreFanCounts(fanId, dialog);
    batch.Commit();
    return curve > 0;
  });
  return stored ? curve : -1;
}

bool FanCurveArea::EditFanResultCurve(std::int32_t curveId, std::int32_t fanId, CViewBase* sender) {
  CFanInputDataSet* fans = doc_.Tables().GetFanInputDataSet();
  if (fans == nullptr) return false;
  FanCurveDialogData dialog;
  PrepareFanCurveDlg(curveId, dialog);
  fans->GetParallelSeries(fanId, dialog.fansInParallel, dialog.fansInSeries);
  if (CFanResultsSet* results = doc_.Tables().GetFanResultsSet())
    dialog.hasOperatingPoint = results->GetResultRecord(fanId, dialog.operatingPoint);
  PrepareFanCurveEditor(dialog);
  return StoreEditorAnswer(fanId, dialog, [&] {
    CUpdateBatch batch(doc_, sender);
    bool stored = false;
    {
      CUndoRecording undo(doc_, IDS_UNDO_EDIT_FAN_CURVE, curveId, fanId);
      std::int32_t curve = curveId;
      stored = ReplaceFanCurve(fanId, curve, dialog);
      // The counts' element names its fan itself: the action's first id is the curve.
      StoreFanCounts(fanId, dialog);
    }
    batch.Commit();
    return stored;
  });
}

bool FanCurveArea::EditFanCurves(std::int32_t fanId, CViewBase* sender) {
  const std::int32_t curve = ExistingFanCurve(fanId);
  if (curve < 1) return EditFanCurveOfFan(fanId, sender) > 0;
  return EditFanResultCurve(curve, fanId, sender);
}

}  // namespace galv

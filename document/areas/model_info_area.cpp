// The model document: the model-information view's summary and edits.
#include <algorithm>
#include <iterator>
#include <memory>

#include "document/document_strings.h"
#include "document/model_document.h"
#include "document/model_info_area.h"
#include "document/model_tables.h"
#include "document/undo_recording.h"
#include "document/unit_conversion_area.h"
#include "document/update_batch.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/error_set.h"
#include "modeldb/fan_input_data_set.h"
#include "modeldb/fixed_q_data_set.h"
#include "modeldb/junction_data_set.h"
#include "modeldb/model_info_fields.h"
#include "modeldb/model_info_set.h"
#include "modeldb/model_status.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

std::string CountOf(CDaoRecordset* set) { return FormatInt(set ? set->GetRecordCount() : 0); }

}  // namespace

int ModelInfoArea::GetModelSummary(ModelInfoFields& view) {
  CModelInfoSet* info = doc_.Tables().GetModelInfoSet();
  CDaoRecordset* const counted[] = {doc_.Tables().GetBranchInputDataSet(),
                                    doc_.Tables().GetFanInputDataSet(),
                                    doc_.Tables().GetJunctionDataSet(),
                                    doc_.Tables().GetFixedQDataSet(), doc_.Tables().GetErrorSet()};
  // A model that answers no read (a write of its working copy failed and the fault holds) gives
  // nothing: the view keeps what it shows, never counts of nothing.
  if (info == nullptr ||
      std::find(std::begin(counted), std::end(counted), nullptr) != std::end(counted))
    return 0;
  info->GetSummary(view);
  view.branchCount = CountOf(counted[0]);
  view.fanCount = CountOf(counted[1]);
  view.junctionCount = CountOf(counted[2]);
  view.fixedQCount = CountOf(counted[3]);
  view.errorCount = CountOf(counted[4]);
  return 1;
}

bool ModelInfoArea::ChangeModelInfo(const ModelInfoFields& view) {
  CModelInfoSet* info = doc_.Tables().GetModelInfoSet();
  CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet();
  if (info == nullptr || branches == nullptr) return false;
  // 1. and 2. The edits, logged.
  CUpdateBatch batch(doc_);
  CUndoRecording undo(doc_, IDS_UNDO_MODEL_INFO);
  auto element = std::make_unique<CKTRElement>(CHANGE_MODEL_INFO, -1, -1);
  int numbersChanged = 0;
  const int units = info->GetUnits();
  if (!info->StoreEdits(view, numbersChanged, element.get())) return false;
  // The edit's elements, of kind CHANGE_MODEL_INFO: the fields logged, and a switch of the unit
  // system as one without names, whose undo converts the model back. An edit of fields and
  // units together keeps both (its undo would else give back the fields and leave the model in
  // the new system).
  const bool switched = info->GetUnits() != units;
  if (!element->IsEmpty() || !switched) doc_.AddUndoElement(std::move(element));
  if (switched) {
    doc_.AddUndoElement(std::make_unique<CKTRElement>(CHANGE_MODEL_INFO, -1, -1));
    // The model in its new system before the shock resistances are worked out from its values.
    doc_.UnitConversion().ConvertUnits(true);
  }
  // 3. The results depend on the numbers; the shock resistances on the density.
  doc_.RecordChange(CHANGE_MODEL_INFO, -1, -1, numbersChanged ? MODEL_STATUS_RESULTS_STALE : 0);
  if (numbersChanged) {
    const double density = info->GetAvgAirDensity();
    // The branches in row order, their [Row] numbered 1 to n on the way.
    std::vector<std::int32_t> ids;
    branches->RenumberRows(ids);
    for (std::int32_t id : ids) {
      auto branch = std::make_unique<CKTRElement>(CHANGE_BRANCH_DATA, id, -1);
      if (branches->RecalcShockResistanceLogged(id, density, info->GetUnits(), *branch))
        doc_.AddUndoElement(std::move(branch));
    }
  }
  // 4. All views redraw.
  doc_.UpdateAllViews(nullptr, HINT_CHANGES, nullptr);
  return true;
}

}  // namespace galv

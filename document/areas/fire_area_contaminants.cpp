// The model document: the fire sources placed on branches ([Sorvanta Contaminants]), added and
// edited through their dialog without undo, edited in the grid and deleted as undoable changes.
#include <cstdint>
#include <memory>
#include <string_view>

#include "document/branch_area.h"
#include "document/document_strings.h"
#include "document/fan_document_strings.h"
#include "platform/text/format_string.h"
#include "document/fire_area.h"
#include "document/galvwin_doc.h"
#include "document/model_tables.h"
#include "document/undo_recording.h"
#include "document/update_batch.h"
#include "fantables/fan_curve_dialog_ids.h"
#include "fantables/fan_placement_dialog_data.h"
#include "document/fire_dialog_data.h"
#include "fire/fire_dialog_data.h"
#include "fire/fire_result_strings.h"
#include "fire/sr_contaminants_data_set.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/checked_numbers.h"
#include "modeldb/field_text.h"
#include "modeldb/record_snapshot.h"
#include "platform/host/dialogs.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

// The columns a source is kept by, for its undo and redo.
void SnapshotSource(const CSRContaminantsDataSet& sources, FieldValueLists& element) {
  AppendSnapshot(sources,
                 {"BranchID", "Row", "From", "To", "Flow Rate", "Concentration", "Heat Transfer",
                  "O2 Concentration", "Contaminant Production", "Heat Production", "Reference Q",
                  "Lead Time", "Description"},
                 element);
}

// The source's values a grid column names.
struct SourceValueColumn {
  std::string_view name;
  double SRContaminantsDialogData::*number;
};
constexpr SourceValueColumn kSourceValueColumns[] = {
    {"Flow Rate", &SRContaminantsDialogData::flowRate},
    {"Concentration", &SRContaminantsDialogData::concentration},
    {"Heat Transfer", &SRContaminantsDialogData::heatTransfer},
    {"O2 Concentration", &SRContaminantsDialogData::o2Concentration},
    {"Contaminant Production", &SRContaminantsDialogData::contaminantProduction},
    {"Heat Production", &SRContaminantsDialogData::heatProduction},
    {"Reference Q", &SRContaminantsDialogData::referenceQ},
};

// The typed number into the named value; false for a column that holds none of them.
bool SetSourceValue(SRContaminantsDialogData& values, std::string_view column,
                    std::string_view text) {
  if (column == "Lead Time") {
    values.leadTime = static_cast<std::int32_t>(ReadWholeNumber(text, INT32_MIN, INT32_MAX));
    return true;
  }
  for (const SourceValueColumn& value : kSourceValueColumns)
    if (value.name == column) {
      values.*value.number = ReadFiniteNumber(text);
      return true;
    }
  return false;
}

bool SameSourceValues(const SRContaminantsDialogData& a, const SRContaminantsDialogData& b) {
  for (const SourceValueColumn& value : kSourceValueColumns)
    if (a.*value.number != b.*value.number) return false;
  return a.leadTime == b.leadTime;
}

}  // namespace

bool FireArea::StoreSRContaminantDialog(std::int32_t recordId,
                                        const SRContaminantsDialogData& dialog,
                                        FieldValueLists& element) {
  CSRContaminantsDataSet* sources = doc_.Tables().GetSRContaminantsDataSet();
  if (sources == nullptr || !sources->UpdateFromDialog(recordId, dialog, &element)) return false;
  // The source lies on the branch between its junctions, whichever way the branch runs.
  std::int32_t branch = -1;
  if (doc_.Branches().FindBranchBetween(dialog.from, dialog.to, &branch) == 0) branch = -1;
  if (sources->FindRecord(recordId) && sources->m_nBranchID != branch) {
    element.Append("BranchID", LogText(static_cast<std::int64_t>(sources->m_nBranchID)),
                   LogText(static_cast<std::int64_t>(branch)));
    sources->SetBranchID(recordId, branch);
  }
  return true;
}

std::int32_t FireArea::AddSRContaminant(std::int32_t branchId) {
  CSRContaminantsDataSet* sources = doc_.Tables().GetSRContaminantsDataSet();
  CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet();
  if (sources == nullptr || branches == nullptr) return -1;
  // 1. and 2. The branch: the one given, or the one running from the junctions the user names.
  SRContaminantsDialog shown;
  shown.units = doc_.GetUnits();
  SRContaminantsDialogData& dialog = shown.fields;
  std::int32_t from = 0, to = 0;
  if (branchId == -1) {
    AddFanDialogData pick;
    pick.captionId = IDS_ADD_SR_CONTAMINANT_CAPTION;
    if (DoModalDialog(IDD_ADD_FAN, pick) != IDOK) return -1;
    branchId = branches->FindBranchByJunctions(pick.from, pick.to);
    if (branchId < 1) {
      Host().MessageBox(FormatString2(LoadResString(IDS_NO_BRANCH_FROM_TO), FormatInt(pick.from),
                                      FormatInt(pick.to)),
                        MB_OK, IDS_NO_BRANCH_FROM_TO);
      return -1;
    }
    from = pick.from;
    to = pick.to;
  } else if (!branches->GetFromTo(branchId, from, to)) {
    return -1;
  }
  // 3. The branch's source, or a new one for it, which stays when the dialog is cancelled.
  std::int32_t id = sources->FindByBranchID(branchId);
  if (id < 1) {
    id = sources->AddNew(branchId);
    if (id < 1) return -1;
    // The model holds the new source: closing offers to save it.
    doc_.SetModifiedFlag(true);
  }
  // 4. The source in its dialog, stored on OK. Neither the add nor the edit keeps an undo action
  //    or tells the views.
  if (!sources->FillDialog(id, dialog)) return -1;
  dialog.from = from;
  dialog.to = to;
  if (DoModalDialog(IDD_SR_CONTAMINANTS, shown) == IDOK) StoreSRContaminantEdit(id, dialog);
  // 5. The source, also after Cancel.
  return id;
}

bool FireArea::EditSRContaminants(std::int32_t recordId) {
  CSRContaminantsDataSet* sources = doc_.Tables().GetSRContaminantsDataSet();
  if (sources == nullptr) return false;
  SRContaminantsDialog shown;
  shown.units = doc_.GetUnits();
  SRContaminantsDialogData& dialog = shown.fields;
  if (!sources->FillDialog(recordId, dialog)) return false;
  if (DoModalDialog(IDD_SR_CONTAMINANTS, shown) != IDOK) return false;
  return StoreSRContaminantEdit(recordId, dialog);
}

bool FireArea::StoreSRContaminantEdit(std::int32_t recordId,
                                      const SRContaminantsDialogData& dialog) {
  // What the table logs is not kept: the edit keeps no undo action.
  FieldValueLists scratch;
  if (!StoreSRContaminantDialog(recordId, dialog, scratch)) return false;
  // The model holds the change: closing offers to save it.
  doc_.SetModifiedFlag(true);
  return true;
}

bool FireArea::StoreSRContaminantChange(std::int32_t recordId, std::int32_t branchId,
                                        const SRContaminantsDialogData& dialog) {
  CSRContaminantsDataSet* sources = doc_.Tables().GetSRContaminantsDataSet();
  if (sources == nullptr) return false;
  CUpdateBatch batch(doc_);
  CUndoRecording undo(doc_, IDS_UNDO_SR_CONTAMINANT, branchId, recordId);
  auto element = std::make_unique<CKTRElement>(CHANGE_SR_CONTAMINANT_DATA, recordId, branchId);
  if (!StoreSRContaminantDialog(recordId, dialog, *element)) return false;
  if (sources->FindRecord(recordId)) element->m_nID2 = sources->m_nBranchID;
  doc_.RecordChange(CHANGE_SR_CONTAMINANT, recordId, element->m_nID2);
  doc_.AddUndoElement(std::move(element));
  return true;
}

bool FireArea::SetSRContaminantCellText(std::string_view column, std::int32_t recordId,
                                        std::string_view text) {
  CSRContaminantsDataSet* sources = doc_.Tables().GetSRContaminantsDataSet();
  SRContaminantsDialogData values;
  if (sources == nullptr || !sources->FillDialog(recordId, values)) return false;
  const std::int32_t branch = sources->m_nBranchID;
  if (!SetSourceValue(values, column, text)) return false;
  SRContaminantsDialogData stored;
  sources->FillDialog(recordId, stored);
  if (SameSourceValues(stored, values)) return true;
  return StoreSRContaminantChange(recordId, branch, values);
}

bool FireArea::DeleteSRContaminant(std::int32_t recordId) {
  CSRContaminantsDataSet* sources = doc_.Tables().GetSRContaminantsDataSet();
  if (sources == nullptr || !sources->FindRecord(recordId)) return false;
  CUpdateBatch batch(doc_);
  CUndoRecording undo(doc_, IDS_UNDO_SR_CONTAMINANT, 0, recordId);
  // The source is kept whole, so that its undo brings it back.
  auto element = std::make_unique<CKTRElement>(CHANGE_SR_CONTAMINANT, recordId, -1);
  FieldValueLists kept;
  SnapshotSource(*sources, kept);
  std::int32_t branch = -1;
  if (!sources->DeleteRecord(recordId, &branch, element.get())) return false;
  element->AppendAll(std::move(kept));
  element->m_nID2 = branch;
  if (CKTRUndoAction* own = doc_.GetChangeSet().OwnUndo()) own->m_nID1 = branch;
  doc_.AddUndoElement(std::move(element));
  doc_.RecordChange(CHANGE_SR_CONTAMINANT, recordId, branch);
  return true;
}

}  // namespace galv

// The contaminant sources' area (contaminant_area.h): edits of the contaminant sources of
// branches, with undo.
#include <memory>

#include "document/command_dialog_data.h"
#include "document/contaminant_area.h"
#include "document/document_strings.h"
#include "document/model_document.h"
#include "document/model_tables.h"
#include "document/settings_names.h"
#include "document/undo_element.h"
#include "document/undo_recording.h"
#include "document/update_batch.h"
#include "modeldb/contaminant_dialog_data.h"
#include "modeldb/contaminants_data_set.h"
#include "platform/host/dialogs.h"

namespace galv {

namespace {

// Reads and edits the contaminant source of a branch, either from one grid cell or through a
// dialog. Both ways take the threshold from the model's settings, let the contaminants table fill
// a change element, and hand that element to the document for undo once the table has accepted the
// values. The dialog can also change the threshold, which is stored under one key for the whole
// model and not per branch.
constexpr double kDefaultContaminantThreshold = 0.005;

}  // namespace

double ContaminantArea::GetContaminantThreshold() {
  // Preset, so 0.005 is the answer unless the settings lookup overwrites it.
  double threshold = kDefaultContaminantThreshold;
  doc_.GetMiscDouble(settings::kContaminantThreshold, threshold, true);
  return threshold;
}

bool ContaminantArea::SetContaminantCellText(std::string_view column, std::int32_t branchId,
                                             std::string_view text) {
  CUpdateBatch batch(doc_);
  // Declared after the batch and so destroyed before it: the undo recording always ends while the
  // batch is still open.
  CUndoRecording undo(doc_, IDS_UNDO_CONTAMINANT, branchId, 0);
  auto element = std::make_unique<CKTRElement>(CHANGE_CONTAMINANT, branchId, -1);
  const double threshold = GetContaminantThreshold();
  CContaminantsDataSet* contaminants = doc_.Tables().GetContaminantsDataSet();
  if (contaminants == nullptr ||
      !contaminants->UpdateContaminant(column, branchId, text, threshold, element.get()))
    return false;
  // Reached only when the table took the text. On the early return no change is recorded and the
  // unique_ptr frees the element.
  doc_.RecordChange(CHANGE_CONTAMINANT, branchId, -1);
  doc_.AddUndoElement(std::move(element));
  return true;
}

bool ContaminantArea::EditContaminant(std::int32_t branchId) {
  CContaminantsDataSet* contaminants = doc_.Tables().GetContaminantsDataSet();
  if (contaminants == nullptr) return false;
  ContaminantDialogData dialog;
  dialog.threshold = GetContaminantThreshold();
  dialog.units = doc_.GetUnits();
  // A branch without a row shows the dialog's defaults.
  contaminants->FillDialog(branchId, dialog);
  if (DoModalDialog(IDD_CONTAMINANT, dialog) != IDOK) return false;

  // Written only after OK, since cancel returns above. The next dialog, for whichever branch,
  // starts from this value.
  doc_.SetMiscDouble(settings::kContaminantThreshold, dialog.threshold, true);
  CUpdateBatch batch(doc_);
  CUndoRecording undo(doc_, IDS_UNDO_CONTAMINANT, branchId, 0);
  auto element = std::make_unique<CKTRElement>(CHANGE_CONTAMINANT, branchId, -1);
  if (!contaminants->UpdateFromDialog(branchId, dialog, element.get())) return false;
  // Names no branch, unlike the change recorded by a cell edit.
  doc_.RecordChange(CHANGE_CONTAMINANT, -1, -1);
  doc_.AddUndoElement(std::move(element));
  return true;
}

}  // namespace galv

// The model document: model-wide options, each through a dialog the document runs itself.
#include <memory>

#include "document/branch_area.h"
#include "document/command_dialog_data.h"
#include "document/document_strings.h"
#include "document/model_document.h"
#include "document/model_option_area.h"
#include "document/model_tables.h"
#include "document/settings_names.h"
#include "document/undo_element.h"
#include "document/undo_recording.h"
#include "document/update_batch.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/branch_resistance.h"
#include "modeldb/model_info_set.h"
#include "platform/dao/confirmed_entries.h"
#include "platform/host/dialogs.h"
#include "platform/resources/resource_strings.h"

namespace galv {

namespace {

// Runs an option dialog over its setting (1 when missing, and then stored) and stores the
// setting after OK. True when the user also asked to switch the option on every branch.
bool RunOptionDialog(ModelDocument& doc, unsigned dialogId, const char* setting,
                     OptionSwitchDialogData& dialog) {
  int enable = 1;
  doc.GetMiscInt(setting, enable, true);
  dialog.enable = enable;
  if (DoModalDialog(dialogId, dialog) != IDOK) return false;
  doc.SetMiscInt(setting, dialog.enable, true);
  return dialog.applyChoice == OPTION_APPLY_OFF || dialog.applyChoice == OPTION_APPLY_ON;
}

}  // namespace

void ModelOptionArea::OnAutoLength() {
  OptionSwitchDialogData dialog;
  if (!RunOptionDialog(doc_, IDD_AUTO_LENGTH, settings::kEnableAutoLength, dialog)) return;
  CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet();
  if (branches == nullptr) return;
  CUpdateBatch batch(doc_);
  const int changed = branches->SetAutoLengthAll(dialog.applyChoice == OPTION_APPLY_ON ? 1 : 0);
  if (changed == 0) return;
  doc_.AddChange(CHANGE_AUTO_LENGTHS, -1, -1, 1, true);
  // Branches switched to automatic lengths take the distance between their junctions.
  if (dialog.applyChoice == OPTION_APPLY_ON) doc_.Branches().RecalcAutoLengths(-1);
}

void ModelOptionArea::OnAreaEntry() {
  OptionSwitchDialogData dialog;
  if (!RunOptionDialog(doc_, IDD_AREA_ENTRY, settings::kEnableAreaEntry, dialog)) return;
  CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet();
  if (branches == nullptr) return;
  int changed = 0;
  {
    CUpdateBatch batch(doc_);  // one transaction over every branch; it records no change
    changed = branches->SetAreaEntryAll(dialog.applyChoice == OPTION_APPLY_ON ? 1 : 0);
    if (!batch.End()) return;
  }
  // No change is recorded and the views are not told; the switch is the model's, which closing
  // offers to save.
  if (changed > 0) doc_.SetModifiedFlag(true);
}

void ModelOptionArea::OnShowParameter() {
  int parameter = 1;
  doc_.GetMiscInt(settings::kShowParameter, parameter, true);
  OptionSwitchDialogData dialog;
  dialog.enable = parameter;
  // The schematic decides what it shows; the dialog's choice is not stored.
  DoModalDialog(IDD_SHOW_PARAMETER, dialog);
}

bool ModelOptionArea::OnComments() {
  CommentsDialogData dialog;
  if (!ReadForCommand(LoadResString(IDS_COMMENTS_NOT_READ), [&] {
        CModelInfoSet* info = doc_.Tables().GetModelInfoSet();
        if (info != nullptr) dialog.text = info->GetComments();
        return info != nullptr;
      }))
    return false;
  // Comments the model cannot write are not lost: the dialog shows them again.
  return StoreConfirmedEntries(
      IDD_EDIT_COMMENTS, dialog, LoadResString(IDS_COMMENTS_NOT_STORED), [&] {
        CModelInfoSet* info = doc_.Tables().GetModelInfoSet();
        if (info == nullptr) return false;
        CUpdateBatch batch(doc_);
        {
          CUndoRecording undo(doc_, IDS_UNDO_COMMENTS);
          auto element = std::make_unique<CKTRElement>(CHANGE_COMMENTS, -1, -1);
          if (!info->SetCommentsLogged(dialog.text, element.get())) return false;
          doc_.RecordChange(CHANGE_COMMENTS, -1, -1);
          doc_.AddUndoElement(std::move(element));
        }
        // Written now: a change that cannot be written is not taken for stored.
        batch.Commit();
        return true;
      });
}

bool ModelOptionArea::ShowCalcShockLoss(int, double area, double* factor, double* shockResistance) {
  ShockLossDialogData dialog{*factor};
  if (DoModalDialog(IDD_CALC_SHOCK_LOSS, dialog) != IDOK) return false;
  *factor = dialog.factor;
  // An airway without a cross-section has no shock loss to speak of.
  *shockResistance =
      ShockResistance(dialog.factor, doc_.GetAvgAirDensity(), area, doc_.GetUnits()).value_or(0.0);
  return true;
}

}  // namespace galv

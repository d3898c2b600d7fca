// The model document: model-wide options and the value libraries, each through a dialog the
// document runs itself.
#include <memory>

#include "document/branch_area.h"
#include "document/dialog_commands.h"
#include "document/document_strings.h"
#include "document/galvwin_doc.h"
#include "document/main_frame_services.h"
#include "document/settings_names.h"
#include "document/undo_element.h"
#include "document/undo_recording.h"
#include "document/update_batch.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/branch_resistance.h"
#include "modeldb/model_info_set.h"
#include "modeldb/value_library_sets.h"
#include "platform/host/dialogs.h"

namespace galv {

namespace {

// Runs an option dialog over its setting (1 when missing, and then added) and stores the
// setting after OK. True when the user also asked to switch the option on every branch.
bool RunOptionDialog(CGalvwinDoc& doc, unsigned dialogId, const char* setting,
                     OptionSwitchDialogData& dialog) {
  int enable = 1;
  doc.GetMiscInt(setting, enable, true);
  dialog.enable = enable;
  if (DoModalDialog(dialogId, dialog) != IDOK) return false;
  doc.SetMiscInt(setting, dialog.enable, true);
  return dialog.applyChoice == OPTION_APPLY_OFF || dialog.applyChoice == OPTION_APPLY_ON;
}

}  // namespace

int CGalvwinDoc::SelectKFactor(int branch, std::string* chosenValue) {
  return SelectLibraryValue(GetKFactorSet(), MainFrame().GetColumnPrecision("KFactor", GetUnits()),
                            false, branch, chosenValue);
}

int CGalvwinDoc::SelectRPerL(int branch, std::string* chosenValue) {
  return SelectLibraryValue(GetRperLSet(), CRperLSet::kGridDecimals, true, branch, chosenValue);
}

int CGalvwinDoc::SelectLibraryValue(CValueLibrarySet* library, int decimals, bool rPerL, int branch,
                                    std::string* chosenValue) {
  if (library == nullptr) return -1;
  SelectKFactorDialogData dialog;
  dialog.units = GetUnits();
  dialog.rPerLMode = rPerL ? 1 : 0;
  if (library->FillGrid(dialog.grid, decimals) == 0) return -1;
  if (DoModalDialog(IDD_SELECT_KFACTOR, dialog) != IDOK) return 0;

  CUpdateBatch batch(*this);
  // The library is replaced as a whole: the dialog showed and edited every value.
  library->SaveGrid(dialog.grid);
  AddChange(rPerL ? CHANGE_RPERL : CHANGE_KFACTOR, -1, -1, 1, false);
  if (branch > 0 && !dialog.result.empty()) {
    CBranchInputDataSet* branches = GetBranchInputDataSet();
    std::string old;
    if (branches != nullptr && branches->SetCellText(rPerL ? "RPerL" : "KFactor", branch,
                                                     dialog.result, &old, dialog.units) > 0)
      RecordChange(CHANGE_BRANCH_DATA, branch, -1);
  }
  if (chosenValue != nullptr) *chosenValue = dialog.result;
  return 1;
}

void CGalvwinDoc::OnAutoLength() {
  OptionSwitchDialogData dialog;
  if (!RunOptionDialog(*this, IDD_AUTO_LENGTH, settings::kEnableAutoLength, dialog)) return;
  CBranchInputDataSet* branches = GetBranchInputDataSet();
  if (branches == nullptr) return;
  CUpdateBatch batch(*this);
  const int changed = branches->SetAutoLengthAll(dialog.applyChoice == OPTION_APPLY_ON ? 1 : 0);
  if (changed == 0) return;
  AddChange(CHANGE_AUTO_LENGTHS, -1, -1, 1, true);
  // Branches switched to automatic lengths take the distance between their junctions.
  if (dialog.applyChoice == OPTION_APPLY_ON) Branches().RecalcAutoLengths(-1);
}

void CGalvwinDoc::OnAreaEntry() {
  OptionSwitchDialogData dialog;
  if (!RunOptionDialog(*this, IDD_AREA_ENTRY, settings::kEnableAreaEntry, dialog)) return;
  CBranchInputDataSet* branches = GetBranchInputDataSet();
  if (branches == nullptr) return;
  int changed = 0;
  {
    CUpdateBatch batch(*this);  // one transaction over every branch; it records no change
    changed = branches->SetAreaEntryAll(dialog.applyChoice == OPTION_APPLY_ON ? 1 : 0);
  }
  if (changed == 0) return;
  // The switch is part of the model: a changed model must be saved, and the grids show it.
  SetModifiedFlag(true);
  UpdateAllViews(nullptr, HINT_CHANGES, nullptr);
}

void CGalvwinDoc::OnShowParameter() {
  int parameter = 1;
  GetMiscInt(settings::kShowParameter, parameter, true);
  OptionSwitchDialogData dialog;
  dialog.enable = parameter;
  // The schematic decides what it shows; the dialog's choice is not stored.
  DoModalDialog(IDD_SHOW_PARAMETER, dialog);
}

bool CGalvwinDoc::OnComments() {
  CModelInfoSet* info = GetModelInfoSet();
  if (info == nullptr) return false;
  CommentsDialogData dialog{info->GetComments()};
  if (DoModalDialog(IDD_EDIT_COMMENTS, dialog) != IDOK) return false;
  CUpdateBatch batch(*this);
  CUndoRecording undo(*this, IDS_UNDO_COMMENTS);
  auto element = std::make_unique<CKTRElement>(CHANGE_COMMENTS, -1, -1);
  if (!info->SetCommentsLogged(dialog.text, element.get())) return false;
  RecordChange(CHANGE_COMMENTS, -1, -1);
  AddUndoElement(std::move(element));
  return true;
}

bool CGalvwinDoc::ShowCalcShockLoss(int, double area, double* factor, double* shockResistance) {
  ShockLossDialogData dialog{*factor};
  if (DoModalDialog(IDD_CALC_SHOCK_LOSS, dialog) != IDOK) return false;
  *factor = dialog.factor;
  // An airway without a cross-section has no shock loss to speak of.
  *shockResistance =
      ShockResistance(dialog.factor, GetAvgAirDensity(), area, GetUnits()).value_or(0.0);
  return true;
}

}  // namespace galv

/*
 * Registers, for each editing dialog id, a function that shows the dialog over the caller's data
 * and returns its answer. RegisterEditingDialogs fills the host with these functions, each taking
 * a parent window and a data struct of the registered type. Plain forms go through RegisterForm
 * and the option dialogs through RegisterOption; the others register a function of their own, some
 * of which hand the dialog just one member or a copy of the data.
 */
#include "dialogs/editing_dialogs.h"

#include "app/wx_dialog_host.h"
#include "dialogs/airway_dialogs.h"
#include "dialogs/form_dialog.h"
#include "dialogs/model/find_dialogs.h"
#include "dialogs/model/junction_forms.h"
#include "dialogs/model/record_forms.h"
#include "dialogs/grid_dialogs.h"
#include "dialogs/record_dialogs.h"
#include "document/dialog_commands.h"
#include "document/model_dialogs.h"

namespace galv {

namespace {

// Joins the buttons 219 and 220 into one group, so that CFindBranchForm can exchange a single
// selection index under the id 219.
void FindBranchRadios(CFormDialog& dialog) { dialog.AddRadioGroup(find_ids::kByBothJunctions, 2); }

// Registers a form dialog whose form takes the seam's data as it is.
template <class FormType, class Data>
void RegisterForm(CWxDialogHost& host, unsigned dialogId, unsigned layoutId,
                  void (*setup)(CFormDialog&) = nullptr) {
  // The stored lambda runs after this function has returned, so the layout id and the setup
  // pointer are captured by value. The data comes by reference, which lets the dialog's entries
  // reach the caller.
  host.Register<Data>(dialogId, [layoutId, setup](wxWindow* parent, Data& data) {
    return RunFormDialog<FormType>(parent, layoutId, data, setup);
  });
}

// An option dialog over the switch the document's option commands exchange.
void RegisterOption(CWxDialogHost& host, unsigned dialogId, unsigned layoutId) {
  host.Register<OptionSwitchDialogData>(
      dialogId, [layoutId](wxWindow* parent, OptionSwitchDialogData& data) {
        // The dialog works on a separate OptionChoice, so an answer other than IDOK leaves the
        // caller's data untouched.
        OptionChoice choice{data.applyChoice, data.enable};
        const int answer = RunOptionDialog(parent, layoutId, choice);
        if (answer == IDOK) {
          data.applyChoice = choice.action;
          data.enable = choice.enable;
        }
        return answer;
      });
}

int RunLibraryDialog(wxWindow* parent, SelectKFactorDialogData& data) {
  // The dialog edits a copy of the library: after Cancel the caller's grid is as it was.
  TextGrid grid = data.grid;
  CSelectKFactorDlg dialog(parent, grid, data.units, data.rPerLMode != 0);
  // ShowModal answers with wxWidgets ids, while this function answers with IDOK or IDCANCEL. A
  // dialog that did not load counts as cancelled, and in both cases grid, result and chosen stay
  // as they were.
  if (!dialog.IsLoaded() || dialog.ShowModal() != wxID_OK) return IDCANCEL;
  data.grid = std::move(grid);
  data.result = dialog.Result();
  data.chosen = 1;
  return IDOK;
}

}  // namespace

void RegisterEditingDialogs(CWxDialogHost& host) {
  host.Register<CBranchDataDlgData>(IDD_BRANCH_DATA, &RunBranchDataDialog);
  host.Register<CTemplateDataDlgData>(IDD_TEMPLATE_DATA_LAYOUT, &RunTemplateDataDialog);
  RegisterForm<CFixedQForm, FixedQDialogData>(host, IDD_FIXED_QUANTITY_LAYOUT,
                                              IDD_FIXED_QUANTITY_LAYOUT);
  RegisterForm<CContaminantForm, ContaminantDialogData>(host, IDD_CONTAMINANT,
                                                        IDD_CONTAMINANT_LAYOUT);
  // The form runs over the text member alone, not the whole struct, so RegisterForm does not fit.
  host.Register<CommentsDialogData>(IDD_EDIT_COMMENTS, [](wxWindow* parent, CommentsDialogData& data) {
    return RunFormDialog<CCommentsForm>(parent, IDD_EDIT_COMMENTS_LAYOUT, data.text);
  });
  RegisterOption(host, IDD_AUTO_LENGTH, IDD_AUTO_LENGTH_LAYOUT);
  RegisterOption(host, IDD_AREA_ENTRY, IDD_AREA_ENTRY_LAYOUT);
  RegisterOption(host, IDD_SHOW_PARAMETER, IDD_SHOW_PARAMETER_LAYOUT);
  host.Register<ShockLossDialogData>(IDD_CALC_SHOCK_LOSS,
                                     [](wxWindow* parent, ShockLossDialogData& data) {
                                       return RunShockLossDialog(parent, data.factor);
                                     });
  host.Register<SelectKFactorDialogData>(IDD_SELECT_KFACTOR, &RunLibraryDialog);
  RegisterForm<CJunctionDataForm, JunctionDialogFields>(host, IDD_JUNCTION_DATA,
                                                        IDD_JUNCTION_DATA_LAYOUT);
  RegisterForm<CJunctionCreationForm, JunctionCreationFields>(host, IDD_JUNCTION_CREATION,
                                                              IDD_JUNCTION_CREATION_LAYOUT);
  // The one form here that passes a setup function, for its radio group.
  RegisterForm<CFindBranchForm, FindBranchDialogData>(host, IDD_FIND_BRANCH, IDD_FIND_BRANCH,
                                                      &FindBranchRadios);
  RegisterForm<CGoToBranchForm, GoToBranchDialogData>(host, IDD_GO_TO_BRANCH, IDD_GO_TO_BRANCH);
  RegisterForm<CFindJunctionForm, FindJunctionDialogData>(host, IDD_FIND_JUNCTION,
                                                          IDD_FIND_JUNCTION);
  RegisterForm<CFindBranchInSchematicForm, FindBranchInSchematicDialogData>(
      host, IDD_FIND_BRANCH_IN_SCHEMATIC, IDD_FIND_BRANCH_IN_SCHEMATIC);
}

}  // namespace galv

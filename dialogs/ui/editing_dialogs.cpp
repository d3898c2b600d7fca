#include "dialogs/ui/editing_dialogs.h"

#include "windowkit/window_shell.h"
#include "windowkit/wx_dialog_host.h"
#include "dialogs/ui/airway_dialogs.h"
#include "dialogs/ui/form_dialog.h"
#include "dialogs/ui/grid_dialogs.h"
#include "dialogs/find_dialogs.h"
#include "dialogs/junction_forms.h"
#include "dialogs/record_forms.h"
#include "dialogs/ui/record_dialogs.h"
#include "dialogs/ui/transit_time_dialogs.h"
#include "document/command_dialog_data.h"
#include "document/group_code_dialog_data.h"
#include "document/model_dialog_data.h"
#include "document/template_choice_dialog_data.h"

namespace galv {

namespace {

void FindBranchRadios(CFormDialog& dialog) { dialog.AddRadioGroup(find_ids::kByBothJunctions, 2); }

// An option dialog over the switch the document's option commands exchange.
void RegisterOption(CWxDialogHost& host, unsigned dialogId) {
  host.Register<OptionSwitchDialogData>(
      dialogId, [dialogId](wxWindow* parent, OptionSwitchDialogData& data) {
        OptionChoice choice{data.applyChoice, data.enable};
        const int answer = RunOptionDialog(parent, dialogId, choice);
        if (answer == IDOK) {
          data.applyChoice = choice.action;
          data.enable = choice.enable;
        }
        return answer;
      });
}

// The grid dialogs edit a copy of the caller's grid: after Cancel the caller's data is as it
// was given.

int RunLibraryDialog(wxWindow* parent, SelectKFactorDialogData& data) {
  TextGrid grid = data.grid;
  CSelectKFactorDlg dialog(parent, grid, data.units, data.rPerLMode != 0);
  if (!dialog.IsLoaded() || dialog.ShowModal() != wxID_OK) return IDCANCEL;
  data.grid = std::move(grid);
  data.result = dialog.Result();
  data.chosen = 1;
  return IDOK;
}

int RunTemplateSelection(wxWindow* parent, SelectTemplateDialogData& data) {
  TextGrid grid = data.grid;
  CSelectTemplateDlg dialog(parent, grid, data.units, data.count);
  if (!dialog.IsLoaded() || dialog.ShowModal() != wxID_OK) return IDCANCEL;
  data.result = dialog.Result();
  data.count = dialog.Count();
  return IDOK;
}

int RunBranchCodes(wxWindow* parent, BranchCodesDialogData& data) {
  TextGrid grid = data.grid;
  CBranchCodesDlg dialog(parent, grid, WindowShell().GetColorTable(), data.defaultCode);
  if (!dialog.IsLoaded() || dialog.ShowModal() != wxID_OK) return IDCANCEL;
  data.grid = std::move(grid);
  data.defaultCode = dialog.DefaultCode();
  return IDOK;
}

int RunJunctionGroups(wxWindow* parent, JunctionGroupsDialogData& data) {
  TextGrid grid = data.grid;
  CJunctionGroupsDlg dialog(parent, grid, data.units, data.usedGroupIds, data.activeId);
  if (!dialog.IsLoaded() || dialog.ShowModal() != wxID_OK) return IDCANCEL;
  data.grid = std::move(grid);
  data.activeId = dialog.DefaultGroup();
  data.deletedIds = dialog.DeletedGroups();
  return IDOK;
}

}  // namespace

void RegisterEditingDialogs(CWxDialogHost& host) {
  // The branch and template dialogs.
  host.Register<CBranchDataDlgData>(IDD_BRANCH_DATA, &RunBranchDataDialog);
  host.Register<CTemplateDataDlgData>(IDD_TEMPLATE_DATA, &RunTemplateDataDialog);
  host.Register<TemplateTitleDialogData>(
      IDD_TEMPLATE_TITLE, [](wxWindow* parent, TemplateTitleDialogData& data) {
        return RunFormDialog<CTemplateTitleForm>(parent, IDD_TEMPLATE_TITLE, data.title);
      });
  // The dialogs with a grid.
  host.Register<SelectTemplateDialogData>(IDD_SELECT_TEMPLATE, &RunTemplateSelection);
  host.Register<SelectKFactorDialogData>(IDD_SELECT_KFACTOR, &RunLibraryDialog);
  host.Register<BranchCodesDialogData>(IDD_BRANCH_CODES, &RunBranchCodes);
  host.Register<JunctionGroupsDialogData>(IDD_JUNCTION_GROUPS, &RunJunctionGroups);
  // The small record dialogs.
  RegisterForm<CFixedQForm, FixedQDialogData>(host, IDD_FIXED_QUANTITY);
  RegisterForm<CContaminantForm, ContaminantDialogData>(host, IDD_CONTAMINANT);
  host.Register<CommentsDialogData>(
      IDD_EDIT_COMMENTS, [](wxWindow* parent, CommentsDialogData& data) {
        return RunFormDialog<CCommentsForm>(parent, IDD_EDIT_COMMENTS, data.text);
      });
  RegisterOption(host, IDD_AUTO_LENGTH);
  RegisterOption(host, IDD_AREA_ENTRY);
  RegisterOption(host, IDD_SHOW_PARAMETER);
  host.Register<ShockLossDialogData>(IDD_CALC_SHOCK_LOSS,
                                     [](wxWindow* parent, ShockLossDialogData& data) {
                                       return RunShockLossDialog(parent, data.factor);
                                     });
  // The junction and find dialogs.
  RegisterForm<CJunctionDataForm, JunctionDialogFields>(host, IDD_JUNCTION_DATA);
  RegisterForm<CJunctionCreationForm, JunctionCreationFields>(host, IDD_JUNCTION_CREATION);
  RegisterForm<CFindBranchForm, FindBranchDialogData>(host, IDD_FIND_BRANCH, &FindBranchRadios);
  RegisterForm<CGoToBranchForm, GoToBranchDialogData>(host, IDD_GOTO_BRANCH);
  RegisterForm<CFindJunctionForm, FindJunctionDialogData>(host, IDD_FIND_JUNCTION);
  RegisterForm<CFindBranchInSchematicForm, FindBranchInSchematicDialogData>(
      host, IDD_FIND_BRANCH_IN_SCHEMATIC);
  // The transit-time dialogs.
  RegisterTransitTimeDialogs(host);
}

}  // namespace galv

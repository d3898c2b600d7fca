#include "dialogs/editing_dialogs.h"

#include "app/wx_dialog_host.h"
#include "dialogs/airway_dialogs.h"
#include "dialogs/form_dialog.h"
#include "dialogs/model/find_dialogs.h"
#include "dialogs/model/junction_forms.h"
#include "dialogs/model/record_forms.h"
#include "document/model_dialogs.h"

namespace galv {

namespace {

void FindBranchRadios(CFormDialog& dialog) { dialog.AddRadioGroup(find_ids::kByBothJunctions, 2); }

// Registers a form dialog whose form takes the seam's data as it is.
template <class FormType, class Data>
void RegisterForm(CWxDialogHost& host, unsigned dialogId, unsigned layoutId,
                  void (*setup)(CFormDialog&) = nullptr) {
  host.Register<Data>(dialogId, [layoutId, setup](wxWindow* parent, Data& data) {
    return RunFormDialog<FormType>(parent, layoutId, data, setup);
  });
}

}  // namespace

void RegisterEditingDialogs(CWxDialogHost& host) {
  host.Register<CBranchDataDlgData>(IDD_BRANCH_DATA, &RunBranchDataDialog);
  host.Register<CTemplateDataDlgData>(IDD_TEMPLATE_DATA_LAYOUT, &RunTemplateDataDialog);
  RegisterForm<CFixedQForm, FixedQDialogData>(host, IDD_FIXED_QUANTITY_LAYOUT,
                                              IDD_FIXED_QUANTITY_LAYOUT);
  RegisterForm<CContaminantForm, ContaminantDialogData>(host, IDD_CONTAMINANT_LAYOUT,
                                                        IDD_CONTAMINANT_LAYOUT);
  RegisterForm<CJunctionDataForm, JunctionDialogFields>(host, IDD_JUNCTION_DATA,
                                                        IDD_JUNCTION_DATA_LAYOUT);
  RegisterForm<CJunctionCreationForm, JunctionCreationFields>(host, IDD_JUNCTION_CREATION,
                                                              IDD_JUNCTION_CREATION_LAYOUT);
  RegisterForm<CFindBranchForm, FindBranchDialogData>(host, IDD_FIND_BRANCH, IDD_FIND_BRANCH,
                                                      &FindBranchRadios);
  RegisterForm<CGoToBranchForm, GoToBranchDialogData>(host, IDD_GO_TO_BRANCH, IDD_GO_TO_BRANCH);
  RegisterForm<CFindJunctionForm, FindJunctionDialogData>(host, IDD_FIND_JUNCTION,
                                                          IDD_FIND_JUNCTION);
  RegisterForm<CFindBranchInSchematicForm, FindBranchInSchematicDialogData>(
      host, IDD_FIND_BRANCH_IN_SCHEMATIC, IDD_FIND_BRANCH_IN_SCHEMATIC);
}

}  // namespace galv

/*
 * Pairs a dialog id with its dialog class and data struct, and runs the pair modally through one
 * template.
 */
#include "gridkit/ui/table_view_dialogs.h"

#include "gridkit/ui/chooser_dialogs.h"
#include "document/page_setup_dialog_data.h"
#include "gridkit/grid_strings.h"
#include "gridkit/ui/page_setup_dlg.h"

namespace galv::ui {

namespace {

template <class Dialog, class Data>
int Run(DialogDataRef ref, wxWindow* parent) {
  Data* data = ref.As<Data>();
  // Data of another type ends here, before a dialog is built on it.
  if (data == nullptr) return -1;
  Dialog dialog(parent, *data);
  // Closing by anything but OK counts as IDCANCEL.
  return dialog.ShowModal() == wxID_OK ? IDOK : IDCANCEL;
}

}  // namespace

int DoTableViewDialog(unsigned dialogId, DialogDataRef data, wxWindow* parent) {
  switch (dialogId) {
    case IDD_PAGE_SETUP: return Run<CKTRPageSetupDlg, PageSetupDialogData>(data, parent);
    case IDD_COLUMNS: return Run<CColumnsDlg, ColumnsDialogData>(data, parent);
    case IDD_ACTIVE_COLUMNS: return Run<CActiveColumnsDlg, ActiveColumnsDialogData>(data, parent);
    default: return -1;
  }
}

}  // namespace galv::ui

/*
 * Carries the units choice between the caller's data and the radio group; the toolkit calls the
 * first transfer on opening and the second on OK. The data is held by reference and must outlive
 * the dialog.
 */
#include "app/select_units_dialog.h"

#include <wx/radiobox.h>

namespace galv {

CSelectUnitsDlg::CSelectUnitsDlg(wxWindow* parent, SelectUnitsDialogData& data)
    : CLayoutDialog(parent, IDD_SELECT_UNITS), data_(data) {
  if (IsLoaded()) CentreOnParent();
}

bool CSelectUnitsDlg::TransferDataToWindow() {
  // Any value but 1 shows as imperial.
  if (auto* group = Control<wxRadioBox>(kUnitsGroup)) group->SetSelection(data_.units == 1 ? 1 : 0);
  return true;
}

bool CSelectUnitsDlg::TransferDataFromWindow() {
  if (auto* group = Control<wxRadioBox>(kUnitsGroup)) data_.units = group->GetSelection() == 1;
  return true;
}

}  // namespace galv

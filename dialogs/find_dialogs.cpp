#include "dialogs/find_dialogs.h"

#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valnum.h>

namespace galv {

namespace {

// The field exchanges a whole number with value (any number; not a number refused, an empty
// field too unless it stands for 0).
void IntegerField(CLayoutDialog& dialog, unsigned id, int& value, bool emptyIsZero = false) {
  auto* edit = dialog.Control<wxTextCtrl>(id);
  if (edit == nullptr) return;
  edit->SetValidator(
      wxIntegerValidator<int>(&value, emptyIsZero ? wxNUM_VAL_ZERO_AS_BLANK : wxNUM_VAL_DEFAULT));
}

}  // namespace

// ---- Find Branch -------------------------------------------------------------------------------

CFindBranchDlg::CFindBranchDlg(wxWindow* parent, FindBranchDialogData& data)
    : CLayoutDialog(parent, IDD_FIND_BRANCH), data_(data) {
  if (!IsLoaded()) return;
  IntegerField(*this, kFrom, data_.from);
  IntegerField(*this, kTo, data_.to);
  Bind(wxEVT_RADIOBUTTON, &CFindBranchDlg::OnMode, this, WxId(kFromToMode));
  Bind(wxEVT_RADIOBUTTON, &CFindBranchDlg::OnMode, this, WxId(kJunctionMode));
  CentreOnParent();
}

bool CFindBranchDlg::TransferDataToWindow() {
  const bool junction = data_.mode == FindBranchDialogData::kJunction;
  if (auto* radio = Control<wxRadioButton>(junction ? kJunctionMode : kFromToMode))
    radio->SetValue(true);
  EnableTo(!junction);
  return CLayoutDialog::TransferDataToWindow();
}

bool CFindBranchDlg::TransferDataFromWindow() {
  if (!CLayoutDialog::TransferDataFromWindow()) return false;
  auto* junction = Control<wxRadioButton>(kJunctionMode);
  data_.mode = junction != nullptr && junction->GetValue() ? FindBranchDialogData::kJunction
                                                           : FindBranchDialogData::kFromTo;
  return true;
}

void CFindBranchDlg::OnMode(wxCommandEvent& event) {
  EnableTo(event.GetId() == WxId(kFromToMode));
}

void CFindBranchDlg::EnableTo(bool enable) {
  if (auto* edit = Control<wxTextCtrl>(kTo)) edit->Enable(enable);
  if (auto* label = Control<wxStaticText>(kToLabel)) label->Enable(enable);
}

// ---- the one-number dialogs --------------------------------------------------------------------

CGoToBranchDlg::CGoToBranchDlg(wxWindow* parent, GoToBranchDialogData& data)
    : CLayoutDialog(parent, IDD_GOTO_BRANCH) {
  if (!IsLoaded()) return;
  IntegerField(*this, kBranch, data.branch);
  CentreOnParent();
}

CFindJunctionDlg::CFindJunctionDlg(wxWindow* parent, FindJunctionDialogData& data)
    : CLayoutDialog(parent, IDD_FIND_JUNCTION) {
  if (!IsLoaded()) return;
  IntegerField(*this, kJunction, data.junction);
  CentreOnParent();
}

CFindBranchInSchematicDlg::CFindBranchInSchematicDlg(wxWindow* parent,
                                                     FindBranchInSchematicDialogData& data)
    : CLayoutDialog(parent, IDD_FIND_BRANCH_IN_SCHEMATIC) {
  if (!IsLoaded()) return;
  IntegerField(*this, kBranch, data.branch, true);
  IntegerField(*this, kFrom, data.from, true);
  IntegerField(*this, kTo, data.to, true);
  CentreOnParent();
}

}  // namespace galv

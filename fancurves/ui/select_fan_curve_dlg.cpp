/*
 * Lets the user pick one curve of a fan-curve file and the density and frequency that go with it.
 * The constructor fills the list and selects the first line; after that, choosing a line updates
 * the shared data, and the four fields are rewritten from it. Closing with OK takes the opposite
 * path, from the controls into the caller's data, which the dialog holds by reference and which
 * must outlive it.
 */
#include "fancurves/ui/select_fan_curve_dlg.h"

#include <wx/sizer.h>
#include <wx/dataview.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "fantables/fan_curve_dialog_ids.h"
#include "fantables/fan_curve_strings.h"
#include "fancurves/ui/fan_law_edits.h"
#include "fancurves/select_fan_curve_dialog_rules.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"

namespace galv::ui {

CSelectFanCurveDlg::CSelectFanCurveDlg(wxWindow* parent, SelectFanCurveDialogData& data)
    : CLayoutDialog(parent, IDD_SELECT_FAN_CURVE), data_(data) {
  // Without its layout the dialog has no controls to fill, so nothing is bound either.
  if (!IsLoaded()) return;
  // 1. - 2. The original values are shown only; the actual ones may be changed.
  for (unsigned id : {IDC_ORIGINAL_DENSITY, IDC_ORIGINAL_FREQUENCY})
    if (auto* edit = Control<wxTextCtrl>(id)) edit->SetEditable(false);
  SetText(IDC_DENSITY_CAPTION, DensityCaption(data_.units));
  // 3. The curves.
  auto* list = Control<wxDataViewListCtrl>(IDC_CURVE_LIST);
  list->AppendTextColumn("Name", wxDATAVIEW_CELL_INERT, 150);
  list->AppendTextColumn("Setting", wxDATAVIEW_CELL_INERT, 100);
  list->AppendTextColumn("Comments", wxDATAVIEW_CELL_INERT, 200);
  for (const SelectFanCurveDialogData::Line& line : data_.lines) {
    wxVector<wxVariant> values;
    values.push_back(wxString::FromUTF8(line.name));
    values.push_back(wxString::FromUTF8(line.setting));
    values.push_back(wxString::FromUTF8(line.comments));
    list->AppendItem(values);
  }
  // 4. The first curve selected.
  if (!data_.lines.empty()) {
    // The selection handler is bound only at the end, so the first line's values are put into the
    // data here; TransferDataToWindow shows them later.
    list->SelectRow(0);
    ShowFanCurveLine(data_, 0);
  }
  // 5. Saving offers to add the curve or to replace the selected one.
  if (data_.saveMode) {
    SetTitle(wxString::FromUTF8(LoadResString(IDS_SAVE_CURVE_CAPTION)));
    ShowControl(IDC_SAVE_CHOICE, true);
    for (unsigned id : {IDC_ADD_NEW, IDC_REPLACE}) {
      ShowControl(id, true);
      // A file without curves has none to replace, so the user cannot change the choice and the
      // preset mode stands.
      FindWindow(WxId(id))->Enable(!data_.lines.empty());
    }
  }
  // Runs after the save controls are shown, so that they count in the minimum size, and before
  // centring, which needs the final size.
  GetSizer()->SetSizeHints(this);
  CentreOnParent();
  list->Bind(wxEVT_DATAVIEW_SELECTION_CHANGED, &CSelectFanCurveDlg::OnSelectCurve, this);
  list->Bind(wxEVT_DATAVIEW_ITEM_ACTIVATED, &CSelectFanCurveDlg::OnDblclkCurveList, this);
}

void CSelectFanCurveDlg::ShowLineValues() {
  SetText(IDC_ORIGINAL_DENSITY, FormatFixed(data_.originalDensity, 4));
  SetText(IDC_ACTUAL_DENSITY, FormatFixed(data_.actualDensity, 4));
  SetText(IDC_ORIGINAL_FREQUENCY, FormatInt(data_.originalFrequency));
  SetText(IDC_ACTUAL_FREQUENCY, FormatInt(data_.actualFrequency));
}

bool CSelectFanCurveDlg::TransferDataToWindow() {
  ShowLineValues();
  if (auto* replace = Control<wxRadioButton>(IDC_REPLACE))
    replace->SetValue(data_.mode == SelectFanCurveDialogData::kReplace);
  // Any mode but kReplace shows as adding, so exactly one of the two buttons is set.
  if (auto* add = Control<wxRadioButton>(IDC_ADD_NEW))
    add->SetValue(data_.mode != SelectFanCurveDialogData::kReplace);
  return true;
}

bool CSelectFanCurveDlg::TransferDataFromWindow() {
  FanLawEditValues values;
  // The values are read into a local first, so a refusal leaves the caller's data untouched.
  if (!ReadFanLawEdits(*this, values)) return false;
  data_.originalDensity = values.originalDensity;
  data_.actualDensity = values.actualDensity;
  data_.originalFrequency = values.originalFrequency;
  data_.actualFrequency = values.actualFrequency;
  if (auto* replace = Control<wxRadioButton>(IDC_REPLACE))
    data_.mode = replace->GetValue() ? SelectFanCurveDialogData::kReplace
                                     : SelectFanCurveDialogData::kAddNew;
  const int selected = Control<wxDataViewListCtrl>(IDC_CURVE_LIST)->GetSelectedRow();
  // Rows were appended in the order of data_.lines, so the row number is the line's index. Without
  // a selection the earlier index stays.
  if (selected != wxNOT_FOUND) data_.chosenIndex = selected;
  return true;
}

// Writes all four fields from the data without reading them first, so a value typed but not yet
// transferred is lost when another line is chosen.
void CSelectFanCurveDlg::OnSelectCurve(wxDataViewEvent&) {
  const int selected = Control<wxDataViewListCtrl>(IDC_CURVE_LIST)->GetSelectedRow();
  if (selected == wxNOT_FOUND) return;
  ShowFanCurveLine(data_, selected);
  ShowLineValues();
}

void CSelectFanCurveDlg::OnDblclkCurveList(wxDataViewEvent&) {
  // A double click replaces the curve when replacing was chosen.
  auto* replace = Control<wxRadioButton>(IDC_REPLACE);
  // EndDialog does not transfer the controls itself, so the checks and the transfer come first; a
  // refused value stops the chain and leaves the dialog open. IsShown limits this to dialogs that
  // offer the save choice.
  if (replace && replace->IsShown() && replace->GetValue() && Validate() &&
      TransferDataFromWindow())
    EndDialog(wxID_OK);
}

}  // namespace galv::ui

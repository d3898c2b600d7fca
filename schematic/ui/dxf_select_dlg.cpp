/*
 * Offers the DXF export's parameter list and junction-number switch, and moves both between the
 * controls and the caller's data. The constructor appends the texts first, because the selection
 * set later is a position among them. The transfers are wxWidgets' own hooks, run as the dialog
 * opens and when OK is accepted.
 */
#include "schematic/ui/dxf_select_dlg.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>

#include "schematic/dxf_parameter_texts.h"

namespace galv::ui {

CDXFSelectDlg::CDXFSelectDlg(wxWindow* parent, DxfSelectDialogData& data)
    : CLayoutDialog(parent, IDD_DXF_SELECT), data_(data) {
  if (!IsLoaded()) return;
  if (auto* parameters = Control<wxChoice>(DxfSelectDialogData::kParameterCombo))
    for (const std::string& text : DxfParameterTexts())
      parameters->Append(wxString::FromUTF8(text));
  GetSizer()->SetSizeHints(this);
  CentreOnParent();
}

bool CDXFSelectDlg::TransferDataToWindow() {
  if (auto* parameters = Control<wxChoice>(DxfSelectDialogData::kParameterCombo))
    parameters->SetSelection(data_.parameterIndex);
  if (auto* numbers = Control<wxCheckBox>(DxfSelectDialogData::kJunctionNumbersCheck))
    numbers->SetValue(data_.junctionNumbers);
  return true;
}

bool CDXFSelectDlg::TransferDataFromWindow() {
  // With no entry selected, wxNOT_FOUND (-1) is stored as 0, the first text, so the index kept is
  // not negative.
  if (auto* parameters = Control<wxChoice>(DxfSelectDialogData::kParameterCombo))
    data_.parameterIndex =
        parameters->GetSelection() == wxNOT_FOUND ? 0 : parameters->GetSelection();
  if (auto* numbers = Control<wxCheckBox>(DxfSelectDialogData::kJunctionNumbersCheck))
    data_.junctionNumbers = numbers->GetValue();
  return true;
}

}  // namespace galv::ui

/*
 * Moves values between the two DXF dialogs' controls and the data objects their callers own. The
 * constructors fill the lists and fix the size, then the transfer methods set the controls and,
 * for the layer dialog, read them back. Both dialogs hold their data by reference, so it must
 * outlive them.
 */
#include "importers/ui/dxf_dlgs.h"

#include <algorithm>

#include <wx/choice.h>
#include <wx/sizer.h>

#include "importers/dxf_import_dialog_rules.h"
#include "platform/host/host.h"

namespace galv::ui {

namespace {

void Fill(wxChoice* choice, const std::vector<std::string>& items) {
  if (choice == nullptr) return;
  choice->Clear();
  for (const std::string& item : items) choice->Append(wxString::FromUTF8(item));
}

// -1 stands for a missing control as well as for no selection.
int Selection(const wxChoice* choice) {
  return choice == nullptr || choice->GetSelection() == wxNOT_FOUND ? -1 : choice->GetSelection();
}

}  // namespace

CLoadDXFDlg::CLoadDXFDlg(wxWindow* parent, LoadDxfDialogData& data)
    : CLayoutDialog(parent, IDD_LOAD_DXF), data_(data) {
  // Without a loaded layout there may be no sizer to use below.
  if (!IsLoaded()) return;
  Fill(Control<wxChoice>(LoadDxfDialogData::kLayerCombo), data_.layers);
  Fill(Control<wxChoice>(LoadDxfDialogData::kBranchTypeCombo), DxfBranchTypeTexts());
  Fill(Control<wxChoice>(LoadDxfDialogData::kDrawingUnitsCombo), DxfUnitTexts());
  // Comes after the lists are filled, because their texts affect the size the choices need.
  GetSizer()->SetSizeHints(this);
  CentreOnParent();
}

bool CLoadDXFDlg::TransferDataToWindow() {
  if (auto* layers = Control<wxChoice>(LoadDxfDialogData::kLayerCombo))
    layers->SetSelection(data_.layer);
  if (auto* type = Control<wxChoice>(LoadDxfDialogData::kBranchTypeCombo))
    type->SetSelection(data_.branchType);
  if (auto* units = Control<wxChoice>(LoadDxfDialogData::kDrawingUnitsCombo))
    units->SetSelection(data_.drawingUnits);
  return true;
}

bool CLoadDXFDlg::TransferDataFromWindow() {
  // The entries are gathered in a copy, so a refusal leaves data_ as it was.
  LoadDxfDialogData entries = data_;
  auto* layers = Control<wxChoice>(LoadDxfDialogData::kLayerCombo);
  entries.layer = Selection(layers);
  // With nothing selected, the type and the units fall back to entry 0, while the layer keeps -1
  // for the check to judge.
  entries.branchType =
      std::max(0, Selection(Control<wxChoice>(LoadDxfDialogData::kBranchTypeCombo)));
  entries.drawingUnits =
      std::max(0, Selection(Control<wxChoice>(LoadDxfDialogData::kDrawingUnitsCombo)));
  if (const std::optional<std::string> refusal = CheckLoadDxfEntries(entries)) {
    AfxMessageBox(*refusal, MB_OK);
    if (layers != nullptr) layers->SetFocus();
    return false;
  }
  data_ = entries;
  return true;
}

CDXFLoadInformationDlg::CDXFLoadInformationDlg(wxWindow* parent, DxfLoadInformationData& data)
    : CLayoutDialog(parent, IDD_DXF_LOAD_INFORMATION), data_(data) {
  if (!IsLoaded()) return;
  GetSizer()->SetSizeHints(this);
  CentreOnParent();
}

// Shows the scale factor and the slide of the three axes as texts worked out from the data.
bool CDXFLoadInformationDlg::TransferDataToWindow() {
  SetText(DxfLoadInformationData::kFactorEdit, DxfFactorText(data_));
  for (int axis = 0; axis < 3; ++axis)
    SetText(DxfLoadInformationData::kSlideEdits[axis], DxfSlideText(data_, axis));
  return true;
}

}  // namespace galv::ui

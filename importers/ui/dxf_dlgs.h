#pragma once
// The windows of the DXF import's dialogs: the layer dialog (146) and the information dialog
// (147), each over its layout. Their fields are in importers/dxf_import_dialog_data.h, the rules
// of their forms in importers/dxf_import_dialog_rules.h.
#include "windowkit/layout_dialog.h"
#include "importers/dxf_import_dialog_data.h"

namespace galv {

namespace ui {

class CLoadDXFDlg : public CLayoutDialog {
 public:
  CLoadDXFDlg(wxWindow* parent, LoadDxfDialogData& data);

  bool TransferDataToWindow() override;
  // No layer chosen: the message, the focus on the layers, and the dialog stays open.
  bool TransferDataFromWindow() override;

 private:
  LoadDxfDialogData& data_;
};

class CDXFLoadInformationDlg : public CLayoutDialog {
 public:
  CDXFLoadInformationDlg(wxWindow* parent, DxfLoadInformationData& data);

  bool TransferDataToWindow() override;
  // Nothing is taken back.
  bool TransferDataFromWindow() override { return true; }

 private:
  DxfLoadInformationData& data_;
};

}  // namespace ui
}  // namespace galv

#pragma once
// The window of the DXF export's parameter dialog (schematic/dxf_select_dialog_data.h has its
// fields) over its layout (196).
#include "windowkit/layout_dialog.h"
#include "schematic/dxf_select_dialog_data.h"

namespace galv::ui {

class CDXFSelectDlg : public CLayoutDialog {
 public:
  CDXFSelectDlg(wxWindow* parent, DxfSelectDialogData& data);

  bool TransferDataToWindow() override;
  bool TransferDataFromWindow() override;

 private:
  DxfSelectDialogData& data_;
};

}  // namespace galv::ui

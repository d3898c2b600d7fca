#pragma once
// The units question of a new model or fan-curve file (dialog 119): the radio group 1212 holds
// the choice, imperial (0) first, metric (1) second. The caller's preset shows when the dialog
// opens; OK hands the choice back, Cancel leaves the preset.
#include "windowkit/layout_dialog.h"
#include "document/select_units_dialog_data.h"

namespace galv {

class CSelectUnitsDlg : public CLayoutDialog {
 public:
  CSelectUnitsDlg(wxWindow* parent, SelectUnitsDialogData& data);

  bool TransferDataToWindow() override;
  bool TransferDataFromWindow() override;

  static constexpr unsigned kUnitsGroup = 1212;

 private:
  SelectUnitsDialogData& data_;
};

}  // namespace galv

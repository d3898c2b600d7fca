#pragma once
// The curve selection of the exchange with fan-curve files (dialog 120 over
// SelectFanCurveDialogData): the file's curves, one line each with name, setting and comments,
// the original density and frequency of the selected curve (shown only) and the actual ones to
// load at or save with; when saving, the choice between adding the curve and replacing the
// selected one.
//
// Cases: tests/ui/fan_curve_editor_test.cpp.
#include "windowkit/layout_dialog.h"
#include "fancurves/ui/fan_law_edits.h"
#include "fancurves/select_fan_curve_dialog_data.h"

class wxDataViewEvent;

namespace galv::ui {

class CSelectFanCurveDlg : public CLayoutDialog {
 public:
  enum : unsigned {
    IDC_CURVE_LIST = 1216,
    IDC_ADD_NEW = 1217,
    IDC_REPLACE = 1218,
    IDC_SAVE_CHOICE = 1219,
    IDC_FREQUENCY_CAPTION = 1569,
  };

  CSelectFanCurveDlg(wxWindow* parent, SelectFanCurveDialogData& data);

  bool TransferDataToWindow() override;
  // The chosen line, the mode and the four values (refused: message, focus, false).
  bool TransferDataFromWindow() override;

 private:
  void OnSelectCurve(wxDataViewEvent& event);
  void OnDblclkCurveList(wxDataViewEvent& event);
  void ShowLineValues();

  SelectFanCurveDialogData& data_;
};

}  // namespace galv::ui

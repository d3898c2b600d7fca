#pragma once
// The dialogs through which the model document places a fan on a branch and edits it:
// CAddFanDlg (135) asks for the branch by its junctions, CFanOrFixQDlg (133) what a branch
// without a fan or fixed quantity gets, CFanDataDlg (132) edits the fan's row and opens the
// curve editor for its curve. They exchange and check their plain data
// (fan_placement_dialog_data.h) and follow its rules (fan_placement_dialog_rules.h); the
// document does the rest.
//
// Cases: tests/ui/fan_placement_dialogs_test.cpp.
#include "windowkit/layout_dialog.h"
#include "fantables/fan_placement_dialog_data.h"

namespace galv::ui {

class CAddFanDlg : public CLayoutDialog {
 public:
  enum : unsigned { IDC_FROM = 1004, IDC_TO = 1005, IDC_OPTION = 1142 };

  CAddFanDlg(wxWindow* parent, AddFanDialogData& data);
  bool TransferDataToWindow() override;
  bool TransferDataFromWindow() override;

 private:
  AddFanDialogData& data_;
};

class CFanOrFixQDlg : public CLayoutDialog {
 public:
  enum : unsigned { IDC_CHOICES = 1066 };

  CFanOrFixQDlg(wxWindow* parent, FanOrFixedQuantityDialogData& data);
  bool TransferDataFromWindow() override;

 private:
  FanOrFixedQuantityDialogData& data_;
};

class CFanDataDlg : public CLayoutDialog {
 public:
  enum : unsigned {
    IDC_FROM = 1004,
    IDC_TO = 1005,
    IDC_DELETE_FAN = 1010,
    IDC_FAN_PRESSURE = 1012,
    IDC_DESCRIPTION = 1013,
    IDC_CURVE_STATUS = 1014,
    IDC_FAN_CURVE = 1015,
    IDC_FIRE_PRESSURE = 1016,
    IDC_FIRE_AIRFLOW = 1017,
    IDC_OPERATING_POINT = 1018,
    IDC_FANS_IN_PARALLEL = 1034,
    IDC_FANS_IN_SERIES = 1035,
    IDC_RUNNING = 1571,
    IDC_SWITCHED_OFF = 1572,
  };

  // Over the caller's session, which it writes back on OK; the curve editor runs on a copy that
  // becomes the session's curve then.
  CFanDataDlg(wxWindow* parent, FanDataDialogSession& session);
  bool TransferDataToWindow() override;
  bool TransferDataFromWindow() override;

  const FanDataDialogSession& Working() const { return working_; }

 private:
  void OnOK(wxCommandEvent& event);
  void OnDeleteFan(wxCommandEvent& event);
  void OnFanCurve(wxCommandEvent& event);

  FanDataDialogSession& session_;
  FanDataDialogSession working_;
};

}  // namespace galv::ui

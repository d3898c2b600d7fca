#pragma once
// The find and go-to dialogs (document/find_dialog_data.h): whole numbers in edit fields, taken
// only when each is a number (an empty or wrong field is refused with the toolkit's prompt and
// the dialog stays open). Find Branch searches by both junctions (radio 219) or for the next
// branch at the From junction (radio 220, the To field and its label 1065 then disabled).
//
// Cases: tests/ui/find_dialogs_test.cpp.
#include "app/layout_dialog.h"
#include "document/find_dialog_data.h"

namespace galv {

class CFindBranchDlg : public CLayoutDialog {
 public:
  CFindBranchDlg(wxWindow* parent, FindBranchDialogData& data);

  bool TransferDataToWindow() override;
  bool TransferDataFromWindow() override;

  static constexpr unsigned kFrom = 1004;
  static constexpr unsigned kTo = 1005;
  static constexpr unsigned kToLabel = 1065;
  static constexpr unsigned kFromToMode = 219;
  static constexpr unsigned kJunctionMode = 220;

 private:
  void OnMode(wxCommandEvent& event);
  // The To field and its label follow the search kind.
  void EnableTo(bool enable);

  FindBranchDialogData& data_;
};

class CGoToBranchDlg : public CLayoutDialog {
 public:
  CGoToBranchDlg(wxWindow* parent, GoToBranchDialogData& data);
  static constexpr unsigned kBranch = 1001;
};

class CFindJunctionDlg : public CLayoutDialog {
 public:
  CFindJunctionDlg(wxWindow* parent, FindJunctionDialogData& data);
  static constexpr unsigned kJunction = 1194;
};

class CFindBranchInSchematicDlg : public CLayoutDialog {
 public:
  CFindBranchInSchematicDlg(wxWindow* parent, FindBranchInSchematicDialogData& data);
  static constexpr unsigned kFrom = 1004;
  static constexpr unsigned kTo = 1005;
  static constexpr unsigned kBranch = 1454;
};

}  // namespace galv

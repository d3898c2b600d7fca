#pragma once
// The page setup of a printable view (dialog 148): margins, orientation, print font size, grid
// lines and the printer for tables. It only shows and checks PageSetupDialogData; the document
// fills it from the view's [PageSetupData] row and stores it back. A margin outside 0 to 3
// inches keeps the dialog open with the range message, the focus on that margin.
//
// Cases: tests/ui/table_dialogs_test.cpp.
#include <wx/dialog.h>

#include "document/page_setup_dialog_data.h"

class wxCheckBox;
class wxChoice;
class wxRadioButton;
class wxTextCtrl;

namespace galv::ui {

enum PageSetupControl : int {
  IDC_PAGE_PRINTER_PROPERTIES = 312,
  IDC_PAGE_LEFT = 1229,
  IDC_PAGE_TOP = 1230,
  IDC_PAGE_RIGHT = 1231,
  IDC_PAGE_BOTTOM = 1232,
  IDC_PAGE_PORTRAIT = 1233,
  IDC_PAGE_LANDSCAPE = 1234,
  IDC_PAGE_VERTICAL_LINES = 1235,
  IDC_PAGE_HORIZONTAL_LINES = 1236,
  IDC_PAGE_FONT_SIZE = 1237,
  IDC_PAGE_LINES_BOX = 1238,
  IDC_PAGE_ORIENTATION_BOX = 1242,
  IDC_PAGE_FONT_LABEL = 1243,
  IDC_PAGE_FONT_UNITS = 1276,
  IDC_PAGE_PRINTER = 1476,
};

class CKTRPageSetupDlg : public wxDialog {
 public:
  CKTRPageSetupDlg(wxWindow* parent, PageSetupDialogData& data);

  bool TransferDataToWindow() override;
  // Checks every margin (0 to 3 inches) and takes the fields; false keeps the dialog open.
  bool TransferDataFromWindow() override;

 private:
  void OnPrinterProperties(wxCommandEvent& event);
  // A margin's text as a number of inches within range; false (message shown, focus on it).
  bool ReadMargin(wxTextCtrl* edit, double& inches);

  PageSetupDialogData& data_;
  wxCheckBox* horizontal_ = nullptr;
  wxCheckBox* vertical_ = nullptr;
  wxRadioButton* portrait_ = nullptr;
  wxRadioButton* landscape_ = nullptr;
  wxChoice* fontSize_ = nullptr;
  wxTextCtrl* left_ = nullptr;
  wxTextCtrl* top_ = nullptr;
  wxTextCtrl* right_ = nullptr;
  wxTextCtrl* bottom_ = nullptr;
  wxChoice* printer_ = nullptr;
};

}  // namespace galv::ui

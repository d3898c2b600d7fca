#pragma once
// The two column chooser dialogs: the columns of a grid (dialog 153, CColumnsDlg) and the
// fields a branch template applies (dialog 163, CActiveColumnsDlg). Both show the entries not in
// use (list 1265) beside those in use (list 1266); their buttons and double clicks run the
// rules of ChooserLists (column_chooser.h) and the lists show the result.
//
// Cases: tests/ui/table_dialogs_test.cpp.
#include <wx/dialog.h>

#include "gridkit/column_chooser.h"
#include "gridkit/column_chooser_dialog_data.h"

class wxListBox;
class wxCommandEvent;

namespace galv::ui {

// Control ids of both dialogs.
enum ChooserControl : int {
  IDC_CHOOSER_MOVE_UP = 1263,    // Add All in dialog 163
  IDC_CHOOSER_MOVE_DOWN = 1264,  // Remove All in dialog 163
  IDC_CHOOSER_UNUSED = 1265,
  IDC_CHOOSER_USED = 1266,
  IDC_CHOOSER_ADD = 1267,
  IDC_CHOOSER_REMOVE = 1268,
};

class ChooserDialog : public wxDialog {
 public:
  ChooserLists& Lists() { return lists_; }
  wxListBox* UnusedList() const { return unused_; }
  wxListBox* UsedList() const { return used_; }

 protected:
  // thirdButton and fourthButton label buttons 1263 and 1264.
  ChooserDialog(wxWindow* parent, const wxString& title, ChooserLists lists,
                const wxString& unusedLabel, const wxString& usedLabel, const wxString& thirdButton,
                const wxString& fourthButton);

  virtual void OnThirdButton() = 0;
  virtual void OnFourthButton() = 0;
  // Shows the lists as the rules left them.
  void ShowLists();

 private:
  // The user's selections into the lists' rules, a rule run, the result shown.
  template <class Rule>
  void Run(Rule&& rule);
  void OnButton(wxCommandEvent& event);
  void OnDoubleClick(wxCommandEvent& event);

  ChooserLists lists_;
  wxListBox* unused_ = nullptr;
  wxListBox* used_ = nullptr;
};

class CColumnsDlg : public ChooserDialog {
 public:
  CColumnsDlg(wxWindow* parent, ColumnsDialogData& data);
  // OK stores the two name lists into the data.
  bool TransferDataFromWindow() override;

 private:
  void OnThirdButton() override;
  void OnFourthButton() override;
  ColumnsDialogData& data_;
};

class CActiveColumnsDlg : public ChooserDialog {
 public:
  CActiveColumnsDlg(wxWindow* parent, ActiveColumnsDialogData& data);
  // OK: the mask of the active fields; a dependent field without its base field is refused
  // with message 958 and the dialog stays open.
  bool TransferDataFromWindow() override;

 private:
  void OnThirdButton() override;
  void OnFourthButton() override;
  ActiveColumnsDialogData& data_;
};

}  // namespace galv::ui

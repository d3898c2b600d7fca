#pragma once
// The execution error list (layout 138): a window beside the views, opened after a run that
// left errors and by the Error List command, each time a new one. It shows the number of error
// rows and their texts as they were when it opened, none of them chosen; choosing a row whose
// junctions a branch of the model runs between enables Select Branch (1584), which selects that
// branch in every view of the model (when either junction is 0 it does nothing). It closes
// itself (and frees itself) when the user closes it; when its model closes first, it stays
// with its texts and no branch to select.
//
// Cases: tests/ui/branch_views_test.cpp.
#include "windowkit/layout_dialog.h"
#include "document/error_list_window.h"
#include "platform/docview/document.h"

class wxListBox;

namespace galv {

class CGalvwinDoc;

class CErrorListDlg : public CLayoutDialog, public CViewBase {
 public:
  CErrorListDlg(wxWindow* parent, CGalvwinDoc& doc, const ErrorListContents& contents);

  static constexpr unsigned kLayout = 138;
  static constexpr unsigned kCount = 1058;
  static constexpr unsigned kList = 1059;
  static constexpr unsigned kSelectBranch = 1584;

  // The list follows no update of its model.
  void OnUpdate(CViewBase*, long, CObject*) override {}

 private:
  void OnSelChangeErrors(wxCommandEvent& event);
  void OnSelectBranch(wxCommandEvent& event);
  void OnClose(wxCloseEvent& event);
  CGalvwinDoc* Doc() const;

  // The ends of the branch of the chosen row (0 until a row of a branch is chosen).
  int from_ = 0;
  int to_ = 0;
};

// Opens the lists as the document asks (installed at start-up).
class CErrorListWindows final : public IErrorListWindow {
 public:
  void OpenErrorList(CGalvwinDoc& doc, const ErrorListContents& contents) override;
};

}  // namespace galv

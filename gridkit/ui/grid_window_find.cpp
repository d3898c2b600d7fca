// The grid window: the Find and Replace dialog, whose requests the view carries out.
#include <wx/fdrepdlg.h>

#include "gridkit/ui/grid_window.h"
#include "gridkit/edit_table_view.h"

namespace galv::ui {

// The dialog is modeless, so its requests arrive later as events in OnFind. Asked again for the
// kind already open, it is just shown and raised, and what was typed into it stays.
void CKTRGridWindow::ShowFindDialog(bool replace) {
  // A dialog of the other kind gives way.
  if (findDialog_ != nullptr && findDialogReplaces_ != replace) {
    findDialog_->Destroy();
    findDialog_ = nullptr;
  }
  if (findDialog_ == nullptr) {
    // The dialog keeps a pointer to findData_, a member because it must outlive the dialog; the
    // text and options also carry over from Find to Replace.
    findDialog_ = new wxFindReplaceDialog(this, &findData_, replace ? "Replace" : "Find",
                                          replace ? wxFR_REPLACEDIALOG : 0);
    findDialogReplaces_ = replace;
    // Bound on the dialog itself, so a newly made dialog needs its bindings again.
    findDialog_->Bind(wxEVT_FIND, &CKTRGridWindow::OnFind, this);
    findDialog_->Bind(wxEVT_FIND_NEXT, &CKTRGridWindow::OnFind, this);
    findDialog_->Bind(wxEVT_FIND_REPLACE, &CKTRGridWindow::OnFind, this);
    findDialog_->Bind(wxEVT_FIND_REPLACE_ALL, &CKTRGridWindow::OnFind, this);
    findDialog_->Bind(wxEVT_FIND_CLOSE, &CKTRGridWindow::OnFind, this);
  }
  findDialog_->Show();
  findDialog_->Raise();
}

void CKTRGridWindow::OnFind(wxFindDialogEvent& event) {
  const wxEventType type = event.GetEventType();
  if (type == wxEVT_FIND_CLOSE) {
    // Clearing the pointer makes the next request build a new dialog instead of showing a
    // destroyed one.
    if (findDialog_ != nullptr) findDialog_->Destroy();
    findDialog_ = nullptr;
    return;
  }
  FindRequest request;
  request.text = event.GetFindString().utf8_string();
  request.matchCase = (event.GetFlags() & wxFR_MATCHCASE) != 0;
  // The whole-word option is taken as a match of the whole cell.
  request.wholeCell = (event.GetFlags() & wxFR_WHOLEWORD) != 0;
  request.down = (event.GetFlags() & wxFR_DOWN) != 0;
  auto* edit = dynamic_cast<CEditTableView*>(&view_);
  const std::string replacement = event.GetReplaceString().utf8_string();
  // In a view that is not a CEditTableView both replace requests fall through to finding the next
  // match.
  if (type == wxEVT_FIND_REPLACE && edit != nullptr)
    edit->OnReplace(request, replacement);
  else if (type == wxEVT_FIND_REPLACE_ALL && edit != nullptr)
    edit->OnReplaceAll(request, replacement);
  else
    view_.OnFindNext(request);
}

}  // namespace galv::ui

#include "app/error_list_dialog.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/stattext.h>

#include "app/galvwin_app.h"
#include "app/main_frame.h"
#include "document/galvwin_doc.h"
#include "platform/text/number_text.h"

namespace galv {

CErrorListDlg::CErrorListDlg(wxWindow* parent, CGalvwinDoc& doc, const ErrorListContents& contents)
    : CLayoutDialog(parent, kLayout) {
  // Attached as a view: a model that closes leaves the list without a document.
  doc.AddView(this);
  if (!IsLoaded()) return;
  if (auto* count = Control<wxStaticText>(kCount))
    count->SetLabel(wxString::FromUTF8(FormatInt(contents.count)));
  if (auto* list = Control<wxListBox>(kList))
    for (const std::string& text : contents.texts) list->Append(wxString::FromUTF8(text));
  if (auto* select = Control<wxButton>(kSelectBranch)) select->Disable();
  Bind(wxEVT_LISTBOX, &CErrorListDlg::OnSelChangeErrors, this, WxId(kList));
  Bind(wxEVT_BUTTON, &CErrorListDlg::OnSelectBranch, this, WxId(kSelectBranch));
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { Close(); }, wxID_CANCEL);
  Bind(wxEVT_CLOSE_WINDOW, &CErrorListDlg::OnClose, this);
}

CGalvwinDoc* CErrorListDlg::Doc() const { return dynamic_cast<CGalvwinDoc*>(GetDocument()); }

void CErrorListDlg::OnSelChangeErrors(wxCommandEvent&) {
  auto* list = Control<wxListBox>(kList);
  auto* select = Control<wxButton>(kSelectBranch);
  CGalvwinDoc* doc = Doc();
  if (list == nullptr || select == nullptr) return;
  const int row = list->GetSelection();
  if (row == wxNOT_FOUND) return;
  // The row's junctions are kept for Select Branch; a row of no report leaves them as they were.
  const bool branch = doc != nullptr &&
                      ExecutionErrorBranch(doc->GetLastRun(), doc->Tables(), row, &from_, &to_) > 0;
  select->Enable(branch);
}

void CErrorListDlg::OnSelectBranch(wxCommandEvent&) {
  CGalvwinDoc* doc = Doc();
  if (doc != nullptr && from_ != 0 && to_ != 0) doc->SelectBranchInViews(from_, to_);
}

void CErrorListDlg::OnClose(wxCloseEvent&) {
  if (GetDocument() != nullptr) GetDocument()->RemoveView(this);
  Destroy();
}

void CErrorListWindows::OpenErrorList(CGalvwinDoc& doc, const ErrorListContents& contents) {
  auto* dialog = new CErrorListDlg(TheApp().GetMainFrame(), doc, contents);
  if (!dialog->IsLoaded()) {
    dialog->Destroy();
    return;
  }
  // The list opens with no row chosen: a list box given the focus chooses its first row itself,
  // so the focus starts on the Close button.
  if (wxWindow* close = dialog->FindWindow(wxID_CANCEL)) close->SetFocus();
  dialog->Show();
}

}  // namespace galv

#pragma once
// The window of a view kind this version of the program does not have (or cannot show here): it
// names the view and says that it is not available, or why, and stays attached to its document like any view so that the
// document keeps a frame (and its title, Save and Close) while it is open.
#include <string>

#include <wx/panel.h>

#include "app/shell_view.h"

namespace galv {

class CDocTemplate;

class CPlaceholderView : public wxPanel, public CViewBase, public CShellView {
 public:
  // The text says that the view is not available, or is the reason given.
  CPlaceholderView(CChildFrame& frame, const CDocTemplate& docTemplate,
                   const std::string& reason = {});

  wxWindow* GetViewWindow() override { return this; }
  CViewBase& GetDocumentView() override { return *this; }
  // Every update may follow a save under a new name: the caption follows the title.
  void OnUpdate(CViewBase*, long, CObject*) override { ShowCaption(); }
  void OnInitialUpdate() override { ShowCaption(); }

 private:
  void ShowCaption();

  wxString name_;
};

}  // namespace galv

#pragma once
// What the frame of a three-dimensional view shows when the display cannot give the view
// OpenGL: the reason, in the middle of the frame, where the view would be. It stays attached
// to its document like any view, so that the frame keeps its caption, Save and Close.
#include <string>

#include <wx/panel.h>

#include "platform/docview/document.h"
#include "windowkit/shell_view.h"

namespace galv::ui {

class CVisualUnavailableView : public wxPanel, public CViewBase, public CShellView {
 public:
  CVisualUnavailableView(CChildFrame& frame, const std::string& reason);

  wxWindow* GetViewWindow() override { return this; }
  CViewBase& GetDocumentView() override { return *this; }
  // Every update may follow a save under a new name: the caption follows the title.
  void OnUpdate(CViewBase*, long, CObject*) override { ShowCaption(); }
  void OnInitialUpdate() override { ShowCaption(); }
  const wxString& Reason() const { return reason_; }

 private:
  void ShowCaption();

  wxString reason_;
};

}  // namespace galv::ui

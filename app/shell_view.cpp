/*
 * Links a view to the child frame around it and to the main frame, whose toolbar follows the view
 * being activated.
 */
#include "app/shell_view.h"

#include <wx/window.h>

#include "app/child_frame.h"
#include "document/galvwin_doc.h"
#include "document/main_frame_services.h"

namespace galv {

// Climbs the parents because other windows may lie between; null without a view window.
CChildFrame* CShellView::GetFrame() {
  wxWindow* window = GetViewWindow();
  for (wxWindow* parent = window ? window->GetParent() : nullptr; parent;
       parent = parent->GetParent())
    if (auto* frame = dynamic_cast<CChildFrame*>(parent)) return frame;
  return nullptr;
}

void CShellView::OnActivateView(bool active) {
  if (active) MainFrame().SwitchToolbar(viewKind_, ShowsResultBar());
}

void CShellView::SetFrameCaption(const wxString& caption) {
  if (CChildFrame* frame = GetFrame()) frame->SetTitle(caption);
}

// Null when the document is of another class.
CGalvwinDoc* CModelShellView::GetModelDocument() const {
  return dynamic_cast<CGalvwinDoc*>(GetDocument());
}

}  // namespace galv

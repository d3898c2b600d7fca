/*
 * Links a document's views to the windows that show them, and has those windows store what was
 * typed. A registry shared by the functions here maps a view to the window registered for it; Of
 * reads it and the destructor clears it. StoreTypedEdits relies on Of to collect a document's
 * windows and to check that each is still there.
 */
#include "windowkit/shell_view.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include <wx/window.h>

#include "windowkit/child_frame.h"
#include "document/model_document.h"
#include "document/main_frame_services.h"
#include "platform/dao/fault_reports.h"

namespace galv {

namespace {

// The document views that windows show on their behalf.
std::unordered_map<const CViewBase*, CShellView*>& ShownViews() {
  static std::unordered_map<const CViewBase*, CShellView*> views;
  return views;
}

}  // namespace

// The map is searched by window, as one window may have registered several views; an entry left
// behind would make Of return a dangling pointer.
CShellView::~CShellView() {
  auto& views = ShownViews();
  for (auto it = views.begin(); it != views.end();)
    it = it->second == this ? views.erase(it) : std::next(it);
}

CShellView* CShellView::Of(CViewBase* documentView) {
  if (auto* shellView = dynamic_cast<CShellView*>(documentView)) return shellView;
  const auto found = ShownViews().find(documentView);
  return found == ShownViews().end() ? nullptr : found->second;
}

void CShellView::RegisterDocumentView(CViewBase& view) { ShownViews()[&view] = this; }

// The search starts at the window's parent and takes the nearest child frame.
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

bool StoreTypedEdits(CDocumentBase& document, CShellView* first, bool tellOthers) {
  FaultReportAction action;
  TypedValuesNotice notice;
  // Collected beforehand because storing can change the document's view list; two views shown by
  // one window give one entry.
  std::vector<CShellView*> views;
  if (first != nullptr) views.push_back(first);
  for (CViewBase* view : document.GetViews())
    if (CShellView* shellView = CShellView::Of(view);
        shellView != nullptr && std::find(views.begin(), views.end(), shellView) == views.end())
      views.push_back(shellView);
  // A view that goes meanwhile (a store's update closing a window) is not asked.
  for (CShellView* view : views) {
    // Compares pointers without dereferencing view, which may already be destroyed.
    const bool stillThere =
        view == first ||
        std::any_of(document.GetViews().begin(), document.GetViews().end(),
                    [&](CViewBase* documentView) { return CShellView::Of(documentView) == view; });
    if (!stillThere) continue;
    TypedValuesNotice others(nullptr, view == first || tellOthers);
    // A refusal leaves the later windows unasked.
    if (!view->StoreBeforeCommand()) return false;
  }
  return true;
}

// Also null when the attached document is of another class.
ModelDocument* CModelShellView::GetModelDocument() const {
  return dynamic_cast<ModelDocument*>(GetDocument());
}

}  // namespace galv

#include "app/doc_template.h"

#include "app/main_frame.h"
#include "windowkit/child_frame.h"
#include "windowkit/shell_view.h"
#include "platform/dao/fault_reports.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/format_string.h"
#include "app/app_strings.h"

namespace galv {

namespace {

// The words that say a view of the document was not opened: "The Schematic view of
// hongshagang.gmd", "The 3-D View of hongshagang.gmd".
std::string ViewNotOpened(const std::string& name, const CDocumentBase& document) {
  const bool namedView = name.ends_with("View");
  return FormatString2(LoadResString(namedView ? IDS_NAMED_VIEW_NOT_OPENED : IDS_VIEW_NOT_OPENED),
                       name, document.GetTitle());
}

}  // namespace

CChildFrame* CDocTemplate::CreateFrame(CMainFrame& parent, CDocumentBase& document) const {
  if (!factory_) return nullptr;
  CChildFrame* frame = nullptr;
  CShellView* view = nullptr;
  // Opening a view is the user's action: a fault of the model's file it meets gives the window up
  // (a view that could not read the model, or whose first update could not store what it read,
  // is not whole), and is said once, naming the view, after the window is gone (a message box
  // shown while it is half made runs the toolkit's idle work on it).
  const bool made = RunMakingWindow(
      [&] {
        frame = new CChildFrame(parent, *this, document);
        view = factory_(*frame);
        frame->SetView(view);
        document.AddView(&view->GetDocumentView());
        view->OnInitialUpdate();
        frame->Show();
        frame->Activate();
      },
      [&] {
        if (frame == nullptr) return;
        if (view != nullptr) document.RemoveView(&view->GetDocumentView());
        frame->DetachDocument();
        // Gone at once, before the message's event loop runs the toolkit's idle pass, which
        // brings a frame just inserted forward: told of none, it leaves the frame in front (with
        // its menu bar) as it is, instead of taking that frame's menu bar for the new one's.
        delete frame;
        frame = nullptr;
        parent.m_justInserted = false;
      },
      ViewNotOpened(GetName(), document));
  return made ? frame : nullptr;
}

CDocTemplate& CTemplateRegistry::Add(unsigned resourceId, unsigned nameId) {
  templates_.push_back(std::make_unique<CDocTemplate>(resourceId, nameId));
  return *templates_.back();
}

CDocTemplate* CTemplateRegistry::Find(unsigned resourceId) const {
  for (const auto& docTemplate : templates_)
    if (docTemplate->GetResourceId() == resourceId) return docTemplate.get();
  return nullptr;
}

void CTemplateRegistry::SetDocumentKind(unsigned resourceId, std::unique_ptr<IDocumentKind> kind) {
  for (auto& [id, existing] : kinds_)
    if (id == resourceId) {
      existing = std::move(kind);
      return;
    }
  kinds_.emplace_back(resourceId, std::move(kind));
}

IDocumentKind* CTemplateRegistry::GetDocumentKind(unsigned resourceId) const {
  for (const auto& [id, kind] : kinds_)
    if (id == resourceId) return kind.get();
  return nullptr;
}

}  // namespace galv

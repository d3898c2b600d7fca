#include "app/doc_template.h"

#include "app/main_frame.h"
#include "windowkit/child_frame.h"
#include "windowkit/shell_view.h"
#include "platform/resources/resource_strings.h"

namespace galv {

CChildFrame* CDocTemplate::CreateFrame(CMainFrame& parent, CDocumentBase& document) const {
  if (!factory_) return nullptr;
  auto* frame = new CChildFrame(parent, *this, document);
  CShellView* view = factory_(*frame);
  frame->SetView(view);
  document.AddView(&view->GetDocumentView());
  {
    // What the view stores of its settings as it opens is not the user's change.
    CDocumentBase::ViewOpening opening(document);
    view->OnInitialUpdate();
  }
  frame->Show();
  frame->Activate();
  return frame;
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

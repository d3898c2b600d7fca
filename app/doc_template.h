#pragma once
// The document templates: one small object per view kind (the resource id of the template is
// the kind, the id of its menu, accelerator table and tool bar, and the kind a view passes to
// CMainFrame::SwitchToolbar). A template makes child frames with a view of its kind for a
// document; the templates that create documents (108 models, 114 fan-curve files) also have the
// document kind that makes, opens and saves them (document_kind.h).
//
// Views and document kinds plug in through registrations.cpp. A template without a view
// factory is a kind this version does not have: it makes no frame, and its view command stays
// off (main_frame.h).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/document_kind.h"
#include "windowkit/view_kind.h"

namespace galv {

class CChildFrame;
class CMainFrame;
class CShellView;

// Makes the view window of a new frame (a child of frame); the shell attaches it to the
// frame's document.
using ViewFactory = std::function<CShellView*(CChildFrame& frame)>;

class CDocTemplate : public CViewKind {
 public:
  using CViewKind::CViewKind;

  bool HasView() const { return static_cast<bool>(factory_); }
  void SetViewFactory(ViewFactory factory) { factory_ = std::move(factory); }

  // A new child frame of parent with a view of this kind attached to document: the view is
  // made, attached, given its initial update, shown and activated. Null for a kind without a
  // view, and when the window was given up: its making met a fault of the document's file (a
  // model that answers no read), which is then said once, naming the view.
  CChildFrame* CreateFrame(CMainFrame& parent, CDocumentBase& document) const;

 private:
  ViewFactory factory_;
};

class CTemplateRegistry {
 public:
  // Adds a template; the templates keep the order of adding.
  CDocTemplate& Add(unsigned resourceId, unsigned nameId);
  CDocTemplate* Find(unsigned resourceId) const;
  const std::vector<std::unique_ptr<CDocTemplate>>& All() const { return templates_; }

  // The document kind of a template that creates documents; null when there is none.
  void SetDocumentKind(unsigned resourceId, std::unique_ptr<IDocumentKind> kind);
  IDocumentKind* GetDocumentKind(unsigned resourceId) const;

 private:
  std::vector<std::unique_ptr<CDocTemplate>> templates_;
  std::vector<std::pair<unsigned, std::unique_ptr<IDocumentKind>>> kinds_;
};

}  // namespace galv

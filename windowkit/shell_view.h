#pragma once
// The shell's side of a view. A view is a window in a child frame (windowkit/child_frame.h) that is
// also attached to its document as a CViewBase (platform/docview/document.h). The shell creates
// it through its template's view factory (app/doc_template.h), attaches it to the document,
// calls OnInitialUpdate, and calls OnActivateView whenever its frame becomes active or stops
// being active.
//
// A view of the model document derives from the window class it is, and from CModelShellView:
//
//     class CJunctionView : public wxGrid, public CModelShellView {
//      public:
//       CJunctionView(CChildFrame& frame)
//           : wxGrid(&frame, wxID_ANY), CModelShellView(IDR_JUNCTIONS) {}
//       wxWindow* GetViewWindow() override { return this; }
//      protected:
//       void OnChanges(const CKTRMultiAction& batch) override;   // from CModelViewBase
//       ...
//     };
//
// and registers its factory once in registrations.cpp (RegisterViews). Menu commands and
// tool-bar buttons reach the view window's own handlers first, bound with the window-system id
// of the command (wx_ids.h):
//     Bind(wxEVT_MENU, &CJunctionView::OnAddJunction, this, WxId(ID_ADD_JUNCTION));
//     Bind(wxEVT_UPDATE_UI, &CJunctionView::OnUpdateDelete, this, WxId(ID_DELETE_JUNCTIONS));
// then the document's commands, then the frames and the application. Buttons of the fire-result
// bars reach the view as menu commands of their control ids (WxId(IDC_RESULT_NEXT)), and a
// selection change in a bar's list as wxEVT_CHOICE with the list's id (WxId(165) on the filter
// bars, WxId(117) on the level bars). The status pane of ID_INDICATOR_MODIFIED shows its text
// while the active view enables that id in its update handler.
#include <functional>

#include <wx/string.h>

#include "document/model_view_base.h"
#include "platform/docview/document.h"

class wxWindow;

namespace galv {

class CChildFrame;
class ModelDocument;

class CShellView {
 public:
  // viewKind: the resource id of the view's document template.
  explicit CShellView(unsigned viewKind) : viewKind_(viewKind) {}
  virtual ~CShellView();

  // The shell view that shows a view of a document: the view itself when it is a shell view,
  // else the window that registered it as its document view (RegisterDocumentView); null when
  // no window shows it.
  static CShellView* Of(CViewBase* documentView);

  unsigned GetViewKind() const { return viewKind_; }
  // The view's window (a child of its frame).
  virtual wxWindow* GetViewWindow() = 0;
  // The view as its document knows it.
  virtual CViewBase& GetDocumentView() = 0;
  // The frame the view lives in.
  CChildFrame* GetFrame();

  // Whether activating the view shows its kind's fire-result bar. The model information form,
  // the schematic and the three-dimensional view answer the main frame's fire-feature flag.
  virtual bool ShowsResultBar() const { return false; }
  // Runs once, after the view is attached to its document and before its frame shows.
  virtual void OnInitialUpdate() {}
  // The view's frame became active (true) or stopped being active (false). The base switches the
  // main frame's bars to the view's kind; a view that overrides it calls the base.
  virtual void OnActivateView(bool active);
  // Before a command of the view's frame runs (Undo and Redo among them), and before the
  // program's window closes, the view stores what the user typed into it and it has not stored
  // yet. False when a value was refused: the user has been told, the view's frame is forward
  // with the focus on the value, and the command does not run. A view that stores every edit at
  // once has nothing to store.
  virtual bool StoreBeforeCommand() { return true; }
  // Whether Undo takes back what is being typed into the view, and so finds nothing stored
  // before it: a view whose document keeps no undo steps (the fan-curve file's list). In the
  // model's windows Undo and Redo are commands like the others: the value typed is stored first,
  // and the step undone is the newest on the stack.
  virtual bool UndoTakesTypingBack() const { return false; }
  // The view's own settings as they are before a command of the view runs (view_command.h): the
  // step returned puts them back as they were, when the command could not store what it changed
  // of them, so that the view shows the settings the model holds (document/model_document.h,
  // Settings). The step changes only what the view holds and asks for a new picture; it reads
  // nothing of the model. None for a view that keeps no settings of its own.
  virtual std::function<void()> KeepSettings() { return nullptr; }

 protected:
  // Each view sets its frame's caption itself.
  void SetFrameCaption(const wxString& caption);
  // A window whose document view is an object of its own (a table view keeps its rules apart
  // from its window) makes it known, so that the shell finds the window from the document's
  // views. Forgotten when the window goes.
  void RegisterDocumentView(CViewBase& view);

 private:
  unsigned viewKind_;
};

// What was typed into the windows of a document and not stored yet, stored before a command of
// the document runs, whichever of its windows it was chosen in (`first`, stored first; null:
// none of them), as one action of the user's: every window's view stores (StoreBeforeCommand),
// and the values the model cannot store are said not stored in one notice that names them all.
// On the way from `first` to another window (tellOthers false: a click on another window's tab)
// only the values of the window left are said not stored: those the other windows keep were said
// so when they were typed, and are in sight in their cells. False when a value was refused: its
// window has said why and is forward with the focus on it, and the command does not run.
bool StoreTypedEdits(CDocumentBase& document, CShellView* first, bool tellOthers = true);

// A view of a model document: receives the document's updates through CModelViewBase.
class CModelShellView : public CModelViewBase, public CShellView {
 public:
  using CShellView::CShellView;
  CViewBase& GetDocumentView() override { return *this; }
  // The model document the view is attached to (null before it is attached).
  ModelDocument* GetModelDocument() const;
};

}  // namespace galv

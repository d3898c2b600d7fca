#pragma once
// The frame of one view inside the main frame. It shows the menu bar and keys of its template,
// routes menu commands and their update events to its view window first and then to its
// document's commands (document_commands.h) (a command that comes from a key or a button runs
// only when its update handlers leave it on, as its menu item shows it), has the document's
// views store what the user typed into them before any command runs, whichever way it came (the
// menus, the keys, the tool bars' buttons, which reach the active frame as its commands), its
// own view first, tells its view when it becomes active, and closes its document with it when it
// is the document's last frame (asking to save a modified model).
// The caption is the view's to set.
#include <wx/mdi.h>

#include <vector>

class wxMenu;

namespace galv {

class CDocumentBase;
class CShellView;
class CViewKind;

class CChildFrame : public wxMDIChildFrame {
 public:
  CChildFrame(wxMDIParentFrame& parent, const CViewKind& kind, CDocumentBase& document);
  ~CChildFrame() override;

  // The view fills the frame.
  void SetView(CShellView* view);
  CShellView* GetView() const { return view_; }
  const CViewKind& GetTemplate() const { return template_; }
  // The frame's document; null once the document has closed (the frame is then on its way out).
  CDocumentBase* GetDocument() const { return document_; }
  void DetachDocument() { document_ = nullptr; }
  // Stores what was typed into the windows of the frame's document, its own view first, as
  // before every command (shell_view.h, StoreTypedEdits; tellOthers false on the way to another
  // window); false when a value was refused.
  bool StoreTypedEdits(bool tellOthers = true);
  // Whether the frame is routing a command to its view: a command that reaches the view
  // otherwise (its context menu's) has had nothing stored on its way.
  bool IsRoutingCommand() const { return routing_; }

 protected:
  // A command is the user's action for as long as it is answered, wherever: the view's, the
  // document's, and one the frame passes on to the main frame and the application (Exit).
  bool ProcessEvent(wxEvent& event) override;
  bool TryBefore(wxEvent& event) override;

 private:
  // Whether the update handlers of the command (the view's, the document's, the frames') turn
  // it off.
  bool IsCommandOff(int id);
  void OnActivate(wxActivateEvent& event);
  void OnClose(wxCloseEvent& event);

  const CViewKind& template_;
  CDocumentBase* document_;
  CShellView* view_ = nullptr;
  std::vector<wxMenu*> recentFileMenus_;
  bool routing_ = false;
};

}  // namespace galv

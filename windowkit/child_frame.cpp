#include "windowkit/child_frame.h"

#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/weakref.h>
#include <wx/wupdlock.h>

#include "platform/dao/fault_reports.h"
#include "platform/resources/command_ids.h"
#include "windowkit/lay_out_now.h"
#include "windowkit/menu_update_on_show.h"
#include "windowkit/resource_ui.h"
#include "windowkit/shell_view.h"
#include "windowkit/view_kind.h"
#include "windowkit/window_shell.h"
#include "windowkit/wx_ids.h"

namespace galv {

CChildFrame::CChildFrame(wxMDIParentFrame& parent, const CViewKind& kind, CDocumentBase& document)
    : wxMDIChildFrame(&parent, wxID_ANY, wxString::FromUTF8(kind.GetName())),
      template_(kind),
      document_(&document) {
  if (wxMenuBar* menus = CreateResMenuBar(kind.GetResourceId(), &recentFileMenus_)) {
    SetMenuBar(menus);
    UpdateMenusAsTheyShow(*menus);
    WindowShell().UseRecentFileMenus(recentFileMenus_);
  }
  SetAcceleratorTable(CreateResAccelerators(kind.GetResourceId()));
  Bind(wxEVT_ACTIVATE, &CChildFrame::OnActivate, this);
  Bind(wxEVT_CLOSE_WINDOW, &CChildFrame::OnClose, this);
}

CChildFrame::~CChildFrame() {
  WindowShell().ForgetRecentFileMenus(recentFileMenus_);
  // The view window goes with the frame; it leaves its document first.
  if (view_ && view_->GetDocumentView().GetDocument())
    view_->GetDocumentView().GetDocument()->RemoveView(&view_->GetDocumentView());
}

void CChildFrame::SetView(CShellView* view) {
  view_ = view;
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(view->GetViewWindow(), 1, wxEXPAND);
  SetSizer(sizer);
  Layout();
}

bool CChildFrame::IsCommandOff(int id) {
  wxUpdateUIEvent update(id);
  update.SetEventObject(this);
  ProcessWindowEvent(update);
  return update.GetSetEnabled() && !update.GetEnabled();
}

bool CChildFrame::ProcessEvent(wxEvent& event) {
  if (event.GetEventType() != wxEVT_MENU) return wxMDIChildFrame::ProcessEvent(event);
  // One action from the store of what was typed (TryBefore) to the command's end, so that the
  // notice of a value not stored is told once, and a command the main frame or the application
  // answers (Exit stores every view again) tells its own failure after it. The frame may be gone
  // when the command returns (File > Close): it is not touched after.
  FaultReportAction action;
  return wxMDIChildFrame::ProcessEvent(event);
}

bool CChildFrame::TryBefore(wxEvent& event) {
  const wxEventType type = event.GetEventType();
  const bool command = type == wxEVT_MENU || type == wxEVT_UPDATE_UI;
  // A command off in the menu is off for its key and any other way in: the handlers the menu
  // asks when it opens are asked first (a menu's own item was asked as the menu opened).
  if (type == wxEVT_MENU && !routing_ && dynamic_cast<wxMenu*>(event.GetEventObject()) == nullptr &&
      IsCommandOff(event.GetId()))
    return true;
  if (!routing_ && (command || type == wxEVT_CHOICE) && view_) {
    // The view's event would come back up to this frame: route once.
    routing_ = true;
    bool handled = false;
    const auto route = [&] {
      // Every command finds what the user typed stored, into this view and every other window
      // of the document (a command that reads, writes or prints the model must not miss it),
      // Undo and Redo too, but in a view whose Undo takes the typing back. A value refused stops
      // the command: its view has said why and holds the focus on it.
      if (type == wxEVT_MENU &&
          !(event.GetId() == WxId(ID_EDIT_UNDO) && view_->UndoTakesTypingBack()) &&
          !StoreTypedEdits()) {
        handled = true;
        return;
      }
      // The status bar's text of the action before goes as the command starts.
      if (type == wxEVT_MENU) WindowShell().OnCommandRunning();
      handled = view_->GetViewWindow()->ProcessWindowEventLocally(event);
      if (!handled && command && document_) {
        // A handler of the view that passed the event on marked it skipped; the document's
        // answer is the event's answer. (Left marked, a command the document ran counted as not
        // handled, and the states it set on an update event, such as a check mark, never reached
        // the menu item or the tool-bar button.)
        event.Skip(false);
        handled = WindowShell().ProcessDocumentEvent(*document_, event);
      }
    };
    // A command or a choice is the user's action, the state the idle pass asks for is not: a
    // database error either lets out ends it here (shown once for the action, never for a
    // state), and the next event is routed again.
    // A command that closes the frame's document (File > Close) takes this frame with it at
    // once, before the command returns here: the frame is not touched after that.
    const wxWeakRef<CChildFrame> frame(this);
    const bool ended = type == wxEVT_UPDATE_UI ? !RunQuietly(route) : !RunUserAction(route);
    if (!frame) return true;
    routing_ = false;
    // A text the update gives a menu item keeps the item's key (Undo's Ctrl+Z as Redo's Ctrl+Y).
    if (auto* update = dynamic_cast<wxUpdateUIEvent*>(&event); update && update->GetSetText())
      update->SetText(
          MenuItemTextWithKey(template_.GetResourceId(), update->GetId(), update->GetText()));
    if (handled || ended) return true;
  }
  return wxMDIChildFrame::TryBefore(event);
}

bool CChildFrame::StoreTypedEdits(bool tellOthers) {
  if (view_ == nullptr) return true;
  return document_ != nullptr ? galv::StoreTypedEdits(*document_, view_, tellOthers)
                              : view_->StoreBeforeCommand();
}

void CChildFrame::OnActivate(wxActivateEvent& event) {
  // A frame whose document has closed is on its way out: brought to the front as the frame
  // before it goes, its view would give the main frame the bars of a model no longer open.
  if (document_ == nullptr) {
    event.Skip();
    return;
  }
  // The main frame's bars, menus and status texts change for the view's kind with the frame
  // frozen: each change would otherwise draw the whole frame at once (the status bar draws as
  // its text changes), and the view again when it is ready.
  wxWindowUpdateLocker frozen(wxGetTopLevelParent(this));
  if (event.GetActive()) WindowShell().OnFrameActivating(*this);
  // A window brought forward is not the user's work that can fail: a view that cannot read the
  // model (its group list) keeps what it shows, and the fault stays inside this handler.
  if (view_) RunQuietly([&] { view_->OnActivateView(event.GetActive()); });
  WindowShell().OnFrameActivated(*this);
  // The view takes the size its bars leave it before it is first drawn.
  if (event.GetActive()) LayOutNow(*this);
  event.Skip();
}

void CChildFrame::OnClose(wxCloseEvent& event) {
  // Closing a window is the user's action: a model that cannot be saved says so once. What was
  // typed into the model's windows is stored first, as before a command.
  FaultReportAction action;
  if (event.CanVeto() && !StoreTypedEdits()) {
    event.Veto();
    return;
  }
  if (!WindowShell().CloseFrame(*this, event.CanVeto())) {
    event.Veto();
    return;
  }
}

}  // namespace galv

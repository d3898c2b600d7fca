#include "windowkit/view_command.h"

#include <wx/frame.h>
#include <wx/menu.h>

#include "platform/dao/fault_reports.h"
#include "platform/docview/document.h"
#include "platform/resources/command_ids.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/format_string.h"
#include "windowkit/child_frame.h"
#include "windowkit/shell_view.h"
#include "windowkit/view_kind.h"
#include "windowkit/windowkit_strings.h"
#include "windowkit/wx_ids.h"

namespace galv {

namespace {

// A menu item's label as the user reads it, without the dots of an item that opens a dialog.
std::string ItemName(const wxMenuItem& item) {
  std::string label = item.GetItemLabelText().utf8_string();
  while (!label.empty() && (label.back() == '.' || label.back() == ' ')) label.pop_back();
  return label;
}

// The item with the menus it is in, as the user went to it: "Display > Fire Parameters >
// Airway". The menu a context menu was made from has no title: its item stands alone.
std::string MenuPath(const wxMenuItem& item) {
  std::string path = ItemName(item);
  for (const wxMenu* menu = item.GetMenu(); menu != nullptr;) {
    if (const wxMenu* parent = menu->GetParent()) {
      for (const wxMenuItem* entry : parent->GetMenuItems())
        if (entry->GetSubMenu() == menu) path = ItemName(*entry) + " > " + path;
      menu = parent;
      continue;
    }
    if (const wxMenuBar* bar = menu->GetMenuBar())
      for (size_t i = 0; i < bar->GetMenuCount(); ++i)
        if (bar->GetMenu(i) == menu) path = bar->GetMenuLabelText(i).utf8_string() + " > " + path;
    break;
  }
  return path;
}

// The command's item on the menu bar of the frame the window lives in.
const wxMenuItem* MenuBarItem(int id, wxWindow& window) {
  for (wxWindow* parent = &window; parent != nullptr; parent = parent->GetParent())
    if (auto* frame = dynamic_cast<wxFrame*>(parent); frame && frame->GetMenuBar())
      return frame->GetMenuBar()->FindItem(id);
  return nullptr;
}

}  // namespace

std::string CommandName(const wxCommandEvent& event, wxWindow& window) {
  const int id = event.GetId();
  const wxMenuItem* item = nullptr;
  if (auto* menu = dynamic_cast<wxMenu*>(event.GetEventObject())) item = menu->FindItem(id);
  if (item == nullptr) item = MenuBarItem(id, window);
  if (item != nullptr && !ItemName(*item).empty()) return MenuPath(*item);
  // A button's resource text is its prompt, then its tip after a line break. Ids from 32768 on
  // reach the window without their top bit.
  for (unsigned command : {static_cast<unsigned>(id) | 0x8000u, static_cast<unsigned>(id)}) {
    if (WxId(command) != id) continue;
    const std::string text = LoadResString(command);
    const std::size_t tip = text.find('\n');
    if (tip != std::string::npos && tip + 1 < text.size()) return text.substr(tip + 1);
  }
  return LoadResString(IDS_THE_COMMAND);
}

std::string CommandNotDoneInView(const std::string& command, CShellView& view) {
  CChildFrame* frame = view.GetFrame();
  const CDocumentBase* document = view.GetDocumentView().GetDocument();
  const std::string name = frame != nullptr ? frame->GetTemplate().GetName() : std::string();
  const std::string title = document != nullptr ? document->GetTitle() : std::string();
  // "the 3-D View of ...", "the Schematic view of ...".
  const unsigned format =
      name.ends_with("View") ? IDS_COMMAND_NOT_DONE_IN_NAMED_VIEW : IDS_COMMAND_NOT_DONE_IN_VIEW;
  return FormatString3(LoadResString(format), command, name, title);
}

bool RunViewCommand(CShellView& view, const wxCommandEvent& event,
                    const std::function<void()>& work) {
  // A command its frame did not route (the view's context menu's) finds what was typed into the
  // model's windows stored, as every command does; a value refused stops it.
  CChildFrame* frame = view.GetFrame();
  if (frame != nullptr && !frame->IsRoutingCommand() && event.GetEventType() == wxEVT_MENU &&
      !(event.GetId() == WxId(ID_EDIT_UNDO) && view.UndoTakesTypingBack())) {
    bool stored = true;
    RunUserAction([&] { stored = frame->StoreTypedEdits(); });
    if (!stored) return false;
  }
  // What the command may change of the view's settings, kept before it runs.
  const std::function<void()> putBack = view.KeepSettings();
  FaultReportStore notDone(CommandNotDoneInView(CommandName(event, *view.GetViewWindow()), view));
  const bool done = RunUserAction(work);
  // Not applied: the view shows the settings the model holds. Putting them back reads nothing
  // that a fault could stop; a picture it could not draw stays as it was.
  if (notDone.FaultMet() && putBack) RunQuietly(putBack);
  return done;
}

bool RunDocumentCommand(const CDocumentBase& document, const wxCommandEvent& event,
                        wxWindow& window, const std::function<void()>& work) {
  FaultReportStore notDone(FormatString2(LoadResString(IDS_COMMAND_NOT_DONE_IN_MODEL),
                                         CommandName(event, window), document.GetTitle()));
  return RunUserAction(work);
}

}  // namespace galv

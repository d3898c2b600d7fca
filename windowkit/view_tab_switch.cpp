#include "windowkit/view_tab_switch.h"

#include <wx/event.h>
#include <wx/mdi.h>
#include <wx/toplevel.h>

#include <gtk/gtk.h>

#include "platform/dao/fault_reports.h"
#include "windowkit/child_frame.h"
#include "windowkit/shell_view.h"

namespace galv {

namespace {

// Whether the window in front lets the user leave it: the windows of its document store what was
// typed into them, its own first. A database fault met on the way has been said once (for the
// window left: the others' values were said not stored before) and does not hold the user there.
bool LeaveActiveWindow(wxMDIParentFrame& frame) {
  auto* active = dynamic_cast<CChildFrame*>(frame.GetActiveChild());
  if (active == nullptr || active->GetDocument() == nullptr || active->GetView() == nullptr)
    return true;
  bool stored = true;
  RunUserAction([&] { stored = active->StoreTypedEdits(false); });
  return stored;
}

// "button-press-event" of the notebook: a press of the first button on its tabs (a press inside
// a page comes up to the notebook too, from the page's own window) switches only once the
// window in front is left.
gboolean OnNotebookPress(GtkWidget* notebook, GdkEventButton* press, gpointer frame) {
  if (press->type != GDK_BUTTON_PRESS || press->button != GDK_BUTTON_PRIMARY) return FALSE;
  gpointer owner = nullptr;
  gdk_window_get_user_data(press->window, &owner);
  if (owner != notebook) return FALSE;
  return LeaveActiveWindow(*static_cast<wxMDIParentFrame*>(frame)) ? FALSE : TRUE;
}

// "change-current-page" of the notebook, the signal its keys for the next and the previous page
// emit (a key the window in front does not take comes up to the notebook): the page changes
// in the signal's own handler, which runs last, only once the window in front is left.
gboolean OnNotebookChangePage(GtkNotebook* notebook, gint, gpointer frame) {
  if (LeaveActiveWindow(*static_cast<wxMDIParentFrame*>(frame))) return FALSE;
  g_signal_stop_emission_by_name(notebook, "change-current-page");
  // The key is taken: it goes no further up.
  return TRUE;
}

}  // namespace

bool SwitchWindowByKey(wxWindow& window, const wxKeyEvent& key) {
  const int code = key.GetKeyCode();
  const bool page = code == WXK_PAGEDOWN || code == WXK_NUMPAD_PAGEDOWN || code == WXK_PAGEUP ||
                    code == WXK_NUMPAD_PAGEUP;
  if (!page || !key.ControlDown() || key.ShiftDown() || key.MetaDown()) return false;
  auto* frame = dynamic_cast<wxMDIParentFrame*>(wxGetTopLevelParent(&window));
  wxMDIClientWindowBase* client = frame != nullptr ? frame->GetClientWindow() : nullptr;
  if (client == nullptr || !GTK_IS_NOTEBOOK(client->m_widget)) return false;
  // The signal the notebook's own keys emit: the handler above stores first, and the notebook's
  // own handler then changes the page.
  const gint offset = code == WXK_PAGEDOWN || code == WXK_NUMPAD_PAGEDOWN ? 1 : -1;
  gboolean handled = FALSE;
  g_signal_emit_by_name(client->m_widget, "change-current-page", offset, &handled);
  return true;
}

void StoreBeforeWindowSwitch(wxMDIParentFrame& frame) {
  wxMDIClientWindowBase* client = frame.GetClientWindow();
  if (client == nullptr || !GTK_IS_NOTEBOOK(client->m_widget)) return;
  // The handlers go with the notebook, which goes with the frame.
  g_signal_connect(client->m_widget, "button-press-event", G_CALLBACK(OnNotebookPress), &frame);
  g_signal_connect(client->m_widget, "change-current-page", G_CALLBACK(OnNotebookChangePage),
                   &frame);
}

}  // namespace galv

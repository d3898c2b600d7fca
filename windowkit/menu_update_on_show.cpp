#include "windowkit/menu_update_on_show.h"

#include <wx/menu.h>

#include <gtk/gtk.h>

namespace galv {

namespace {

// "show" of a menu's own widget: the toolkit emits it before it measures and places the menu.
void OnMenuShow(GtkWidget*, gpointer menu) { static_cast<wxMenu*>(menu)->UpdateUI(); }

}  // namespace

void UpdateMenusAsTheyShow(wxMenuBar& bar) {
  for (size_t i = 0; i < bar.GetMenuCount(); ++i) {
    wxMenu* menu = bar.GetMenu(i);
    // The widget goes with the menu, and the handler with the widget.
    g_signal_connect(menu->m_menu, "show", G_CALLBACK(OnMenuShow), menu);
  }
}

}  // namespace galv

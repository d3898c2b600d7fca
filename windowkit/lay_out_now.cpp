/*
 * Finds the GTK container of the window's top-level parent and has it handle queued resizes now;
 * without one, nothing happens.
 */
#include "windowkit/lay_out_now.h"

#include <wx/toplevel.h>
#include <wx/window.h>

#include <gtk/gtk.h>

namespace galv {

void LayOutNow(wxWindow& window) {
  wxWindow* top = wxGetTopLevelParent(&window);
  if (top == nullptr || top->m_widget == nullptr || !GTK_IS_CONTAINER(top->m_widget)) return;
  gtk_container_check_resize(GTK_CONTAINER(top->m_widget));
}

}  // namespace galv

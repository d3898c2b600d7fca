#include "windowkit/accept_at_once.h"

#include <wx/dialog.h>

#include <gtk/gtk.h>

namespace galv {

namespace {

// After the button's own handler has pressed it: a key let go ends the press with the click.
void LetGoOfTheKey(GtkWidget* button, gpointer) {
  GdkWindow* window = gtk_widget_get_window(button);
  if (window == nullptr) return;
  GdkEvent* release = gdk_event_new(GDK_KEY_RELEASE);
  release->key.window = GDK_WINDOW(g_object_ref(window));
  release->key.send_event = TRUE;
  release->key.time = GDK_CURRENT_TIME;
  release->key.keyval = GDK_KEY_Return;
  gtk_widget_event(button, release);
  gdk_event_free(release);
}

}  // namespace

void AcceptAtOnceWhenActivated(wxDialog& dialog) {
  if (dialog.m_widget == nullptr || !GTK_IS_DIALOG(dialog.m_widget)) return;
  GtkWidget* button =
      gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog.m_widget), GTK_RESPONSE_ACCEPT);
  if (button != nullptr && GTK_IS_BUTTON(button))
    g_signal_connect_after(button, "activate", G_CALLBACK(LetGoOfTheKey), nullptr);
}

}  // namespace galv

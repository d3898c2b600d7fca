#include "windowkit/radio_box_keys.h"

#include <wx/radiobox.h>

#include <gtk/gtk.h>

namespace galv {

namespace {

bool IsArrowKey(guint key) {
  switch (key) {
    case GDK_KEY_Up:
    case GDK_KEY_Down:
    case GDK_KEY_Left:
    case GDK_KEY_Right:
    case GDK_KEY_KP_Up:
    case GDK_KEY_KP_Down:
    case GDK_KEY_KP_Left:
    case GDK_KEY_KP_Right: return true;
    default: return false;
  }
}

// The box moves the focus to the next button itself while it handles the arrow key: a button
// that takes the focus during an arrow key's press is chosen (as a click chooses it, so that the
// box reports its new choice). The focus that a click, Tab or the window's own focus brings
// chooses nothing of itself.
gboolean ChooseFocusedButton(GtkWidget* button, GdkEvent*, gpointer) {
  GdkEvent* current = gtk_get_current_event();
  if (current == nullptr) return FALSE;
  guint key = 0;
  const bool arrow =
      current->type == GDK_KEY_PRESS && gdk_event_get_keyval(current, &key) && IsArrowKey(key);
  gdk_event_free(current);
  if (arrow && GTK_IS_TOGGLE_BUTTON(button) &&
      !gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(button)))
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(button), TRUE);
  return FALSE;
}

void ConnectRadioButtons(GtkWidget* widget, gpointer) {
  if (GTK_IS_RADIO_BUTTON(widget)) {
    g_signal_connect(widget, "focus-in-event", G_CALLBACK(ChooseFocusedButton), nullptr);
    return;
  }
  if (GTK_IS_CONTAINER(widget))
    gtk_container_forall(GTK_CONTAINER(widget), ConnectRadioButtons, nullptr);
}

}  // namespace

void ChooseOnArrowKeys(wxRadioBox& box) {
  if (GtkWidget* widget = box.GetHandle()) ConnectRadioButtons(widget, nullptr);
}

void ChooseOnArrowKeysInside(wxWindow& window) {
  if (auto* box = dynamic_cast<wxRadioBox*>(&window)) {
    ChooseOnArrowKeys(*box);
    return;
  }
  for (wxWindow* child : window.GetChildren()) ChooseOnArrowKeysInside(*child);
}

}  // namespace galv

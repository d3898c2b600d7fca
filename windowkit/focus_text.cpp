#include "windowkit/focus_text.h"

#include <wx/textctrl.h>

#include <gtk/gtk.h>

namespace galv {

void FocusSelectingNothing(wxTextCtrl& text) {
  GtkWidget* widget = text.GetHandle();
  if (widget != nullptr && GTK_IS_ENTRY(widget)) {
    // Taking the focus the toolkit's own way would select the text and make it the display's
    // primary selection, taking that from whatever the user last selected elsewhere.
    gtk_entry_grab_focus_without_selecting(GTK_ENTRY(widget));
  } else {
    text.SetFocus();
  }
  SelectNothing(text);
}

void SelectNothing(wxTextCtrl& text) {
  long from = 0, to = 0;
  text.GetSelection(&from, &to);
  if (from != to) text.SetSelection(0, 0);
  if (text.GetInsertionPoint() != 0) text.SetInsertionPoint(0);
}

}  // namespace galv

/*
 * A repeating timer scans GTK's top-level windows on each tick, gives a mapped colour selection
 * dialog the wanted colour, answers OK and counts it.
 */
#include "tests/ui/colour_chooser.h"

#include <gtk/gtk.h>
#include <wx/timer.h>

namespace galv::test {

// Looks for a chooser every 50 ms: the toolkit's timers run inside the chooser's own loop.
class ColourChooserAnswer::Watch : public wxTimer {
 public:
  explicit Watch(const wxColour& colour) : colour_(colour) { Start(50); }
  void Notify() override {
    GList* windows = gtk_window_list_toplevels();
    for (GList* entry = windows; entry != nullptr; entry = entry->next) {
      GtkWidget* window = GTK_WIDGET(entry->data);
      // wxColourDialog shows the toolkit's colour selection dialog.
      G_GNUC_BEGIN_IGNORE_DEPRECATIONS
      if (!GTK_IS_COLOR_SELECTION_DIALOG(window) || !gtk_widget_get_mapped(window)) continue;
      // GTK takes channels from 0 to 1, so a red of 51 becomes 0.2; alpha is fixed at opaque.
      const GdkRGBA rgba{colour_.Red() / 255.0, colour_.Green() / 255.0, colour_.Blue() / 255.0,
                         1.0};
      GtkWidget* selection =
          gtk_color_selection_dialog_get_color_selection(GTK_COLOR_SELECTION_DIALOG(window));
      gtk_color_selection_set_current_rgba(GTK_COLOR_SELECTION(selection), &rgba);
      G_GNUC_END_IGNORE_DEPRECATIONS
      gtk_dialog_response(GTK_DIALOG(window), GTK_RESPONSE_OK);
      ++answered_;
      // The response can run handlers that destroy windows, and the list holds no references to
      // them, so the walk ends here; another chooser waits for a later tick.
      break;
    }
    // Frees the list's nodes alone; the windows stay GTK's.
    g_list_free(windows);
  }
  int answered_ = 0;

 private:
  wxColour colour_;
};

ColourChooserAnswer::ColourChooserAnswer(const wxColour& colour)
    : watch_(std::make_unique<Watch>(colour)) {}

ColourChooserAnswer::~ColourChooserAnswer() { watch_->Stop(); }

int ColourChooserAnswer::Answered() const { return watch_->answered_; }

}  // namespace galv::test

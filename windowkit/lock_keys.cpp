#include "windowkit/lock_keys.h"

#include <wx/app.h>
#include <wx/utils.h>

#include <gtk/gtk.h>

namespace galv {

namespace {

constexpr const char* kWatched = "galv-lock-keys-watched";

// "state-changed" of the keymap: a lock or a modifier changed.
void OnKeyboardStateChanged(GdkKeymap*, gpointer) { wxWakeUpIdle(); }

}  // namespace

LockKeys CurrentLockKeys() {
  GdkDisplay* display = gdk_display_get_default();
  GdkKeymap* keymap = display != nullptr ? gdk_keymap_get_for_display(display) : nullptr;
  if (keymap == nullptr) return {wxGetKeyState(WXK_CAPITAL), wxGetKeyState(WXK_NUMLOCK)};
  // Watched once for as long as the keymap lives.
  if (g_object_get_data(G_OBJECT(keymap), kWatched) == nullptr) {
    g_signal_connect(keymap, "state-changed", G_CALLBACK(OnKeyboardStateChanged), nullptr);
    g_object_set_data(G_OBJECT(keymap), kWatched, keymap);
  }
  return {gdk_keymap_get_caps_lock_state(keymap) != FALSE,
          gdk_keymap_get_num_lock_state(keymap) != FALSE};
}

}  // namespace galv

#ifdef GALV_BENCH_UI

#include "bench/x_screen.h"

#include <wx/utils.h>
#include <wx/window.h>

// Last: Xlib's macros would spoil the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gdk/gdkx.h>

namespace galv {

void SyncWithXServer() {
  if (Display* display = wxGetX11Display()) XSync(display, False);
}

int DarkPixelsOnScreen(int x, int y, int width, int height) {
  Display* display = wxGetX11Display();
  if (display == nullptr || width <= 0 || height <= 0) return -1;
  XSync(display, False);
  XImage* shot = XGetImage(display, DefaultRootWindow(display), x, y, static_cast<unsigned>(width),
                           static_cast<unsigned>(height), AllPlanes, ZPixmap);
  if (shot == nullptr) return -1;
  int dark = 0;
  for (int row = 0; row < height; ++row)
    for (int col = 0; col < width; ++col) {
      const unsigned long pixel = XGetPixel(shot, col, row);
      if (((pixel >> 16) & 0xFF) < 100 && ((pixel >> 8) & 0xFF) < 100 && (pixel & 0xFF) < 100)
        ++dark;
    }
  XDestroyImage(shot);
  return dark;
}

bool MappedOnTheScreen(const wxWindow& window) {
  Display* display = wxGetX11Display();
  GdkWindow* drawing = window.GTKGetDrawingWindow();
  if (display == nullptr || drawing == nullptr || !gdk_window_is_viewable(drawing)) return false;
  // The top-level window is the X server's own; the windows inside it may be the toolkit's.
  GdkWindow* top = gdk_window_get_toplevel(drawing);
  if (top == nullptr || !GDK_IS_X11_WINDOW(top)) return false;
  XSync(display, False);
  XWindowAttributes attributes{};
  return XGetWindowAttributes(display, gdk_x11_window_get_xid(top), &attributes) != 0 &&
         attributes.map_state == IsViewable;
}

bool PressReturnOnTheKeyboard() {
  Display* display = wxGetX11Display();
  int event = 0, error = 0, major = 0, minor = 0;
  if (display == nullptr || !XTestQueryExtension(display, &event, &error, &major, &minor))
    return false;
  const KeyCode key = XKeysymToKeycode(display, XK_Return);
  if (key == 0) return false;
  XTestFakeKeyEvent(display, key, True, CurrentTime);
  XTestFakeKeyEvent(display, key, False, CurrentTime);
  XFlush(display);
  return true;
}

}  // namespace galv

#endif  // GALV_BENCH_UI

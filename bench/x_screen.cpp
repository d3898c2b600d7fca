#ifdef GALV_BENCH_UI

#include "bench/x_screen.h"

#include <algorithm>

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

namespace {

// The XTEST extension of the toolkit's display; null when the server has none.
Display* TestDisplay() {
  Display* display = wxGetX11Display();
  int event = 0, error = 0, major = 0, minor = 0;
  if (display == nullptr || !XTestQueryExtension(display, &event, &error, &major, &minor))
    return nullptr;
  return display;
}

bool PressKey(KeySym symbol) {
  Display* display = TestDisplay();
  if (display == nullptr) return false;
  const KeyCode key = XKeysymToKeycode(display, symbol);
  if (key == 0) return false;
  XTestFakeKeyEvent(display, key, True, CurrentTime);
  XTestFakeKeyEvent(display, key, False, CurrentTime);
  XFlush(display);
  return true;
}

}  // namespace

bool PressReturnOnTheKeyboard() { return PressKey(XK_Return); }

bool PressEscapeOnTheKeyboard() { return PressKey(XK_Escape); }

bool MovePointerOnTheScreen(int x, int y) {
  Display* display = TestDisplay();
  if (display == nullptr) return false;
  XTestFakeMotionEvent(display, DefaultScreen(display), x, y, CurrentTime);
  XFlush(display);
  return true;
}

bool TurnTheWheelOneNotch(bool away) {
  Display* display = TestDisplay();
  if (display == nullptr) return false;
  const unsigned button = away ? 4 : 5;
  XTestFakeButtonEvent(display, button, True, CurrentTime);
  XTestFakeButtonEvent(display, button, False, CurrentTime);
  XFlush(display);
  return true;
}

std::uint64_t ScreenFingerprint(int x, int y, int width, int height) {
  Display* display = wxGetX11Display();
  if (display == nullptr) return 0;
  // The part on the screen (a read past its edges is refused).
  const int screen = DefaultScreen(display);
  width = std::min(x + width, DisplayWidth(display, screen)) - std::max(x, 0);
  height = std::min(y + height, DisplayHeight(display, screen)) - std::max(y, 0);
  x = std::max(x, 0);
  y = std::max(y, 0);
  if (width <= 0 || height <= 0) return 0;
  XSync(display, False);
  XImage* shot = XGetImage(display, DefaultRootWindow(display), x, y, static_cast<unsigned>(width),
                           static_cast<unsigned>(height), AllPlanes, ZPixmap);
  if (shot == nullptr) return 0;
  // FNV-1a over the pixels, row by row.
  std::uint64_t hash = 14695981039346656037ull;
  for (int row = 0; row < height; ++row)
    for (int col = 0; col < width; ++col) {
      hash ^= static_cast<std::uint64_t>(XGetPixel(shot, col, row) & 0xFFFFFF);
      hash *= 1099511628211ull;
    }
  XDestroyImage(shot);
  return hash == 0 ? 1 : hash;
}

}  // namespace galv

#endif  // GALV_BENCH_UI

#ifdef GALV_BENCH_UI

#include "bench/x_screen.h"

#include <algorithm>
#include <utility>

#include <wx/utils.h>
#include <wx/window.h>

// Last: Xlib's macros would spoil the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gdk/gdkx.h>

namespace galv {

namespace {

std::vector<std::string>& NotedErrors() {
  static std::vector<std::string> noted;
  return noted;
}

// The X server's name of an error code ("BadMatch (invalid parameter attributes)").
std::string ErrorName(Display* display, int code) {
  char text[256] = {};
  XGetErrorText(display, code, text, sizeof text);
  return text[0] != '\0' ? std::string(text) : "X error " + std::to_string(code);
}

// The toolkit's display, when it is the X server's.
GdkDisplay* ToolkitDisplay() {
  GdkDisplay* display = gdk_display_get_default();
  return display != nullptr && GDK_IS_X11_DISPLAY(display) ? display : nullptr;
}

// The errors of the requests sent while it lives, trapped as the toolkit traps its own (its
// error trap): the first request that met one is noted with what was asked.
class TrappedRequests {
 public:
  explicit TrappedRequests(std::string asked) : asked_(std::move(asked)) {
    if ((display_ = ToolkitDisplay()) != nullptr) gdk_x11_display_error_trap_push(display_);
  }
  ~TrappedRequests() { Done(); }
  TrappedRequests(const TrappedRequests&) = delete;
  TrappedRequests& operator=(const TrappedRequests&) = delete;

  // Ends the trap (after the server has answered every request sent in it); false, the error
  // noted, when one met an error.
  bool Done() {
    if (display_ == nullptr) return ok_;
    const int code = gdk_x11_display_error_trap_pop(display_);
    if (code != Success) {
      NotedErrors().push_back("X error " + asked_ + ": " +
                              ErrorName(gdk_x11_display_get_xdisplay(display_), code));
      ok_ = false;
    }
    display_ = nullptr;
    return ok_;
  }

 private:
  std::string asked_;
  GdkDisplay* display_ = nullptr;
  bool ok_ = true;
};

// A rectangle of the screen.
struct ScreenArea {
  int x = 0, y = 0, width = 0, height = 0;
};

// The part of the rectangle on the screen (a read past the screen's edge is refused); false when
// no part of it is.
bool PartOnTheScreen(Display* display, ScreenArea& area) {
  const int screen = DefaultScreen(display);
  const int right = std::min(area.x + area.width, DisplayWidth(display, screen));
  const int bottom = std::min(area.y + area.height, DisplayHeight(display, screen));
  area.x = std::max(area.x, 0);
  area.y = std::max(area.y, 0);
  area.width = right - area.x;
  area.height = bottom - area.y;
  return area.width > 0 && area.height > 0;
}

std::string Described(const ScreenArea& area) {
  return std::to_string(area.x) + ", " + std::to_string(area.y) + ", " +
         std::to_string(area.width) + " x " + std::to_string(area.height);
}

// What the screen shows in the rectangle (its part on the screen, into `area`), after the X
// server has drawn what it was sent; null when no part of it is on the screen or the read
// failed (its error noted). The caller destroys the picture.
XImage* ReadTheScreen(ScreenArea& area) {
  Display* display = wxGetX11Display();
  if (display == nullptr || !PartOnTheScreen(display, area)) return nullptr;
  XSync(display, False);
  TrappedRequests trapped("reading the screen at " + Described(area) + " (the screen " +
                          std::to_string(DisplayWidth(display, DefaultScreen(display))) + " x " +
                          std::to_string(DisplayHeight(display, DefaultScreen(display))) + ")");
  XImage* shot = XGetImage(display, DefaultRootWindow(display), area.x, area.y,
                           static_cast<unsigned>(area.width), static_cast<unsigned>(area.height),
                           AllPlanes, ZPixmap);
  if (!trapped.Done() && shot != nullptr) {
    XDestroyImage(shot);
    shot = nullptr;
  }
  return shot;
}

}  // namespace

void SyncWithXServer() {
  if (Display* display = wxGetX11Display()) XSync(display, False);
}

int DarkPixelsOnScreen(int x, int y, int width, int height) {
  ScreenArea area{x, y, width, height};
  XImage* shot = ReadTheScreen(area);
  if (shot == nullptr) return -1;
  int dark = 0;
  for (int row = 0; row < area.height; ++row)
    for (int col = 0; col < area.width; ++col) {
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
  TrappedRequests trapped("asking whether a window is mapped");
  XWindowAttributes attributes{};
  const bool asked = XGetWindowAttributes(display, gdk_x11_window_get_xid(top), &attributes) != 0;
  return trapped.Done() && asked && attributes.map_state == IsViewable;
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
  TrappedRequests trapped("pressing a key");
  XTestFakeKeyEvent(display, key, True, CurrentTime);
  XTestFakeKeyEvent(display, key, False, CurrentTime);
  XFlush(display);
  return trapped.Done();
}

}  // namespace

bool PressReturnOnTheKeyboard() { return PressKey(XK_Return); }

bool PressEscapeOnTheKeyboard() { return PressKey(XK_Escape); }

bool MovePointerOnTheScreen(int x, int y) {
  Display* display = TestDisplay();
  if (display == nullptr) return false;
  TrappedRequests trapped("moving the pointer");
  XTestFakeMotionEvent(display, DefaultScreen(display), x, y, CurrentTime);
  XFlush(display);
  return trapped.Done();
}

bool TurnTheWheelOneNotch(bool away) {
  Display* display = TestDisplay();
  if (display == nullptr) return false;
  const unsigned button = away ? 4 : 5;
  TrappedRequests trapped("turning the wheel");
  XTestFakeButtonEvent(display, button, True, CurrentTime);
  XTestFakeButtonEvent(display, button, False, CurrentTime);
  XFlush(display);
  return trapped.Done();
}

std::uint64_t ScreenFingerprint(int x, int y, int width, int height) {
  ScreenArea area{x, y, width, height};
  XImage* shot = ReadTheScreen(area);
  if (shot == nullptr) return 0;
  // FNV-1a over the pixels, row by row.
  std::uint64_t hash = 14695981039346656037ull;
  for (int row = 0; row < area.height; ++row)
    for (int col = 0; col < area.width; ++col) {
      hash ^= static_cast<std::uint64_t>(XGetPixel(shot, col, row) & 0xFFFFFF);
      hash *= 1099511628211ull;
    }
  XDestroyImage(shot);
  return hash == 0 ? 1 : hash;
}

namespace {

// Whether the program's requests are trapped (its trap open).
bool programTrapped = false;

}  // namespace

void TrapTheProgramsServerErrors() {
  GdkDisplay* display = ToolkitDisplay();
  if (programTrapped || display == nullptr) return;
  gdk_x11_display_error_trap_push(display);
  programTrapped = true;
}

std::vector<std::string> TakeServerErrors() {
  // The program's trap is ended (once the server has answered what it was sent) and opened
  // again: the toolkit keeps the last error a trap met.
  if (GdkDisplay* display = ToolkitDisplay(); display != nullptr && programTrapped) {
    const int code = gdk_x11_display_error_trap_pop(display);
    gdk_x11_display_error_trap_push(display);
    if (code != Success)
      NotedErrors().push_back(
          "X error of the program's requests: " +
          ErrorName(gdk_x11_display_get_xdisplay(display), code) +
          " (the last one met; GDK_SYNCHRONIZE=1 and a breakpoint in gdk_x_error show where)");
  }
  return std::exchange(NotedErrors(), {});
}

void SendARefusedRequest() {
  Display* display = wxGetX11Display();
  if (display == nullptr) return;
  const int screen = DefaultScreen(display);
  // Astride the screen's right edge.
  XImage* shot = XGetImage(display, DefaultRootWindow(display), DisplayWidth(display, screen) - 8,
                           0, 16, 16, AllPlanes, ZPixmap);
  if (shot != nullptr) XDestroyImage(shot);
}

}  // namespace galv

#endif  // GALV_BENCH_UI

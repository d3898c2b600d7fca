#include "tests/ui/display_requests.h"

#include <gdk/gdk.h>

// Last: the window system's names would shadow others.
#include <X11/Xlib.h>
#include <gdk/gdkx.h>

namespace galv::test {

unsigned long DisplayRequestsSent() {
  GdkDisplay* display = gdk_display_get_default();
  if (display == nullptr || !GDK_IS_X11_DISPLAY(display)) return 0;
  // The serial the next request will have: one past the requests sent so far.
  return XNextRequest(GDK_DISPLAY_XDISPLAY(display)) - 1;
}

}  // namespace galv::test

#include "tests/ui/wx_test_support.h"

#include <filesystem>

#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>
#include <wx/window.h>

// After wx: Xlib's macros (None, Bool, Status) would clash with names in wx's headers.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace galv::test {

void EnsureWxStarted() {
  if (wxTheApp != nullptr) return;
  wxApp::SetInstance(new wxApp);
  static int argc = 1;
  static char name[] = "galv_tests_ui";
  static char* argv[] = {name, nullptr};
  ASSERT_TRUE(wxEntryStart(argc, argv));
  ASSERT_TRUE(wxTheApp->CallOnInit());
  // A log window is modal and would hang the test.
  delete wxLog::SetActiveTarget(new wxLogStderr);
  wxInitAllImageHandlers();
}

void Pump(int milliseconds) {
  wxStopWatch watch;
  do {
    wxYield();  // runs a loop of its own when none is active
    wxTheApp->ProcessIdle();
    wxMilliSleep(5);
  } while (watch.Time() < milliseconds);
}

std::string SaveSnapshot(wxWindow* window, const std::string& name) {
  Pump(100);
  window->Update();
  const std::filesystem::path folder = GALV_SCREENSHOT_DIR;
  std::filesystem::create_directories(folder);
  const std::string path = (folder / (name + ".png")).string();
  // GTK 3 cannot read a window back through a device context: the picture comes from the X
  // server's screen, where the window is (the virtual display has no other windows over it).
  const wxRect rect = window->GetScreenRect();
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    ADD_FAILURE() << "no X display for the snapshot " << name;
    return path;
  }
  XImage* shot = XGetImage(display, DefaultRootWindow(display), rect.GetX(), rect.GetY(),
                           rect.GetWidth(), rect.GetHeight(), AllPlanes, ZPixmap);
  if (shot != nullptr) {
    wxImage image(rect.GetWidth(), rect.GetHeight());
    for (int y = 0; y < rect.GetHeight(); ++y)
      for (int x = 0; x < rect.GetWidth(); ++x) {
        const unsigned long pixel = XGetPixel(shot, x, y);
        image.SetRGB(x, y, (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
      }
    XDestroyImage(shot);
    EXPECT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_PNG)) << path;
  } else {
    ADD_FAILURE() << "the screen could not be read for the snapshot " << name;
  }
  XCloseDisplay(display);
  return path;
}

}  // namespace galv::test

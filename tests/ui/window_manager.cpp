#include "tests/ui/window_manager.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include <wx/toplevel.h>

#include <gtk/gtk.h>

// Last: the window system's names would shadow others.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <gdk/gdkx.h>

namespace galv::test {

namespace {

// The windows a root property lists (empty when it is not set).
std::vector<unsigned long> RootWindowList(const char* property) {
  std::vector<unsigned long> windows;
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return windows;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, DefaultRootWindow(display), XInternAtom(display, property, False),
                         0, 4096, False, XA_WINDOW, &type, &format, &count, &after,
                         &data) == Success &&
      data != nullptr && format == 32) {
    const auto* ids = reinterpret_cast<const unsigned long*>(data);
    windows.assign(ids, ids + count);
  }
  if (data != nullptr) XFree(data);
  XCloseDisplay(display);
  return windows;
}

}  // namespace

WindowManager::WindowManager(const std::filesystem::path& folder) {
  const pid_t parent = getpid();
  pid_ = fork();
  if (pid_ < 0) {
    error_ = "the window manager could not be started (fork)";
    return;
  }
  if (pid_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) _exit(127);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    close_range(3, ~0U, 0);
    // Its cache and session files go to the test's folder, not the user's.
    setenv("HOME", folder.c_str(), 1);
    setenv("XDG_CACHE_HOME", (folder / "cache").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
    _exit(127);
  }
  // It manages the screen once it names its check window on the root.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (RootWindowList("_NET_SUPPORTING_WM_CHECK").empty()) {
    if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
      pid_ = -1;
      error_ = "the window manager (openbox) did not start: is the openbox package installed?";
      return;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      error_ = "the window manager (openbox) did not take the screen within 10 seconds";
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

WindowManager::~WindowManager() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (waitpid(pid_, nullptr, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

std::vector<unsigned long> ManagedWindowsBottomFirst() {
  return RootWindowList("_NET_CLIENT_LIST_STACKING");
}

unsigned long XWindowOf(wxTopLevelWindow& window) {
  GdkWindow* own = window.m_widget ? gtk_widget_get_window(window.m_widget) : nullptr;
  return own != nullptr ? GDK_WINDOW_XID(own) : 0;
}

}  // namespace galv::test

#include "tests/ui/window_manager.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <wx/toplevel.h>

#include <gtk/gtk.h>

// Last: the window system's names would shadow others.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <gdk/gdkx.h>

namespace galv::test {

namespace {

// The windows a root property lists (empty when it is not set), asked through the connection
// given, else through one of its own.
std::vector<unsigned long> RootWindowList(const char* property, Display* held = nullptr) {
  std::vector<unsigned long> windows;
  Display* display = held != nullptr ? held : XOpenDisplay(nullptr);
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
  if (display != held) XCloseDisplay(display);
  return windows;
}

}  // namespace

namespace {

// The program of that name on PATH (empty: none).
std::string OnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string folders = path ? path : "/usr/bin:/bin";
  for (std::size_t at = 0; at <= folders.size();) {
    const std::size_t end = std::min(folders.find(':', at), folders.size());
    const std::string file = folders.substr(at, end - at) + "/" + name;
    if (access(file.c_str(), X_OK) == 0) return file;
    at = end + 1;
  }
  return std::string();
}

}  // namespace

WindowManager::WindowManager(const std::filesystem::path& folder) {
  // Should openbox end at its start (status 1), it is started again, three times at most.
  for (int attempt = 0; attempt < 3; ++attempt) {
    error_.clear();
    if (Start(folder) || error_.find("ended at its start") == std::string::npos) return;
  }
}

bool WindowManager::Start(const std::filesystem::path& folder) {
  const std::string program = OnPath("openbox");
  if (program.empty()) {
    error_ = "the window manager (openbox) did not start: is the openbox package installed?";
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // Everything the child needs is made here: between fork and exec a process of several threads
  // may only make system calls.
  const std::string log = (folder / "openbox.log").string();
  // Its cache and session files go to the test's folder, not the user's.
  std::vector<std::string> environment = {"HOME=" + folder.string(),
                                          "XDG_CACHE_HOME=" + (folder / "cache").string(),
                                          "XDG_CONFIG_HOME=" + (folder / "config").string()};
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    if (text.rfind("HOME=", 0) != 0 && text.rfind("XDG_CACHE_HOME=", 0) != 0 &&
        text.rfind("XDG_CONFIG_HOME=", 0) != 0)
      environment.push_back(text);
  }
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::string name = "openbox", noSession = "--sm-disable";
  char* argv[] = {name.data(), noSession.data(), nullptr};
  // A connection to the display held until the manager has the screen: the X server starts
  // afresh whenever its last client leaves, and drops a client that connects meanwhile. Each look
  // at the root below was such a last client, and now and then openbox, connecting meanwhile,
  // said "Failed to open the display" and ended (status 1), three starts in a row.
  const std::unique_ptr<Display, int (*)(Display*)> held(XOpenDisplay(nullptr), &XCloseDisplay);
  const pid_t parent = getpid();
  pid_ = fork();
  if (pid_ < 0) {
    error_ = "the window manager could not be started (fork)";
    return false;
  }
  if (pid_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) _exit(126);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    // What it says of itself (openbox writes its messages to both), for the test's message
    // when it ends early.
    const int said = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(said >= 0 ? said : null, STDOUT_FILENO);
    dup2(said >= 0 ? said : null, STDERR_FILENO);
    close_range(3, ~0U, 0);
    execve(program.c_str(), argv, envp.data());
    _exit(127);
  }
  // It manages the screen once it names its check window on the root.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (RootWindowList("_NET_SUPPORTING_WM_CHECK", held.get()).empty()) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      std::ifstream said(log);
      error_ = "the window manager (openbox) ended at its start (" +
               (WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                    : "status " + std::to_string(WEXITSTATUS(status))) +
               "): " + std::string(std::istreambuf_iterator<char>(said), {});
      return false;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      error_ = "the window manager (openbox) did not take the screen within 10 seconds";
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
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

ScreenRect TheScreen() {
  ScreenRect screen;
  if (Display* display = XOpenDisplay(nullptr)) {
    screen.width = DisplayWidth(display, DefaultScreen(display));
    screen.height = DisplayHeight(display, DefaultScreen(display));
    XCloseDisplay(display);
  }
  return screen;
}

ScreenRect ScreenPlaceOf(unsigned long window) {
  ScreenRect place;
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return place;
  XWindowAttributes attributes{};
  ::Window child = 0;
  if (XGetWindowAttributes(display, window, &attributes) != 0 &&
      attributes.map_state == IsViewable &&
      XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &place.x, &place.y,
                            &child) != 0) {
    place.width = attributes.width;
    place.height = attributes.height;
  } else {
    place = ScreenRect();
  }
  XCloseDisplay(display);
  return place;
}

}  // namespace galv::test

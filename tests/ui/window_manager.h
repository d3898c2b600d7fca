#pragma once
// A window manager on the test's virtual display, for the tests of what a user sees stacked over
// what. The virtual display has none of its own: there every window is on the screen the moment
// it is shown, in the order the program shows them. Under a manager (openbox, the Debian package
// of that name) a new frame waits until the manager has placed it, as on a desktop.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

class wxTopLevelWindow;
struct _XDisplay;

namespace galv::test {

class WindowManager {
 public:
  // Starts the manager on DISPLAY, its files kept in folder, and waits until it manages the
  // screen; Error() says why when it did not.
  explicit WindowManager(const std::filesystem::path& folder);
  // Ends the manager and reaps it: nothing of it outlives the test.
  ~WindowManager();
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;

  const std::string& Error() const { return error_; }

 private:
  // One start; false, and error_ says why, when the manager does not manage the screen.
  bool Start(const std::filesystem::path& folder);
  pid_t pid_ = -1;
  std::string error_;
  // A connection of the test's own to the display while the manager runs: the virtual display
  // resets when its last client leaves, and hangs up on a client that connects meanwhile (the
  // manager starting, its display "Failed to open" and its status 1, between two of the checks'
  // own short connections, before the program has its own).
  _XDisplay* held_ = nullptr;
};

// The X ids of the top-level windows the manager manages, the lowest first.
std::vector<unsigned long> ManagedWindowsBottomFirst();

// The X id of a top-level window of the program (0: it has none yet).
unsigned long XWindowOf(wxTopLevelWindow& window);

// A rectangle of the screen, in pixels.
struct ScreenRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool Within(const ScreenRect& outer) const {
    return x >= outer.x && y >= outer.y && x + width <= outer.x + outer.width &&
           y + height <= outer.y + outer.height;
  }
};
// The screen, and the place a window takes on it as the X server has it (its manager's frame
// left out; empty when it is not mapped).
ScreenRect TheScreen();
ScreenRect ScreenPlaceOf(unsigned long window);

}  // namespace galv::test

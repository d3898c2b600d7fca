#pragma once
// Work that must wait until a top-level window is on the screen. Under a window manager the
// toolkit holds a new frame back until the manager has said how wide its borders are; a dialog
// shown before then is placed first and the frame, mapped after it, covers it.

#include <functional>

class wxTopLevelWindow;

namespace galv {

// Runs job once window is mapped: at once when it already is (or when it has no window of the
// toolkit's), else from the event loop once the window system has mapped it. Should the window
// never be mapped (a window manager that starts it iconic), the job runs after two seconds all
// the same.
void RunWhenMapped(wxTopLevelWindow& window, std::function<void()> job);

}  // namespace galv

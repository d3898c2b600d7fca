// The running program's wait for work outside it (the fire kernel): the windows are drawn while
// it lasts and take no input, as in a program that waits; the wait cursor and the status bar say
// what goes on.
#include <algorithm>
#include <memory>
#include <optional>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/utils.h>

#include "app/wx_host.h"

namespace galv::ui {

void WxHost::WaitForWorkOutside(const std::function<bool()>& finished, unsigned pollMilliseconds) {
  // Every window refuses the user's input (a click, a key, its close box) until the work is
  // over; what they show is drawn again as the window system asks, and timers run.
  wxWindowDisabler noInput;
  // Without a running event loop (a command run from outside one), a loop of the wait's own.
  std::unique_ptr<wxGUIEventLoop> ownLoop;
  std::optional<wxEventLoopActivator> activeLoop;
  if (wxEventLoopBase::GetActive() == nullptr) {
    ownLoop = std::make_unique<wxGUIEventLoop>();
    activeLoop.emplace(ownLoop.get());
  }
  const unsigned nap = std::min(pollMilliseconds, 20u);
  unsigned sinceLastPoll = pollMilliseconds;
  for (;;) {
    if (sinceLastPoll >= pollMilliseconds) {
      if (finished()) return;
      sinceLastPoll = 0;
    }
    if (wxEventLoopBase* loop = wxEventLoopBase::GetActive())
      loop->YieldFor(wxEVT_CATEGORY_UI | wxEVT_CATEGORY_TIMER);
    wxMilliSleep(nap);
    sinceLastPoll += nap;
  }
}

}  // namespace galv::ui

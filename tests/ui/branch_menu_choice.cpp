#include "tests/ui/branch_menu_choice.h"

#include <memory>

#include <gtest/gtest.h>

#include <wx/menu.h>
#include <wx/window.h>

#include "platform/resources/command_ids.h"
#include "tests/ui/wx_test_support.h"
#include "windowkit/resource_ui.h"
#include "windowkit/wx_ids.h"

namespace galv::test {

namespace {

// The window's mouse event at a client point, as the window system delivers it.
void SendMouse(wxWindow& window, wxEventType type, const wxPoint& at) {
  wxMouseEvent event(type);
  event.SetPosition(at);
  event.SetEventObject(&window);
  window.GetEventHandler()->ProcessEvent(event);
}

}  // namespace

bool ChooseFromBranchMenuAt(wxWindow& window, const wxPoint& at, unsigned command,
                            const std::string& what) {
  bool chosen = false, done = false;
  // Runs while the menu is up (or as soon as it closed again, where the window system gives a
  // menu no grab): the item as the user chooses it.
  window.CallAfter([&] {
    std::unique_ptr<wxMenuBar> bar(CreateResMenuBar(IDR_BRANCH_POPUP));
    const bool listed = bar != nullptr && bar->FindItem(WxId(command)) != nullptr;
    wxUpdateUIEvent update(WxId(command));
    update.SetEventObject(&window);
    window.GetEventHandler()->ProcessEvent(update);
    const bool enabled = !update.GetSetEnabled() || update.GetEnabled();
    EXPECT_TRUE(listed) << what << ": the branch menu has no item " << command;
    EXPECT_TRUE(enabled) << what << ": item " << command << " is off";
    if (listed && enabled) {
      chosen = true;
      wxCommandEvent choose(wxEVT_MENU, WxId(command));
      choose.SetEventObject(&window);
      window.GetEventHandler()->ProcessEvent(choose);
    }
    done = true;
  });
  SendMouse(window, wxEVT_RIGHT_DOWN, at);
  SendMouse(window, wxEVT_RIGHT_UP, at);
  EXPECT_TRUE(PumpUntil([&] { return done; }, 30000)) << what << ": the item was never chosen";
  Settle();
  return chosen;
}

}  // namespace galv::test

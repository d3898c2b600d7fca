// The menu bar on the screen follows the window that becomes active, in the idle pass the event
// loop makes after the command, without any further event (a click) to bring it about.
#include <string>
#include <vector>

#include <wx/menu.h>

#include "app/main_frame.h"
#include "platform/resources/command_ids.h"
#include "windowkit/child_frame.h"
#include "windowkit/wx_ids.h"
#include "tests/ui/shell_fixture.h"

namespace galv::test {
namespace {

class MenuBarSwitchTest : public ShellTest {
 protected:
  // Chooses the command from the menu bar on the screen, then lets the event loop make its idle
  // pass as it does when no event follows: once, and again only while a window asks for more.
  void ChooseAndLetTheLoopIdle(unsigned command) {
    wxMenuBar* shown = MenuBarOnScreen();
    ASSERT_NE(shown, nullptr);
    wxMenu* menu = nullptr;
    wxMenuItem* item = shown->FindItem(WxId(command), &menu);
    ASSERT_NE(item, nullptr) << command << " is not on the menu bar on the screen";
    ASSERT_TRUE(menu->SendEvent(WxId(command))) << command << " reaches no handler";
    LetTheLoopIdle();
  }
  static void LetTheLoopIdle() {
    for (int pass = 0; pass < 20 && wxTheApp->ProcessIdle(); ++pass) {
    }
  }
  // The one menu bar shown: the main frame's or a window's (they all live in the main frame).
  wxMenuBar* MenuBarOnScreen() {
    std::vector<wxMenuBar*> shown;
    if (Frame().GetMenuBar() && Frame().GetMenuBar()->IsShown())
      shown.push_back(Frame().GetMenuBar());
    for (wxWindow* child : Frame().GetClientWindow()->GetChildren())
      if (auto* frame = dynamic_cast<wxMDIChildFrame*>(child))
        if (frame->GetMenuBar() && frame->GetMenuBar()->IsShown())
          shown.push_back(frame->GetMenuBar());
    EXPECT_EQ(shown.size(), 1u) << "menu bars shown at once";
    return shown.empty() ? nullptr : shown.front();
  }
  CChildFrame* Active() { return dynamic_cast<CChildFrame*>(Frame().GetActiveChild()); }
  // Chooses a command of the menu bar on the screen, as a click on its item does.
  bool ChooseOnScreen(unsigned command) {
    wxMenuBar* shown = MenuBarOnScreen();
    wxMenu* menu = nullptr;
    wxMenuItem* item = shown ? shown->FindItem(WxId(command), &menu) : nullptr;
    if (item == nullptr) return false;
    if (item->IsCheckable()) item->Check(!item->IsChecked());
    return menu->SendEvent(WxId(command), item->IsCheckable() ? item->IsChecked() : -1);
  }
};

// The menu bar kept the menus of the window before (the model information's, with its Fire menu,
// whose items opened nothing) after View > Schematic until the drawing was clicked.
TEST_F(MenuBarSwitchTest, TheMenusOfTheWindowBeforeStayedUntilTheDrawingWasClicked) {
  Start();
  files_.openAnswers.push_back(ModelFile("mine.gmd"));
  Command(ID_FILE_OPEN);
  CChildFrame* information = Active();
  ASSERT_NE(information, nullptr);
  EXPECT_EQ(MenuBarOnScreen(), information->GetMenuBar());

  // View > Schematic: its menus at once, the Mode menu among them, and its own items reach it.
  ChooseAndLetTheLoopIdle(ID_VIEW_SCHEMATIC);
  CChildFrame* schematic = Active();
  ASSERT_NE(schematic, nullptr);
  ASSERT_NE(schematic, information);
  EXPECT_EQ(schematic->GetTemplate().GetResourceId(), IDR_SCHEMATIC);
  ASSERT_EQ(MenuBarOnScreen(), schematic->GetMenuBar());
  EXPECT_NE(MenuBarOnScreen()->FindMenu("Mode"), wxNOT_FOUND);
  SaveSnapshot(&Frame(), "menu-bar-after-view-schematic");
  const bool levelBar = Frame().IsBarShown(IDR_SCHEMATIC_LEVELBAR);
  EXPECT_TRUE(ChooseOnScreen(ID_VIEW_SCHEMATIC_LEVELBAR));
  EXPECT_NE(Frame().IsBarShown(IDR_SCHEMATIC_LEVELBAR), levelBar);
  EXPECT_TRUE(ChooseOnScreen(ID_VIEW_SCHEMATIC_LEVELBAR));

  // View > 3-D View: the same.
  ChooseAndLetTheLoopIdle(ID_VIEW_3D);
  CChildFrame* visual = Active();
  ASSERT_NE(visual, nullptr);
  EXPECT_EQ(visual->GetTemplate().GetResourceId(), IDR_VISUAL);
  ASSERT_EQ(MenuBarOnScreen(), visual->GetMenuBar());
  EXPECT_EQ(MenuBarOnScreen()->FindMenu("Mode"), wxNOT_FOUND);
  const bool visualLevelBar = Frame().IsBarShown(IDR_VISUAL_LEVELBAR);
  EXPECT_TRUE(ChooseOnScreen(ID_VIEW_VISUAL_LEVELBAR));
  EXPECT_NE(Frame().IsBarShown(IDR_VISUAL_LEVELBAR), visualLevelBar);
  EXPECT_TRUE(ChooseOnScreen(ID_VIEW_VISUAL_LEVELBAR));

  // Back to the model information, a window already open (its tab clicked): its menus again.
  information->Activate();
  LetTheLoopIdle();
  EXPECT_EQ(Active(), information);
  EXPECT_EQ(MenuBarOnScreen(), information->GetMenuBar());
  // A new table: its menus.
  ChooseAndLetTheLoopIdle(ID_VIEW_BRANCH_INPUT);
  CChildFrame* table = Active();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->GetTemplate().GetResourceId(), IDR_BRANCHINPUT);
  EXPECT_EQ(MenuBarOnScreen(), table->GetMenuBar());
  EXPECT_EQ(MenuBarOnScreen()->FindMenu("Display"), wxNOT_FOUND);
  SaveSnapshot(&Frame(), "menu-bar-after-view-branch-input");
}

}  // namespace
}  // namespace galv::test

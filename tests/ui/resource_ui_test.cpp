// The resource module's menus, keys, tool bars and layouts as the window system takes them.
#include <map>
#include <set>

#include <wx/accel.h>
#include <wx/app.h>
#include <wx/aui/auibar.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/xrc/xmlres.h>

#include "app/main_frame.h"
#include "windowkit/resource_ui.h"
#include "windowkit/wx_ids.h"
#include "platform/resources/resource_tables.h"
#include "platform/resources/command_ids.h"
#include "tests/ui/shell_fixture.h"

namespace galv::test {
namespace {

// Checks that the resource tables survive their passage into wxWidgets: command ids stay distinct,
// and menus, keys, tool bars and layouts come out as the tables describe them. The tests read a
// table with the LoadRes functions, build the real control from the same resource id and compare
// the two. WxId links both sides, turning a resource's number into the id the window system uses.
const auto& kFrameKinds = kFrameResourceIds;

// Every command of the module: each keeps an id of its own after the window system's mapping.
TEST(ResourceUi, EveryCommandHasAWindowSystemIdOfItsOwn) {
  std::map<int, unsigned> owners;
  auto note = [&](unsigned command) {
    // Entries with command 0 are passed over, so they claim no id.
    if (command == 0) return;
    const int id = WxId(command);
    EXPECT_GT(id, 0);
    EXPECT_LT(id, 0x7FFF);
    // Ids from wxID_LOWEST to wxID_HIGHEST belong to the toolkit's stock commands, whose meaning a
    // program command must not take on.
    EXPECT_FALSE(id >= wxID_LOWEST && id <= wxID_HIGHEST) << command << " meets a stock id";
    // An existing entry is left in place by emplace, so the same command may recur in several
    // menus and bars. If two different commands map to one id, the second finds the first as owner
    // and fails.
    auto [it, added] = owners.emplace(id, command);
    EXPECT_TRUE(added || it->second == command)
        << "commands " << command << " and " << it->second << " share id " << id;
  };
  for (unsigned kind : kFrameKinds) {
    for (const GalvResMenuItem& item : LoadResMenu(kind)) note(item.command);
    for (const GalvResButton& button : LoadResToolbar(kind)) note(button.command);
  }
  for (unsigned bar : kBarToolbarIds)
    for (const GalvResButton& button : LoadResToolbar(bar)) note(button.command);
  // The recent-file commands are numbered consecutively from the first, so the whole range is
  // reserved here.
  for (unsigned i = 0; i < ID_FILE_MRU_COUNT; ++i) note(ID_FILE_MRU_FILE1 + i);
  note(ID_INDICATOR_MODIFIED);
}

class ResourceUiTest : public ShellTest {};

TEST_F(ResourceUiTest, EveryMenuBuildsWithItsKeysAndCheckItems) {
  Start();
  for (unsigned kind : kFrameKinds) {
    SCOPED_TRACE(kind);
    std::vector<wxMenu*> recent;
    // The bar is never attached to a frame, so the test owns it and must free it. The menus in
    // recent belong to the bar.
    std::unique_ptr<wxMenuBar> bar(CreateResMenuBar(kind, &recent));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(recent.size(), 1u) << "one list of recent files";
    std::set<unsigned> checks;
    for (const GalvResMenuItem& item : LoadResMenu(kind)) {
      if (item.kind != GALVRES_MENU_ITEM && item.kind != GALVRES_MENU_CHECK) continue;
      wxMenuItem* built = bar->FindItem(WxId(item.command));
      ASSERT_NE(built, nullptr) << item.command;
      EXPECT_EQ(built->IsCheckable(), item.kind == GALVRES_MENU_CHECK) << item.command;
      EXPECT_EQ(built->GetHelp().utf8_string(), CommandPrompt(item.command));
    }
    for (const GalvResAccelerator& key : LoadResAccelerators(kind)) {
      wxAcceleratorEntry entry;
      EXPECT_TRUE(entry.FromString(key.keys)) << key.keys;
      wxMenuItem* built = bar->FindItem(WxId(key.command));
      ASSERT_NE(built, nullptr);
      ASSERT_NE(built->GetAccel(), nullptr) << key.keys;
      // The comparison is by text, so a key in the table must be spelled just as wxWidgets writes
      // it, not merely in a form it can parse.
      EXPECT_EQ(built->GetAccel()->ToString(), wxString(key.keys));
      delete built->GetAccel();
    }
  }
}

TEST_F(ResourceUiTest, ToolBarsTakeTheirButtonsImagesAndTips) {
  Start();
  wxAuiToolBar bar(&Frame(), wxID_ANY);
  ASSERT_TRUE(LoadResToolbarInto(bar, IDR_SCHEMATIC_TOOLBAR));
  const auto buttons = LoadResToolbar(IDR_SCHEMATIC_TOOLBAR);
  // The counts must agree before the loop, which pairs tools and table entries by index.
  ASSERT_EQ(bar.GetToolCount(), buttons.size());
  for (size_t i = 0; i < buttons.size(); ++i) {
    wxAuiToolBarItem* tool = bar.FindToolByIndex(int(i));
    EXPECT_EQ(tool->GetId(), WxId(buttons[i].command));
    EXPECT_TRUE(tool->GetBitmapBundle().IsOk());
    EXPECT_EQ(tool->GetKind(), wxITEM_CHECK);
    EXPECT_EQ(tool->GetShortHelp().utf8_string(), CommandTip(buttons[i].command));
  }
  // The loop takes its expected tips from CommandTip itself, so these literals pin down the actual
  // wording, and show that tip and prompt are separate texts.
  EXPECT_EQ(CommandTip(ID_MODE_SELECT), "Select");
  EXPECT_EQ(CommandPrompt(ID_MODE_SELECT), "Selects branches and junctions");
  // An unknown resource id is reported by the return value: false here, and a null panel for
  // layouts.
  EXPECT_FALSE(LoadResToolbarInto(bar, 99999));
}

TEST_F(ResourceUiTest, LayoutsGiveTheirControlsTheControlIds) {
  Start();
  wxPanel* panel = LoadPanelLayout(&Frame(), IDD_SCHEMATIC_RESULTBAR);
  ASSERT_NE(panel, nullptr);
  for (unsigned id : {IDC_RESULT_KIND, IDC_RESULT_MODE, IDC_RESULT_PARAM, IDC_RESULT_TIME,
                      IDC_RESULT_FIRST, IDC_RESULT_KIND3})
    EXPECT_NE(panel->FindWindow(WxId(id)), nullptr) << id;
  panel->Destroy();
  EXPECT_EQ(LoadPanelLayout(&Frame(), 99999), nullptr);
}

}  // namespace
}  // namespace galv::test

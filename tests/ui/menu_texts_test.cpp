// The menus of the menu bar, opened as a user opens them (a click on the menu's title): every
// item shows its whole text, its key beside it, the first time its menu opens as well as later.
#include <string>
#include <vector>

#include <gtk/gtk.h>

#include <wx/menu.h>
#include <wx/uiaction.h>

#include "app/main_frame.h"
#include "document/galvwin_doc.h"
#include "document/junction_area.h"
#include "document/update_batch.h"
#include "platform/resources/command_ids.h"
#include "tests/ui/shell_fixture.h"
#include "tests/views_support/branch_test_model.h"

namespace galv::test {
namespace {

class MenuTextsTest : public ShellTest {
 protected:
  // Clicks the title of the menu bar's menu at index, as a user does; the menu, once it shows.
  wxMenu* OpenByClick(wxMenuBar& bar, size_t index) {
    wxMenu* menu = bar.GetMenu(index);
    GtkWidget* title = menu->m_owner;
    GdkWindow* window = gtk_widget_get_window(title);
    if (window == nullptr) return nullptr;
    int x = 0, y = 0;
    gdk_window_get_origin(window, &x, &y);
    GtkAllocation place;
    gtk_widget_get_allocation(title, &place);
    wxUIActionSimulator mouse;
    mouse.MouseMove(x + place.x + place.width / 2, y + place.y + place.height / 2);
    Settle();
    mouse.MouseClick();
    // The menu shows when the toolkit has mapped it and laid out its items.
    PumpUntil([&] { return gtk_widget_get_mapped(menu->m_menu); }, 30000);
    Settle();
    return gtk_widget_get_mapped(menu->m_menu) ? menu : nullptr;
  }

  // Closes the open menu as a click elsewhere does: its bar lets go.
  static void CloseMenu(wxMenu& menu) {
    if (GtkWidget* bar = gtk_widget_get_parent(menu.m_owner))
      gtk_menu_shell_deactivate(GTK_MENU_SHELL(bar));
    PumpUntil([&] { return !gtk_widget_get_mapped(menu.m_menu); }, 30000);
    Settle();
  }

  // The items of the open menu whose text (with its key) has less room than it needs.
  static std::vector<std::string> ItemsCutShort(wxMenu& menu) {
    std::vector<std::string> cut;
    for (wxMenuItem* item : menu.GetMenuItems()) {
      if (item->IsSeparator() || item->GetMenuItem() == nullptr) continue;
      GtkWidget* text = gtk_bin_get_child(GTK_BIN(item->GetMenuItem()));
      if (text == nullptr || !gtk_widget_get_mapped(text)) continue;
      int least = 0, natural = 0;
      gtk_widget_get_preferred_width(text, &least, &natural);
      const int room = gtk_widget_get_allocated_width(text);
      if (room < natural)
        cut.push_back("\"" + item->GetItemLabel().utf8_string() + "\": " + std::to_string(room) +
                      " of " + std::to_string(natural) + " pixels");
    }
    return cut;
  }

  // Opens every menu of the bar on the screen in turn and checks its items' texts.
  void CheckEveryMenu(const std::string& window) {
    wxMenuBar* bar = MenuFrame().GetMenuBar();
    ASSERT_NE(bar, nullptr);
    for (size_t i = 0; i < bar->GetMenuCount(); ++i) {
      const std::string title = bar->GetMenuLabelText(i).utf8_string();
      SCOPED_TRACE(window + ", " + title);
      wxMenu* menu = OpenByClick(*bar, i);
      ASSERT_NE(menu, nullptr) << "the menu did not open";
      for (const std::string& item : ItemsCutShort(*menu)) ADD_FAILURE() << item;
      CloseMenu(*menu);
    }
  }
};

// Mended fault: the Edit menu's first opening in Model Information showed "Undo Chang": the menu
// took its width from the items' texts before they were brought up to date as it opened.
TEST_F(MenuTextsTest, EveryMenuShowsItsItemsWholeTheFirstTimeItOpens) {
  BranchTestModel model;
  model.AddFanLoop();
  const std::filesystem::path path = dir_ / "mine.gmd";
  ASSERT_TRUE(model.doc().OnSaveDocument(path));
  Start();
  CheckEveryMenu("no model");
  files_.openAnswers.push_back(path);
  Command(ID_FILE_OPEN);
  auto* doc = dynamic_cast<CGalvwinDoc*>(OnlyDocument());
  ASSERT_NE(doc, nullptr);
  Pump();
  CheckEveryMenu("Model Information");
  // A change to undo: Undo names it.
  {
    CUpdateBatch batch(*doc);
    doc->Junctions().SetJunctionCellText("Y Coord", 1, "77");
  }
  Pump();
  CheckEveryMenu("Model Information after a change");
  for (unsigned command : {ID_VIEW_BRANCH_INPUT, ID_VIEW_SCHEMATIC}) {
    Command(command);
    Pump();
    CheckEveryMenu(MenuFrame().GetTitle().utf8_string());
  }
}

}  // namespace
}  // namespace galv::test

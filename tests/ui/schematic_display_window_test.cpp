// The schematic's display options in the program's own window, chosen from its menus as a user
// chooses them: the parameter shown and its name in the status bar, the colour modes seen in the
// picture's pixels, a display switch, the level bar shown and hidden, and the reversal of the
// branches of negative flow.
#include <string>

#include <wx/image.h>
#include <wx/menu.h>

#include "windowkit/child_frame.h"
#include "app/main_frame.h"
#include "windowkit/wx_ids.h"
#include "document/galvwin_doc.h"
#include "document/library_area.h"
#include "document/model_tables.h"
#include "modeldb/junction_data_set.h"
#include "platform/resources/command_ids.h"
#include "platform/resources/resource_strings.h"
#include "schematic/schematic_strings.h"
#include "schematic/ui/schematic_window.h"
#include "tests/ui/picture_pixels.h"
#include "tests/ui/table_window_test.h"
#include "tests/ui/wx_test_support.h"
#include "tests/views_support/branch_test_model.h"

namespace galv::test {
namespace {

using ui::CSchematicWindow;

// How many pixels of the picture are not white: the ink of lines, marks and (smoothed) letters.
int CountInk(const wxBitmap& picture) {
  return picture.GetWidth() * picture.GetHeight() - CountPixels(picture, 255, 255, 255);
}

class SchematicDisplayWindowTest : public TableWindowTest {
 protected:
  // A metric model of one loop driven by a fan: junctions 1 (0, 0), 2 (300, 0) and 3 (150, 200),
  // its closing branch stored from 1 to 3 against its flow. Simulated, with every colour range of
  // "Quantity" red; saved and opened through File Open, its schematic shown.
  CSchematicWindow* OpenLoop() {
    const std::filesystem::path path = dir_ / "display.gmd";
    {
      BranchTestModel model;
      loop_ = model.AddFanLoop();
      CGalvwinDoc& doc = model.doc();
      doc.GetDatabase()->Execute(
          "UPDATE JunctionData SET [X Coord] = CASE [Junction Number] WHEN 1 THEN 0 WHEN 2 THEN "
          "300 ELSE 150 END, [Y Coord] = CASE [Junction Number] WHEN 3 THEN 200 ELSE 0 END");
      doc.Tables().GetJunctionDataSet()->Rescan();
      doc.OnExecuteSimulation();
      const double maxima[6] = {1000, 2000, 3000, 4000, 5000, 6000};
      const std::uint8_t red[6] = {3, 3, 3, 3, 3, 3};
      EXPECT_TRUE(doc.Libraries().OpenColorRanges2("Quantity", maxima, red));
      EXPECT_TRUE(doc.OnSaveDocument(path));
    }
    files_.openAnswers.push_back(path);
    Command(ID_FILE_OPEN);
    doc_ = dynamic_cast<CGalvwinDoc*>(OnlyDocument());
    Command(ID_VIEW_SCHEMATIC);
    Pump();
    auto* frame = dynamic_cast<CChildFrame*>(Frame().GetActiveChild());
    return frame ? dynamic_cast<CSchematicWindow*>(frame->GetView()) : nullptr;
  }
  // Whether a menu item of the active window is ticked, as the idle pass left it.
  bool MenuTicked(unsigned command) {
    wxFrame& frame = MenuFrame();
    frame.UpdateWindowUI(wxUPDATE_UI_RECURSE);
    wxMenuItem* item = frame.GetMenuBar()->FindItem(WxId(command));
    return item != nullptr && item->IsCheckable() && item->IsChecked();
  }

  BranchTestModel::Loop loop_{};
  CGalvwinDoc* doc_ = nullptr;
};

TEST_F(SchematicDisplayWindowTest, DisplayItemsChangeWhatTheSchematicShows) {
  Start();
  CSchematicWindow* window = OpenLoop();
  ASSERT_NE(window, nullptr);
  ASSERT_NE(doc_, nullptr);

  // 1. Display > Quantity: ticked, and named with its unit in the status bar.
  EXPECT_TRUE(MenuTicked(ID_SHOW_NO_PARAMETER));
  Command(ID_SHOW_QUANTITY);
  EXPECT_TRUE(MenuTicked(ID_SHOW_QUANTITY));
  EXPECT_FALSE(MenuTicked(ID_SHOW_NO_PARAMETER));
  EXPECT_EQ(
      Frame().GetStatusPaneText(1).utf8_string(),
      LoadResString(IDS_TITLE_QUANTITY) + " " + LoadResString(IDS_TITLE_UNIT_QUANTITY_METRIC));
  const int plainInk = CountPixels(window->GetPicture(), 0, 0, 0);
  EXPECT_GT(plainInk, 300);
  EXPECT_EQ(CountPixels(window->GetPicture(), 255, 0, 0), 0);
  SaveSnapshot(&Frame(), "schematic-display-quantity");

  // 2. Colour by range with values: the branches in their range's red.
  Command(ID_COLOR_MODE1);
  EXPECT_TRUE(MenuTicked(ID_COLOR_MODE1));
  EXPECT_FALSE(MenuTicked(ID_COLOR_MODE0));
  const int rangedRed = CountPixels(window->GetPicture(), 255, 0, 0);
  EXPECT_GT(rangedRed, 300);
  EXPECT_LT(CountPixels(window->GetPicture(), 0, 0, 0), plainInk);
  SaveSnapshot(&Frame(), "schematic-display-colour-ranges");

  // 3. Without values: still red, the value texts and arrows gone.
  const int rangedInk = CountInk(window->GetPicture());
  Command(ID_COLOR_MODE2);
  EXPECT_TRUE(MenuTicked(ID_COLOR_MODE2));
  EXPECT_FALSE(MenuTicked(ID_COLOR_MODE1));
  EXPECT_GT(CountPixels(window->GetPicture(), 255, 0, 0), 300);
  EXPECT_LT(CountInk(window->GetPicture()), rangedInk);
  EXPECT_FALSE(window->GetSchematicView().Marks().showValues);
  SaveSnapshot(&Frame(), "schematic-display-ranges-without-values");

  // 4. No colour: black again.
  Command(ID_COLOR_MODE0);
  EXPECT_TRUE(MenuTicked(ID_COLOR_MODE0));
  EXPECT_EQ(CountPixels(window->GetPicture(), 255, 0, 0), 0);
  EXPECT_EQ(CountPixels(window->GetPicture(), 0, 0, 0), plainInk);

  // 5. Junction numbers off: less ink; stored in the model.
  EXPECT_TRUE(MenuTicked(ID_SHOW_JUNCTION_NUMBERS));
  const int withNumbers = CountInk(window->GetPicture());
  Command(ID_SHOW_JUNCTION_NUMBERS);
  EXPECT_FALSE(MenuTicked(ID_SHOW_JUNCTION_NUMBERS));
  EXPECT_LT(CountInk(window->GetPicture()), withNumbers);
  int stored = -1;
  EXPECT_TRUE(doc_->GetMiscInt("ShowJNums", stored, false));
  EXPECT_EQ(stored, 0);

  // 6. View > Level Bar hides the level bar and shows it again.
  EXPECT_TRUE(MenuTicked(ID_VIEW_SCHEMATIC_LEVELBAR));
  Command(ID_VIEW_SCHEMATIC_LEVELBAR);
  EXPECT_FALSE(Frame().IsBarShown(IDR_SCHEMATIC_LEVELBAR));
  EXPECT_FALSE(MenuTicked(ID_VIEW_SCHEMATIC_LEVELBAR));
  SaveSnapshot(&Frame(), "schematic-display-without-level-bar");
  Command(ID_VIEW_SCHEMATIC_LEVELBAR);
  EXPECT_TRUE(Frame().IsBarShown(IDR_SCHEMATIC_LEVELBAR));

  // 7. Model > Reverse Branches with Negative Flow: the closing branch turned, with no step to
  // undo, and the command still on.
  ASSERT_TRUE(CanChoose(ID_REVERSE_NEGATIVE_BRANCHES));
  Command(ID_REVERSE_NEGATIVE_BRANCHES);
  EXPECT_EQ(window->GetSchematicView().Branches().Find(loop_.reversed)->data.m_nFrom, 3);
  EXPECT_TRUE(CanChoose(ID_REVERSE_NEGATIVE_BRANCHES));
  EXPECT_FALSE(CanChoose(ID_EDIT_UNDO));
}

}  // namespace
}  // namespace galv::test

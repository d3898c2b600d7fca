// A view's window chosen by its tab while a value is being typed into the table in front, as the
// user clicks the tab: the value is stored and the window comes forward, or the value is refused,
// its message shows over the table and the table stays in front with the focus on the value.
#include <string>

#include <wx/dialog.h>
#include <wx/uiaction.h>

#include "app/main_frame.h"
#include "platform/resources/command_ids.h"
#include "tableviews/ui/table_view_window.h"
#include "tests/ui/example_window_test.h"
#include "tests/ui/view_tabs.h"
#include "tests/ui/wx_test_support.h"
#include "windowkit/child_frame.h"

namespace galv::test {
namespace {

using ui::CTableViewWindow;

class ViewTabSwitchTest : public ExampleWindowTest {
 protected:
  // The window of the cell editor open in the table.
  static wxWindow* Editor(CTableViewWindow& table) {
    if (!table.IsCellEditControlShown()) return nullptr;
    wxGridCellEditor* editor =
        table.GetCellEditor(table.GetGridCursorRow(), table.GetGridCursorCol());
    wxWindow* control = editor->GetControl();
    editor->DecRef();
    return control;
  }
};

// Used to: the window of the tab came forward, "Please enter a number." showed over it and it
// stayed in front, the refused text waiting unseen in the table behind it.
TEST_F(ViewTabSwitchTest, ATabClickedStoresTheValueBeingTypedOrKeepsTheTableOnTheValueRefused) {
  StartOnTheExample();
  CChildFrame* input = OpenView(ID_VIEW_BRANCH_INPUT);
  CChildFrame* junctions = OpenView(ID_VIEW_JUNCTION_DATA);
  CChildFrame* schematic = OpenView(ID_VIEW_SCHEMATIC);
  ASSERT_NE(input, nullptr);
  ASSERT_NE(junctions, nullptr);
  ASSERT_NE(schematic, nullptr);
  ASSERT_NE(input, junctions);
  ASSERT_NE(junctions, schematic);
  const struct {
    const char* how;
    CChildFrame* from;
    const char* column;
    const char* typed;
    CChildFrame* to;
    bool refused;
  } cases[] = {
      {"abc, Branch Input to Junctions", input, "Resistance", "abc", junctions, true},
      {"abc, Junctions to the schematic", junctions, "X Coord", "abc", schematic, true},
      {"0.0444, Branch Input to Junctions", input, "Resistance", "0.0444", junctions, false},
      {"1.5, Junctions to the schematic", junctions, "X Coord", "1.5", schematic, false},
  };
  int pictures = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    ClickViewTab(Frame(), *c.from);
    ASSERT_TRUE(PumpUntil([&] { return ActiveFrame() == c.from; }));
    auto* table = dynamic_cast<CTableViewWindow*>(c.from->GetView());
    ASSERT_NE(table, nullptr);
    const int col = table->GetTableView().FindColumnByName(c.column);
    ASSERT_GT(col, 0);
    const std::string before = Shown(*table, 1, col);
    table->SetFocus();
    table->SetCurrentCell(1, col);
    Pump();
    wxUIActionSimulator().Text(c.typed);
    ASSERT_TRUE(PumpUntil([&] { return table->IsEditing() && table->GetEditText() == c.typed; }));

    shownDialogs.clear();
    CChildFrame* behindTheBox = nullptr;
    const std::string picture = "tab-switch-refused-" + std::to_string(++pictures);
    if (c.refused)
      HandleNextDialog(
          [&](wxDialog& box) {
            behindTheBox = ActiveFrame();
            SaveSnapshot(&Frame(), picture);
            PressButton(box, wxID_OK);
          },
          "");
    ClickViewTab(Frame(), *c.to);
    if (c.refused) {
      EXPECT_TRUE(PumpUntil([&] {
        return shownDialogs.size() == 1 && ActiveFrame() == c.from && Editor(*table) != nullptr &&
               wxWindow::FindFocus() == Editor(*table);
      }));
      ASSERT_EQ(shownDialogs.size(), 1u);
      EXPECT_EQ(shownDialogs[0].message, "Please enter a number.");
      EXPECT_EQ(behindTheBox, c.from) << "the message showed over another window";
      EXPECT_EQ(ActiveFrame(), c.from);
      EXPECT_EQ(table->GetEditText(), c.typed);
      EXPECT_EQ(Shown(*table, 1, col), before);
      // The user takes the typing back.
      wxUIActionSimulator().Char(WXK_ESCAPE);
      EXPECT_TRUE(PumpUntil([&] { return !table->IsEditing(); }));
      EXPECT_EQ(Shown(*table, 1, col), before);
    } else {
      EXPECT_TRUE(PumpUntil([&] { return ActiveFrame() == c.to; }));
      EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
      EXPECT_FALSE(table->IsEditing());
      EXPECT_DOUBLE_EQ(std::stod(Shown(*table, 1, col)), std::stod(c.typed));
    }
  }
}

}  // namespace
}  // namespace galv::test

// The first pane of the status bar as the user reads it on the example model: the text an action
// wrote there stays until the next command, which starts from the idle text ("Ready"), so that a
// text does not outlive what it told of (a model closed, a deletion undone).
#include <string>

#include <wx/uiaction.h>

#include "app/main_frame.h"
#include "document/branch_area.h"
#include "document/galvwin_doc.h"
#include "platform/resources/command_ids.h"
#include "schematic/schematic_editor.h"
#include "schematic/schematic_view.h"
#include "schematic/ui/schematic_window.h"
#include "tests/ui/example_window_test.h"
#include "tests/ui/wx_test_support.h"

namespace galv::test {
namespace {

class StatusTextTest : public ExampleWindowTest {
 protected:
  std::string StatusText() { return Frame().GetStatusPaneText(0).utf8_string(); }
  // Clicks the middle of the branch in the schematic with the pointer, as a user selects it.
  static void ClickBranch(ui::CSchematicWindow& window, const BranchRecord& branch) {
    const CSchematicView& view = window.GetSchematicView();
    const CJunction& from = view.Junctions().at(branch.data.m_nFrom).data;
    const CJunction& to = view.Junctions().at(branch.data.m_nTo).data;
    const DevicePoint middle = view.Transform().ToDevice((from.m_dXCoord + to.m_dXCoord) / 2,
                                                         (from.m_dYCoord + to.m_dYCoord) / 2);
    wxUIActionSimulator sim;
    sim.MouseMove(window.ClientToScreen(wxPoint(middle.x, middle.y)));
    sim.MouseClick();
    Settle();
  }
};

// Used to: "1 branch(es) deleted." stayed after the deletion was undone, and "Simulation complete
// after 16 iterations." after the model was closed.
TEST_F(StatusTextTest, TheTextOfAnActionGoesWithTheNextCommand) {
  CGalvwinDoc* doc = StartOnTheExample();
  ASSERT_NE(doc, nullptr);
  auto* schematic = dynamic_cast<ui::CSchematicWindow*>(OpenView(ID_VIEW_SCHEMATIC)->GetView());
  ASSERT_NE(schematic, nullptr);
  const int branches = doc->Branches().GetBranchCount();
  const BranchRecord* first = schematic->GetSchematicView().Branches().AtPlace(0);
  ASSERT_NE(first, nullptr);
  // The branch by its ends: the one Undo brings back is a record of its own.
  const int from = first->data.m_nFrom, to = first->data.m_nTo;
  const auto branchShown = [&]() -> const BranchRecord* {
    const BranchRecord* found = nullptr;
    schematic->GetSchematicView().Branches().ForEach([&](const BranchRecord& record) {
      if (record.data.m_nFrom == from && record.data.m_nTo == to) found = &record;
    });
    return found;
  };

  // A branch deleted, then the deletion undone by the key and from the menu.
  const struct {
    const char* how;
    bool key;
  } undos[] = {{"Ctrl+Z", true}, {"Edit > Undo", false}};
  for (const auto& undo : undos) {
    SCOPED_TRACE(undo.how);
    const BranchRecord* branch = branchShown();
    ASSERT_NE(branch, nullptr);
    ClickBranch(*schematic, *branch);
    ASSERT_EQ(schematic->GetSchematicView().Editor().CollectSelectedBranches(),
              std::vector<std::int32_t>{branch->data.m_nBranchID});
    Command(ID_DELETE_BRANCHES);
    Settle();
    ASSERT_EQ(doc->Branches().GetBranchCount(), branches - 1);
    // The deletion writes no count of its own.
    EXPECT_EQ(StatusText(), "Ready");
    if (undo.key) {
      ASSERT_TRUE(FocusOn(*schematic)) << "the schematic did not get the keyboard";
      wxUIActionSimulator().Char('Z', wxMOD_CONTROL);
    } else {
      Command(ID_EDIT_UNDO);
    }
    EXPECT_TRUE(PumpUntil(
        [&] { return doc->Branches().GetBranchCount() == branches && branchShown() != nullptr; }));
    Settle();
    EXPECT_EQ(StatusText(), "Ready");
  }

  // The model run, then closed.
  ASSERT_TRUE(FocusOn(*schematic)) << "the schematic did not get the keyboard";
  wxUIActionSimulator().Char(WXK_F5);
  EXPECT_TRUE(PumpUntil([&] { return StatusText().find("Simulation complete") == 0; }));
  AnswerNextDialog(wxID_NO);  // the changes not saved
  Command(ID_FILE_CLOSE);
  Settle();
  EXPECT_TRUE(App().GetDocuments().empty());
  EXPECT_EQ(StatusText(), "Ready");
  SaveSnapshot(&Frame(), "status-text-after-close");
}

}  // namespace
}  // namespace galv::test

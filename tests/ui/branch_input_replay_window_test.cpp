// Branch Input in a real window, hiding its excluded branches, while an Undo and a Redo of a
// deletion of many rows replay row after row: the grid hides exactly the excluded branches' rows
// at every step, and each shown row lies where the heights of the rows above it put it (rows that
// the grid hides and shows many at a time are given their heights in one pass).
#include <memory>
#include <string>

#include <wx/frame.h>

#include "modeldb/branch_strings.h"
#include "platform/resources/command_ids.h"
#include "platform/resources/resource_strings.h"
#include "tableviews/branch_input_view.h"
#include "gridkit/grid_command_ids.h"
#include "gridkit/ui/grid_window.h"
#include "tests/support/scripted_host.h"
#include "tests/ui/wx_test_support.h"
#include "tests/views_support/branch_test_model.h"

namespace galv::test {
namespace {

using ui::CKTRGridWindow;

constexpr int kBranches = 40;

class BranchInputReplayWindowTest : public WxTest {
 protected:
  void SetUp() override {
    WxTest::SetUp();
    model_.AddJunctions(1, kBranches + 1);
    for (int from = 1; from <= kBranches; ++from) {
      const std::int32_t branch = model_.AddBranch(from, from + 1);
      ASSERT_GT(model_.SetCell(branch, "Description", "B" + std::to_string(from)), 0);
      if (from % 3 == 2) {
        ASSERT_GT(model_.SetCell(branch, "Excluded", LoadResString(IDS_CHOICE_YES)), 0);
      }
    }
    model_.doc().GetUndoRedo()->Clear();
    frame_ = new wxFrame(nullptr, wxID_ANY, "Branch Input", wxDefaultPosition, wxSize(900, 700));
    view_ = std::make_unique<CBranchInputView>(model_.doc());
    grid_ = new CKTRGridWindow(frame_, *view_);
    frame_->Show();
    Pump();
    view_->OnInitialUpdate();
    ASSERT_TRUE(view_->OnCommand(ID_SHOW_EXCLUDED_BRANCHES));
    Settle();
  }
  void TearDown() override {
    if (frame_ != nullptr) {
      frame_->Destroy();
      Pump();
    }
    view_.reset();
  }

  // The rows the grid hides ("B2 B5 ..."), after checking that each hidden row has no height
  // and each shown row its height and its place below the rows above it.
  std::string HiddenRows() {
    std::string hidden;
    int top = grid_->CellToRect(0, 0).GetY();
    for (int row = 0; row < grid_->GetNumberRows(); ++row) {
      EXPECT_EQ(grid_->IsRowShown(row), !view_->IsRowHidden(row + 1)) << "row " << row + 1;
      EXPECT_EQ(grid_->CellToRect(row, 0).GetY(), top) << "row " << row + 1;
      if (grid_->IsRowShown(row)) {
        EXPECT_EQ(grid_->GetRowSize(row), grid_->GetDefaultRowSize()) << "row " << row + 1;
        top += grid_->GetRowSize(row);
      } else {
        // (A hidden row's cells show nothing: its branch says which it is.)
        hidden += (hidden.empty() ? "" : " ") +
                  model_.Field(view_->m_rowRecordIDs[static_cast<std::size_t>(row)], "Description");
      }
    }
    return hidden;
  }

  // The excluded branches from Bfirst on, every third.
  static std::string Excluded(int first) {
    std::string names;
    for (int from = first; from <= kBranches; from += 3)
      names += (names.empty() ? "B" : " B") + std::to_string(from);
    return names;
  }

  void Choose(unsigned command) {
    ASSERT_TRUE(view_->OnCommand(command));
    Settle();
  }

  ScriptedHost host_;
  BranchTestModel model_;
  std::unique_ptr<CBranchInputView> view_;
  wxFrame* frame_ = nullptr;
  CKTRGridWindow* grid_ = nullptr;
};

TEST_F(BranchInputReplayWindowTest, TheExcludedRowsStayHiddenThroughUndoAndRedoOfADeletion) {
  std::string all;
  for (int from = 2; from <= kBranches; from += 3)
    all += (all.empty() ? "B" : " B") + std::to_string(from);
  EXPECT_EQ(HiddenRows(), all);
  // Rows 2 to 21 deleted: the hidden rows below them move up.
  grid_->SelectRows(2, 21);
  Choose(grid_commands::kDeleteRows);
  ASSERT_EQ(grid_->GetNumberRows(), kBranches - 20);
  std::string left;
  for (int from = 23; from <= kBranches; from += 3)
    left += (left.empty() ? "B" : " B") + std::to_string(from);
  EXPECT_EQ(HiddenRows(), left);
  // Undone row by row, each row placed above the hidden rows below it; redone; undone again.
  Choose(grid_commands::kEditUndo);
  ASSERT_EQ(grid_->GetNumberRows(), kBranches);
  EXPECT_EQ(HiddenRows(), all);
  SaveSnapshot(frame_, "branch_input_undo_of_a_deletion_excluded_hidden");
  Choose(grid_commands::kEditRedo);
  EXPECT_EQ(HiddenRows(), left);
  Choose(grid_commands::kEditUndo);
  EXPECT_EQ(HiddenRows(), all);
  // Shown again: every row has its height back.
  ASSERT_TRUE(view_->OnCommand(ID_SHOW_EXCLUDED_BRANCHES));
  Settle();
  EXPECT_EQ(HiddenRows(), "");
  EXPECT_TRUE(host_.messages.empty()) << host_.messages[0].text;
}

// Used to: Zoom In and Zoom Out gave every row the new height, and the hidden rows showed as
// empty rows until the table's rows next changed.
TEST_F(BranchInputReplayWindowTest, ZoomKeepsTheHiddenRowsHidden) {
  const std::string all = Excluded(2);
  Choose(grid_commands::kZoomIn);
  EXPECT_EQ(HiddenRows(), all);
  SaveSnapshot(frame_, "branch_input_zoomed_in_excluded_hidden");
  Choose(grid_commands::kZoomOut);
  Choose(grid_commands::kZoomOut);
  EXPECT_EQ(HiddenRows(), all);
}

}  // namespace
}  // namespace galv::test

// The dialogs with a grid in a window: typed cells, keys, the dialogs' buttons and OK.
#include <wx/grid.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "app/color_table.h"
#include "app/galvwin_app.h"
#include "dialogs/grid_dialogs.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/value_library_sets.h"
#include "tests/ui/editing_dialog_fixture.h"

namespace galv::test {
namespace {

namespace id = grid_dialog_ids;

TextGrid Rows(const std::vector<std::vector<std::string>>& rows) {
  TextGrid grid;
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c)
      grid.SetValue(static_cast<int>(r) + 1, static_cast<int>(c), rows[r][c]);
  return grid;
}

class GridDialogTest : public EditingDialogTest {
 protected:
  // Types into the grid's cell as a user does: the editor opens on the cell and takes the text.
  static void TypeInCell(ui::CKTRGridWindow& grid, int row, int col, const std::string& text) {
    grid.SetCurrentCell(row, col);
    grid.EnableCellEditControl();
    grid.SetEditText(text);
  }
  static void SelectRow(ui::CKTRGridWindow& grid, int row) { grid.SelectRow(row - 1); }
};

TEST_F(GridDialogTest, TheTemplateChosenIsTheOneOfTheRowClicked) {
  Start();
  TextGrid grid = Rows({{"1", "Drift 4 x 3", "Standard drift", "17"},
                        {"2", "Ramp", "Decline to level 2", "4"}});
  CSelectTemplateDlg dialog(nullptr, grid, 1, 3);
  HandleNextDialog(
      [](wxDialog& dialog) {
        auto& select = static_cast<CSelectTemplateDlg&>(dialog);
        select.Grid()->SetCurrentCell(2, 1);
        Type(dialog, id::kCount, "5");
        Picture(dialog, "select-template-dialog");
        Click(dialog, 1);
      },
      "");
  ASSERT_EQ(dialog.ShowModal(), wxID_OK);
  EXPECT_EQ(dialog.Result(), 4);
  EXPECT_EQ(dialog.Count(), 5);
  // Without a count, the count is not shown.
  CSelectTemplateDlg without(nullptr, grid, 1, 0);
  EXPECT_FALSE(without.FindWindow(WxId(id::kCount))->IsShown());
}

TEST_F(GridDialogTest, ALibraryValueOutOfRangeKeepsTheGridAndTheChosenValueReachesTheBranch) {
  CGalvwinDoc& doc = OpenModel(1);
  const int branch = doc.AddBranch(3, 4);
  int entries = 0;
  HandleNextDialog(
      [this, &entries](wxDialog& dialog) {
        auto& library = static_cast<CSelectKFactorDlg&>(dialog);
        ui::CKTRGridWindow& cells = *library.Grid();
        EXPECT_GE(cells.GetNumberRows(), 40);
        // The first empty row takes a new entry.
        while (!cells.GetCellValue(entries, 1).empty()) ++entries;
        TypeInCell(cells, entries + 1, 1, "2");  // a K factor lies within 0 and 1
        Picture(dialog, "select-kfactor-dialog");
        dialog.CallAfter([this, &dialog, &cells] {
          Click(dialog, 1);
          EXPECT_TRUE(dialog.IsModal());
          EXPECT_TRUE(cells.IsCellEditControlShown());
          cells.SetEditText("0.025");
          Click(dialog, 1);
        });
      },
      "");
  AnswerNextDialog(wxID_OK, "select-kfactor-refused");
  std::string chosen;
  ASSERT_EQ(doc.SelectKFactor(branch, &chosen), 1);
  EXPECT_EQ(chosen, "0.0250");
  ASSERT_EQ(shownDialogs.size(), 2u);
  EXPECT_EQ(shownDialogs[1].message, "Please enter a number between 0 and 1.");
  CBranchInputDataSet& branches = *doc.GetBranchInputDataSet();
  ASSERT_TRUE(branches.FindBranch(branch));
  EXPECT_EQ(branches.m_dKFactor, 0.025);
  // The library kept every entry and gained the new one.
  TextGrid library;
  doc.GetKFactorSet()->FillGrid(library, 4);
  EXPECT_EQ(library.GetRowCount(), entries + 1);
}

TEST_F(GridDialogTest, TheResistancePerLengthLibraryHasItsOwnCaption) {
  Start();
  TextGrid grid = Rows({{"1", "0.50000", "shaft"}});
  CSelectKFactorDlg dialog(nullptr, grid, 0, true);
  EXPECT_EQ(dialog.GetTitle(), "Select R per L");
  HandleNextDialog(
      [](wxDialog& dialog) {
        Picture(dialog, "select-rperl-dialog");
        Click(dialog, 1);
      },
      "");
  ASSERT_EQ(dialog.ShowModal(), wxID_OK);
  EXPECT_EQ(dialog.Result(), "0.50000");
}

TEST_F(GridDialogTest, BranchCodesMakeTheSelectedCodeTheDefault) {
  Start();
  TextGrid grid = Rows({{"1", "Default", "Black", "Sample", "0"},
                        {"2", "Intake", "Blue", "Sample", "1"},
                        {"3", "Return", "Red", "Sample", "2"}});
  CBranchCodesDlg dialog(nullptr, grid, TheApp().GetColorTable(), 0);
  HandleNextDialog(
      [this](wxDialog& dialog) {
        auto& codes = static_cast<CBranchCodesDlg&>(dialog);
        SelectRow(*codes.Grid(), 3);
        Click(dialog, id::kMakeDefaultCode);
        EXPECT_EQ(codes.DefaultCode(), 2);
        TypeInCell(*codes.Grid(), 2, 1, "Fresh air");
        Picture(dialog, "branch-codes-dialog");
        Click(dialog, 1);
      },
      "");
  ASSERT_EQ(dialog.ShowModal(), wxID_OK);
  EXPECT_EQ(dialog.DefaultCode(), 2);
  EXPECT_EQ(grid.GetValue(2, 1), "Fresh air");
}

TEST_F(GridDialogTest, GroupsAreAddedDeletedAndNeedADefault) {
  Start();
  TextGrid grid = Rows({{"", "1", "Main", "0.0", "Shown", "10"},
                        {"", "2", "Upper", "0.0", "Shown", "11"},
                        {"", "4", "Deep", "0.0", "Hidden", "12"}});
  CJunctionGroupsDlg dialog(nullptr, grid, 1, {12}, 11);
  HandleNextDialog(
      [this](wxDialog& dialog) {
        auto& groups = static_cast<CJunctionGroupsDlg&>(dialog);
        Click(dialog, id::kAddGroup);
        Picture(dialog, "groups-dialog");
        dialog.CallAfter([this, &dialog, &groups] {
          // The default group deleted: OK then asks for another default.
          SelectRow(*groups.Grid(), 2);
          Click(dialog, id::kDeleteGroup);
          Click(dialog, 1);
          EXPECT_TRUE(dialog.IsModal());
          groups.Grid()->ClearSelection();
          SelectRow(*groups.Grid(), 1);
          Click(dialog, id::kMakeDefaultGroup);
          Click(dialog, 1);
        });
      },
      "");
  AnswerNextDialog(wxID_OK, "groups-no-default");
  ASSERT_EQ(dialog.ShowModal(), wxID_OK);
  EXPECT_EQ(dialog.DefaultGroup(), 10);
  EXPECT_EQ(dialog.DeletedGroups(), (std::vector<std::int32_t>{11}));
  ASSERT_EQ(grid.GetRowCount(), 3);
  EXPECT_EQ(grid.GetValue(3, 1), "3");
  EXPECT_EQ(grid.GetValue(3, 5), "-1");
}

}  // namespace
}  // namespace galv::test

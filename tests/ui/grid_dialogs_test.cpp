// The dialogs with a grid in a window: typed cells, keys, the dialogs' buttons and OK.
#include <algorithm>
#include <string>
#include <vector>

#include <wx/grid.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "document/branch_area.h"
#include "document/choice_list_area.h"
#include "document/group_area.h"
#include "document/model_tables.h"
#include "document/template_area.h"
#include "windowkit/color_table.h"
#include "app/galvwin_app.h"
#include "dialogs/ui/grid_dialogs.h"
#include "document/library_area.h"
#include "modeldb/branch_code_set.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/group_data_set.h"
#include "modeldb/value_library_sets.h"
#include "platform/resources/command_ids.h"
#include "tests/ui/editing_dialog_fixture.h"

namespace galv::test {
namespace {

namespace gid = grid_dialog_ids;

// Row r of the list lands in grid row r + 1, while columns keep their zero-based index: {{"1",
// "0.50000", "shaft"}} puts "0.50000" at row 1, column 1.
TextGrid Rows(const std::vector<std::vector<std::string>>& rows) {
  TextGrid grid;
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c)
      grid.SetValue(static_cast<int>(r) + 1, static_cast<int>(c), rows[r][c]);
  return grid;
}

// Both helpers take one-based rows. SelectRow subtracts one for the toolkit's call, while
// TypeInCell hands row and column to SetCurrentCell, which counts both from one.
class GridDialogTest : public EditingDialogTest {
 protected:
  // Types into the grid's cell as a user does: the editor opens on the cell and takes the text.
  static void TypeInCell(ui::CKTRGridWindow& grid, int row, int col, const std::string& text) {
    grid.SetCurrentCell(row, col);
    grid.EnableCellEditControl();
    // The editor stays open with the text: nothing here commits it, so a following click on OK has
    // to take the value out of the open editor.
    grid.SetEditText(text);
  }
  static void SelectRow(ui::CKTRGridWindow& grid, int row) { grid.SelectRow(row - 1); }
};

TEST_F(GridDialogTest, TheTemplateChosenIsTheOneOfTheRowClickedAndTheCountComesBack) {
  CGalvwinDoc& doc = OpenModel(1);
  // Without templates there is nothing to choose from: the document says so.
  int count = 3;
  // The answer is set up before the call because a modal dialog does not return until it is
  // closed.
  AnswerNextDialog(wxID_OK, "no-templates-configured");
  EXPECT_EQ(doc.Templates().SelectTemplate(&count), -1);
  ASSERT_EQ(shownDialogs.size(), 1u);
  EXPECT_EQ(shownDialogs[0].message, "No templates configured.");
  // Created only after the empty case was checked. The order matters too: drift takes the first
  // row and ramp the second.
  const std::int32_t drift = doc.Templates().NewTemplateFromBranch(-1, true);
  const std::int32_t ramp = doc.Templates().NewTemplateFromBranch(-1, true);
  ASSERT_GT(drift, 0);
  ASSERT_GT(ramp, 0);
  HandleNextDialog(
      [](wxDialog& dialog) {
        auto& select = static_cast<CSelectTemplateDlg&>(dialog);
        EXPECT_EQ(select.Grid()->GetNumberRows(), 2);
        // The count passed in is what the field opens with; 3 is still there because the refused
        // call above left it alone.
        EXPECT_EQ(TextOf(dialog, gid::kCount), "3");
        // This is the toolkit's own zero-based call, so 1 is the second row, that of ramp.
        select.Grid()->SelectRow(1);
        Type(dialog, gid::kCount, "5");
        Picture(dialog, "select-template-with-count-dialog");
        Click(dialog, 1);
      },
      "");
  EXPECT_EQ(doc.Templates().SelectTemplate(&count), ramp);
  // The count is both input and output: it went in as 3 and comes back as the 5 typed.
  EXPECT_EQ(count, 5);
}

TEST_F(GridDialogTest, ALibraryValueOutOfRangeKeepsTheGridAndTheChosenValueReachesTheBranch) {
  CGalvwinDoc& doc = OpenModel(1);
  const int branch = doc.Branches().AddBranch(3, 4);
  // Kept outside the handler, since the number of entries found there is needed again for the
  // final check after the dialog has gone.
  int entries = 0;
  HandleNextDialog(
      [this, &entries](wxDialog& dialog) {
        auto& library = static_cast<CSelectKFactorDlg&>(dialog);
        ui::CKTRGridWindow& cells = *library.Grid();
        EXPECT_GE(cells.GetNumberRows(), 40);
        // The first empty row takes a new entry.
        while (!cells.GetCellValue(entries, 1).empty()) ++entries;
        // entries is a zero-based row here and TypeInCell counts from one: with 12 entries the
        // search stops at index 12, and the text goes into row 13.
        TypeInCell(cells, entries + 1, 1, "2");  // a K factor lies within 0 and 1
        Picture(dialog, "select-kfactor-dialog");
        // Runs later from the event loop, once the dialog is modal. The captured references stay
        // valid because the dialog remains up until the second click on OK.
        dialog.CallAfter([this, &dialog, &cells] {
          Click(dialog, 1);
          EXPECT_TRUE(dialog.IsModal());
          // The refused cell must still be in its editor, because the next line replaces the text
          // without opening it again.
          EXPECT_TRUE(cells.IsCellEditControlShown());
          cells.SetEditText("0.025");
          Click(dialog, 1);
        });
      },
      "");
  // Queued second, so it answers the message that the first click on OK raises, not the library
  // dialog itself.
  AnswerNextDialog(wxID_OK, "select-kfactor-refused");
  std::string chosen;
  ASSERT_EQ(doc.Libraries().SelectKFactor(branch, &chosen), 1);
  EXPECT_EQ(chosen, "0.0250");
  // The library dialog and one refusal: the corrected value raised no further message.
  ASSERT_EQ(shownDialogs.size(), 2u);
  EXPECT_EQ(shownDialogs[1].message, "Please enter a number between 0 and 1.");
  CBranchInputDataSet& branches = *doc.Tables().GetBranchInputDataSet();
  ASSERT_TRUE(branches.FindBranch(branch));
  EXPECT_EQ(branches.m_dKFactor, 0.025);
  // The library kept every entry and gained the new one.
  TextGrid library;
  doc.Tables().GetKFactorSet()->FillGrid(library, 4);
  // entries was counted before anything was typed, so one more row means that nothing was lost and
  // nothing was added twice.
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
  // The handler selects no row, yet the only row's value comes back, with its text exactly as the
  // grid held it.
  EXPECT_EQ(dialog.Result(), "0.50000");
}

TEST_F(GridDialogTest, BranchCodesAreRenamedRecolouredAndGetANewDefault) {
  CGalvwinDoc& doc = OpenModel(1);
  HandleNextDialog(
      [](wxDialog& dialog) {
        auto& codes = static_cast<CBranchCodesDlg&>(dialog);
        ui::CKTRGridWindow& cells = *codes.Grid();
        EXPECT_EQ(cells.GetNumberRows(), 8);
        SelectRow(cells, 3);
        // Make Default works on the selected row, so the selection has to come first.
        Click(dialog, gid::kMakeDefaultCode);
        TypeInCell(cells, 2, 1, "Fresh air");
        Picture(dialog, "branch-codes-dialog");
        Click(dialog, 1);
      },
      "");
  doc.ChoiceLists().OnBranchCodes();
  CBranchCodeSet& codes = *doc.Tables().GetBranchCodeSet();
  TextGrid grid;
  // Starts at a value that FillDialog has to overwrite for the last check to hold.
  std::uint8_t defaultCode = 255;
  codes.FillDialog(
      grid, [](int) { return std::string(); }, defaultCode);
  EXPECT_EQ(grid.GetValue(2, CBranchCodeGrid::kNameColumn), "Fresh air");
  // The default is kept as a code, not as a row number. std::to_string promotes the byte to int,
  // so digits are compared with the cell's text.
  EXPECT_EQ(std::to_string(defaultCode), grid.GetValue(3, CBranchCodeGrid::kCodeColumn));
}

// The names' column is 11 characters wide: a longer name ("From end open", a name the model
// starts with) shows cut, and its cell holds the whole name. (The column used to be widened to
// 16 so that no name showed cut.)
TEST_F(GridDialogTest, BranchCodesHoldTheirWholeNamesInAnElevenCharacterColumn) {
  OpenModel(1);
  std::vector<std::string> names;
  // Filled by the handler and checked after the command returns, when the dialog's grid can no
  // longer be asked.
  int width = 0, character = 0;
  HandleNextDialog(
      [&](wxDialog& dialog) {
        auto& codes = static_cast<CBranchCodesDlg&>(dialog);
        ui::CKTRGridWindow& cells = *codes.Grid();
        for (int row = 0; row < cells.GetNumberRows(); ++row)
          names.push_back(cells.GetCellValue(row, CBranchCodeGrid::kNameColumn - 1).utf8_string());
        // kNameColumn counts from one in the window's terms, whereas the toolkit's columns start
        // at zero, hence the subtraction.
        width = cells.GetColSize(CBranchCodeGrid::kNameColumn - 1);
        character = cells.CharWidth();
        Picture(dialog, "branch-codes-opened");
        Click(dialog, 2);
      },
      "");
  Command(ID_BRANCH_CODES);
  EXPECT_NE(std::find(names.begin(), names.end(), "From end open"), names.end());
  // A character width of zero would let a column of zero width pass the next check.
  ASSERT_GT(character, 0);
  EXPECT_EQ(width, 11 * character);
}

TEST_F(GridDialogTest, GroupsAreAddedDeletedAndNeedADefault) {
  CGalvwinDoc& doc = OpenModel(1);
  // Remembered before the dialog opens: this is the group whose deletion is checked at the end.
  const std::int32_t first = doc.GetActiveGroupID();
  HandleNextDialog(
      [this](wxDialog& dialog) {
        auto& groups = static_cast<CJunctionGroupsDlg&>(dialog);
        Click(dialog, gid::kAddGroup);
        Click(dialog, gid::kAddGroup);
        // The model's own group is row 1 and the two added ones are rows 2 and 3, so this names
        // the second new group.
        TypeInCell(*groups.Grid(), 3, 2, "Deep level");
        Picture(dialog, "groups-dialog");
        dialog.CallAfter([this, &dialog, &groups] {
          // The default group deleted: OK then asks for another default.
          SelectRow(*groups.Grid(), 1);
          Click(dialog, gid::kDeleteGroup);
          Click(dialog, 1);
          EXPECT_TRUE(dialog.IsModal());
          groups.Grid()->ClearSelection();
          // With row 1 deleted the rows have moved up: "Deep level", typed into row 3, is now row
          // 2.
          SelectRow(*groups.Grid(), 2);
          Click(dialog, gid::kMakeDefaultGroup);
          Click(dialog, 1);
        });
      },
      "");
  AnswerNextDialog(wxID_OK, "groups-no-default");
  doc.Groups().OnGroups();
  ASSERT_EQ(shownDialogs.size(), 2u);
  EXPECT_EQ(shownDialogs[1].message,
            "Please choose the default group first: select its row and click Make Default.");
  CGroupDataSet& groups = *doc.Tables().GetGroupDataSet();
  EXPECT_FALSE(groups.FindGroup(first));
  std::vector<std::int32_t> ids;
  std::vector<std::string> numbers, names;
  int index = 0;
  groups.GetGroupLists(ids, numbers, names, -1, index);
  EXPECT_EQ(names, (std::vector<std::string>{"New Group", "Deep level"}));
  // The new default also became the document's active group; "Deep level" is last in the list, so
  // its ID is the last one.
  EXPECT_EQ(doc.GetActiveGroupID(), ids.back());
}

TEST_F(GridDialogTest, AGroupInUseCannotBeDeleted) {
  CGalvwinDoc& doc = OpenModel(1);
  // The new branch puts the model's existing group in use, which is what blocks the deletion
  // below.
  ASSERT_GT(doc.Branches().AddBranch(1, 2), 0);
  HandleNextDialog(
      [this](wxDialog& dialog) {
        auto& groups = static_cast<CJunctionGroupsDlg&>(dialog);
        // A second group makes the refusal depend on the branch and not on row 1 being the only
        // group.
        Click(dialog, gid::kAddGroup);
        dialog.CallAfter([this, &dialog, &groups] {
          SelectRow(*groups.Grid(), 1);
          Click(dialog, gid::kDeleteGroup);
          // One group from the model and one added: still two rows, so the refused deletion
          // removed nothing.
          EXPECT_EQ(groups.Grid()->GetNumberRows(), 2);
          Click(dialog, 2);
        });
      },
      "");
  AnswerNextDialog(wxID_OK, "group-in-use");
  doc.Groups().OnGroups();
  ASSERT_EQ(shownDialogs.size(), 2u);
  EXPECT_NE(shownDialogs[1].message.find("belong to this group"), std::string::npos);
}

}  // namespace
}  // namespace galv::test

// The grids inside dialogs, on a grid without a window: the selection grids, the branch codes
// and the groups, driven by typing, keys, selections and the dialogs' buttons.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialogs/code_group_grids.h"
#include "dialogs/dialog_strings.h"
#include "dialogs/selection_grids.h"
#include "gridkit/headless_grid_kit.h"
#include "tests/support/scripted_host.h"

namespace galv::test {
namespace {

TextGrid Rows(const std::vector<std::vector<std::string>>& rows) {
  TextGrid grid;
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c)
      grid.SetValue(static_cast<int>(r) + 1, static_cast<int>(c), rows[r][c]);
  return grid;
}

// ---- the common keys of dialog grids -----------------------------------------------------------

TEST(DialogGridKeys, TabAndShiftTabRunRowByRowAndLeaveTheGridAtItsEnds) {
  ScriptedHost host;
  TextGrid data = Rows({{"1", "a", "b"}, {"2", "c", "d"}});
  CKFactorDataGrid grid(data, 1, true);
  data.SetRowCount(2);  // two rows only, for the test
  HeadlessGridKit kit(grid);
  grid.Setup();
  int row = 0, col = 0;
  const auto at = [&] {
    kit.GetCurrentCell(row, col);
    return std::make_pair(row, col);
  };
  EXPECT_EQ(at(), std::make_pair(1, 1));
  grid.ProcessKeys(GridKey::kTab, 0);
  EXPECT_EQ(at(), std::make_pair(1, 2));
  grid.ProcessKeys(GridKey::kTab, 0);
  EXPECT_EQ(at(), std::make_pair(2, 1));
  grid.ProcessKeys(GridKey::kEnter, 0);
  grid.ProcessKeys(GridKey::kEnter, 0);  // the last cell: Enter only stores
  EXPECT_EQ(at(), std::make_pair(2, 2));
  EXPECT_TRUE(kit.focusMoves.empty());
  grid.ProcessKeys(GridKey::kTab, 0);  // Tab leaves forwards
  EXPECT_EQ(kit.focusMoves, (std::vector<int>{1}));
  grid.ProcessKeys(GridKey::kTab, kKeyShift);
  EXPECT_EQ(at(), std::make_pair(2, 1));
  grid.ProcessKeys(GridKey::kTab, kKeyShift);
  EXPECT_EQ(at(), std::make_pair(1, 2));
  kit.SetCurrentCell(1, 1);
  grid.ProcessKeys(GridKey::kTab, kKeyShift);
  EXPECT_EQ(kit.focusMoves, (std::vector<int>{1, -1}));
}

TEST(DialogGridKeys, ARefusedValueKeepsTheCursorAndTheGrid) {
  ScriptedHost host;
  TextGrid data = Rows({{"1", "0.5", "first"}});
  CKFactorDataGrid grid(data, 1, true);
  HeadlessGridKit kit(grid);
  grid.Setup();
  // R per L lies within 0 and 20.
  ASSERT_TRUE(kit.Type("25"));
  grid.ProcessKeys(GridKey::kTab, 0);
  int row = 0, col = 0;
  kit.GetCurrentCell(row, col);
  EXPECT_EQ(col, 1);
  EXPECT_TRUE(kit.IsEditing());
  EXPECT_EQ(kit.GetEditText(), "25");
  EXPECT_EQ(kit.beeps, 1);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_FALSE(grid.CommitCurrentCell());
  EXPECT_EQ(data.GetValue(1, 1), "0.5");
  kit.SetEditText("7");
  EXPECT_TRUE(grid.CommitCurrentCell());
  EXPECT_EQ(data.GetValue(1, 1), "7.00000");
}

// ---- the selection grids -----------------------------------------------------------------------

TEST(TemplateGrid, TheChosenTemplateIsReadFromTheHiddenIdColumn) {
  TextGrid data = Rows({{"1", "Drift", "", "17"}, {"2", "Ramp", "", "4"}});
  CTemplateDataGrid grid(data, 1);
  HeadlessGridKit kit(grid);
  grid.Setup();
  EXPECT_TRUE(grid.IsColumnHidden(CTemplateDataGrid::kIdColumn));
  EXPECT_EQ(grid.GetColumnHeader(1), "Template Name");
  EXPECT_EQ(grid.ChosenTemplateId(), 17);  // the current cell's row
  kit.SelectRows(2, 2);
  EXPECT_EQ(grid.ChosenTemplateId(), 4);
  // Nothing can be typed into the chooser.
  EXPECT_FALSE(kit.Type("x"));
  // Tab counts the columns up to 4: from the description it goes into the id's zero-wide column,
  // and there it stops, as there is no column 4 to go to (it used to wrap to the next row). Shift+Tab
  // from the first column aims at column 4 of the row above and stays too.
  struct Case {
    int row, col;
    bool shift;
    int toRow, toCol;
  };
  for (const Case& c : {Case{1, 1, false, 1, 2}, Case{1, 2, false, 1, 3}, Case{1, 3, false, 1, 3},
                        Case{2, 1, true, 2, 1}, Case{2, 3, true, 2, 2}}) {
    kit.ClearSelection();
    kit.SetCurrentCell(c.row, c.col);
    grid.ProcessKeys(GridKey::kTab, c.shift ? static_cast<unsigned>(kKeyShift) : 0u);
    int row = 0, col = 0;
    kit.GetCurrentCell(row, col);
    EXPECT_EQ(std::make_pair(row, col), std::make_pair(c.toRow, c.toCol))
        << c.row << "," << c.col << (c.shift ? " Shift+Tab" : " Tab");
  }
  EXPECT_TRUE(kit.focusMoves.empty());
}

// Lost data: entries beyond the fortieth used to be dropped, since the document writes the whole
// grid back as the library and the grid held forty rows. A library of more entries has exactly
// as many rows; a smaller one the grid's forty.
TEST(LibraryGrid, EveryEntryHasItsRowAndASmallLibraryHasForty) {
  struct Case {
    int entries;
    int rows;
  };
  for (const Case& c : {Case{0, 40}, Case{1, 40}, Case{40, 40}, Case{41, 41}, Case{75, 75}}) {
    TextGrid data;
    for (int row = 1; row <= c.entries; ++row)
      data.SetValue(row, 1, "0.0" + std::to_string(row % 10));
    CKFactorDataGrid grid(data, 1, false);
    EXPECT_EQ(data.GetRowCount(), c.rows) << c.entries;
    if (c.entries > 0) {
      EXPECT_EQ(data.GetValue(c.entries, 1), "0.0" + std::to_string(c.entries % 10));
    }
  }
}

TEST(LibraryGrid, TheChosenValueIsTheCurrentRowsValue) {
  TextGrid data = Rows({{"1", "0.0100", "smooth"}, {"2", "0.0185", "rough"}});
  CKFactorDataGrid grid(data, 1, false);
  HeadlessGridKit kit(grid);
  grid.Setup();
  EXPECT_EQ(grid.ChosenValue(), "0.0100");
  kit.SetCurrentCell(2, 2);
  EXPECT_EQ(grid.ChosenValue(), "0.0185");
  kit.SetCurrentCell(3, 1);
  EXPECT_EQ(grid.ChosenValue(), "");
  // The value column's caption carries its unit and the imperial decimals.
  EXPECT_NE(grid.GetColumnHeader(1).find('\n'), std::string::npos);
  TextGrid imperialData = Rows({{"1", "50", "x"}});
  CKFactorDataGrid imperial(imperialData, 0, false);
  HeadlessGridKit imperialKit(imperial);
  imperial.Setup();
  EXPECT_EQ(imperial.GetCellText(1, 1), "50.0");
}

// ---- branch codes ------------------------------------------------------------------------------

class CodeGridTest : public ::testing::Test {
 protected:
  CodeGridTest()
      : data_(Rows({{"1", "Default", "Black", "Sample", "0"},
                    {"2", "Intake", "Blue", "Sample", "1"},
                    {"3", "Return", "Mauve", "Sample", "2"}})),
        grid_(
            data_, {"Black", "Blue", "Red"},
            [](const std::string& name) -> std::uint32_t {
              if (name == "Blue") return 0x0000FF;
              if (name == "Red") return 0xFF0000;
              return 0;
            },
            1),
        kit_(grid_) {
    grid_.Setup();
  }
  ScriptedHost host_;
  TextGrid data_;
  CBranchCodeGrid grid_;
  HeadlessGridKit kit_;
};

TEST_F(CodeGridTest, TheSampleIsWrittenInItsRowsColourAndTheDefaultIsBold) {
  EXPECT_EQ(grid_.GetStyleRowCol(2, 3).textColour, 0x0000FFu);
  EXPECT_EQ(grid_.GetStyleRowCol(3, 3).textColour, 0u);  // a name the table lacks: black
  EXPECT_TRUE(grid_.GetStyleRowCol(2, 1).IsBold());
  EXPECT_FALSE(grid_.GetStyleRowCol(1, 1).IsBold());
  EXPECT_TRUE(grid_.IsColumnHidden(CBranchCodeGrid::kCodeColumn));
  // Order, name, colour and sample are 6, 11, 15 and 16 characters wide (a long name is shown
  // cut; the cell holds it whole).
  const int character = kit_.CharWidth();
  for (const auto& [col, chars] : {std::pair{0, 6}, {1, 11}, {2, 15}, {3, 16}})
    EXPECT_EQ(grid_.GetColumnWidth(col), chars * character) << col;
  // Another colour chosen: the sample follows as soon as the cell is stored.
  kit_.SetCurrentCell(2, 2);
  ASSERT_TRUE(kit_.Type("Red"));
  ASSERT_TRUE(grid_.CommitCurrentCell());
  EXPECT_EQ(data_.GetValue(2, 2), "Red");
  EXPECT_EQ(grid_.GetStyleRowCol(2, 3).textColour, 0xFF0000u);
  // A name outside the list is not taken.
  kit_.SetCurrentCell(2, 2);
  ASSERT_TRUE(kit_.Type("Purple"));
  EXPECT_FALSE(grid_.CommitCurrentCell());
}

TEST_F(CodeGridTest, MakeDefaultNeedsExactlyOneSelectedRow) {
  kit_.SelectRows(1, 2);
  EXPECT_TRUE(grid_.MakeSelectedDefault());
  EXPECT_EQ(host_.MessageIds(), (std::vector<unsigned>{IDS_SELECT_ONE_CODE}));
  EXPECT_EQ(host_.messages[0].type, static_cast<unsigned>(MB_OK));  // an OK box, no icon
  EXPECT_EQ(grid_.DefaultCode(), 1);
  kit_.ClearSelection();
  kit_.SelectRows(3, 3);
  const int redraws = kit_.redraws;
  grid_.MakeSelectedDefault();
  EXPECT_EQ(grid_.DefaultCode(), 2);
  EXPECT_EQ(kit_.redraws, redraws + 1);
  // The default made default again: nothing changes, nothing is redrawn.
  grid_.MakeSelectedDefault();
  EXPECT_EQ(kit_.redraws, redraws + 1);
}

TEST_F(CodeGridTest, ACodeNameTheCatalogueRefusesKeepsTheCell) {
  kit_.SetCurrentCell(1, 1);
  ASSERT_TRUE(kit_.Type(std::string(300, 'n')));
  EXPECT_FALSE(grid_.MakeSelectedDefault());
  EXPECT_EQ(data_.GetValue(1, 1), "Default");
  EXPECT_TRUE(kit_.IsEditing());
  EXPECT_EQ(kit_.beeps, 1);
}

TEST_F(CodeGridTest, TabRunsOverNameColourAndSample) {
  kit_.SetCurrentCell(1, 3);
  grid_.ProcessKeys(GridKey::kTab, 0);
  int row = 0, col = 0;
  kit_.GetCurrentCell(row, col);
  EXPECT_EQ(std::make_pair(row, col), std::make_pair(2, 1));
  kit_.SetCurrentCell(3, 3);
  grid_.ProcessKeys(GridKey::kTab, 0);
  EXPECT_EQ(kit_.focusMoves, (std::vector<int>{1}));
}

// ---- groups ------------------------------------------------------------------------------------

class GroupGridTest : public ::testing::Test {
 protected:
  void Open(const std::vector<std::vector<std::string>>& rows, std::vector<std::int32_t> used,
            std::int32_t defaultGroup) {
    data_ = Rows(rows);
    kit_.reset();  // the kit lets go of the grid it shows: it goes before that grid
    grid_ = std::make_unique<CGroupDataGrid>(data_, 1, used, defaultGroup);
    kit_ = std::make_unique<HeadlessGridKit>(*grid_);
    grid_->Setup();
  }
  std::vector<std::string> Column(int col) {
    std::vector<std::string> texts;
    for (int row = 1; row <= data_.GetRowCount(); ++row) texts.push_back(data_.GetValue(row, col));
    return texts;
  }
  ScriptedHost host_;
  TextGrid data_;
  std::unique_ptr<CGroupDataGrid> grid_;
  std::unique_ptr<HeadlessGridKit> kit_;
};

TEST_F(GroupGridTest, ANewGroupTakesTheLeastFreeNumber) {
  struct Case {
    std::vector<std::string> numbers;
    std::string expected;
  };
  const Case cases[] = {{{"1", "2", "4"}, "3"}, {{"1", "2", "3"}, "4"}, {{"2", "5"}, "1"}};
  for (const Case& c : cases) {
    std::vector<std::vector<std::string>> rows;
    for (std::size_t i = 0; i < c.numbers.size(); ++i)
      rows.push_back({"", c.numbers[i], "G", "0.0", "Shown", std::to_string(i + 10)});
    Open(rows, {}, 10);
    grid_->AddGroup();
    const int last = data_.GetRowCount();
    EXPECT_EQ(data_.GetValue(last, 1), c.expected);
    EXPECT_EQ(data_.GetValue(last, 2), "New Group");
    EXPECT_EQ(data_.GetValue(last, 4), "Shown");
    EXPECT_EQ(data_.GetValue(last, 5), "-1");
    int row = 0, col = 0;
    kit_->GetCurrentCell(row, col);
    EXPECT_EQ(std::make_pair(row, col), std::make_pair(last, 1));
  }
}

TEST_F(GroupGridTest, DeletingFollowsItsRules) {
  Open({{"", "1", "Main", "0.0", "Shown", "10"},
        {"", "2", "Upper", "0.0", "Shown", "11"},
        {"", "3", "Ramp", "0.0", "Shown", "12"}},
       {12}, 11);
  // A group branches use stays.
  kit_->SelectRows(3, 3);
  grid_->DeleteSelectedGroup();
  EXPECT_EQ(host_.MessageIds(), (std::vector<unsigned>{IDS_GROUP_IN_USE}));
  EXPECT_EQ(data_.GetRowCount(), 3);
  // Several rows: message 839.
  kit_->ClearSelection();
  kit_->SelectRows(1, 2);
  grid_->DeleteSelectedGroup();
  EXPECT_EQ(host_.MessageIds().back(), IDS_SELECT_ONE_GROUP);
  // The default group: deleted, no default left, and OK then asks for one.
  kit_->ClearSelection();
  kit_->SelectRows(2, 2);
  grid_->DeleteSelectedGroup();
  EXPECT_EQ(Column(5), (std::vector<std::string>{"10", "12"}));
  EXPECT_EQ(grid_->DeletedGroups(), (std::vector<std::int32_t>{11}));
  EXPECT_EQ(grid_->DefaultGroup(), 0);
  EXPECT_FALSE(grid_->CanClose());
  EXPECT_EQ(host_.MessageIds().back(), IDS_NO_DEFAULT_GROUP);
  // A group added in the dialog goes without a trace.
  grid_->AddGroup();
  kit_->ClearSelection();
  kit_->SelectRows(3, 3);
  grid_->DeleteSelectedGroup();
  EXPECT_EQ(grid_->DeletedGroups(), (std::vector<std::int32_t>{11}));
  // The last group stays.
  Open({{"", "1", "Main", "0.0", "Shown", "10"}}, {}, 10);
  kit_->SelectRows(1, 1);
  grid_->DeleteSelectedGroup();
  EXPECT_EQ(host_.MessageIds().back(), IDS_LAST_GROUP);
  EXPECT_EQ(data_.GetRowCount(), 1);
  // Every one of them is a plain OK box, without an icon.
  for (const RecordedMessage& message : host_.messages)
    EXPECT_EQ(message.type, static_cast<unsigned>(MB_OK)) << message.stringId;
}

TEST_F(GroupGridTest, ANumberAnotherRowHasIsRefused) {
  Open({{"", "1", "Main", "0.0", "Shown", "10"}, {"", "2", "Upper", "0.0", "Shown", "11"}}, {}, 10);
  kit_->SetCurrentCell(2, 1);
  ASSERT_TRUE(kit_->Type("1"));
  EXPECT_FALSE(grid_->CommitCurrentCell());
  EXPECT_EQ(host_.messages.back().text, "Another group has this number already.");
  EXPECT_TRUE(kit_->IsEditing());
  EXPECT_EQ(data_.GetValue(2, 1), "2");
  // A refused edit keeps the buttons from acting.
  grid_->AddGroup();
  EXPECT_EQ(data_.GetRowCount(), 2);
}

TEST_F(GroupGridTest, SortStatusDefaultAndTheLastRowsNameTab) {
  Open({{"", "10", "Deep", "0.0", "Shown", "10"},
        {"", "9", "Upper", "0.0", "Hidden", "11"},
        {"", "2", "Main", "0.0", "Shown", "12"}},
       {}, 12);
  grid_->SortByNumber();
  EXPECT_EQ(Column(1), (std::vector<std::string>{"2", "9", "10"}));
  grid_->SetAllStatus(false);
  EXPECT_EQ(Column(4), (std::vector<std::string>{"Hidden", "Hidden", "Hidden"}));
  grid_->SetAllStatus(true);
  EXPECT_EQ(Column(4), (std::vector<std::string>{"Shown", "Shown", "Shown"}));
  EXPECT_TRUE(grid_->GetStyleRowCol(1, 2).IsBold());
  kit_->SelectRows(3, 3);
  grid_->MakeSelectedDefault();
  EXPECT_EQ(grid_->DefaultGroup(), 10);
  EXPECT_TRUE(grid_->GetStyleRowCol(3, 2).IsBold());
  EXPECT_FALSE(grid_->GetStyleRowCol(1, 2).IsBold());
  // Tab in the name of the last row stores it and stays there.
  kit_->ClearSelection();
  kit_->SetCurrentCell(3, 2);
  ASSERT_TRUE(kit_->Type("Deepest"));
  grid_->ProcessKeys(GridKey::kTab, 0);
  EXPECT_EQ(data_.GetValue(3, 2), "Deepest");
  int row = 0, col = 0;
  kit_->GetCurrentCell(row, col);
  EXPECT_EQ(std::make_pair(row, col), std::make_pair(3, 2));
  EXPECT_TRUE(grid_->CanClose());
}

}  // namespace
}  // namespace galv::test

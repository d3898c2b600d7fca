// The fixed-quantity table without a window, on a model file with junctions 1 to 6 joined by the
// branches 1-2 ... 5-6: its columns, booster and regulator rows, the check of a typed quantity,
// rows added through the dialogs, deleted with the Delete key and added from elsewhere.
#include <algorithm>
#include <string>
#include <vector>

#include "document/fan_area.h"
#include "document/model_tables.h"
#include "document/update_batch.h"
#include "fantables/fan_curve_dialog_ids.h"
#include "fantables/fan_placement_dialog_data.h"
#include "modeldb/column_data_set.h"
#include "modeldb/fixed_q_data_set.h"
#include "modeldb/fixed_q_dialog_data.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"
#include "platform/resources/command_ids.h"
#include "tableviews/fixed_q_view.h"
#include "gridkit/column_chooser_dialog_data.h"
#include "gridkit/grid_command_ids.h"
#include "gridkit/grid_strings.h"
#include "tests/support/sql_query.h"
#include "tests/tableviews/branch_view_fixture.h"

namespace galv::test {
namespace {

class FixedQViewTest : public BranchViewTest<CFixedQView> {
 protected:
  bool Enabled(unsigned id) {
    CommandState state;
    EXPECT_TRUE(view().OnUpdateCommand(id, state)) << id;
    return state.enabled;
  }
  // A fixed quantity on a branch, added as the document's commands add one.
  std::int32_t AddFixedQ(std::int32_t branch) {
    CUpdateBatch batch(doc());
    return doc().Fans().AddFixedQToBranch(branch, 0);
  }
  // The run's values of a row: a booster with its pressure, or a regulator.
  void SetResults(std::int32_t id, bool booster) {
    CFixedQDataSet* set = doc().Tables().GetFixedQDataSet();
    ASSERT_TRUE(set->FindFixedQ(id));
    set->Edit();
    set->m_bIsBooster = booster;
    set->m_dBoosterPressure = booster ? 123.5 : 0.0;
    set->m_dRegulatorResistance = booster ? 0.0 : 4.25;
    set->Update();
  }
  std::string BranchFlag(std::int32_t branch) {
    return QueryText(*doc().GetDatabase(),
                     "SELECT Flag FROM BranchData WHERE BranchID = " + std::to_string(branch));
  }
};

TEST_F(FixedQViewTest, ColumnsAndTheLookOfBoosterAndRegulatorRows) {
  const std::int32_t booster = AddFixedQ(branches_[0]);
  const std::int32_t regulator = AddFixedQ(branches_[2]);
  SetResults(booster, true);
  SetResults(regulator, false);
  OpenView();
  // The table's columns in the table's order, "FixedQ ID" second and Description before
  // Operating Cost (added by the upgrade). They once followed the recordset's order, the key last.
  EXPECT_EQ(view().m_columnNames,
            (std::vector<std::string>{"Fixed Q\nNo.", "Branch ID", "FixedQ ID", "From", "To",
                                      "Fixed Quantity", "Booster Pressure", "Branch Resistance",
                                      "Regulator Resistance", "Total Resistance", "Description",
                                      "Operating Cost"}));
  EXPECT_EQ(kit().caption, doc().GetTitle() + " - Fixed Quantities");
  ASSERT_EQ(view().GetRowCount(), 2);
  EXPECT_EQ(Text(1, "Branch ID"), std::to_string(branches_[0]));
  EXPECT_FALSE(Text(1, "Booster Pressure").empty());
  EXPECT_EQ(Text(1, "Regulator Resistance"), "");
  EXPECT_EQ(Text(1, "Total Resistance"), "");
  EXPECT_EQ(Text(2, "Booster Pressure"), "");
  EXPECT_FALSE(Text(2, "Regulator Resistance").empty());
  for (const char* column : {"From", "To", "Booster Pressure", "Branch Resistance",
                             "Regulator Resistance", "Total Resistance"}) {
    const GridCellStyle style = view().GetStyleRowCol(1, Col(column));
    EXPECT_TRUE(style.IsStatic()) << column;
    EXPECT_EQ(style.textColour, kGreyText) << column;
  }
  // The key and the run's cost are not typed into: the table would not keep them.
  EXPECT_TRUE(view().GetStyleRowCol(1, Col("FixedQ ID")).IsStatic());
  EXPECT_TRUE(view().GetStyleRowCol(1, Col("Operating Cost")).IsStatic());
  EXPECT_TRUE(view().GetStyleRowCol(1, Col("Branch ID")).IsReadOnly());
  EXPECT_EQ(view().GetStyleRowCol(1, Col("Description")).alignment, GridAlignment::kLeft);
}

// The Columns command with Shift and Ctrl held leaves this table as it is (it used to show every
// column, as the branch, junction and branch results tables do).
TEST_F(FixedQViewTest, ColumnsWithShiftAndCtrlHeldChangesNothing) {
  OpenView();
  host_.ExpectDialog<ColumnsDialogData>(IDD_COLUMNS, [](ColumnsDialogData& data) {
    const auto description =
        std::find(data.shownNames.begin(), data.shownNames.end(), "Description");
    data.hiddenNames.push_back(*description);
    data.shownNames.erase(description);
    return IDOK;
  });
  ASSERT_TRUE(view().OnCommand(grid_commands::kColumns));
  const int description = Col("Description");
  ASSERT_TRUE(view().IsColumnHidden(description));
  const auto storedWidths = [&] {
    std::vector<std::string> names;
    std::vector<int> orders, widths;
    doc().Tables().GetColumnDataSet()->GetViewColumns(CFixedQView::kViewName, names, orders,
                                                      widths);
    return widths;
  };
  const std::vector<int> stored = storedWidths();
  kit().SetShiftAndCtrlDown(true);
  ASSERT_TRUE(view().OnCommand(grid_commands::kColumns));
  EXPECT_TRUE(view().IsColumnHidden(description));
  EXPECT_EQ(storedWidths(), stored);
  EXPECT_EQ(host_.UnusedDialogs(), 0u);
}

TEST_F(FixedQViewTest, TheQuantityIsCheckedAndStoredInItsForm) {
  const std::int32_t id = AddFixedQ(branches_[1]);
  OpenView();
  struct Case {
    const char* typed;
    unsigned message;  // 0: stored
    const char* shown;
  };
  for (const Case& c : {Case{"0.05", 810, ""}, Case{"10001", 810, ""}, Case{"12", 0, "12.00"}}) {
    host_.messages.clear();
    GoTo(1, "Fixed Quantity");
    ASSERT_TRUE(kit().Type(c.typed));
    EXPECT_EQ(view().StoreCurrentCell(), c.message == 0) << c.typed;
    if (c.message != 0) {
      EXPECT_TRUE(ShowedMessage(c.message)) << c.typed;
      kit().CancelEdit();
    } else {
      EXPECT_EQ(Text(1, "Fixed Quantity"), c.shown);
    }
  }
  EXPECT_EQ(Atof(QueryText(
                *doc().GetDatabase(),
                "SELECT [Fixed Quantity] FROM FixedQData WHERE FixedQID = " + std::to_string(id))),
            12.0);
  ASSERT_TRUE(view().OnCommand(grid_commands::kEditUndo));
  EXPECT_NE(Text(1, "Fixed Quantity"), "12.00");
}

TEST_F(FixedQViewTest, AddingNeedsABranchAndGoesThroughTheDialogs) {
  OpenView();
  EXPECT_TRUE(Enabled(ID_ADD_FIXEDQ));
  // The branch by its junctions, then the fixed-quantity dialog; Cancel adds nothing.
  host_.ExpectDialog<AddFanDialogData>(IDD_ADD_FAN, [](AddFanDialogData& d) {
    d.from = 2;
    d.to = 3;
    return static_cast<int>(IDOK);
  });
  host_.ExpectDialog<FixedQDialogData>(
      IDD_FIXED_QUANTITY, [](FixedQDialogData&) { return static_cast<int>(IDCANCEL); });
  ASSERT_TRUE(view().OnCommand(ID_ADD_FIXEDQ));
  EXPECT_EQ(view().GetRowCount(), 0);
  host_.ExpectDialog<AddFanDialogData>(IDD_ADD_FAN, [](AddFanDialogData& d) {
    d.from = 2;
    d.to = 3;
    return static_cast<int>(IDOK);
  });
  host_.ExpectDialog<FixedQDialogData>(IDD_FIXED_QUANTITY,
                                       [](FixedQDialogData&) { return static_cast<int>(IDOK); });
  ASSERT_TRUE(view().OnCommand(ID_ADD_FIXEDQ));
  ASSERT_EQ(view().GetRowCount(), 1);
  EXPECT_EQ(Text(1, "Branch ID"), std::to_string(branches_[1]));
  EXPECT_EQ(Text(1, "From"), "2");
  EXPECT_EQ(Text(1, "To"), "3");
  EXPECT_EQ(host_.UnusedDialogs(), 0u);
}

TEST_F(FixedQViewTest, WithoutBranchesNothingCanBeAdded) {
  TestModelDocument empty;
  CFixedQView view(empty.doc());
  HeadlessGridKit kit(view);
  view.OnInitialUpdate();
  CommandState state;
  ASSERT_TRUE(view.OnUpdateCommand(ID_ADD_FIXEDQ, state));
  EXPECT_FALSE(state.enabled);
}

TEST_F(FixedQViewTest, TheDeleteKeyOnAWholeRowDeletesItAndClearsTheBranchBits) {
  AddFixedQ(branches_[0]);
  const std::int32_t second = AddFixedQ(branches_[3]);
  OpenView();
  EXPECT_EQ(std::stoi(BranchFlag(branches_[3])) & 2, 2);
  kit().Select({2, 1, 2, view().GetColCount()});
  EXPECT_TRUE(view().ProcessKeys(GridKey::kDelete, 0));
  ASSERT_EQ(view().GetRowCount(), 1);
  EXPECT_EQ(std::stoi(BranchFlag(branches_[3])) & 6, 0);
  EXPECT_EQ(QueryText(*doc().GetDatabase(),
                      "SELECT COUNT(*) FROM FixedQData WHERE FixedQID = " + std::to_string(second)),
            "0");
  // Two rows selected: the row command deletes nothing (only one is deleted at a time).
  AddFixedQ(branches_[4]);
  ASSERT_EQ(view().GetRowCount(), 2);
  kit().Select({1, 1, 2, view().GetColCount()});
  EXPECT_FALSE(Enabled(ID_DELETE_FIXEDQ));
  EXPECT_FALSE(Enabled(grid_commands::kDeleteRows));
  ASSERT_TRUE(view().OnCommand(grid_commands::kDeleteRows));
  EXPECT_EQ(view().GetRowCount(), 2);
  EXPECT_EQ(doc().Tables().GetFixedQDataSet()->GetRecordCount(), 2);
}

TEST_F(FixedQViewTest, AFixedQuantityAddedElsewhereIsTheLastRowAndGoesWithItsUndo) {
  AddFixedQ(branches_[0]);
  OpenView();
  const std::int32_t added = AddFixedQ(branches_[2]);
  ASSERT_EQ(view().GetRowCount(), 2);
  EXPECT_EQ(view().m_rowRecordIDs.back(), added);
  {
    CUpdateBatch batch(doc());
    doc().Fans().DeleteFixedQ(added);
  }
  EXPECT_EQ(view().GetRowCount(), 1);
  ASSERT_TRUE(doc().UndoLast());
  EXPECT_EQ(view().GetRowCount(), 2);
}

}  // namespace
}  // namespace galv::test

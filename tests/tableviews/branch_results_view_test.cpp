// The branch results table without a window, on results a simulation run wrote: grey while the
// model changed since the run, rows in the branch table's order after it, the flags and the
// decimals of its columns, its group filter, and the reversal of negative flows.
#include <algorithm>
#include <string>
#include <vector>

#include "document/branch_area.h"
#include "document/change_records.h"
#include "document/model_tables.h"
#include "fantables/fan_curve_dialog_ids.h"
#include "fantables/fan_placement_dialog_data.h"
#include "modeldb/branch_input_data_set.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"
#include "platform/resources/command_ids.h"
#include "tableviews/branch_results_view.h"
#include "tests/support/sql_query.h"
#include "tests/tableviews/branch_view_fixture.h"
#include "tests/views_support/recording_view_hints.h"

namespace galv::test {
namespace {

class BranchResultsViewTest : public BranchViewTest<CBranchResultsView> {
 protected:
  // The fan loop instead of the fixture's chain of branches.
  void SetUp() override {}

  bool Enabled(unsigned id) {
    CommandState state;
    EXPECT_TRUE(view().OnUpdateCommand(id, state)) << id;
    return state.enabled;
  }
  std::vector<std::int32_t> RowBranches() { return view().m_rowRecordIDs; }
  double Quantity(std::int32_t branch) {
    return Atof(QueryText(*doc().GetDatabase(),
                          "SELECT Quantity FROM BranchResults WHERE "
                          "BranchID = " +
                              FormatInt(branch)));
  }
  bool IsGrey(int row, const std::string& column) {
    return view().GetStyleRowCol(row, Col(column)).textColour == kGreyText;
  }
};

TEST_F(BranchResultsViewTest, WithoutResultsTheTableIsEmptyAndItsBranchCommandsOff) {
  model_.AddFanLoop();
  OpenView();
  EXPECT_EQ(view().GetRowCount(), 0);
  for (unsigned id : {ID_FIND_BRANCH, ID_GOTO_BRANCH, ID_FAN_OR_FIXEDQ}) EXPECT_FALSE(Enabled(id));
  EXPECT_FALSE(Enabled(ID_UNIT_CONVERSION));
  // Every column of the table in the table's order, Velocity (added by the upgrade) last. They
  // once followed the recordset's order, Velocity after Quantity.
  EXPECT_EQ(view().m_columnNames,
            (std::vector<std::string>{"Row", "Branch ID", "From", "To", "FBR", "Total Resistance",
                                      "Quantity", "Pressure Drop", "Air Power Loss",
                                      "Operating Cost", "Description", "Velocity"}));
  EXPECT_EQ(kit().caption, doc().GetTitle() + LoadResString(792));
}

TEST_F(BranchResultsViewTest, ARunListsTheBranchesInTheBranchTablesOrderInBlack) {
  const BranchTestModel::Loop loop = model_.AddFanLoop();
  // The branch table's order differs from the order of the keys.
  doc().Tables().GetBranchInputDataSet()->ReorderRows({loop.reversed, loop.fanBranch, loop.middle});
  OpenView();
  EXPECT_TRUE(view().AreResultsStale());
  doc().OnExecuteSimulation();
  EXPECT_FALSE(view().AreResultsStale());
  EXPECT_EQ(RowBranches(), (std::vector<std::int32_t>{loop.reversed, loop.fanBranch, loop.middle}));
  EXPECT_FALSE(IsGrey(1, "Quantity"));
  // The loop's flow runs against the stored direction of its closing branch.
  const double flow = Quantity(loop.fanBranch);
  EXPECT_GT(flow, 0.0);
  EXPECT_NEAR(Quantity(loop.reversed), -flow, 1e-9);
  EXPECT_EQ(view().GetCellText(2, Col("Quantity")), FormatFixed(flow, 2));
  EXPECT_EQ(view().GetCellText(1, Col("From")), "1");
  // The first change of the model turns the results grey; they stay so until the next run.
  model_.SetCell(loop.middle, "Resistance", "2");
  EXPECT_TRUE(view().AreResultsStale());
  EXPECT_TRUE(IsGrey(1, "Quantity"));
  // Opened again: still grey, rows in the results' own order until a run.
  OpenView();
  EXPECT_TRUE(IsGrey(3, "Branch ID"));
}

TEST_F(BranchResultsViewTest, FlagsAndDecimalsOfTheResultColumns) {
  const BranchTestModel::Loop loop = model_.AddFanLoop();
  doc().OnExecuteSimulation();
  doc().GetDatabase()->Execute("UPDATE BranchResults SET Flag = 96 WHERE BranchID = " +
                               FormatInt(loop.middle));
  doc().GetDatabase()->Execute("UPDATE BranchResults SET Flag = 0 WHERE BranchID = " +
                               FormatInt(loop.reversed));
  OpenView();
  EXPECT_EQ(view().GetCellText(view().FindRowByRecordID(loop.middle), Col("FBR")), "WWN");
  EXPECT_EQ(view().GetCellText(view().FindRowByRecordID(loop.reversed), Col("FBR")), "");
  EXPECT_EQ(view().GetCellText(view().FindRowByRecordID(loop.fanBranch), Col("FBR")),
            LoadResString(750));
  struct Case {
    const char* column;
    int metric;
  };
  for (const Case& c :
       {Case{"Total Resistance", 5}, Case{"Quantity", 2}, Case{"Velocity", 2},
        Case{"Pressure Drop", 1}, Case{"Air Power Loss", 2}, Case{"Operating Cost", 0}})
    EXPECT_EQ(view().GetStyleRowCol(1, Col(c.column)).decimals, c.metric) << c.column;
  // The fan's branch offers its fan; the others nothing.
  kit().SetCurrentCell(view().FindRowByRecordID(loop.fanBranch), 1);
  EXPECT_TRUE(Enabled(ID_FAN_OR_FIXEDQ));
  host_.ExpectDialog<FanDataDialogSession>(IDD_FAN_DATA,
                                           [](FanDataDialogSession&) { return IDCANCEL; });
  EXPECT_TRUE(view().OnCommand(ID_FAN_OR_FIXEDQ));
  EXPECT_EQ(host_.UnusedDialogs(), 0u);
  kit().SetCurrentCell(view().FindRowByRecordID(loop.middle), 1);
  EXPECT_FALSE(Enabled(ID_FAN_OR_FIXEDQ));
}

TEST(BranchResultsViewImperial, VelocityHasNoDecimals) {
  ScriptedHost host;
  BranchTestModel model(0);
  CBranchResultsView view(model.doc());
  HeadlessGridKit kit(view);
  view.OnInitialUpdate();
  EXPECT_EQ(view.GetStyleRowCol(1, view.FindColumnByName("Velocity")).decimals, 0);
}

TEST_F(BranchResultsViewTest, TheGroupFilterFindsEachRowsGroupByItsBranch) {
  // Fault: the groups were paired with the rows by position, so while the rows stood in key
  // order (at first display) the filter hid the rows of other branches.
  const BranchTestModel::Loop loop = model_.AddFanLoop();
  const std::int32_t west = model_.AddGroup(2, "West");
  ASSERT_GT(model_.SetCell(loop.reversed, "Group Name", "West"), 0);
  doc().Tables().GetBranchInputDataSet()->ReorderRows({loop.reversed, loop.fanBranch, loop.middle});
  doc().OnExecuteSimulation();
  doc().SetMiscInt("GroupMode", 2, true);
  OpenView();
  // Key order here; the active (first) group holds every branch but the reversed one.
  ASSERT_EQ(RowBranches(), (std::vector<std::int32_t>{loop.fanBranch, loop.middle, loop.reversed}));
  EXPECT_EQ(HiddenRows(), (std::vector<int>{3}));
  EXPECT_EQ(view().GetCellText(3, Col("Quantity")), "");
  // West chosen in the branch results bar: the other branches go, and other views hear of it.
  RecordingViewHints other(doc());
  view().OnSelchangeGroup(1);
  EXPECT_EQ(doc().GetActiveGroupID(), west);
  EXPECT_EQ(HiddenRows(), (std::vector<int>{1, 2}));
  EXPECT_EQ(std::count(other.hints.begin(), other.hints.end(), HINT_LEVEL_FILTER), 1);
  ASSERT_FALSE(bars_.lists[IDR_BRANCHRESULTS].entries.empty());
}

TEST_F(BranchResultsViewTest, NegativeFlowsAreReversedWithoutAnUndoStepOrAChangeRecord) {
  const BranchTestModel::Loop loop = model_.AddFanLoop();
  doc().OnExecuteSimulation();
  OpenView();
  doc().SetModifiedFlag(false);
  ASSERT_TRUE(Enabled(ID_REVERSE_NEGATIVE_BRANCHES));
  RecordingViewHints other(doc());
  ASSERT_TRUE(view().OnCommand(ID_REVERSE_NEGATIVE_BRANCHES));
  EXPECT_EQ(model_.Field(loop.reversed, "From"), "3");
  EXPECT_EQ(model_.Field(loop.reversed, "To"), "1");
  EXPECT_EQ(model_.Field(loop.middle, "From"), "2");
  // One reload, no change batch: nothing to undo, the results stay as the run wrote them, and
  // the command stays on. (It was one undoable change that put the results out of date.)
  EXPECT_EQ(std::count(other.hints.begin(), other.hints.end(), HINT_RELOAD_MAPS), 1);
  EXPECT_EQ(std::count(other.hints.begin(), other.hints.end(), HINT_CHANGES), 0);
  EXPECT_EQ(doc().GetUndoRedo()->GetUndoCount(), 0);
  EXPECT_FALSE(view().AreResultsStale());
  EXPECT_EQ(doc().IsModifiedSinceSimulation(), 0);
  EXPECT_LT(Quantity(loop.reversed), 0.0);
  // The model counts as changed, so that closing it asks before the reversal is lost.
  EXPECT_TRUE(doc().IsModified());
  // The results still show the flow negative: a second reversal turns the branch back.
  EXPECT_TRUE(Enabled(ID_REVERSE_NEGATIVE_BRANCHES));
  ASSERT_TRUE(view().OnCommand(ID_REVERSE_NEGATIVE_BRANCHES));
  EXPECT_EQ(model_.Field(loop.reversed, "From"), "1");
  EXPECT_EQ(model_.Field(loop.reversed, "To"), "3");
}

// Fault: the reversal recorded nothing, and an earlier undo step replayed over the reversed ends
// said it was undone while it changed nothing (or wrote a branch's old end into the other end).
// The steps recorded before a reversal are dropped.
TEST_F(BranchResultsViewTest, AReversalDropsTheUndoStepsItWouldFalsify) {
  const BranchTestModel::Loop loop = model_.AddFanLoop();
  doc().OnExecuteSimulation();
  OpenView();
  // The branch data dialog's Reverse turns the branch round (From 1 -> 3, To 3 -> 1), itself no
  // step and dropping the steps before it; the results still hold its negative flow, so the
  // command turns it back.
  ASSERT_TRUE(doc().Branches().ReverseBranch(1, 3, true));
  ASSERT_FALSE(doc().GetUndoRedo()->CanUndo());
  ASSERT_EQ(model_.SetCell(loop.middle, "Description", "before"), 1);
  ASSERT_EQ(doc().GetUndoRedo()->GetUndoCount(), 1);
  ASSERT_TRUE(Enabled(ID_REVERSE_NEGATIVE_BRANCHES));
  ASSERT_TRUE(view().OnCommand(ID_REVERSE_NEGATIVE_BRANCHES));
  EXPECT_EQ(model_.Field(loop.reversed, "From"), "1");
  EXPECT_EQ(model_.Field(loop.reversed, "To"), "3");
  EXPECT_FALSE(doc().GetUndoRedo()->CanUndo());
  EXPECT_FALSE(doc().GetUndoRedo()->CanRedo());
  EXPECT_FALSE(doc().UndoLast());
  EXPECT_EQ(model_.Field(loop.reversed, "From"), "1");
  // A reversal that finds no negative flow leaves the steps alone.
  ASSERT_TRUE(view().OnCommand(ID_REVERSE_NEGATIVE_BRANCHES));
  doc().OnExecuteSimulation();
  ASSERT_GT(Quantity(loop.reversed), 0.0);
  ASSERT_EQ(model_.SetCell(loop.middle, "Description", "kept"), 1);
  ASSERT_EQ(doc().GetUndoRedo()->GetUndoCount(), 1);
  ASSERT_TRUE(view().OnCommand(ID_REVERSE_NEGATIVE_BRANCHES));
  EXPECT_EQ(doc().GetUndoRedo()->GetUndoCount(), 1);
  EXPECT_EQ(model_.Field(loop.reversed, "From"), "3");
}

}  // namespace
}  // namespace galv::test

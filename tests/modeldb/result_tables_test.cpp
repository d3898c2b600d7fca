// The result tables of a simulation run: branch results, fan results and execution errors.
#include <gtest/gtest.h>
#include <limits>

#include "modeldb/branch_results_set.h"
#include "modeldb/error_set.h"
#include "modeldb/fan_result_strings.h"
#include "modeldb/fan_results_set.h"
#include "modeldb/branch_strings.h"
#include "modeldb/modeldb_strings.h"
#include "modeldb/table_rows.h"
#include "platform/dao/dao_database.h"
#include "platform/dao/dao_error_codes.h"
#include "platform/resources/resource_strings.h"
#include "tests/modeldb/model_tables_fixture.h"

namespace galv::test {
namespace {

using Strings = std::vector<std::string>;

class BranchResultsTest : public ModelTablesTest {
 protected:
  void SetUp() override {
    ModelTablesTest::SetUp();
    results_.Open();
  }

  // The stored results are all different numbers, so a value written to the wrong column shows up.
  // The fixed-quantity flag follows the type, while 0.25 is set on every type to show when it
  // counts towards the total resistance.
  static CBranch Solved(int id, int type = BRANCH_TYPE_KFACTOR, int booster = 0) {
    CBranch branch;
    branch.m_nBranchID = id;
    branch.m_nFrom = id;
    branch.m_nTo = id + 1;
    branch.m_nType = type;
    branch.m_nBooster = booster;
    branch.m_nFlag = type == BRANCH_TYPE_FIXED_QUANTITY ? BRANCH_FLAG_FIXED_QUANTITY : 0;
    branch.m_dCalculatedResistance = 0.5;
    branch.m_dRegulatorOrBooster = 0.25;
    branch.m_dQuantity = -12.5;
    branch.m_dPressureDrop = -78.1;
    branch.m_dVelocity = -2.5;
    branch.m_dAirPowerLoss = 0.98;
    branch.m_dOperatingCost = 343.0;
    branch.m_strDescription = "D" + std::to_string(id);
    branch.m_nRow = 10 + id;
    return branch;
  }

  CBranchResultsSet results_{&db_};
};

// With no rows the lookups by branch answer false and the flag test answers 0, yet deleting,
// loading and setting defaults over the whole table still report success.
TEST_F(BranchResultsTest, AnEmptyTableAnswersNothingFoundAndItsWholeTableOperationsSucceed) {
  double value = 0.0;
  std::int32_t row = 0;
  EXPECT_FALSE(results_.FindBranch(1));
  EXPECT_FALSE(results_.GetRow(1, row));
  EXPECT_FALSE(results_.GetQuantity(1, value));
  EXPECT_FALSE(results_.GetValueByName(1, "Quantity", value));
  EXPECT_EQ(results_.TestFlag(1, 0xFF), 0);
  EXPECT_TRUE(results_.DeleteAll());
  EXPECT_TRUE(results_.LoadResults({}));
  EXPECT_EQ(results_.SetDefaultsForNewFields(), 1);
}

// The flag gains one result bit on top of the fixed-quantity bit 2: 2 + 16 = 18 for the regulated
// branch, 2 + 8 = 10 for the boosted one. The regulator's 0.25 is added to the resistance only in
// the regulated row, 0.5 + 0.25 = 0.75. The plain branch carries the same 0.25 but keeps 0.5.
TEST_F(BranchResultsTest, FixedQuantityBranchesGetTheirResultBitAndTotalResistance) {
  const CBranch plain = Solved(1);
  const CBranch regulated = Solved(2, BRANCH_TYPE_FIXED_QUANTITY, 0);
  const CBranch boosted = Solved(3, BRANCH_TYPE_FIXED_QUANTITY, 1);
  // The answer matches the BranchID the row stores, down to the -1 of the row added for a null
  // branch.
  EXPECT_EQ(results_.AddResult(&plain), 1);
  EXPECT_EQ(results_.AddResult(&regulated), 2);
  EXPECT_EQ(results_.AddResult(&boosted), 3);
  EXPECT_EQ(results_.AddResult(nullptr), -1);  // an empty row
  EXPECT_EQ(Scalar("SELECT group_concat(BranchID || ':' || Flag || '/' || [Total Resistance], "
                   "' ') FROM BranchResults"),
            "1:0/0.5 2:18/0.75 3:10/0.5 -1:0/0.0");
  // TestFlag answers the masked bits themselves, not 1, and 0 when the bit is not set.
  EXPECT_EQ(results_.TestFlag(2, BRANCH_FLAG_REGULATOR_RESULT), BRANCH_FLAG_REGULATOR_RESULT);
  EXPECT_EQ(results_.TestFlag(3, BRANCH_FLAG_BOOSTER_RESULT), BRANCH_FLAG_BOOSTER_RESULT);
  EXPECT_EQ(results_.TestFlag(3, BRANCH_FLAG_REGULATOR_RESULT), 0);
  EXPECT_EQ(Scalar("SELECT [From] || '-' || [To] || '/' || Quantity || '/' || Velocity || '/' || "
                   "[Pressure Drop] || '/' || [Air Power Loss] || '/' || [Operating Cost] || '/' "
                   "|| Description || '/' || [Row] FROM BranchResults WHERE BranchID = 1"),
            "1-2/-12.5/-2.5/-78.1/0.98/343.0/D1/11");
}

// A run writes all its rows at once: they must be the rows one AddResult per branch writes.
TEST_F(BranchResultsTest, RowsAddedTogetherAreThoseAddedOneByOne) {
  std::vector<CBranch> solved = {Solved(1), Solved(2, BRANCH_TYPE_FIXED_QUANTITY, 0),
                                 Solved(3, BRANCH_TYPE_FIXED_QUANTITY, 1), Solved(4)};
  // An empty description and a zero quantity are the values most likely to be stored differently
  // by two ways of writing, for instance as null by one of them.
  solved[3].m_strDescription.clear();
  solved[3].m_dQuantity = 0.0;
  // In SQL a null makes the whole joined text null, and group_concat skips null entries, so a row
  // could vanish from the comparison. Quoting the description turns a null into the word NULL and
  // also tells it apart from an empty text.
  const std::string everyColumn =
      "SELECT group_concat(BranchID || '/' || [Row] || '/' || [From] || '/' || [To] || '/' || "
      "Flag || '/' || [Total Resistance] || '/' || Quantity || '/' || Velocity || '/' || "
      "[Pressure Drop] || '/' || [Air Power Loss] || '/' || [Operating Cost] || '/' || "
      "quote(Description), ' ') FROM BranchResults";
  for (const CBranch& branch : solved) results_.AddResult(&branch);
  const std::string oneByOne = Scalar(everyColumn);
  // The first set of rows must go before the second is written, or the text read afterwards would
  // hold eight rows instead of four.
  ASSERT_TRUE(results_.DeleteAll());
  const std::vector<const CBranch*> rows = {&solved[0], &solved[1], &solved[2], &solved[3]};
  results_.AddResults(rows);
  EXPECT_EQ(Scalar(everyColumn), oneByOne);
  EXPECT_EQ(results_.GetRecordCount(), 4);
  // The set finds the rows written together without being reopened or queried again by the caller.
  EXPECT_EQ(results_.TestFlag(2, BRANCH_FLAG_REGULATOR_RESULT), BRANCH_FLAG_REGULATOR_RESULT);
}

TEST_F(BranchResultsTest, ValuesByNameAreTheFourResultColumnsOnly) {
  const CBranch branch = Solved(5);
  results_.AddResult(&branch);
  struct Case {
    const char* name;
    bool found;
    double value;
  };
  // Velocity and Total Resistance are columns of the table and still answer false. Names match by
  // exact case, so "quantity" fails too. A refused name leaves the caller's value at the 0.0 it
  // started with.
  const Case cases[] = {{"Quantity", true, -12.5},      {"Pressure Drop", true, -78.1},
                        {"Air Power Loss", true, 0.98}, {"Operating Cost", true, 343.0},
                        {"Velocity", false, 0.0},       {"Total Resistance", false, 0.0},
                        {"quantity", false, 0.0}};
  for (const Case& c : cases) {
    double value = 0.0;
    EXPECT_EQ(results_.GetValueByName(5, c.name, value), c.found) << c.name;
    EXPECT_EQ(value, c.value) << c.name;
  }
}

TEST_F(BranchResultsTest, TheFlagTextShowsTheResultBitsInTheirOrder) {
  const std::string fan = LoadResString(IDS_FLAG_FAN);
  const std::string booster = LoadResString(IDS_RESULT_FLAG_BOOSTER);
  const std::string regulator = LoadResString(IDS_RESULT_FLAG_REGULATOR);
  ASSERT_FALSE(fan.empty() || booster.empty() || regulator.empty());
  struct Case {
    std::int32_t flag;
    std::string text;
  };
  // The texts do not follow the order of the bits: W (0x20) comes first, then fan (0x01), booster
  // (0x08), regulator (0x10) and last WN (0x40). For 0x7F that gives all five, with 0x06 adding
  // nothing.
  const Case cases[] = {
      {0x7F, "W" + fan + booster + regulator + "WN"},
      {0x06, ""},  // the fixed-quantity bits are not result flags
      {0x01, fan},
      {0x18, booster + regulator},
      {0x40, "WN"},
  };
  for (const Case& c : cases) {
    // The flag is set on the member directly, with no row in the table: the text is made from the
    // set's current values alone.
    results_.m_nFlag = c.flag;
    EXPECT_EQ(results_.GetFlagText(), c.text) << c.flag;
  }
  CBranch branch = Solved(4);
  // 0x21 = 0x20 + 0x01, so the cell reads W followed by the fan text. Here the flag passes through
  // the table, unlike in the loop above.
  branch.m_nFlag = 0x21;
  results_.AddResult(&branch);
  CellValue cell;
  ASSERT_TRUE(results_.GetCellValue("FBR", 4, cell));
  EXPECT_EQ(cell.text, "W" + fan);
  ASSERT_TRUE(results_.GetCellValue("Quantity", 4, cell));
  EXPECT_EQ(cell.text, "-12.5");
  // A result cell can be shown but not edited.
  EXPECT_FALSE(cell.IsEditable());
  ASSERT_TRUE(results_.GetCellValue("Branch ID", 4, cell));
  EXPECT_EQ(cell.text, "4");
  // Branch 5 has no row, so the cell is refused rather than shown empty.
  EXPECT_FALSE(results_.GetCellValue("FBR", 5, cell));
}

TEST_F(BranchResultsTest, LoadingResultsFillsTheBranchesThatHaveARowAndDeleteAllEmptiesTheTable) {
  for (int id : {1, 2}) {
    CBranch branch = Solved(id);
    branch.m_nFlag = BRANCH_FLAG_FAN;
    results_.AddResult(&branch);
  }
  // Branch 1 has a row and branch 3 has none. Each starts with a value of its own, to show what
  // loading keeps: the flag bit of the first and the quantity of the second.
  CBranch one, three;
  one.m_nFlag = BRANCH_FLAG_FIXED_QUANTITY;
  three.m_dQuantity = 7.0;
  // A branch without a row does not make the load fail.
  EXPECT_TRUE(results_.LoadResults({{1, &one}, {3, &three}}));
  EXPECT_EQ(one.m_dQuantity, -12.5);
  EXPECT_EQ(one.m_dPressureDrop, -78.1);
  EXPECT_EQ(one.m_dAirPowerLoss, 0.98);
  EXPECT_EQ(one.m_dOperatingCost, 343.0);
  EXPECT_EQ(one.m_dVelocity, -2.5);
  // The row's flag is joined to the branch's own instead of replacing it: the branch came with the
  // fixed-quantity bit and the row adds the fan bit.
  EXPECT_EQ(one.m_nFlag, BRANCH_FLAG_FIXED_QUANTITY | BRANCH_FLAG_FAN);
  // With no row to read from, the quantity stays at 7 and is not reset to zero.
  EXPECT_EQ(three.m_dQuantity, 7.0);

  EXPECT_TRUE(results_.DeleteAll());
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM BranchResults"), "0");
  double quantity = 0.0;
  EXPECT_FALSE(results_.GetQuantity(1, quantity));
  // The set can take a new row straight after DeleteAll, and finds it, without being opened again.
  const CBranch again = Solved(1);
  EXPECT_EQ(results_.AddResult(&again), 1);
  EXPECT_TRUE(results_.GetQuantity(1, quantity));
}

// A run's rows written again over the rows of the run before: only those where a value
// differs, a computed number or what the row copies of the branch (ends, row, description).
TEST_F(BranchResultsTest, RowsWrittenAgainChangeOnlyWhereAValueDiffers) {
  std::vector<CBranch> solved = {Solved(1), Solved(2, BRANCH_TYPE_FIXED_QUANTITY), Solved(3)};
  // Builds the values afresh from the branches as they are at each call, in the order of the ids
  // below. That order must hold, since the values are matched with the row ids by position.
  const auto valuesOf = [&] {
    ResultValues values;
    for (const CBranch& branch : solved) CBranchResultsSet::AppendWrittenValues(branch, values);
    return values;
  };
  const std::vector<std::int32_t> ids = {1, 2, 3};
  results_.AddResults(std::vector<const CBranch*>{&solved[0], &solved[1], &solved[2]});
  // What the last write left in the table: the row ids, the branch ids and the values, all in the
  // same order. UpdateResultRows compares new values with these.
  WrittenResultRows written;
  written.rowIds = RowIdsOfBranches(results_, ids, {});
  ASSERT_EQ(written.rowIds.size(), 3u);
  written.branchIds = ids;
  written.values = valuesOf();
  // Rows of other branches, or in another order, are no rows of these branches.
  EXPECT_TRUE(RowIdsOfBranches(results_, std::vector<std::int32_t>{1, 3, 2}, {}).empty());
  // Branches 1 and 2 alone are refused because the table also holds a row for branch 3. The next
  // call names branch 2 in its last argument, which accounts for the extra row, and so gets the
  // row ids of 1 and 3.
  EXPECT_TRUE(RowIdsOfBranches(results_, std::vector<std::int32_t>{1, 2}, {}).empty());
  EXPECT_EQ(
      RowIdsOfBranches(results_, std::vector<std::int32_t>{1, 3}, std::vector<std::int32_t>{2}),
      (std::vector<std::int64_t>{written.rowIds[0], written.rowIds[2]}));

  const std::span<const ResultColumn> columns = CBranchResultsSet::WrittenColumns();
  // The database's own count of changed rows checks the number UpdateResultRows reports, so a row
  // rewritten with equal values would not go unnoticed.
  const std::int64_t before = db_.WriteMark().changes;
  EXPECT_EQ(UpdateResultRows(results_, columns, valuesOf(), written), 0);
  solved[1].m_dQuantity = 7.25;
  // The total resistance follows from this: 0.5 + 0.5 = 1.0. With the quantity, two columns of the
  // row now differ, but the answer counts rows and is 1.
  solved[1].m_dRegulatorOrBooster = 0.5;
  EXPECT_EQ(UpdateResultRows(results_, columns, valuesOf(), written), 1);
  EXPECT_EQ(db_.WriteMark().changes - before, 1);
  // The row holds what a row added for the branch now holds.
  EXPECT_EQ(
      Scalar("SELECT Quantity || ' ' || [Total Resistance] || ' ' || Flag FROM "
             "BranchResults WHERE BranchID = 2"),
      "7.25 1.0 " + std::to_string(BRANCH_FLAG_FIXED_QUANTITY | BRANCH_FLAG_REGULATOR_RESULT));
  EXPECT_EQ(Scalar("SELECT group_concat(Quantity) FROM BranchResults WHERE BranchID <> 2"),
            "-12.5,-12.5");
  // After a write the kept values are the new ones, so the next update compares with what the
  // table now holds. Without this the same row would be written again each time.
  EXPECT_EQ(written.values, valuesOf());

  // The branch's ends, row and description as they are now, with the same numbers: written too.
  solved[0].m_nFrom = 28;
  solved[0].m_nTo = 1;
  solved[2].m_nRow = 40;
  solved[2].m_strDescription = "Main drift";
  // Branches 1 and 3 differ and branch 2 does not, hence 2. Their computed numbers are the same as
  // before.
  EXPECT_EQ(UpdateResultRows(results_, columns, valuesOf(), written), 2);
  EXPECT_EQ(Scalar("SELECT group_concat([From] || '-' || [To] || ' ' || Row || ' ' || Description, "
                   "'; ') FROM (SELECT * FROM BranchResults ORDER BY BranchID)"),
            "28-1 11 D1; 2-3 12 D2; 3-4 40 Main drift");
  // Values kept are compared to the bit: -0 after 0 is written.
  solved[0].m_dVelocity = 0.0;
  EXPECT_EQ(UpdateResultRows(results_, columns, valuesOf(), written), 1);
  // 0.0 == -0.0 is true in C++, so an ordinary comparison would skip this row. The third call,
  // with the same -0.0, finds equal bits and writes nothing.
  solved[0].m_dVelocity = -0.0;
  EXPECT_EQ(UpdateResultRows(results_, columns, valuesOf(), written), 1);
  EXPECT_EQ(UpdateResultRows(results_, columns, valuesOf(), written), 0);

  // Values of fewer rows than were written are refused: nothing is written and the caller keeps
  // them, to write its rows anew.
  ResultValues fewer;
  // One row of values against the three kept in written.
  CBranchResultsSet::AppendWrittenValues(solved[0], fewer);
  const std::int64_t beforeFewer = db_.WriteMark().changes;
  // std::move by itself moves nothing; it only allows the callee to take the values. On a refusal
  // they must not have been taken, which the check of the texts below shows.
  EXPECT_EQ(UpdateResultRows(results_, columns, std::move(fewer), written), -1);
  EXPECT_EQ(fewer.texts, std::vector<std::string>{"D1"});
  EXPECT_EQ(db_.WriteMark().changes, beforeFewer);
  EXPECT_EQ(written.values, valuesOf());

  // A number the engine cannot store is refused before any row is written.
  solved[0].m_dQuantity = 3.0;
  solved[2].m_dQuantity = std::numeric_limits<double>::quiet_NaN();
  try {
    UpdateResultRows(results_, columns, valuesOf(), written);
    FAIL() << "a NaN was written";
  } catch (const CDaoException& e) {
    EXPECT_EQ(e.GetErrorCode(), dao_error::kNumericOverflow);
  }
  EXPECT_EQ(Scalar("SELECT Quantity FROM BranchResults WHERE BranchID = 1"), "-12.5");
}

class FanResultsTest : public ModelTablesTest {
 protected:
  void SetUp() override {
    ModelTablesTest::SetUp();
    results_.Open();
  }

  // The caller chooses the fan curve and whether the operating point lies on it, the two inputs
  // the curve status depends on. The branch number is 40 more than the fan's, so the two cannot be
  // mistaken for each other in a row.
  static CFan Solved(int id, int curve, int onCurve) {
    CFan fan;
    fan.m_nFanID = id;
    fan.m_nFanCurveID = curve;
    fan.m_nOnCurve = onCurve;
    fan.m_nFrom = 1;
    fan.m_nTo = 2;
    fan.m_dResultPressure = 1.234;
    fan.m_dResultQuantity = 55.5;
    fan.m_dAirPower = 68.49;
    fan.m_dInputPower = 91.3;
    fan.m_dOperatingCost = 24000.0;
    fan.m_nFanStatus = 0;
    fan.m_nFansInParallel = 2;
    fan.m_nFansInSeries = 1;
    fan.m_strDescription = "Main";
    fan.m_nRow = id;
    fan.m_nBranchID = 40 + id;
    return fan;
  }

  CFanResultsSet results_{&db_};
};

TEST_F(FanResultsTest, TheCurveStatusFollowsTheCurveAndTheOperatingPoint) {
  struct Case {
    int curve;
    int onCurve;
    int status;
    double inputPower;
    std::string inputCell;
    std::string statusCell;
  };
  // A curve number of 0 or below means no curve, even with the operating point marked as on it.
  // Input power is kept only for a point on the curve: both other states store 0.0, but the cell
  // shows "0" without a curve and "N/A" outside it.
  const Case cases[] = {
      {-1, 1, FAN_CURVE_STATUS_NONE, 0.0, "0", LoadResString(IDS_NONE)},
      {0, 1, FAN_CURVE_STATUS_NONE, 0.0, "0", LoadResString(IDS_NONE)},
      {4, 1, FAN_CURVE_STATUS_ON, 91.3, "91.3", LoadResString(IDS_FAN_ON)},
      {5, 0, FAN_CURVE_STATUS_OUTSIDE, 0.0, "N/A", LoadResString(IDS_FAN_OFF)},
  };
  int id = 0;
  for (const Case& c : cases) {
    const CFan fan = Solved(++id, c.curve, c.onCurve);
    ASSERT_EQ(results_.AddResult(&fan), id);
    // Finding the fan makes its row the current record, which the two member checks below read.
    ASSERT_TRUE(results_.FindFan(id));
    EXPECT_EQ(results_.m_byCurveStatus, c.status) << id;
    EXPECT_EQ(results_.m_dInputPower, c.inputPower) << id;
    CellValue cell;
    ASSERT_TRUE(results_.GetCellValue("Input Power", id, cell));
    EXPECT_EQ(cell.text, c.inputCell) << id;
    ASSERT_TRUE(results_.GetCellValue("Curve Status", id, cell));
    EXPECT_EQ(cell.text, c.statusCell) << id;
    FanDataDialogData dialog;
    ASSERT_TRUE(results_.FillDialog(id, dialog));
    // The fan dialog and the grid cell show the same text for the status.
    EXPECT_EQ(dialog.resultCurveStatus, c.statusCell) << id;
  }
}

TEST_F(FanResultsTest, TheFanStatusShowsItsTwoTextsAndNothingForOtherValues) {
  // 0 gives the text for on and 1 the text for off. 2 stands for the values with no text, whose
  // cell is still found but empty.
  for (int status : {0, 1, 2}) {
    CFan fan = Solved(status + 1, 4, 1);
    fan.m_nFanStatus = status;
    results_.AddResult(&fan);
    CellValue cell;
    ASSERT_TRUE(results_.GetCellValue("Fan Status", status + 1, cell));
    EXPECT_EQ(cell.text, status == 0   ? LoadResString(IDS_FAN_ON)
                         : status == 1 ? LoadResString(IDS_FAN_OFF)
                                       : std::string())
        << status;
  }
}

TEST_F(FanResultsTest, TheOperatingPointReachesTheCurveEditorAndTheFanDialog) {
  FanOperatingPoint point;
  FanDataDialogData dialog;
  EXPECT_FALSE(results_.GetResultRecord(1, point));  // empty table
  EXPECT_FALSE(results_.FillDialog(1, dialog));
  const CFan fan = Solved(1, 4, 1);
  results_.AddResult(&fan);
  ASSERT_TRUE(results_.GetResultRecord(1, point));
  EXPECT_EQ(point.fanPressure, 1.234);
  EXPECT_EQ(point.fanQuantity, 55.5);
  EXPECT_EQ(point.airPower, 68.49);
  EXPECT_EQ(point.inputPower, 91.3);
  ASSERT_TRUE(results_.FillDialog(1, dialog));
  // The dialog's texts have fixed decimals: three for the pressure, two for the quantity and the
  // powers, none for the cost. The grid does not pad, so the same input power reads 91.3 there and
  // 91.30 here.
  EXPECT_EQ(dialog.resultFanPressure, "1.234");
  EXPECT_EQ(dialog.resultFanQuantity, "55.50");
  EXPECT_EQ(dialog.resultInputPower, "91.30");
  EXPECT_EQ(dialog.resultAirPower, "68.49");
  EXPECT_EQ(dialog.resultOperatingCost, "24000");
  double pressure = 0.0, quantity = 0.0;
  EXPECT_TRUE(results_.GetFanPressure(1, pressure));
  EXPECT_TRUE(results_.GetFanQuantity(1, quantity));
  EXPECT_FALSE(results_.GetFanPressure(2, pressure));
  EXPECT_EQ(Scalar("SELECT BranchID || '/' || [Fans in Parallel] || '/' || Description FROM "
                   "FanResults"),
            "41/2/Main");
}

TEST_F(FanResultsTest, TheUpgradeMarksOlderRowsAsRunningFansWithoutBranchOrInputPower) {
  const CFan fan = Solved(1, 4, 1);
  results_.AddResult(&fan);
  // Values already in the row are overwritten, not just missing ones: the input power goes from
  // 91.3 to 0.0 and the branch from 41 to -1. It therefore belongs to the upgrade alone, since it
  // would wipe these columns of current results.
  EXPECT_EQ(results_.SetDefaultsForNewFields(), 1);
  EXPECT_EQ(Scalar("SELECT [Input Power] || '/' || BranchID || '/' || [Fan Status] FROM "
                   "FanResults"),
            "0.0/-1/0");
}

class ErrorSetTest : public ModelTablesTest {
 protected:
  void SetUp() override {
    ModelTablesTest::SetUp();
    errors_.Open();
  }
  CErrorSet errors_{&db_};
};

TEST_F(ErrorSetTest, ErrorsComeBackInTheOrderAddedAfterWhatTheListHeld) {
  Strings texts{"kept"};
  EXPECT_TRUE(errors_.GetAllErrors(texts));
  EXPECT_TRUE(texts.empty());  // an empty table empties the list
  EXPECT_TRUE(errors_.AddError(0, "Iteration limit"));
  EXPECT_TRUE(errors_.AddError(3, "No mesh path"));
  // Unlike the empty table above, a table with rows leaves the list's entries in place and adds
  // its own after them.
  texts = {"kept"};
  EXPECT_TRUE(errors_.GetAllErrors(texts));
  EXPECT_EQ(texts, (Strings{"kept", "Iteration limit", "No mesh path"}));
  EXPECT_TRUE(errors_.DeleteAll());
  texts.clear();
  errors_.GetAllErrors(texts);
  EXPECT_TRUE(texts.empty());
}

// A table the program empties names each row it deleted to the database's record of writes: a
// reader that keeps what it read then reads those rows again, not everything. Emptied in one
// statement without a condition, the engine used to drop the rows unseen.
TEST_F(ErrorSetTest, EmptyingTheTableNamesEachRowDeleted) {
  ASSERT_TRUE(errors_.AddError(0, "Iteration limit"));
  ASSERT_TRUE(errors_.AddError(3, "No mesh path"));
  // With just two rows, the smallest and largest row ids are the whole list, in ascending order.
  // They have to be read before the rows are deleted.
  const std::vector<std::int64_t> rows = {
      std::stoll(Scalar("SELECT min(rowid) FROM ExecutionErrors")),
      std::stoll(Scalar("SELECT max(rowid) FROM ExecutionErrors"))};
  // Taken after the two rows are added, so that only the deletion counts as written since the
  // mark.
  const TableWritesMark mark = db_.TablesMark();
  ASSERT_TRUE(errors_.DeleteAll());
  const TableWrites written = db_.WritesSince(mark);
  // If everything had to be taken as written, there would be no separate rows to ask for, so the
  // test stops here.
  ASSERT_FALSE(written.IsAll());
  EXPECT_FALSE(written.TouchedBeyond({"ExecutionErrors"}));
  const TableRowWrites deleted = written.RowsOf("ExecutionErrors");
  EXPECT_TRUE(deleted.known);
  // Rows were removed, not merely changed in place, so a reader cannot keep its list of rows and
  // refresh the values alone.
  EXPECT_FALSE(deleted.onlyChanges);
  EXPECT_EQ(deleted.rows, rows);
  EXPECT_EQ(Scalar("SELECT count(*) FROM ExecutionErrors"), "0");
}

TEST_F(ErrorSetTest, AnOverlongTextIsCutAtACharacterBoundary) {
  // 254 bytes, then a two-byte character across the limit.
  const std::string text = std::string(254, 'x') + "\xC3\xA9" + "tail";
  // The é takes bytes 255 and 256. A cut after 255 bytes would leave its first byte alone, which
  // is not valid UTF-8, so the whole character is dropped and 254 bytes remain. The error is still
  // added and reported as such.
  EXPECT_TRUE(errors_.AddError(1, text));
  Strings texts;
  errors_.GetAllErrors(texts);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0], std::string(254, 'x'));
}

}  // namespace
}  // namespace galv::test

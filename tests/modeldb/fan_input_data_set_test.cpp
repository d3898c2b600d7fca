// The fan table: finders, accessors, field lists and undo, cells, dialog, conversion and
// maintenance.
#include "modeldb/fan_input_data_set.h"

#include <gtest/gtest.h>

#include "modeldb/fan_result_strings.h"
#include "modeldb/modeldb_strings.h"
#include "platform/resources/resource_strings.h"
#include "tests/modeldb/model_tables_fixture.h"

namespace galv::test {
namespace {

using Strings = std::vector<std::string>;

// Opens the fan table on the base fixture's database. Tests change rows through fans_ and check
// them through its record fields, its accessors or plain SQL.
class FanTableTest : public ModelTablesTest {
 protected:
  void SetUp() override {
    ModelTablesTest::SetUp();
    fans_.Open();
  }

  // A fan on branch 7 with a value in every column.
  std::int32_t AddFullFan(std::int32_t curve = 3) {
    // The lambda fills the fields of the new record, and AddRecord returns the key of that record.
    // FanID is not set here, so tests have to use the returned key.
    return fans_.AddRecord([&] {
      fans_.m_nFrom = 11;
      fans_.m_nTo = 12;
      fans_.m_dFanPressure = 0.1 + 0.2;  // needs all 17 digits
      fans_.m_dMotorPower = 250.75;
      fans_.m_nFanCurveID = curve;
      fans_.m_nFansInParallel = 2;
      fans_.m_nFansInSeries = 3;
      fans_.m_strDescription = "Main fan";
      fans_.m_nFanStatus = 1;
      fans_.m_nBranchID = 7;
      fans_.m_nRow = 4;
    });
  }

  CFanInputDataSet fans_{&db_};
};

// No curve is stored as -1, a running fan as status 0, and both counts start at 1. The row order
// starts at -1, which means that no place in the grid has been given yet.
TEST_F(FanTableTest, ANewFanTakesTheTableDefaults) {
  const std::int32_t fan = fans_.AddFan(9);
  ASSERT_GT(fan, 0);
  EXPECT_EQ(fans_.FindFanByBranch(9), fan);
  EXPECT_EQ(fans_.GetBranchID(fan), 9);
  EXPECT_EQ(fans_.GetFanCurveID(fan), -1);
  EXPECT_EQ(fans_.GetFanStatus(fan), 0);
  std::int32_t parallel = 0, series = 0;
  ASSERT_TRUE(fans_.GetParallelSeries(fan, parallel, series));
  EXPECT_EQ(parallel, 1);
  EXPECT_EQ(series, 1);
  EXPECT_EQ(Scalar("SELECT [Row] || '/' || [Fan Pressure] FROM FanData"), "-1/0.0");
}

TEST_F(FanTableTest, AFanThatIsNotThereAnswersItsNotFoundValueAndWritesNothing) {
  const std::int32_t fan = AddFullFan();
  // One fan exists, so a key 100 above it matches no row.
  const std::int32_t missing = fan + 100;
  EXPECT_EQ(fans_.FindFanByBranch(99), -1);
  EXPECT_EQ(fans_.GetFanCurveID(missing), -1);
  EXPECT_EQ(fans_.GetFanStatus(missing), -1);
  EXPECT_EQ(fans_.GetBranchID(missing), -1);
  std::int32_t parallel = 0, series = 0, branch = 0;
  EXPECT_FALSE(fans_.GetParallelSeries(missing, parallel, series));
  EXPECT_FALSE(fans_.SetFanCurveID(missing, 5));
  EXPECT_FALSE(fans_.SetParallelSeries(missing, 4, 4));
  EXPECT_FALSE(fans_.DeleteFan(missing, branch));
  FieldValueLists element;
  EXPECT_FALSE(fans_.DeleteFanLogged(missing, branch, element));
  // MoveToBranch answers the branch the fan came from, so -1 is its failure value. The log must
  // stay empty, or an undo would have an entry for a move that did not happen.
  EXPECT_EQ(fans_.MoveToBranch(missing, 8, 1, 2, &element), -1);
  EXPECT_TRUE(element.IsEmpty());
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM FanData"), "1");
}

TEST_F(FanTableTest, DeletingLogsEveryColumnAndTheFieldListBringsTheFanBackWhole) {
  const std::int32_t fan = AddFullFan();
  FieldValueLists element;
  // An entry left from earlier use shows that the list is emptied before logging: "stale" is
  // missing from the names expected below.
  element.Append("stale", "x", "y");
  std::int32_t branch = 0;
  ASSERT_TRUE(fans_.DeleteFanLogged(fan, branch, element));
  EXPECT_EQ(branch, 7);
  EXPECT_EQ(element.names, (Strings{"Fan Pressure", "From", "To", "FanCurveID", "Fans in Parallel",
                                    "Fans in Series", "FanID", "BranchID", "Description",
                                    "Fan Status", "Motor Power", "Row"}));
  // A deletion has no new state, so only names and old values are filled, and these two run in
  // parallel.
  EXPECT_TRUE(element.newValues.empty());
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM FanData"), "0");

  // The undo of the deletion: under a new key, on the branch given; key and branch in the lists
  // are not taken.
  const std::int32_t again = fans_.AddFromFieldList(element.names, element.oldValues, 8, -1);
  // The arguments override the lists in part: branch 8 replaces the logged 7, while -1 for the row
  // lets the logged row 4 stand, as the last check shows.
  ASSERT_NE(again, fan);
  ASSERT_TRUE(fans_.FindFan(again));
  // Compared exactly. The value travelled through the log as text, so a text with too few digits
  // would read back as 0.3 and fail here.
  EXPECT_EQ(fans_.m_dFanPressure, 0.1 + 0.2);
  EXPECT_EQ(fans_.m_nFrom, 11);
  EXPECT_EQ(fans_.m_nTo, 12);
  EXPECT_EQ(fans_.m_dMotorPower, 250.75);
  EXPECT_EQ(fans_.m_nFanCurveID, 3);
  EXPECT_EQ(fans_.m_nFansInParallel, 2);
  EXPECT_EQ(fans_.m_nFansInSeries, 3);
  EXPECT_EQ(fans_.m_strDescription, "Main fan");
  EXPECT_EQ(fans_.m_nFanStatus, 1);
  EXPECT_EQ(fans_.m_nBranchID, 8);
  EXPECT_EQ(fans_.m_nRow, 4);
}

TEST_F(FanTableTest, TheDialogLogsOnlyWhatChangedAndUndoRestoresIt) {
  const std::int32_t fan = AddFullFan();
  FanDataDialogData dialog;
  ASSERT_TRUE(fans_.FillDialog(fan, dialog));
  EXPECT_EQ(dialog.curveId, 3);
  EXPECT_EQ(dialog.curveText, LoadResString(IDS_FAN_CURVE_DEFINED));
  dialog.from = 21;
  // One third has no finite decimal form, so the redo at the end gets the same double back only if
  // the log writes enough digits.
  dialog.motorPower = 1.0 / 3.0;
  FieldValueLists element;
  element.Append("stale", "x", "y");
  ASSERT_TRUE(fans_.UpdateFromDialog(fan, dialog, element));
  // Just the two edited fields are logged. The fan pressure, which was passed through the dialog
  // unedited, must not show up as a change.
  EXPECT_EQ(element.names, (Strings{"From", "Motor Power"}));
  EXPECT_EQ(element.oldValues.size(), 2u);
  EXPECT_EQ(element.newValues.size(), 2u);
  FieldValueLists none;
  // The row now equals the dialog, so the answer is false and nothing is logged. A caller can use
  // this to avoid an empty undo step.
  EXPECT_FALSE(fans_.UpdateFromDialog(fan, dialog, none));  // nothing differs now
  EXPECT_TRUE(none.IsEmpty());

  // The flag picks the side of the log: true writes the old values (undo), false the new ones
  // (redo). The same element serves both directions.
  ASSERT_TRUE(fans_.UpdateFromFieldList(fan, element, true));
  ASSERT_TRUE(fans_.FindFan(fan));
  EXPECT_EQ(fans_.m_nFrom, 11);
  EXPECT_EQ(fans_.m_dMotorPower, 250.75);
  ASSERT_TRUE(fans_.UpdateFromFieldList(fan, element, false));
  // Read without another FindFan, since the update leaves the fields on the fan it has just
  // written.
  EXPECT_EQ(fans_.m_nFrom, 21);
  EXPECT_EQ(fans_.m_dMotorPower, 1.0 / 3.0);
}

TEST_F(FanTableTest, UndoElementsNeverMoveTheFanOrTouchItsKeyCurveOrRow) {
  const std::int32_t fan = AddFullFan();
  FieldValueLists element;
  element.Append("FanID", "1", "99");
  element.Append("BranchID", "7", "99");
  element.Append("FanCurveID", "3", "99");
  element.Append("Row", "4", "99");
  // Each of the four names is passed over, which leaves nothing to write, so the answer is false
  // and not a success without effect.
  EXPECT_FALSE(fans_.UpdateFromFieldList(fan, element, false));
  EXPECT_EQ(Scalar("SELECT FanID || '/' || BranchID || '/' || FanCurveID || '/' || [Row] "
                   "FROM FanData"),
            std::to_string(fan) + "/7/3/4");
}

TEST_F(FanTableTest, CountChangesAreLoggedPerCount) {
  const std::int32_t fan = AddFullFan();
  FieldValueLists element;
  // The counts go from 2 and 3 to 2 and 5. The parallel count is the same as before and gets no
  // entry, so an undo touches the series count alone.
  EXPECT_TRUE(fans_.SetParallelSeriesLogged(fan, 2, 5, element));
  EXPECT_EQ(element.names, (Strings{"Fans in Series"}));
  EXPECT_EQ(element.oldValues, (Strings{"3"}));
  EXPECT_EQ(element.newValues, (Strings{"5"}));
  // Both counts already have these values, so the answer is false. The next call changes just the
  // parallel count, and one difference is enough for true.
  EXPECT_FALSE(fans_.SetParallelSeries(fan, 2, 5));
  EXPECT_TRUE(fans_.SetParallelSeries(fan, 1, 5));
}

TEST_F(FanTableTest, CellEditsStoreWithoutAChangeTestAndRefuseTheBranchAndKeyColumns) {
  const std::int32_t fan = AddFullFan();
  struct Case {
    const char* column;
    const char* text;
    int answer;
  };
  // The answers are 1 for stored and 0 for a column that cells may not change or that does not
  // exist. A missing fan gives -1, checked after the loop. The first case types the value already
  // stored and still gets 1, because no comparison is made.
  const Case cases[] = {
      {"Fan Pressure", "0.30000000000000004", 1},  // the stored value: still stored
      {"Motor Power", "300", 1},
      {"Fans in Parallel", "4", 1},
      {"Description", "Booster", 1},
      {"FanID", "99", 0},
      {"Branch ID", "99", 0},
      {"BranchID", "99", 0},
      {"From", "99", 0},
      {"To", "99", 0},
      {"Fan Curve", "No", 0},
      {"Row", "99", 0},
      {"Unknown", "1", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(fans_.SetCellText(c.column, fan, c.text), c.answer) << c.column;
  EXPECT_EQ(fans_.SetCellText("Motor Power", fan + 1, "1"), -1);
  EXPECT_EQ(Scalar("SELECT FanID || '/' || BranchID || '/' || [From] || '/' || [To] || '/' || "
                   "FanCurveID || '/' || [Motor Power] || '/' || [Fans in Parallel] FROM FanData"),
            std::to_string(fan) + "/7/11/12/3/300.0/4");
}

// Fault guarded: read as a number, the "Off" text chosen in the cell stored 0 and left the fan
// running. The list texts give their positions; any other text is read as a number.
TEST_F(FanTableTest, TheStatusCellTakesItsTextsElseANumber) {
  const std::int32_t fan = AddFullFan();
  const std::string on = LoadResString(IDS_FAN_ON), off = LoadResString(IDS_FAN_OFF);
  // The position in the list is the stored status: On is 0 and Off is 1, so a higher number does
  // not mean a running fan.
  EXPECT_EQ(fans_.SetCellText("Fan Status", fan, on), 1);
  EXPECT_EQ(fans_.GetFanStatus(fan), 0);
  EXPECT_EQ(fans_.SetCellText("Fan Status", fan, off), 1);
  EXPECT_EQ(fans_.GetFanStatus(fan), 1);
  EXPECT_EQ(fans_.SetCellText("Fan Status", fan, "0"), 1);
  EXPECT_EQ(fans_.GetFanStatus(fan), 0);
  // The number at the start counts and the rest is ignored, which gives 2. A text without a
  // number, as in the next edit, gives 0. The status is 2 before that edit, so the 0 is seen to be
  // written.
  EXPECT_EQ(fans_.SetCellText("Fan Status", fan, "2 fans"), 1);
  EXPECT_EQ(fans_.GetFanStatus(fan), 2);
  EXPECT_EQ(fans_.SetCellText("Fan Status", fan, "maybe"), 1);
  EXPECT_EQ(fans_.GetFanStatus(fan), 0);
}

TEST_F(FanTableTest, CellsShowTheCurveAndStatusTextsAndGreyCountsWithoutACurve) {
  const std::int32_t withCurve = AddFullFan(3);
  const std::int32_t without = AddFullFan(-1);
  CellValue cell;
  // Without a curve the stored count 2 is replaced by the not-applicable text, and the cell is
  // static as well as dimmed, so it cannot be edited.
  ASSERT_TRUE(fans_.GetCellValue("Fans in Parallel", without, cell));
  EXPECT_EQ(cell.text, LoadResString(IDS_FAN_COUNTS_NOT_APPLICABLE));
  EXPECT_EQ(cell.kind, CellKind::kStatic);
  EXPECT_TRUE(cell.dimmed);
  ASSERT_TRUE(fans_.GetCellValue("Fans in Series", withCurve, cell));
  EXPECT_EQ(cell.text, "3");
  EXPECT_TRUE(cell.IsEditable());
  ASSERT_TRUE(fans_.GetCellValue("Fan Curve", withCurve, cell));
  EXPECT_EQ(cell.text, LoadResString(IDS_CHOICE_YES));
  ASSERT_TRUE(fans_.GetCellValue("Fan Curve", without, cell));
  EXPECT_EQ(cell.text, LoadResString(IDS_CHOICE_NO));
  ASSERT_TRUE(fans_.GetCellValue("Branch ID", withCurve, cell));
  EXPECT_EQ(cell.text, "7");
  EXPECT_FALSE(cell.IsEditable());
  // Status 2 can be stored but has no text in the list. Its cell is still found and stays blank.
  for (auto [status, text] :
       {std::pair{0, LoadResString(IDS_FAN_ON)}, std::pair{1, LoadResString(IDS_FAN_OFF)},
        std::pair{2, std::string()}}) {
    ASSERT_EQ(fans_.SetCellText("Fan Status", withCurve, std::to_string(status)), 1);
    ASSERT_TRUE(fans_.GetCellValue("Fan Status", withCurve, cell));
    EXPECT_EQ(cell.text, text) << status;
  }
  EXPECT_FALSE(fans_.GetCellValue("Unknown", withCurve, cell));
  // The fan just added has the highest key so far, so one more names no row. GetCellValue answers
  // false for this as it does for an unknown column.
  EXPECT_FALSE(fans_.GetCellValue("From", without + 1, cell));
  // Only the curve id -1 greys the counts in the grid (the print texts grey them below 1).
  const std::int32_t zero = AddFullFan(0);
  ASSERT_TRUE(fans_.GetCellValue("Fans in Parallel", zero, cell));
  EXPECT_EQ(cell.text, "2");
  EXPECT_FALSE(cell.dimmed);
}

// Uses curve id 0, where grid and print differ: FormatRow prints the not-applicable text for both
// counts, while GetCellValue shows the stored number.
TEST_F(FanTableTest, PrintTextsShowTheCountsOnlyForAFanWithACurve) {
  const std::int32_t noCurve = AddFullFan(0);
  std::array<std::string, 7> texts;
  ASSERT_TRUE(fans_.FormatRow(noCurve, texts));
  const std::string na = LoadResString(IDS_FAN_COUNTS_NOT_APPLICABLE);
  // The pressure is printed with three decimals and the motor power with none, so 250.75 becomes
  // 251.
  EXPECT_EQ(texts, (std::array<std::string, 7>{"11", "12", "0.300", "251", na, na, "Main fan"}));
  const std::int32_t withCurve = AddFullFan(1);
  ASSERT_TRUE(fans_.FormatRow(withCurve, texts));
  EXPECT_EQ(texts[4], "2");
  EXPECT_EQ(texts[5], "3");
  EXPECT_FALSE(fans_.FormatRow(withCurve + 1, texts));
  // A failed call clears the array, so the texts of the fan formatted before cannot be printed
  // again for a missing one.
  EXPECT_EQ(texts, (std::array<std::string, 7>{}));
}

TEST_F(FanTableTest, ConversionRoundsFanPressuresAndKeepsThemWithinTheirRange) {
  EXPECT_EQ(fans_.ConvertUnits(1, nullptr), 0);  // empty table
  const std::int32_t high = fans_.AddFan(1);
  const std::int32_t normal = fans_.AddFan(2);
  const std::int32_t negative = fans_.AddFan(3);
  // Cell edits take 500 and -2 without a range test. That is how values outside the range of 0 to
  // 100 can be in the table when it is converted.
  fans_.SetCellText("Fan Pressure", high, "500");
  fans_.SetCellText("Fan Pressure", normal, "10");
  fans_.SetCellText("Fan Pressure", negative, "-2");
  int clamps = 0;
  // Only 0 (imperial) and 1 (metric) are targets. Any other value answers -1 and converts nothing,
  // so the count below still starts from 0.
  EXPECT_EQ(fans_.ConvertUnits(2, &clamps), -1);
  EXPECT_EQ(fans_.ConvertUnits(1, &clamps), 1);
  EXPECT_EQ(clamps, 2);  // 124.54 kPa down to 100, -0.498 up to 0
  EXPECT_EQ(Scalar("SELECT group_concat([Fan Pressure], ' ') FROM FanData"), "100.0 2.491 0.0");
  // Converting back does not restore a limited value: 500 became 100 and stays 100, while 2.491
  // returns to 10.0 after rounding. The counter is added to, from 2 to 3, so a caller has to set
  // it to 0 before the first table.
  EXPECT_EQ(fans_.ConvertUnits(0, &clamps), 1);
  EXPECT_EQ(clamps, 3);  // 401.462 in. water gauge down to 100
  EXPECT_EQ(Scalar("SELECT group_concat([Fan Pressure], ' ') FROM FanData"), "100.0 10.0 0.0");
}

TEST_F(FanTableTest, JunctionCopiesFollowRenumberingAndReversalOfTheRightBranch) {
  // Two branches in parallel between 5 and 6, each with a fan.
  const std::int32_t first = fans_.AddFan(1);
  const std::int32_t second = fans_.AddFan(2);
  // FindFan makes the fan the current record, Edit opens it for changes and Update writes it.
  // Values assigned outside that pair would not reach the table.
  for (std::int32_t fan : {first, second}) {
    ASSERT_TRUE(fans_.FindFan(fan));
    fans_.Edit();
    fans_.m_nFrom = 5;
    fans_.m_nTo = 6;
    fans_.Update();
  }
  // Both fans run from 5 to 6, so the junctions alone cannot tell them apart. The branch id picks
  // the second.
  EXPECT_TRUE(fans_.ReverseBranch(5, 6, 2));
  EXPECT_EQ(Scalar("SELECT [From] || '-' || [To] FROM FanData WHERE BranchID = 2"), "6-5");
  EXPECT_EQ(Scalar("SELECT [From] || '-' || [To] FROM FanData WHERE BranchID = 1"), "5-6");
  EXPECT_TRUE(fans_.ReverseBranch(5, 6));  // without a branch: the first fan between them
  EXPECT_EQ(Scalar("SELECT [From] || '-' || [To] FROM FanData WHERE BranchID = 1"), "6-5");
  // The direction counts in the search. Both fans now run from 6 to 5, so there is none left from
  // 5 to 6.
  EXPECT_FALSE(fans_.ReverseBranch(5, 6));

  // Changes every fan that touches the junction, here both From ends. The second call finds no 6
  // any more and answers false.
  EXPECT_TRUE(fans_.RenumberJunction(6, 60));
  EXPECT_EQ(Scalar("SELECT group_concat([From] || '-' || [To], ' ') FROM FanData"), "60-5 60-5");
  EXPECT_FALSE(fans_.RenumberJunction(6, 61));
}

TEST_F(FanTableTest, MovingAFanLogsItsBranchAndJunctions) {
  const std::int32_t fan = AddFullFan();
  FieldValueLists element;
  // Answers the branch the fan was on before, 7. The From junction is 11 already and is not
  // logged.
  EXPECT_EQ(fans_.MoveToBranch(fan, 8, 11, 13, &element), 7);
  EXPECT_EQ(element.names, (Strings{"BranchID", "To"}));
  EXPECT_EQ(element.oldValues, (Strings{"7", "12"}));
  EXPECT_EQ(element.newValues, (Strings{"8", "13"}));
  EXPECT_EQ(fans_.FindFanByBranch(8), fan);
}

TEST_F(FanTableTest, LoadingMakesOneFanRecordPerRowWithoutPoints) {
  std::vector<CFan> fans;
  // An empty table is a success with no fans, so the answer 1 says nothing about how many were
  // loaded.
  EXPECT_EQ(fans_.LoadFans(fans), 1);
  EXPECT_TRUE(fans.empty());
  const std::int32_t fan = AddFullFan();
  EXPECT_EQ(fans_.LoadFans(fans), 1);
  ASSERT_EQ(fans.size(), 1u);
  const CFan& record = fans[0];
  EXPECT_EQ(record.m_nFanID, fan);
  EXPECT_EQ(record.m_nFanCurveID, 3);
  EXPECT_EQ(record.m_nFrom, 11);
  EXPECT_EQ(record.m_nTo, 12);
  EXPECT_EQ(record.m_dFanPressure, 0.1 + 0.2);
  EXPECT_EQ(record.m_strDescription, "Main fan");
  EXPECT_EQ(record.m_nFansInParallel, 2);
  EXPECT_EQ(record.m_nFansInSeries, 3);
  EXPECT_EQ(record.m_nRow, 4);
  EXPECT_EQ(record.m_nFanStatus, 1);
  EXPECT_EQ(record.m_nBranchID, 7);
  EXPECT_EQ(record.m_dMotorPower, 250.75);
  EXPECT_TRUE(record.m_points.empty());
}

// Both fans start with motor power 250.75 and status 1, so the zeros below show that existing
// values are overwritten in all rows.
TEST_F(FanTableTest, TheUpgradeGivesEveryFanNoMotorPowerAndARunningStatus) {
  AddFullFan();
  AddFullFan();
  EXPECT_EQ(fans_.SetDefaultsForNewFields(), 1);
  EXPECT_EQ(Scalar("SELECT group_concat([Motor Power] || '/' || [Fan Status], ' ') FROM FanData"),
            "0.0/0 0.0/0");
}

}  // namespace
}  // namespace galv::test

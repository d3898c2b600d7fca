// The fan-curve headers: adding and naming point tables, display order, logged header edits
// and their undo, deletion and re-creation, cells, density defaults and conversion.
#include "fantables/fan_curve_set.h"

#include <gtest/gtest.h>

#include "tests/fancurves/fan_curve_fixture.h"

namespace galv::test {
namespace {

using Strings = std::vector<std::string>;

// Exercises CFanCurveSet against the FanCurveData table in the fixture's database and checks
// results from two sides: through the set's own calls and through SQL that reads the stored row.
// AddFull writes a header with known values and Header flattens that row into one string, so a
// test can compare the string before and after an operation. The base set-up has to run before
// curves_ is opened, and AddFull changes the set's members in the order FindCurve, Edit,
// assignments, Update.
class CurveSetTest : public FanCurveTablesTest {
 protected:
  void SetUp() override {
    FanCurveTablesTest::SetUp();
    curves_.Open();
  }

  // A curve with a value in every header column.
  std::int32_t AddFull() {
    std::string table;
    const std::int32_t id = curves_.AddNamedCurve(table, "tested 2021", "blade 30", "Axial A");
    // Makes the new row the current one, which the edit below writes to. EXPECT rather than
    // ASSERT, because a fatal gtest assertion needs a function that returns void.
    EXPECT_TRUE(curves_.FindCurve(id));
    curves_.Edit();
    curves_.m_nRow = 2;
    curves_.m_dOriginalAirDensity = 1.1 + 0.1;  // not 1.2: needs every digit
    // The three densities differ from one another, as do the three frequencies below, so a mix-up
    // of original, actual and saved columns shows in the tests.
    curves_.m_dActualAirDensity = 1.15;
    curves_.m_dSavedAirDensity = 1.18;
    curves_.m_nOriginalFrequency = 50;
    curves_.m_nActualFrequency = 55;
    curves_.m_nSavedFrequency = 52;
    curves_.Update();
    return id;
  }

  // Joins the header columns with slashes. In SQL a NULL operand makes the whole || result NULL,
  // so this relies on AddFull having filled the columns. Densities come out with at most 15
  // significant digits: the stored 1.1 + 0.1 reads as 1.2 here, and exact values have to be
  // checked through the members.
  std::string Header(std::int32_t id) {
    return Scalar(
        "SELECT Name || '/' || Setting || '/' || Comments || '/' || [Row] || '/' || "
        "[Original Air Density] || '/' || [Actual Air Density] || '/' || [Saved Air "
        "Density] || '/' || [Original Frequency] || '/' || [Actual Frequency] || '/' || "
        "[Saved Frequency] FROM FanCurveData WHERE FanCurveID = " +
        std::to_string(id));
  }

  CFanCurveSet curves_{&db_};
};

TEST_F(CurveSetTest, ANewCurveNamesItsPointTableAfterItsIdAndIsListedFirstUntilPlaced) {
  const std::int32_t placed = AddFull();
  std::string table;
  const std::int32_t added = curves_.AddCurve(table);
  EXPECT_EQ(table, "FanCurvePointTable" + std::to_string(added));
  EXPECT_EQ(curves_.GetPointTableName(added), table);
  // An id without a header gives an empty name, not an error.
  EXPECT_EQ(curves_.GetPointTableName(added + 10), "");
  EXPECT_EQ(Scalar("SELECT [Row] FROM FanCurveData WHERE FanCurveID = " + std::to_string(added)),
            "-1");
  std::vector<std::int32_t> ids;
  // The 1 is a status, not a count: two curves are listed. Listing sorts by [Row], so the new
  // curve's -1 comes before the placed curve's 2, and then renumbers the rows from 1.
  ASSERT_EQ(curves_.GetCurveIDs(ids), 1);
  EXPECT_EQ(ids, (std::vector<std::int32_t>{added, placed}));
  // In id order the placed curve now has row 2 and the added one row 1.
  EXPECT_EQ(Scalar("SELECT group_concat([Row], ' ') FROM (SELECT * FROM FanCurveData ORDER BY "
                   "FanCurveID)"),
            "2 1");
  ASSERT_EQ(curves_.SetRowOrder({placed, added}), 1);
  ASSERT_EQ(curves_.GetCurveIDs(ids), 1);
  EXPECT_EQ(ids, (std::vector<std::int32_t>{placed, added}));
  // SetRowOrder gave the placed curve row 1, so setting 1 again changes nothing and returns false.
  EXPECT_FALSE(curves_.SetRow(placed, 1));
  EXPECT_TRUE(curves_.SetRow(placed, 5));
}

TEST_F(CurveSetTest, DeletingLogsTheWholeHeaderAndTheFieldListBringsItBack) {
  const std::int32_t id = AddFull();
  const std::string before = Header(id);
  FieldValueLists element;
  EXPECT_FALSE(curves_.DeleteCurveLogged(id + 1, element));
  ASSERT_TRUE(curves_.DeleteCurveLogged(id, element));
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM FanCurveData"), "0");
  // The field list has its own fixed order, with the comments ahead of the name.
  EXPECT_EQ((Strings{element.names.begin(), element.names.begin() + 3}),
            (Strings{"Comments", "Setting", "Name"}));
  std::string table;
  const std::int32_t again = curves_.AddCurveFromFieldList(table, element.names, element.oldValues);
  // The old id is not taken again even though the table was empty, so the point table gets a new
  // name too.
  EXPECT_NE(again, id);
  EXPECT_EQ(table, "FanCurvePointTable" + std::to_string(again));
  EXPECT_EQ(Header(again), before);
  // A point-table name in a list is never taken: it follows the id.
  const std::int32_t other =
      curves_.AddCurveFromFieldList(table, {"FanCurvePointTableName", "Name"}, {"BranchData", "B"});
  EXPECT_EQ(curves_.GetPointTableName(other), "FanCurvePointTable" + std::to_string(other));
}

TEST_F(CurveSetTest, HeaderEditsAreLoggedInOrderAndUndoneAndRedoneExactly) {
  const std::int32_t id = AddFull();
  const std::string before = Header(id);
  FanCurveDialogData dialog;
  ASSERT_TRUE(curves_.LoadHeaderIntoDlg(id, dialog));
  EXPECT_EQ(dialog.name, "Axial A");
  EXPECT_EQ(dialog.savedFrequency, 52);
  dialog.savedDensity = 1.0 / 3.0;
  dialog.name = "Axial B";
  dialog.actualFrequency = 60;
  dialog.comments = "retested";
  FieldValueLists element;
  ASSERT_TRUE(curves_.UpdateHeaderLogged(id, dialog, element));
  // Only changed columns are logged, in the set's order and not in the order of the assignments
  // above: the saved density was assigned first but comes last.
  EXPECT_EQ(element.names, (Strings{"Comments", "Name", "Actual Frequency", "Saved Air Density"}));
  EXPECT_EQ(element.oldValues, (Strings{"tested 2021", "Axial A", "55", "1.18"}));
  // The row already holds the dialog's values, including the unrounded 1/3, so a second update
  // finds no difference.
  EXPECT_FALSE(curves_.UpdateHeader(id, dialog));
  const std::string after = Header(id);

  // Undo and redo take back and bring again every logged column but the saved density, which
  // stays as the edit left it.
  ASSERT_TRUE(curves_.UpdateFromFieldList(id, element, true));
  EXPECT_EQ(Header(id), "Axial A/blade 30/tested 2021/2/1.2/1.15/0.333333333333333/50/55/52");
  ASSERT_TRUE(curves_.FindCurve(id));
  // Compared through the member because Header would hide digits beyond the fifteenth.
  EXPECT_EQ(curves_.m_dSavedAirDensity, 1.0 / 3.0);
  EXPECT_EQ(curves_.m_dOriginalAirDensity, 1.1 + 0.1);
  ASSERT_TRUE(curves_.UpdateFromFieldList(id, element, false));
  EXPECT_EQ(Header(id), after);

  // A list that holds only the saved density changes nothing.
  FieldValueLists saved;
  saved.Append("Saved Air Density", "1.18", "0.5");
  // Undoing this entry would write 52, which the row already holds. The density entry is the one
  // that could show a change, from 1/3 to 1.18.
  saved.Append("Saved Frequency", "52", "50");
  EXPECT_FALSE(curves_.UpdateFromFieldList(id, saved, true));
  EXPECT_EQ(Header(id), after);
  FieldValueLists unknown;
  // The point table's name is not a column that a field list may change.
  unknown.Append("FanCurvePointTableName", "x", "y");
  EXPECT_FALSE(curves_.UpdateFromFieldList(id, unknown, true));
  EXPECT_FALSE(curves_.UpdateFromFieldList(id + 1, element, true));
}

TEST_F(CurveSetTest, CellsAndFieldsByTheViewsNames) {
  const std::int32_t id = AddFull();
  struct Case {
    const char* column;
    std::string text;
  };
  // The view's names are not the table's: Fan Name reads Name and Fan Setting reads Setting, while
  // Frequency shows the original 50, not the actual 55.
  const Case cases[] = {{"FanCurveID", std::to_string(id)},
                        {"Fan Name", "Axial A"},
                        {"Fan Setting", "blade 30"},
                        {"Comments", "tested 2021"},
                        {"FanCurvePointTableName", "FanCurvePointTable" + std::to_string(id)},
                        {"Row", "2"},
                        {"Air Density", "1.2"},  // the original density, not the actual
                        {"Frequency", "50"}};
  for (const Case& c : cases) {
    CellValue cell;
    ASSERT_TRUE(curves_.GetCellValue(c.column, id, cell)) << c.column;
    EXPECT_EQ(cell.text, c.text) << c.column;
  }
  EXPECT_TRUE(curves_.SetCurveField("Fan Name", id, "Renamed"));
  EXPECT_TRUE(curves_.SetCurveField("Actual Density", id, "1.05"));
  EXPECT_TRUE(curves_.SetCurveField("Original Density", id, "1.1"));
  // Frequency can be read as a cell but not set under that name; the original frequency is still
  // 50 further down.
  EXPECT_FALSE(curves_.SetCurveField("Frequency", id, "60"));
  EXPECT_FALSE(curves_.SetCurveField("Fan Name", id + 1, "x"));
  std::string name, setting, comments;
  ASSERT_TRUE(curves_.GetCurveNames(id, name, setting, comments));
  EXPECT_EQ(name, "Renamed");
  double original = 0, actual = 0;
  std::int32_t originalFrequency = 0, actualFrequency = 0;
  ASSERT_TRUE(curves_.GetCurveHeader(id, name, setting, comments, original, originalFrequency,
                                     actual, actualFrequency));
  EXPECT_EQ(original, 1.1);
  EXPECT_EQ(actual, 1.05);
  EXPECT_EQ(originalFrequency, 50);
  EXPECT_EQ(actualFrequency, 55);
}

TEST_F(CurveSetTest, DensityDefaultsFillTheGroupsTheFlagsName) {
  EXPECT_TRUE(curves_.FillDensityDefaults(1, 3));  // empty table
  const std::int32_t id = AddFull();
  ASSERT_TRUE(curves_.FillDensityDefaults(1, CFanCurveSet::kDensityDefaultsSaved));
  // Metric defaults are 1.2 and 60 Hz. The saved pair goes from 1.18 and 52 to these, and the
  // other four values stay.
  EXPECT_EQ(Header(id), "Axial A/blade 30/tested 2021/2/1.2/1.15/1.2/50/55/60");
  ASSERT_TRUE(curves_.FillDensityDefaults(0, CFanCurveSet::kDensityDefaultsMeasured));
  // The measured group covers the original and actual pairs. Units 0 give 0.075, while the saved
  // density keeps its metric 1.2 from the call before.
  EXPECT_EQ(Header(id), "Axial A/blade 30/tested 2021/2/0.075/0.075/1.2/60/60/60");
}

TEST_F(CurveSetTest, TheOriginalAndActualDensitiesConvertAndTheSavedOneStays) {
  EXPECT_EQ(curves_.ConvertDensityUnits(1), 0);  // empty table
  const std::int32_t id = AddFull();
  // The argument is the target system, 0 or 1. Another value such as 2 gives -1, apart from the 0
  // for an empty table and the 1 for a completed conversion.
  EXPECT_EQ(curves_.ConvertDensityUnits(2), -1);
  ASSERT_EQ(curves_.ConvertDensityUnits(0), 1);
  EXPECT_EQ(Header(id), "Axial A/blade 30/tested 2021/2/0.075/0.072/1.18/50/55/52");
  ASSERT_EQ(curves_.ConvertDensityUnits(1), 1);
  // Results are rounded to three places, so going there and back does not restore them: 1.2
  // becomes 0.075 and then 1.201, 1.15 becomes 0.072 and then 1.153.
  EXPECT_EQ(Header(id), "Axial A/blade 30/tested 2021/2/1.201/1.153/1.18/50/55/52");
}

}  // namespace
}  // namespace galv::test

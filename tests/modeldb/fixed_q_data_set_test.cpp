// The fixed-quantity table: field lists and undo, the IR option, cells, dialog, run results and
// conversion.
#include "modeldb/fixed_q_data_set.h"

#include <gtest/gtest.h>

#include "tests/modeldb/model_tables_fixture.h"

namespace galv::test {
namespace {

using Strings = std::vector<std::string>;

// Opens the fixed-quantity table on the base fixture's database. A row describes either a
// regulator or a booster, and many tests here run on one of each.
class FixedQTableTest : public ModelTablesTest {
 protected:
  void SetUp() override {
    ModelTablesTest::SetUp();
    fixedQs_.Open();
  }

  // A regulated fixed quantity on branch 7 with a value in every column.
  std::int32_t AddFull(bool booster = false) {
    // The flag decides which results hold a value. A booster has a pressure and an operating cost.
    // A regulator has its own resistance, a total and an orifice area. The fields of the other
    // kind are 0.
    return fixedQs_.AddRecord([&] {
      fixedQs_.m_nFrom = 11;
      fixedQs_.m_nTo = 12;
      fixedQs_.m_bIR = true;
      fixedQs_.m_dFixedQuantity = 12.34;
      fixedQs_.m_dBoosterPressure = booster ? 1.25 : 0.0;
      fixedQs_.m_dBranchResistance = 1.2e-7;
      fixedQs_.m_dRegulatorResistance = booster ? 0.0 : 0.123456789;
      fixedQs_.m_dTotalResistance = booster ? 0.0 : 0.1234569;
      fixedQs_.m_dOrificeArea = booster ? 0.0 : 2.345;
      fixedQs_.m_dOperatingCost = booster ? 1500.0 : 0.0;
      fixedQs_.m_strDescription = "Section 4 return";
      fixedQs_.m_bIsBooster = booster;
      fixedQs_.m_nBranchID = 7;
      fixedQs_.m_nRow = 3;
    });
  }

  // Every column of the one row, as text.
  std::string Row() {
    // Works for a table with a single row. The key is left out because a restored row gets a new
    // one. A NULL in any column would make the whole text NULL, so a column lost on the way shows
    // up in the comparison.
    return Scalar(
        "SELECT [From] || '/' || [To] || '/' || IR || '/' || [Fixed Quantity] || '/' || "
        "[Booster Pressure] || '/' || [Branch Resistance] || '/' || [Regulator Resistance] || "
        "'/' || [Total Resistance] || '/' || [Orifice Area] || '/' || [Operating Cost] || '/' || "
        "Description || '/' || [Is Booster] || '/' || BranchID || '/' || [Row] FROM FixedQData");
  }

  CFixedQDataSet fixedQs_{&db_};
};

TEST_F(FixedQTableTest, UndoOfADeletionBringsBackEveryColumnDescriptionAndResultsIncluded) {
  const std::int32_t id = AddFull(true);
  const std::string before = Row();
  FieldValueLists element;
  std::int32_t branch = 0;
  ASSERT_TRUE(fixedQs_.DeleteFixedQLogged(id, branch, element));
  EXPECT_EQ(branch, 7);
  // The key and the branch are not logged. The caller gets the branch through the out parameter
  // and has to hand it back when it restores the row.
  EXPECT_EQ(element.names,
            (Strings{"Fixed Quantity", "Description", "IR", "From", "To", "Booster Pressure",
                     "Branch Resistance", "Regulator Resistance", "Total Resistance",
                     "Orifice Area", "Operating Cost", "Is Booster", "Row"}));
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM FixedQData"), "0");
  // Branch 7 comes from the argument. The -1 for the row leaves the logged row 3 in force, which
  // the comparison of the whole row needs.
  const std::int32_t again = fixedQs_.AddFromFieldList(element.names, element.oldValues, 7, -1);
  EXPECT_NE(again, id);
  EXPECT_EQ(Row(), before);
}

TEST_F(FixedQTableTest, FindingByBranchGivesTheQuantity) {
  const std::int32_t id = AddFull();
  double quantity = 0.0;
  EXPECT_EQ(fixedQs_.FindFixedQByBranch(7, &quantity), id);
  EXPECT_EQ(quantity, 12.34);
  EXPECT_EQ(fixedQs_.FindFixedQByBranch(8, &quantity), -1);
  // The pointer for the quantity may be left out when only the key is wanted.
  EXPECT_EQ(fixedQs_.FindFixedQByBranch(7), id);
  int ir = 0;
  EXPECT_TRUE(fixedQs_.GetIR(id, ir));
  EXPECT_EQ(ir, 1);
  EXPECT_FALSE(fixedQs_.GetIR(id + 1, ir));
}

TEST_F(FixedQTableTest, OnlyTheGridsOwnTextSetsTheIROptionAndItIsLoggedAsANumber) {
  const std::int32_t id = AddFull();
  struct Case {
    const char* text;
    const char* oldValue;
    const char* newValue;
  };
  // The cases build on each other, since all edit the same row. It starts at 1, "I" clears it, "i"
  // sets it, "yes" clears it again, and the empty text logs 0 to 0 because there is no change
  // test.
  const Case cases[] = {{"I", "1", "0"}, {"i", "0", "1"}, {"yes", "1", "0"}, {"", "0", "0"}};
  for (const Case& c : cases) {
    FieldValueLists log;
    std::string old;
    CellEdit edit{.log = &log, .oldValue = &old};
    EXPECT_EQ(fixedQs_.SetCellText("IR", id, c.text, edit), 1) << c.text;
    EXPECT_EQ(log.names, (Strings{"IR"}));
    EXPECT_EQ(log.oldValues, (Strings{c.oldValue})) << c.text;
    EXPECT_EQ(log.newValues, (Strings{c.newValue})) << c.text;
    EXPECT_EQ(old, c.oldValue);  // reported, for the branch's IR bit
  }
}

TEST_F(FixedQTableTest, LoggedCellEditsUndoAndRedoExactly) {
  const std::int32_t id = AddFull();
  FieldValueLists element;
  CellEdit edit{.log = &element};
  // This text is the double 0.1 + 0.2 written with 17 digits, and the redo below compares with
  // that sum exactly.
  EXPECT_EQ(fixedQs_.SetCellText("Fixed Quantity", id, "0.30000000000000004", edit), 1);
  EXPECT_EQ(fixedQs_.SetCellText("Branch Resistance", id, "2.5e-9", edit), 1);
  EXPECT_EQ(fixedQs_.SetCellText("Description", id, "moved", edit), 1);
  EXPECT_EQ(fixedQs_.SetCellText("Fixed Quantity", id, "0.30000000000000004", edit), 1);
  // A refused column answers 0 and adds nothing to the log, so just the four accepted edits appear
  // in the names below.
  EXPECT_EQ(fixedQs_.SetCellText("Branch ID", id, "9", edit), 0);
  EXPECT_EQ(fixedQs_.SetCellText("From", id, "9", edit), 0);
  EXPECT_EQ(fixedQs_.SetCellText("FixedQID", id, "9", edit), 0);
  EXPECT_EQ(fixedQs_.SetCellText("Row", id, "9", edit), 0);
  // Results a run writes and no cell edits: the operating cost and the kind of balance.
  EXPECT_EQ(fixedQs_.SetCellText("Operating Cost", id, "99", edit), 0);
  EXPECT_EQ(fixedQs_.SetCellText("Is Booster", id, "1", edit), 0);
  EXPECT_EQ(element.names,
            (Strings{"Fixed Quantity", "Branch Resistance", "Description", "Fixed Quantity"}));
  // Logged with no change test: the repeated edit logs its own old value.
  EXPECT_EQ(element.oldValues,
            (Strings{"12.34", "1.2e-07", "Section 4 return", "0.30000000000000004"}));

  // Undo walks the entries with their old values, redo with the new ones.
  ASSERT_TRUE(fixedQs_.UpdateFromFieldList(id, element, true));
  ASSERT_TRUE(fixedQs_.FindFixedQ(id));
  EXPECT_EQ(fixedQs_.m_dFixedQuantity, 12.34);  // the first old value of a column logged twice
  EXPECT_EQ(fixedQs_.m_dBranchResistance, 1.2e-7);
  EXPECT_EQ(fixedQs_.m_strDescription, "Section 4 return");
  ASSERT_TRUE(fixedQs_.UpdateFromFieldList(id, element, false));
  EXPECT_EQ(fixedQs_.m_dFixedQuantity, 0.1 + 0.2);
  EXPECT_EQ(fixedQs_.m_dBranchResistance, 2.5e-9);
  EXPECT_EQ(fixedQs_.m_nBranchID, 7);
}

// A replay leaves the row order and the operating cost alone: rows dragged in the grid since
// the change keep their places.
TEST_F(FixedQTableTest, AReplayIgnoresTheRowAndTheOperatingCost) {
  const std::int32_t id = AddFull(true);
  FieldValueLists element;
  element.Append("Row", "9", "10");
  element.Append("Operating Cost", "1.5", "2.5");
  // Both entries are ignored, so nothing is left to write and the answer is false. With the
  // description added, the call succeeds and still leaves row 3 and cost 1500 as they were.
  EXPECT_FALSE(fixedQs_.UpdateFromFieldList(id, element, true));
  element.Append("Description", "old", "new");
  ASSERT_TRUE(fixedQs_.UpdateFromFieldList(id, element, false));
  EXPECT_EQ(Scalar("SELECT [Row] || '/' || [Operating Cost] || '/' || Description FROM FixedQData"),
            "3/1500.0/new");
}

TEST_F(FixedQTableTest, CellsHideTheValuesOfTheOtherKindOfBalance) {
  const std::int32_t regulator = AddFull(false);
  const std::int32_t booster = AddFull(true);
  struct Case {
    std::int32_t id;
    const char* column;
    bool empty;
  };
  // The hidden cells are those of the other kind: no pressure for a regulator, and no regulator
  // resistance, total or orifice area for a booster.
  const Case cases[] = {
      {regulator, "Booster Pressure", true},  {regulator, "Regulator Resistance", false},
      {regulator, "Total Resistance", false}, {regulator, "Orifice Area", false},
      {booster, "Booster Pressure", false},   {booster, "Regulator Resistance", true},
      {booster, "Total Resistance", true},    {booster, "Orifice Area", true},
      {booster, "Branch Resistance", false},  {booster, "Operating Cost", false},
  };
  for (const Case& c : cases) {
    CellValue cell;
    // A hidden value still counts as found. The call answers true and the emptiness is told by the
    // cell kind, so callers must not take false to mean empty.
    ASSERT_TRUE(fixedQs_.GetCellValue(c.column, c.id, cell)) << c.column;
    EXPECT_EQ(cell.kind == CellKind::kReadOnlyEmpty, c.empty) << c.column << " " << c.id;
  }
  CellValue cell;
  // The key column answers to both spellings, and under either one it is read-only.
  for (const char* key : {"FixedQID", "FixedQ ID"}) {
    ASSERT_TRUE(fixedQs_.GetCellValue(key, booster, cell));
    EXPECT_EQ(cell.text, std::to_string(booster));
    EXPECT_FALSE(cell.IsEditable());
  }
  ASSERT_TRUE(fixedQs_.GetCellValue("IR", booster, cell));
  // The grid shows a set option as the same lower-case "i" that SetCellText accepts, so storing a
  // cell's own text again keeps the option.
  EXPECT_EQ(cell.text, "i");
  ASSERT_TRUE(fixedQs_.GetCellValue("Branch ID", booster, cell));
  EXPECT_FALSE(cell.IsEditable());
}

TEST_F(FixedQTableTest, TheDialogShowsTheResultsOfItsKind) {
  FixedQDialogData regulator, booster;
  ASSERT_TRUE(fixedQs_.FillDialog(AddFull(false), regulator));
  ASSERT_TRUE(fixedQs_.FillDialog(AddFull(true), booster));
  EXPECT_EQ(regulator.irOption, 1);
  EXPECT_EQ(regulator.description, "Section 4 return");
  // The dialog holds the results as rounded texts. Five decimals turn 1.2e-7 into 0.00000 and
  // 0.123456789 into 0.12346, and two decimals turn 2.345 into 2.35. These texts cannot give back
  // the stored values.
  EXPECT_EQ(regulator.branchResistance, "0.00000");
  EXPECT_EQ(regulator.regulatorResistance, "0.12346");
  EXPECT_EQ(regulator.totalResistance, "0.12346");
  EXPECT_EQ(regulator.orificeArea, "2.35");
  EXPECT_EQ(regulator.boosterPressure, "");
  EXPECT_EQ(booster.boosterPressure, "1.250");  // kPa, as a fan pressure
  EXPECT_EQ(booster.operatingCost, "1500");
  EXPECT_EQ(booster.orificeArea, "");
}

TEST_F(FixedQTableTest, ADialogChangeLogsTheResultsAlongAndReportsAnIRChange) {
  const std::int32_t id = AddFull();
  FixedQDialogData dialog;
  ASSERT_TRUE(fixedQs_.FillDialog(id, dialog));
  dialog.description = "New text";
  FieldValueLists element;
  // A value no branch has. It is still there after the first update, which shows that the out
  // parameter is written only when the IR option changes.
  std::int32_t branch = -5;
  ASSERT_TRUE(fixedQs_.UpdateFromDialog(id, dialog, branch, &element));
  EXPECT_EQ(branch, -5);
  // The description is the only real change, yet the results and the row are logged with it. The
  // quantity, the IR option and the junctions would appear only if they had been edited.
  EXPECT_EQ(element.names,
            (Strings{"Description", "Booster Pressure", "Branch Resistance", "Regulator Resistance",
                     "Total Resistance", "Orifice Area", "Is Booster", "Row"}));
  EXPECT_EQ(element.oldValues[2], element.newValues[2]);
  // The dialog now matches the row. The results that go along with a change do not count as a
  // change themselves.
  EXPECT_FALSE(fixedQs_.UpdateFromDialog(id, dialog, branch, &element));

  // Switching the option from 1 to 0 reports branch 7, so that the caller can update the branch as
  // well. The log may be null.
  dialog.irOption = 0;
  ASSERT_TRUE(fixedQs_.UpdateFromDialog(id, dialog, branch, nullptr));
  EXPECT_EQ(branch, 7);
}

TEST_F(FixedQTableTest, RunResultsDescribeABoosterOrARegulator) {
  const std::int32_t id = AddFull();
  CBranch branch;
  branch.m_nFrom = 21;
  branch.m_nTo = 22;
  branch.m_dCalculatedResistance = 0.5;
  branch.m_dRegulatorOrBooster = 0.25;
  branch.m_dOperatingCost = 900.0;
  // For a regulator the 0.25 is a resistance, and the total is 0.5 + 0.25 = 0.75. The orifice area
  // is the 3.5 passed in, and the cost of 900 is stored as 0. The junctions follow the branch from
  // 11-12 to 21-22.
  ASSERT_TRUE(fixedQs_.SetFromBranch(id, branch, 3.5));
  EXPECT_EQ(Scalar("SELECT [Is Booster] || '/' || [Booster Pressure] || '/' || [Regulator "
                   "Resistance] || '/' || [Total Resistance] || '/' || [Orifice Area] || '/' || "
                   "[Operating Cost] || '/' || [From] || '-' || [To] FROM FixedQData"),
            "0/0.0/0.25/0.75/3.5/0.0/21-22");
  // With the booster flag set, the same 0.25 is stored as a pressure and the cost of 900 is kept.
  // The regulator resistance and the total left by the call before go back to 0.
  branch.m_nBooster = 1;
  ASSERT_TRUE(fixedQs_.SetFromBranch(id, branch, 0.0));
  EXPECT_EQ(Scalar("SELECT [Is Booster] || '/' || [Booster Pressure] || '/' || [Regulator "
                   "Resistance] || '/' || [Total Resistance] || '/' || [Operating Cost] "
                   "FROM FixedQData"),
            "1/0.25/0.0/0.0/900.0");
  EXPECT_FALSE(fixedQs_.SetFromBranch(id + 1, branch, 0.0));
}

TEST_F(FixedQTableTest, ConversionKeepsQuantitiesWithinTheDialogsRange) {
  const std::int32_t small = fixedQs_.AddFixedQ(1);
  const std::int32_t normal = fixedQs_.AddFixedQ(2);
  fixedQs_.SetCellText("Fixed Quantity", small, "0.1");
  fixedQs_.SetCellText("Fixed Quantity", normal, "0.2");
  int clamps = 0;
  // Divided by 0.472 and rounded to two decimals, 0.1 gives 0.21 and 0.2 gives 0.42. Both are
  // above the lower limit of 0.1, so nothing is counted.
  ASSERT_EQ(fixedQs_.ConvertUnits(0, &clamps), 1);  // to imperial
  EXPECT_EQ(Scalar("SELECT group_concat([Fixed Quantity], ' ') FROM FixedQData"), "0.21 0.42");
  EXPECT_EQ(clamps, 0);
  // Puts a quantity at the limit in imperial units, so that the way back to metric falls below it.
  // The other row just returns from 0.42 to 0.2 and is not counted.
  fixedQs_.SetCellText("Fixed Quantity", small, "0.1");
  ASSERT_EQ(fixedQs_.ConvertUnits(1, &clamps), 1);  // 0.1 kcfm is 0.05 m³/s: raised to 0.1
  EXPECT_EQ(Scalar("SELECT group_concat([Fixed Quantity], ' ') FROM FixedQData"), "0.1 0.2");
  EXPECT_EQ(clamps, 1);
}

}  // namespace
}  // namespace galv::test

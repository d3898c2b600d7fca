// The contaminants table: rows of a run, the rate/concentration pair and the undo of an edit,
// the gas flow results, cells, the importer's rows and unit conversion.
#include "modeldb/contaminants_data_set.h"

#include <gtest/gtest.h>

#include "modeldb/branch_strings.h"
#include "modeldb/modeldb_strings.h"
#include "platform/resources/resource_strings.h"
#include "tests/modeldb/model_tables_fixture.h"

namespace galv::test {
namespace {

using Strings = std::vector<std::string>;

constexpr double kThreshold = 0.005;

class ContaminantsTest : public ModelTablesTest {
 protected:
  void SetUp() override {
    ModelTablesTest::SetUp();
    contaminants_.Open();
  }

  // The row of branch id after a run with that quantity and emission rate.
  void AddRun(int id, double quantity, double rate = 0.0, std::uint8_t surface = 0) {
    CBranch branch;
    branch.m_nBranchID = id;
    branch.m_nFrom = id;
    branch.m_nTo = id + 1;
    branch.m_dQuantity = quantity;
    branch.m_dEmissionRate = rate;
    branch.m_bySurfaceState = surface;
    branch.m_strDescription = "B" + std::to_string(id);
    branch.m_nRow = id;
    ASSERT_EQ(contaminants_.AddContaminant(&branch), id);
  }

  std::pair<double, double> Pair(int id) {
    EXPECT_TRUE(contaminants_.FindBranch(id));
    return {contaminants_.m_dEmissionRate, contaminants_.m_dEmissionConcentration};
  }

  CContaminantsDataSet contaminants_{&db_};
};

TEST_F(ContaminantsTest, ARunsRowTakesTheBranchAndTheConcentrationOfItsRate) {
  AddRun(1, -10.0, 0.5);
  AddRun(2, 10.0, 0.0000009);  // below the smallest rate a run writes a concentration for
  AddRun(3, 10.0, 0.000001);
  EXPECT_EQ(Pair(1), std::make_pair(0.5, 4.7619));
  EXPECT_EQ(Pair(2), std::make_pair(0.0000009, 0.0));
  EXPECT_EQ(Pair(3), std::make_pair(0.000001, 1e-05));
  EXPECT_EQ(Scalar("SELECT [From] || '-' || [To] || '/' || Quantity || '/' || Description || '/' "
                   "|| [Row] FROM Contaminants WHERE BranchID = 1"),
            "1-2/-10.0/B1/1");
  EXPECT_EQ(contaminants_.AddContaminant(nullptr), -1);
}

// A run writes all its rows at once: they must be the rows one AddContaminant per branch
// writes, the concentration of each rate included.
TEST_F(ContaminantsTest, RowsAddedTogetherAreThoseAddedOneByOne) {
  std::vector<CBranch> branches(3);
  const double rates[] = {0.5, 0.0000009, 0.0};
  for (int i = 0; i < 3; ++i) {
    branches[i].m_nBranchID = i + 1;
    branches[i].m_nFrom = i + 1;
    branches[i].m_nTo = i + 2;
    branches[i].m_dQuantity = 10.0 * (i + 1);
    branches[i].m_dEmissionRate = rates[i];
    branches[i].m_bySurfaceState = static_cast<std::uint8_t>(i);
    branches[i].m_strDescription = "B" + std::to_string(i);
    branches[i].m_nRow = 7 - i;
  }
  const std::string everyColumn =
      "SELECT group_concat(BranchID || '/' || [Row] || '/' || [From] || '/' || [To] || '/' || "
      "[Surface State] || '/' || Quantity || '/' || [Emission Rate] || '/' || "
      "[Emission Concentration] || '/' || [Gas Flow Result] || '/' || [Gas Concentration] || "
      "'/' || quote(Description), ' ') FROM Contaminants";
  for (const CBranch& branch : branches) contaminants_.AddContaminant(&branch);
  const std::string oneByOne = Scalar(everyColumn);
  ASSERT_TRUE(contaminants_.DeleteAll());
  const std::vector<const CBranch*> rows = {&branches[0], &branches[1], &branches[2]};
  contaminants_.AddContaminants(rows);
  EXPECT_EQ(Scalar(everyColumn), oneByOne);
  EXPECT_EQ(Pair(1), std::make_pair(0.5, 4.7619));
}

TEST_F(ContaminantsTest, EitherHalfOfThePairGivesTheOther) {
  AddRun(1, -10.0);
  struct Case {
    const char* column;
    const char* text;
    double rate;
    double concentration;
  };
  const Case cases[] = {
      {"Emission Concentration", "99.9", 9990.0, 99.9},  // 999 x |Q|
      {"Emission Concentration", "100", 0.0, 100.0},
      {"Emission Concentration", "150", 0.0, 150.0},
      {"Emission Concentration", "0.001", 0.0, 0.001},  // below the threshold
      {"Emission Concentration", "5", 0.526316, 5.0},
      {"Emission Rate", "0.004", 0.004, 0.0},  // below the threshold
      {"Emission Rate", "0.5", 0.5, 4.7619},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(contaminants_.UpdateContaminant(c.column, 1, c.text, kThreshold, nullptr));
    EXPECT_EQ(Pair(1), std::make_pair(c.rate, c.concentration)) << c.column << " " << c.text;
  }
  EXPECT_FALSE(contaminants_.UpdateContaminant("Quantity", 1, "5", kThreshold, nullptr));
  EXPECT_FALSE(contaminants_.UpdateContaminant("Emission Rate", 2, "5", kThreshold, nullptr));
  EXPECT_EQ(contaminants_.GetEditMode(), dbEditNone);
}

TEST_F(ContaminantsTest, UndoAndRedoOfAnEditRestoreTheColumnTypedInto) {
  AddRun(1, 10.0, 1.0 / 3.0);
  struct Case {
    const char* column;
    const char* text;
  };
  for (const Case c : {Case{"Emission Rate", "0.5"}, Case{"Emission Concentration", "20"}}) {
    SCOPED_TRACE(c.column);
    ASSERT_TRUE(contaminants_.UpdateContaminant("Emission Rate", 1, "1.0", kThreshold, nullptr));
    const std::pair<double, double> start = Pair(1);
    FieldValueLists element;
    ASSERT_TRUE(contaminants_.UpdateContaminant(c.column, 1, c.text, kThreshold, &element));
    // Only the column typed into is logged, not the one derived from it.
    EXPECT_EQ(element.names, (Strings{c.column}));
    EXPECT_EQ(element.newValues, (Strings{c.text}));
    const std::pair<double, double> after = Pair(1);
    const bool rate = std::string_view(c.column) == "Emission Rate";

    // Undo gives that column back; the other keeps the value derived from the undone edit.
    ASSERT_TRUE(contaminants_.CopyFrom(1, element, true));
    EXPECT_EQ(Pair(1), rate ? std::make_pair(start.first, after.second)
                            : std::make_pair(after.first, start.second));
    ASSERT_TRUE(contaminants_.CopyFrom(1, element, false));
    EXPECT_EQ(Pair(1), after);
    EXPECT_FALSE(contaminants_.CopyFrom(2, element, true));
  }

  // Other logged names are not the user's to undo.
  FieldValueLists foreign;
  foreign.Append("Quantity", "1", "2");
  EXPECT_FALSE(contaminants_.CopyFrom(1, foreign, true));
}

TEST_F(ContaminantsTest, TheDialogStoresAndLogsWhatChanged) {
  AddRun(1, 10.0, 0.5, SURFACE_STATE_TO_OPEN);
  ContaminantDialogData dialog;
  ASSERT_TRUE(contaminants_.FillDialog(1, dialog));
  EXPECT_EQ(dialog.surfaceStateText, LoadResString(IDS_SURFACE_TO_END));
  EXPECT_EQ(dialog.quantity, 10.0);
  EXPECT_EQ(dialog.emissionRate, 0.5);
  FieldValueLists element;
  EXPECT_FALSE(contaminants_.UpdateFromDialog(1, dialog, &element));
  dialog.emissionConcentration = 20.0;
  ASSERT_TRUE(contaminants_.UpdateFromDialog(1, dialog, &element));
  EXPECT_EQ(element.names, (Strings{"Emission Concentration"}));
  EXPECT_EQ(Pair(1), std::make_pair(0.5, 20.0));
}

TEST_F(ContaminantsTest, GasFlowResultsGiveTheirConcentration) {
  AddRun(1, -30.0);
  ASSERT_TRUE(contaminants_.SetGasFlowResult(1, 10.0));
  double flow = 0.0, concentration = 0.0;
  ASSERT_TRUE(contaminants_.GetGasFlowResult(1, flow));
  ASSERT_TRUE(contaminants_.GetGasConcentration(1, concentration));
  EXPECT_EQ(flow, 10.0);
  EXPECT_EQ(concentration, 25.0);
  ASSERT_TRUE(contaminants_.SetGasFlowResult(1, 0.0000001));
  contaminants_.GetGasConcentration(1, concentration);
  EXPECT_EQ(concentration, 0.0);
  EXPECT_FALSE(contaminants_.SetGasFlowResult(2, 1.0));

  std::vector<CBranch> loaded;
  EXPECT_TRUE(contaminants_.LoadContaminants(loaded));
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_EQ(loaded[0].m_nBranchID, 1);
  EXPECT_EQ(loaded[0].m_dQuantity, -30.0);
  EXPECT_EQ(loaded[0].m_dPressureDrop, 0.0000001);  // the previous gas flow
}

TEST_F(ContaminantsTest, ARunTakesBackTheRatesTheUserEntered) {
  AddRun(1, 10.0, 0.25);
  AddRun(2, 10.0, 0.75);
  std::vector<CBranch> branches(3);
  branches[0].m_nBranchID = 2;
  branches[1].m_nBranchID = -1;  // a branch the run added at the atmosphere
  branches[2].m_nBranchID = 9;   // added since the last run: no row
  EXPECT_TRUE(contaminants_.LoadEmissionRates(branches));
  EXPECT_EQ(branches[0].m_dEmissionRate, 0.75);
  EXPECT_EQ(branches[1].m_dEmissionRate, 0.0);
  EXPECT_EQ(branches[2].m_dEmissionRate, 0.0);
}

TEST_F(ContaminantsTest, CellsHideRatesTooSmallToCountAndNameTheOpenEnd) {
  AddRun(1, 10.0, 0.0000005, SURFACE_STATE_FROM_OPEN);
  AddRun(2, 10.0, 0.5, SURFACE_STATE_NONE);
  AddRun(3, 10.0, 0.5, SURFACE_STATE_TO_OPEN);
  CellValue cell;
  EXPECT_FALSE(contaminants_.GetCellValue("Emission Rate", 1, cell));
  EXPECT_EQ(cell.text, "");
  ASSERT_TRUE(contaminants_.GetCellValue("Emission Rate", 2, cell));
  EXPECT_EQ(cell.text, "0.5");
  EXPECT_TRUE(cell.IsEditable());
  ASSERT_TRUE(contaminants_.GetCellValue("Surface State", 1, cell));
  EXPECT_EQ(cell.text, LoadResString(IDS_SURFACE_FROM_END));
  ASSERT_TRUE(contaminants_.GetCellValue("Surface State", 2, cell));
  EXPECT_EQ(cell.text, "");
  // Only a From end open to the atmosphere lets fresh air in: an exhaust is no surface branch.
  ASSERT_TRUE(contaminants_.GetCellValue("Surface State", 3, cell));
  EXPECT_EQ(cell.text, "");
  ASSERT_TRUE(contaminants_.GetCellValue("Quantity", 2, cell));
  EXPECT_FALSE(cell.IsEditable());
  // Edits go through the pair's own road, which knows the threshold.
  EXPECT_EQ(contaminants_.SetCellText("Emission Rate", 2, "1"), 0);
}

TEST_F(ContaminantsTest, AnImportedSourceIsAllContaminant) {
  const std::int32_t id = contaminants_.AddFromFieldList(
      {"From", "To", "Surface State", "Description", "Emission Rate", "Quantity"},
      {"3", "4", "1", "Portal", "0.2", "99"}, 12, 5);
  EXPECT_EQ(id, 12);
  EXPECT_EQ(Scalar("SELECT [From] || '-' || [To] || '/' || [Surface State] || '/' || "
                   "Description || '/' || [Emission Rate] || '/' || [Emission Concentration] || "
                   "'/' || Quantity || '/' || [Row] FROM Contaminants"),
            "3-4/1/Portal/0.2/100.0/0.0/5");
}

TEST_F(ContaminantsTest, ConversionTurnsOnlyTheRateAndKeepsItWithinTheGridsRange) {
  EXPECT_EQ(contaminants_.ConvertUnits(0, nullptr), 0);  // empty table
  AddRun(1, 20.0, 6.0);
  AddRun(2, 30.0, 12.0);
  AddRun(3, 40.0, -1.0);
  ASSERT_TRUE(contaminants_.SetGasFlowResult(1, 1.5));
  const std::string runOfRow1 =
      "SELECT Quantity || '/' || [Emission Concentration] || '/' || [Gas Flow Result] || '/' || "
      "[Gas Concentration] FROM Contaminants WHERE BranchID = 1";
  const std::string before = Scalar(runOfRow1);
  int clamps = 0;
  EXPECT_EQ(contaminants_.ConvertUnits(3, &clamps), -1);
  // A metric rate of 6 is above 10 in imperial (6 / 0.472): it stores 10 and counts one clamp;
  // 12 stores 10 too, and a rate below 0 becomes 0.
  ASSERT_EQ(contaminants_.ConvertUnits(0, &clamps), 1);
  EXPECT_EQ(clamps, 3);
  EXPECT_EQ(Scalar("SELECT group_concat([Emission Rate], ' ') FROM Contaminants"), "10.0 10.0 0.0");
  // An imperial rate of 12 converted to metric stores 5.664 and counts none.
  clamps = 0;
  contaminants_.UpdateContaminant("Emission Rate", 2, "12", 0.005, nullptr);
  ASSERT_EQ(contaminants_.ConvertUnits(1, &clamps), 1);
  EXPECT_EQ(clamps, 0);
  EXPECT_EQ(Pair(2).first, 5.664);
  EXPECT_EQ(Pair(1).first, 4.72);
  // The run's columns stay as the run wrote them until the next run.
  EXPECT_EQ(Scalar(runOfRow1), before);
}

}  // namespace
}  // namespace galv::test

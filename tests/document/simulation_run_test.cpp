// The Execute Simulation command on stored models: closing the network at the atmosphere, the
// one batch and transaction of a run, the status it leaves and where the next run starts.
#include <cmath>

#include "document/error_list_window.h"
#include "document/model_tables.h"
#include "document/simulation_strings.h"
#include "document/update_batch.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/contaminants_data_set.h"
#include "modeldb/model_status.h"
#include "tests/document/simulation_fixture.h"

namespace galv::test {
namespace {

using Records = std::vector<std::vector<int>>;

class SimulationRunTest : public SimulationTest {
 protected:
  // 1 -> 2 (R 0.5) and 2 -> 3 (R 2, a fan of 1 kPa): dead ends at 1 and 3, which the
  // atmosphere joins: 20 m³/s round the loop.
  void BuildDeadEndLine() {
    Junctions({1, 2, 3});
    first_ = Branch(1, 2, 0.5);
    second_ = Branch(2, 3, 2.0);
    Fan(second_, 1.0);
  }

  // A fan in the intake 1 -> 2 (1 kPa), two roads from 2 to the exhaust junction 5 (2 -> 3 -> 5
  // of R 2, 2 -> 4 -> 5 of R 4); the intake 1 and the exhaust 5 open to the atmosphere.
  void BuildTwoRoads() {
    Junctions({1, 2, 3, 4, 5});
    OpenToAtmosphere(1);
    OpenToAtmosphere(5);
    intake_ = Branch(1, 2, 0.5);
    Fan(intake_, 1.0);
    Branch(2, 3, 1.0);
    Branch(2, 4, 3.0);
    exhaustA_ = Branch(3, 5, 1.0);
    exhaustB_ = Branch(4, 5, 1.0);
  }

  int SurfaceState(std::int32_t branch) {
    return static_cast<int>(Result("BranchData", "Surface State", "BranchID", branch));
  }

  std::int32_t first_ = 0, second_ = 0, intake_ = 0, exhaustA_ = 0, exhaustB_ = 0;
};

TEST_F(SimulationRunTest, AModelWithoutBranchesHasNothingToSimulate) {
  Open();
  doc_.OnExecuteSimulation();
  EXPECT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_NO_BRANCHES_TO_SIMULATE});
  EXPECT_EQ(host_.messages[0].type & MB_ICONSTOP, MB_ICONSTOP);
  EXPECT_TRUE(view_.events.empty());
  EXPECT_FALSE(doc_.IsModified());
  EXPECT_EQ(Text("SELECT [Number of Iterations] FROM ModelInfo"), "0");
  EXPECT_EQ(host_.waitCursorCount, 0);
}

TEST_F(SimulationRunTest, DeadEndsAreJoinedAtTheAtmosphereAndTheResultsFollowTheFlows) {
  Open();
  BuildDeadEndLine();
  doc_.OnExecuteSimulation();
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_EQ(host_.waitDepth, 0);
  EXPECT_EQ(host_.waitCursorCount, 1);
  // One row per real branch: the atmosphere's branches leave none.
  EXPECT_EQ(Count("BranchResults"), 2);
  EXPECT_EQ(Count("Contaminants"), 2);
  for (std::int32_t branch : {first_, second_})
    EXPECT_NEAR(Result("BranchResults", "Quantity", "BranchID", branch), 20.0, 0.02);
  EXPECT_NEAR(Result("BranchResults", "Pressure Drop", "BranchID", first_), 200.0, 0.5);
  EXPECT_NEAR(Result("BranchResults", "Pressure Drop", "BranchID", second_), 800.0, 1.5);
  EXPECT_NEAR(Result("BranchResults", "Air Power Loss", "BranchID", second_), 16.0, 0.05);
  EXPECT_EQ(Result("Contaminants", "Quantity", "BranchID", first_),
            Result("BranchResults", "Quantity", "BranchID", first_));
  // No opening was marked: no surface state changes.
  EXPECT_EQ(SurfaceState(first_), 0);
  EXPECT_EQ(SurfaceState(second_), 0);
  EXPECT_GT(Number("SELECT [Number of Iterations] FROM ModelInfo"), 0);
  EXPECT_NE(Text("SELECT [Execute Time] FROM ModelInfo"), "");
  // The run's reports stay.
  EXPECT_FALSE(doc_.GetLastRun().reports.empty());
  // A clean run opens no error list.
  EXPECT_TRUE(errorList_.opened.empty());
}

TEST_F(SimulationRunTest, OpeningsSharedByBranchesAreJoinedOncePerBranchEndWhenTheUserAgrees) {
  Open();
  BuildTwoRoads();
  host_.Answer(IDYES);
  host_.Answer(IDYES);
  doc_.OnExecuteSimulation();
  EXPECT_EQ(host_.MessageIds(),
            (std::vector<unsigned>{IDS_JOIN_SHARED_OPENING, IDS_JOIN_SHARED_OPENING}));
  EXPECT_NE(host_.messages[0].text.find('5'), std::string::npos);
  // A plain Yes/No question: it used to carry the question icon.
  EXPECT_EQ(host_.messages[0].type, static_cast<unsigned>(MB_YESNO));
  // The open ends are marked: the intake at its From end, the exhausts at their To ends.
  EXPECT_EQ(SurfaceState(intake_), 1);
  EXPECT_EQ(SurfaceState(exhaustA_), 2);
  EXPECT_EQ(SurfaceState(exhaustB_), 2);
  EXPECT_EQ(Result("Contaminants", "Surface State", "BranchID", intake_), 1);
  // The air divides between the roads as the square roots of their resistances.
  const double a = Result("BranchResults", "Quantity", "BranchID", exhaustA_);
  const double b = Result("BranchResults", "Quantity", "BranchID", exhaustB_);
  EXPECT_NEAR(a / b, std::sqrt(2.0), 0.01);
  EXPECT_NEAR(Result("BranchResults", "Quantity", "BranchID", intake_), a + b, 0.011);
}

// Used to: answering No wrote no surface state. The intake's end in the atmosphere, marked open
// before the question came, stays written; nothing else is.
TEST_F(SimulationRunTest, AnsweringNoWritesNothingButTheSurfaceStatesMarkedBefore) {
  Open();
  BuildTwoRoads();
  const std::string modified = Text("SELECT Modified FROM ModelInfo");
  EXPECT_EQ(Text("SELECT group_concat([Surface State]) FROM BranchData"), "0,0,0,0,0");
  host_.Answer(IDNO);
  doc_.OnExecuteSimulation();
  EXPECT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_JOIN_SHARED_OPENING});
  EXPECT_EQ(SurfaceState(intake_), 1);
  EXPECT_EQ(Text("SELECT group_concat([Surface State]) FROM BranchData"), "1,0,0,0,0");
  EXPECT_EQ(Text("SELECT Modified FROM ModelInfo"), modified);
  EXPECT_EQ(Count("BranchResults"), 0);
  EXPECT_EQ(Count("Contaminants"), 0);
  EXPECT_EQ(Count("ExecutionErrors"), 0);
  EXPECT_EQ(Text("SELECT [Number of Iterations] FROM ModelInfo"), "0");
  EXPECT_TRUE(view_.events.empty());
  EXPECT_FALSE(doc_.IsModified());
  EXPECT_EQ(host_.waitDepth, 0);
  EXPECT_TRUE(errorList_.opened.empty());
}

TEST_F(SimulationRunTest, ARunIsOneBatchWithOneChangeRecordAndLeavesTheResultsFresh) {
  BeforeOpening("UPDATE ModelInfo SET Modified = 6");
  Open();
  BuildDeadEndLine();
  ASSERT_TRUE(doc_.IsModifiedSinceSimulation());
  doc_.OnExecuteSimulation();
  ASSERT_EQ(view_.events.size(), 1u);
  EXPECT_EQ(view_.events[0].hint, HINT_CHANGES);
  EXPECT_EQ(view_.events[0].records, (Records{{CHANGE_RESULTS, -1, -1}}));
  EXPECT_EQ(Text("SELECT Modified FROM ModelInfo"), "0");
  EXPECT_FALSE(doc_.IsModifiedSinceSimulation());
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_EQ(doc_.GetChangeSet().BatchDepth(), 0);
}

TEST_F(SimulationRunTest, TheNextRunStartsFromThePreviousFlowsUnlessTheStructureChanged) {
  Open();
  BuildDeadEndLine();
  doc_.OnExecuteSimulation();
  const int firstSweeps = doc_.GetLastRun().iterations;

  const std::vector<CBranch> loaded = LoadedBranches();
  ASSERT_EQ(loaded.size(), 2u);
  for (const CBranch& branch : loaded)
    EXPECT_EQ(branch.m_dStartQuantity,
              Result("BranchResults", "Quantity", "BranchID", branch.m_nBranchID));
  // From the solution, a run settles at once.
  doc_.OnExecuteSimulation();
  EXPECT_LT(doc_.GetLastRun().iterations, firstSweeps);
  EXPECT_LE(doc_.GetLastRun().iterations, 2);

  {
    CUpdateBatch batch(doc_);
    doc_.RecordChange(CHANGE_BRANCH_ADDED, first_, -1);
  }
  ASSERT_EQ(Text("SELECT Modified FROM ModelInfo"),
            std::to_string(MODEL_STATUS_RESULTS_STALE | MODEL_STATUS_STRUCTURE_CHANGED));
  const std::vector<CBranch> reloaded = LoadedBranches();
  ASSERT_EQ(reloaded.size(), 2u);
  for (const CBranch& branch : reloaded) EXPECT_EQ(branch.m_dStartQuantity, 0.0);
}

TEST_F(SimulationRunTest, AFixedQuantityStartsFromItsQuantity) {
  Open();
  BuildDeadEndLine();
  FixedQuantity(first_, 12.5);
  const std::vector<CBranch> loaded = LoadedBranches();
  ASSERT_EQ(loaded.size(), 2u);
  EXPECT_EQ(loaded[0].m_nType, BRANCH_TYPE_FIXED_QUANTITY);
  EXPECT_EQ(loaded[0].m_dStartQuantity, 12.5);
  // Any other branch keeps the record's type: the solver only tells fixed quantities apart.
  EXPECT_NE(loaded[1].m_nType, BRANCH_TYPE_FIXED_QUANTITY);
}

TEST_F(SimulationRunTest, ABranchWithoutBothEndsIsLeftOutAndReported) {
  Open();
  BuildDeadEndLine();
  // A branch half drawn from junction 2: through a junction 0 it would join the other ends.
  const std::int32_t loose = Branch(2, 0, 1.0);
  const std::int32_t loose2 = Branch(0, 3, 1.0);
  doc_.OnExecuteSimulation();
  EXPECT_EQ(Count("BranchResults"), 2);
  EXPECT_NEAR(Result("BranchResults", "Quantity", "BranchID", first_), 20.0, 0.02);
  EXPECT_EQ(Text("SELECT group_concat([Error Code]) FROM ExecutionErrors"), "8,8");
  EXPECT_NE(Text("SELECT Error FROM ExecutionErrors").find("from 2 to 0"), std::string::npos);
  ASSERT_EQ(errorList_.opened.size(), 1u);
  int from = -1, to = -1;
  EXPECT_EQ(ExecutionErrorBranch(doc_.GetLastRun(), doc_.Tables(), 0, &from, &to), loose);
  EXPECT_EQ(from, 2);
  EXPECT_EQ(to, 0);
  EXPECT_EQ(ExecutionErrorBranch(doc_.GetLastRun(), doc_.Tables(), 1, &from, &to), loose2);
}

TEST_F(SimulationRunTest, ABranchLeftOutKeepsTheEmissionRateTypedForIt) {
  Open();
  BuildDeadEndLine();
  const std::int32_t loose = Branch(2, 0, 1.0);
  CBranch typed;
  typed.m_nBranchID = loose;
  typed.m_nFrom = 2;
  typed.m_nTo = 0;
  typed.m_dEmissionRate = 0.75;
  doc_.Tables().GetContaminantsDataSet()->AddContaminant(&typed);
  doc_.OnExecuteSimulation();
  EXPECT_EQ(
      Text("SELECT [Emission Rate] FROM Contaminants WHERE BranchID = " + std::to_string(loose)),
      "0.75");
  EXPECT_EQ(Count("Contaminants"), 3);  // the two solved branches and the one left out
}

TEST_F(SimulationRunTest, AModelOfHalfDrawnBranchesOnlyReportsThem) {
  Open();
  Junctions({1, 2});
  Branch(1, 0, 1.0);
  Branch(0, 2, 1.0);
  doc_.OnExecuteSimulation();
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_EQ(Count("BranchResults"), 0);
  EXPECT_EQ(Text("SELECT group_concat([Error Code]) FROM ExecutionErrors"), "8,8");
  EXPECT_EQ(Text("SELECT Modified FROM ModelInfo"), "0");
  EXPECT_EQ(errorList_.opened.size(), 1u);
}

TEST_F(SimulationRunTest, AFailedWriteLeavesTheModelAsItWas) {
  Open();
  BuildDeadEndLine();
  const std::int32_t loose = Branch(2, 0, 1.0);  // makes an error row
  doc_.OnExecuteSimulation();
  ASSERT_EQ(Count("ExecutionErrors"), 1);
  const std::string results = Text("SELECT group_concat(Quantity) FROM BranchResults");
  errorList_.opened.clear();

  // The engine refuses the execution errors of the next run, after its other results.
  doc_.GetDatabase()->Execute(
      "CREATE TRIGGER refuse BEFORE INSERT ON ExecutionErrors BEGIN SELECT RAISE(ABORT, "
      "'disk full'); END");
  Branch(0, 3, 1.0);
  doc_.GetDatabase()->Execute("UPDATE BranchData SET Resistance = 4, [Calculated Resistance] = 4");
  doc_.Tables().GetBranchInputDataSet()->Rescan();
  {
    CUpdateBatch batch(doc_);
    doc_.RecordChange(CHANGE_BRANCH_DATA, first_, -1);
  }
  view_.events.clear();
  doc_.OnExecuteSimulation();
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_NE(host_.messages[0].text.find("disk full"), std::string::npos);
  // Everything the run wrote before is rolled back.
  EXPECT_EQ(Text("SELECT group_concat(Quantity) FROM BranchResults"), results);
  EXPECT_EQ(Count("ExecutionErrors"), 1);
  EXPECT_EQ(Text("SELECT Modified FROM ModelInfo"), std::to_string(MODEL_STATUS_RESULTS_STALE));
  EXPECT_EQ(doc_.GetChangeSet().BatchDepth(), 0);
  EXPECT_EQ(host_.waitDepth, 0);
  EXPECT_TRUE(errorList_.opened.empty());
  // The views redraw from the model as it is; the error list's rows keep their branches.
  ASSERT_EQ(view_.events.size(), 1u);
  EXPECT_TRUE(view_.events[0].redraw);
  int from = 0, to = 0;
  EXPECT_EQ(ExecutionErrorBranch(doc_.GetLastRun(), doc_.Tables(), 0, &from, &to), loose);
  EXPECT_EQ(ExecutionErrorBranch(doc_.GetLastRun(), doc_.Tables(), 1, &from, &to), -1);
}

TEST_F(SimulationRunTest, ResistancesAreRecalculatedAfterTheRunWhenSwitchedOn) {
  // A model stored with the switch off.
  BeforeOpening("DELETE FROM MiscData WHERE [Item Name] = 'RecalcResistances'");
  BeforeOpening("INSERT INTO MiscData VALUES ('RecalcResistances', '0')");
  Open();
  ASSERT_FALSE(doc_.IsRecalcResistances());
  BuildDeadEndLine();
  // A stale calculated resistance: the run solves with it, then brings it up to date.
  doc_.GetDatabase()->Execute(
      "UPDATE BranchData SET [Calculated Resistance] = 0.25 WHERE BranchID = " +
      std::to_string(first_));
  doc_.Tables().GetBranchInputDataSet()->Rescan();
  doc_.OnExecuteSimulation();
  EXPECT_EQ(Result("BranchData", "Calculated Resistance", "BranchID", first_), 0.25);
  doc_.OnRecalcResistances();  // on: recalculates at once
  EXPECT_TRUE(doc_.IsRecalcResistances());
  EXPECT_EQ(Result("BranchData", "Calculated Resistance", "BranchID", first_), 0.5);
  EXPECT_EQ(view_.Hints().back(), HINT_RELOAD_MAPS);
  doc_.OnRecalcResistances();
  EXPECT_FALSE(doc_.IsRecalcResistances());
}

}  // namespace
}  // namespace galv::test

// The execution errors a run leaves, the error list and the branches its rows name.
#include "document/error_list_window.h"
#include "document/model_tables.h"
#include "document/simulation_strings.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/fan_input_data_set.h"
#include "network/solver_constants.h"
#include "platform/resources/resource_strings.h"
#include "tests/document/simulation_fixture.h"

namespace galv::test {
namespace {

class SimulationErrorsTest : public SimulationTest {
 protected:
  std::string Errors() {
    return Text(
        "SELECT group_concat([Error Code], ',') FROM (SELECT [Error Code] FROM ExecutionErrors "
        "ORDER BY rowid)");
  }
};

TEST_F(SimulationErrorsTest, RowsFollowTheReportsWithTheIterationRowFirst) {
  Open();
  Junctions({1, 2, 3, 5, 6});
  // A loop without resistance driven by a fan never settles: nothing limits its flow.
  const std::int32_t driven = Branch(1, 2, 0.0);
  Fan(driven, 0.5);
  Branch(2, 3, 0.0);
  Branch(3, 1, 0.0);
  const std::int32_t loose = Branch(3, 0, 1.0);
  // A fan whose junctions no branch joins.
  const std::int32_t lost = Fan(driven, 0.2);
  doc_.GetDatabase()->Execute("UPDATE FanData SET [From] = 6, [To] = 5 WHERE FanID = " +
                              std::to_string(lost));
  doc_.Tables().GetFanInputDataSet()->Rescan();
  doc_.OnExecuteSimulation();

  EXPECT_EQ(doc_.GetLastRun().iterations, SOLVER_MAX_ITERATIONS + 1);
  EXPECT_EQ(Text("SELECT [Number of Iterations] FROM ModelInfo"),
            std::to_string(SOLVER_MAX_ITERATIONS + 1));
  // The iteration row, the branch left out, then the solver's reports in their order.
  EXPECT_EQ(Errors(), "0,8,1");
  EXPECT_NE(Text("SELECT Error FROM ExecutionErrors WHERE [Error Code] = 0").find("10000"),
            std::string::npos);
  EXPECT_NE(Text("SELECT Error FROM ExecutionErrors WHERE [Error Code] = 1").find("from 6 to 5"),
            std::string::npos);
  EXPECT_EQ(doc_.GetErrorCount(), 3);

  // The list opened by itself after the run, with the rows' texts.
  ASSERT_EQ(errorList_.opened.size(), 1u);
  EXPECT_EQ(errorList_.opened[0].count, 3);
  ASSERT_EQ(errorList_.opened[0].texts.size(), 3u);
  EXPECT_EQ(errorList_.opened[0].texts[0],
            Text("SELECT Error FROM ExecutionErrors WHERE [Error Code] = 0"));

  int from = -7, to = -7;
  EXPECT_EQ(ExecutionErrorBranch(doc_.GetLastRun(), doc_.Tables(), 0, &from, &to),
            -1);  // the iteration row names no branch
  EXPECT_EQ(from, -7);
  EXPECT_EQ(ExecutionErrorBranch(doc_.GetLastRun(), doc_.Tables(), 1, &from, &to), loose);
  EXPECT_EQ(from, 3);
  EXPECT_EQ(to, 0);
  // A fan's row finds the branch between its junctions: there is none from 6 to 5.
  EXPECT_EQ(ExecutionErrorBranch(doc_.GetLastRun(), doc_.Tables(), 2, &from, &to), -1);
  EXPECT_EQ(from, 6);
  EXPECT_EQ(to, 5);
  EXPECT_EQ(ExecutionErrorBranch(doc_.GetLastRun(), doc_.Tables(), 3, &from, &to), -1);
  EXPECT_EQ(ExecutionErrorBranch(doc_.GetLastRun(), doc_.Tables(), -1, &from, &to), -1);
}

TEST_F(SimulationErrorsTest, RowsFindTheirBranchesInTheModelAsItIsNow) {
  Open();
  Junctions({1, 2, 3});
  const std::int32_t first = Branch(1, 2, 0.5);
  Branch(2, 3, 1.0);
  // The fan names its junctions the other way round from its branch: the run cannot place it.
  const std::int32_t fan = Fan(first, 0.5);
  doc_.GetDatabase()->Execute("UPDATE FanData SET [From] = 2, [To] = 1 WHERE FanID = " +
                              std::to_string(fan));
  doc_.Tables().GetFanInputDataSet()->Rescan();
  const std::int32_t loose = Branch(0, 3, 1.0);
  doc_.OnExecuteSimulation();
  EXPECT_EQ(Errors(), "8,1");
  int from = 0, to = 0;
  EXPECT_EQ(ExecutionErrorBranch(doc_.GetLastRun(), doc_.Tables(), 1, &from, &to), -1);
  EXPECT_EQ(from, 2);
  EXPECT_EQ(to, 1);
  // The user draws the branch the fan names: its row now finds it.
  const std::int32_t drawn = Branch(2, 1, 0.5);
  EXPECT_EQ(ExecutionErrorBranch(doc_.GetLastRun(), doc_.Tables(), 1, &from, &to), drawn);
  EXPECT_EQ(ExecutionErrorBranch(doc_.GetLastRun(), doc_.Tables(), 0, &from, &to), loose);
  // A branch's row too goes by its junctions: once the branch is moved, no branch runs between
  // them.
  doc_.Tables().GetBranchInputDataSet()->SetFrom(loose, 2);
  from = to = -7;
  EXPECT_EQ(ExecutionErrorBranch(doc_.GetLastRun(), doc_.Tables(), 0, &from, &to), -1);
  EXPECT_EQ(from, 0);
  EXPECT_EQ(to, 3);
}

TEST_F(SimulationErrorsTest, TheRowOfAParallelBranchFindsTheFirstBranchBetweenItsJunctions) {
  Open();
  Junctions({1, 2, 3});
  Fan(Branch(1, 2, 0.5), 1.0);
  Branch(2, 1, 2.0);
  // Two branches from 3 to a junction that is none: both are left out of the run.
  const std::int32_t first = Branch(3, 0, 1.0);
  const std::int32_t second = Branch(3, 0, 2.0);
  ASSERT_NE(first, second);
  doc_.OnExecuteSimulation();
  EXPECT_EQ(Errors(), "8,8");
  int from = 0, to = 0;
  EXPECT_EQ(ExecutionErrorBranch(doc_.GetLastRun(), doc_.Tables(), 0, &from, &to), first);
  EXPECT_EQ(ExecutionErrorBranch(doc_.GetLastRun(), doc_.Tables(), 1, &from, &to), first);
  EXPECT_EQ(from, 3);
  EXPECT_EQ(to, 0);
}

TEST_F(SimulationErrorsTest, TheListWithoutErrorsSaysSo) {
  Open();
  doc_.OnErrorList();
  ASSERT_EQ(errorList_.opened.size(), 1u);
  EXPECT_EQ(errorList_.opened[0].count, 0);
  EXPECT_EQ(errorList_.opened[0].texts,
            std::vector<std::string>{LoadResString(IDS_NO_EXECUTION_ERRORS)});
  int from = 0, to = 0;
  EXPECT_EQ(ExecutionErrorBranch(doc_.GetLastRun(), doc_.Tables(), 0, &from, &to), -1);
}

TEST_F(SimulationErrorsTest, ANewRunReplacesTheRowsAndReports) {
  Open();
  Junctions({1, 2, 3});
  Fan(Branch(1, 2, 0.5), 1.0);
  Branch(2, 3, 2.0);
  const std::int32_t loose = Branch(3, 0, 1.0);
  doc_.OnExecuteSimulation();
  EXPECT_EQ(Errors(), "8");
  doc_.Tables().GetBranchInputDataSet()->SetTo(loose, 1);
  doc_.OnExecuteSimulation();
  EXPECT_EQ(Errors(), "");
  EXPECT_EQ(doc_.GetErrorCount(), 0);
  int from = 0, to = 0;
  EXPECT_EQ(ExecutionErrorBranch(doc_.GetLastRun(), doc_.Tables(), 0, &from, &to), -1);
  // The list opened after the first run only.
  EXPECT_EQ(errorList_.opened.size(), 1u);
}

}  // namespace
}  // namespace galv::test

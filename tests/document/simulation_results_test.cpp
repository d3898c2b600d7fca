// What a simulation run writes: regulators and boosters of fixed quantities, fan operating
// points with their power and efficiency, and the junctions' relative pressures.
#include <cmath>
#include <map>

#include "document/model_tables.h"
#include "document/simulation_strings.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/fan_input_data_set.h"
#include "modeldb/junction_constants.h"
#include "modeldb/junction_data_set.h"
#include "modeldb/model_info_set.h"
#include "network/result_values.h"
#include "platform/text/number_text.h"
#include "tests/document/simulation_fixture.h"

namespace galv::test {
namespace {

class SimulationResultsTest : public SimulationTest {
 protected:
  // A closed network: the shaft 4 -> 1 (R 0.5) with a fan of 1 kPa, 1 -> 2 (R 0.25), two
  // parallel branches 2 -> 3 (R 1, and R 0.5 holding a fixed quantity), 3 -> 4 (R 0.25).
  void BuildParallelPair(double fixedQuantity) {
    Junctions({1, 2, 3, 4});
    shaft_ = Branch(4, 1, 0.5);
    Fan(shaft_, 1.0);
    Branch(1, 2, 0.25);
    free_ = Branch(2, 3, 1.0);
    fixed_ = Branch(2, 3, 0.5);
    fixedQ_ = FixedQuantity(fixed_, fixedQuantity);
    Branch(3, 4, 0.25);
  }

  double BranchResult(const char* column, std::int32_t branch) {
    return Result("BranchResults", column, "BranchID", branch);
  }
  double FixedQResult(const char* column) {
    return Result("FixedQData", column, "FixedQID", fixedQ_);
  }

  // Every branch's ends, drop and the pressure a fan or booster adds (Pa), from the tables.
  struct Step {
    int from, to;
    double drop, gain;
  };
  std::vector<Step> Steps() {
    std::vector<Step> steps;
    const std::string rows = Text(
        "SELECT group_concat(r.[From] || ' ' || r.[To] || ' ' || r.[Pressure Drop] || ' ' || "
        "((COALESCE((SELECT SUM(f.[Fan Pressure]) FROM FanResults f WHERE f.BranchID = "
        "r.BranchID), 0) + COALESCE((SELECT q.[Booster Pressure] FROM FixedQData q WHERE "
        "q.BranchID = r.BranchID AND q.[Is Booster]), 0)) * 1000), ';') FROM BranchResults r");
    size_t start = 0;
    while (start < rows.size()) {
      size_t end = rows.find(';', start);
      if (end == std::string::npos) end = rows.size();
      const std::string row = rows.substr(start, end - start);
      Step step{};
      const size_t a = row.find(' '), b = row.find(' ', a + 1), c = row.find(' ', b + 1);
      step.from = Atoi(row.substr(0, a));
      step.to = Atoi(row.substr(a + 1, b - a - 1));
      step.drop = Atof(row.substr(b + 1, c - b - 1));
      step.gain = Atof(row.substr(c + 1));
      steps.push_back(step);
      start = end + 1;
    }
    return steps;
  }
  // Every junction's relative pressure.
  std::map<int, double> Pressures() {
    std::map<int, double> pressures;
    const long count = Count("JunctionData");
    for (long j = 1; j <= 20 && static_cast<long>(pressures.size()) < count; ++j)
      if (Text("SELECT COUNT(*) FROM JunctionData WHERE [Junction Number] = " + FormatInt(j)) ==
          "1")
        pressures[static_cast<int>(j)] =
            Result("JunctionData", "Relative Pressure", "Junction Number", j);
    return pressures;
  }

  std::int32_t shaft_ = 0, free_ = 0, fixed_ = 0, fixedQ_ = 0;
};

TEST_F(SimulationResultsTest, AFixedQuantityThatNeedsMoreResistanceGetsARegulator) {
  Open();
  BuildParallelPair(10.0);
  doc_.OnExecuteSimulation();
  EXPECT_TRUE(host_.messages.empty());
  // (Q + 10)² + Q² = 1000 for the free branch's Q.
  const double q = (-10.0 + std::sqrt(1900.0)) / 2.0;
  EXPECT_NEAR(BranchResult("Quantity", free_), q, 0.02);
  EXPECT_EQ(BranchResult("Quantity", fixed_), 10.0);
  EXPECT_NEAR(BranchResult("Quantity", shaft_), q + 10.0, 0.02);
  // The fixed branch must take the free branch's drop: R + regulator = Q² / 100.
  const double regulator = q * q / 100.0 - 0.5;
  EXPECT_NEAR(FixedQResult("Regulator Resistance"), regulator, 0.005);
  EXPECT_EQ(Text("SELECT [Is Booster] FROM FixedQData"), "0");
  EXPECT_EQ(FixedQResult("Booster Pressure"), 0.0);
  EXPECT_NEAR(FixedQResult("Total Resistance"), 0.5 + regulator, 0.005);
  EXPECT_EQ(FixedQResult("Branch Resistance"), 0.5);
  EXPECT_EQ(FixedQResult("Orifice Area"),
            RegulatorOrificeArea(1, 10.0, FixedQResult("Regulator Resistance"), 1.2));
  EXPECT_NEAR(FixedQResult("Orifice Area"), 0.86, 0.005);
  EXPECT_NEAR(BranchResult("Pressure Drop", fixed_), q * q, 1.0);
  EXPECT_EQ(static_cast<int>(BranchResult("Flag", fixed_)) & BRANCH_FLAG_REGULATOR_RESULT,
            BRANCH_FLAG_REGULATOR_RESULT);
  EXPECT_NEAR(BranchResult("Total Resistance", fixed_), 0.5 + regulator, 0.005);
}

TEST_F(SimulationResultsTest, AFixedQuantityThatNeedsMorePressureGetsABoosterInKilopascals) {
  Open();
  BuildParallelPair(30.0);
  doc_.OnExecuteSimulation();
  // (Q + 30)² + Q² = 1000.
  const double q = (-30.0 + std::sqrt(1100.0)) / 2.0;
  EXPECT_NEAR(BranchResult("Quantity", free_), q, 0.02);
  EXPECT_EQ(Text("SELECT [Is Booster] FROM FixedQData"), "1");
  // The booster supplies what the branch's own 0.5 · 30² exceeds the free branch's drop by.
  const double booster = (450.0 - q * q) / 1000.0;
  EXPECT_NEAR(FixedQResult("Booster Pressure"), booster, 0.001);
  EXPECT_EQ(FixedQResult("Regulator Resistance"), 0.0);
  EXPECT_EQ(FixedQResult("Orifice Area"), 0.0);
  // The booster's cost: its pressure in kPa at 30 m³/s for a year through fans of 65 %.
  EXPECT_EQ(FixedQResult("Operating Cost"),
            BoosterOperatingCost(CostBasis{1, 0.05, 65.0}, 30.0, FixedQResult("Booster Pressure")));
  EXPECT_GT(FixedQResult("Operating Cost"), 0.0);
  // The branch's own drop R·Q², to three places.
  EXPECT_EQ(BranchResult("Pressure Drop", fixed_), 450.0);
  EXPECT_EQ(static_cast<int>(BranchResult("Flag", fixed_)) & BRANCH_FLAG_BOOSTER_RESULT,
            BRANCH_FLAG_BOOSTER_RESULT);
}

class JunctionPressureTest : public SimulationResultsTest,
                             public ::testing::WithParamInterface<double> {};

TEST_P(JunctionPressureTest, PressuresFollowEveryBranchFromTheReference) {
  Open();
  BuildParallelPair(GetParam());
  Junctions({6});  // joined by no branch
  doc_.OnExecuteSimulation();
  const std::map<int, double> p = Pressures();
  EXPECT_EQ(p.at(1), 0.0);
  EXPECT_EQ(p.at(6), NO_JUNCTION_PRESSURE);
  // To = From - drop + fan or booster, along every branch: exactly along the branches the walk
  // took, within the solver's tolerance and the rounding of the drops along the others.
  int exact = 0;
  for (const Step& step : Steps()) {
    const double mismatch = p.at(step.to) - (p.at(step.from) - step.drop + step.gain);
    EXPECT_LT(std::fabs(mismatch), 0.75) << step.from << " -> " << step.to;
    if (std::fabs(mismatch) < 1e-9) ++exact;
  }
  EXPECT_GE(exact, 4);
}

// A regulator on the fixed quantity, then a booster.
INSTANTIATE_TEST_SUITE_P(FixedQuantities, JunctionPressureTest, ::testing::Values(10.0, 30.0));

TEST_F(SimulationResultsTest, AMissingReferenceJunctionClearsThePressures) {
  BeforeOpening("UPDATE ModelInfo SET [Reference Junction] = 77");
  Open();
  BuildParallelPair(10.0);
  doc_.GetDatabase()->Execute("UPDATE JunctionData SET [Relative Pressure] = 12.5");
  doc_.Tables().GetJunctionDataSet()->Rescan();
  doc_.OnExecuteSimulation();
  EXPECT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_NO_REFERENCE_JUNCTION});
  EXPECT_EQ(Text("SELECT group_concat(DISTINCT [Relative Pressure]) FROM JunctionData"), "0.0");
  EXPECT_EQ(Count("BranchResults"), 5);
}

TEST_F(SimulationResultsTest, ARefusedPressureWriteLeavesEveryResultAsItWas) {
  Open();
  BuildParallelPair(10.0);
  doc_.OnExecuteSimulation();
  const std::string pressures = Text("SELECT group_concat([Relative Pressure]) FROM JunctionData");
  const std::string results = Text("SELECT group_concat(Quantity) FROM BranchResults");
  ASSERT_NE(Text("SELECT COUNT(DISTINCT [Relative Pressure]) FROM JunctionData"), "1");

  // The engine refuses the junctions' pressures, the last of the run's results.
  doc_.GetDatabase()->Execute(
      "CREATE TRIGGER refuse BEFORE UPDATE OF [Relative Pressure] ON JunctionData BEGIN SELECT "
      "RAISE(ABORT, 'disk full'); END");
  doc_.GetDatabase()->Execute("UPDATE BranchData SET Resistance = 4, [Calculated Resistance] = 4");
  doc_.Tables().GetBranchInputDataSet()->Rescan();
  host_.messages.clear();
  doc_.OnExecuteSimulation();
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_NE(host_.messages[0].text.find("disk full"), std::string::npos);
  EXPECT_EQ(Text("SELECT group_concat([Relative Pressure]) FROM JunctionData"), pressures);
  EXPECT_EQ(Text("SELECT group_concat(Quantity) FROM BranchResults"), results);
  EXPECT_EQ(doc_.GetChangeSet().BatchDepth(), 0);
}

// The pressures are worked out over every junction number in order, the junctions' rows
// numbered 1, 2, 3 ... on the way (they used to be left as they were); a run whose reference
// junction is missing leaves them alone.
TEST_F(SimulationResultsTest, ThePressuresNumberTheJunctionRowsInNumberOrder) {
  BeforeOpening("UPDATE ModelInfo SET [Reference Junction] = 77");
  Open();
  BuildParallelPair(10.0);
  doc_.GetDatabase()->Execute("UPDATE JunctionData SET Row = -1");
  doc_.Tables().GetJunctionDataSet()->Rescan();
  const std::string rows =
      "SELECT group_concat(Row) FROM (SELECT Row FROM JunctionData ORDER BY "
      "[Junction Number])";
  doc_.OnExecuteSimulation();
  EXPECT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_NO_REFERENCE_JUNCTION});
  EXPECT_EQ(Text(rows), "-1,-1,-1,-1");
  doc_.GetDatabase()->Execute("UPDATE ModelInfo SET [Reference Junction] = 3");
  doc_.Tables().GetModelInfoSet()->Rescan();
  doc_.OnExecuteSimulation();
  EXPECT_EQ(Text(rows), "1,2,3,4");
  EXPECT_EQ(Result("JunctionData", "Relative Pressure", "Junction Number", 3), 0.0);
}

TEST_F(SimulationResultsTest, ASmallNetworkLeavesThePressuresAlone) {
  Open();
  Junctions({1, 2, 3});
  Fan(Branch(1, 2, 0.5), 1.0);
  Branch(2, 3, 2.0);
  doc_.GetDatabase()->Execute("UPDATE JunctionData SET [Relative Pressure] = 12.5");
  doc_.Tables().GetJunctionDataSet()->Rescan();
  doc_.OnExecuteSimulation();
  EXPECT_EQ(Count("BranchResults"), 2);
  EXPECT_EQ(Text("SELECT group_concat(DISTINCT [Relative Pressure]) FROM JunctionData"), "12.5");
}

class FanResultsTest : public SimulationResultsTest {
 protected:
  // The line 1 -> 2 -> 3 of R 0.5 and 2, closed at the atmosphere, with the fan on 2 -> 3.
  std::int32_t BuildLineWithFan() {
    Junctions({1, 2, 3});
    Branch(1, 2, 0.5);
    line_ = Branch(2, 3, 2.0);
    return Fan(line_, 1.0);
  }
  double FanResult(const char* column, std::int32_t fan) {
    return Result("FanResults", column, "FanID", fan);
  }
  std::int32_t line_ = 0;
};

TEST_F(FanResultsTest, AFanOnItsCurveWorksAtTheIntersectionWithItsEfficiencyInterpolated) {
  Open();
  const std::int32_t fan = BuildLineWithFan();
  Curve(fan, {{1.6, 0.0, 40.0, ""}, {1.2, 20.0, 70.0, ""}, {0.4, 40.0, 60.0, ""}});
  doc_.OnExecuteSimulation();
  EXPECT_TRUE(host_.messages.empty());
  // 2.5 Q² Pa meets 1.2 - 0.04 (Q - 20) kPa.
  const double q = (-16.0 + std::sqrt(256.0 + 3200.0)) / 2.0;
  const double quantity = FanResult("Fan Quantity", fan);
  const double pressure = FanResult("Fan Pressure", fan);
  EXPECT_NEAR(quantity, q, 0.02);
  EXPECT_NEAR(pressure, 2.5 * q * q / 1000.0, 0.002);
  EXPECT_EQ(Text("SELECT [Curve Status] FROM FanResults"), "1");
  const double efficiency = 70.0 + (60.0 - 70.0) * (quantity - 20.0) / 20.0;
  EXPECT_EQ(FanResult("Air Power", fan), std::round(quantity * pressure * 100.0) / 100.0);
  EXPECT_NEAR(FanResult("Input Power", fan), quantity * pressure / (efficiency / 100.0), 1e-9);
  EXPECT_EQ(FanResult("Operating Cost", fan),
            std::round(0.05 * quantity * pressure * 8760.0 / 0.65));
  EXPECT_NEAR(Result("BranchResults", "Quantity", "BranchID", line_), quantity, 0.011);
}

TEST_F(FanResultsTest, FansOffTheirCurvesAreReportedOnce) {
  Open();
  const std::int32_t fan = BuildLineWithFan();
  // Both fans sit on the same branch; their curves begin beyond the flow they give.
  Curve(fan, {{1.0, 60.0, 70.0, ""}, {0.8, 80.0, 75.0, ""}});
  const std::int32_t second = Fan(line_, 0.5);
  Curve(second, {{1.0, 60.0, 70.0, ""}, {0.8, 80.0, 75.0, ""}});
  const std::int32_t stopped = Fan(Branch(1, 3, 4.0), 2.0);
  doc_.GetDatabase()->Execute("UPDATE FanData SET [Fan Status] = 1 WHERE FanID = " +
                              FormatInt(stopped));
  doc_.Tables().GetFanInputDataSet()->Rescan();
  doc_.OnExecuteSimulation();
  EXPECT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_FAN_OFF_CURVE});
  EXPECT_EQ(Text("SELECT group_concat(s) FROM (SELECT [Curve Status] AS s FROM FanResults ORDER "
                 "BY FanID)"),
            "2,2,0");
  // Off its curve a fan's input power is not known.
  EXPECT_EQ(FanResult("Input Power", fan), 0.0);
  EXPECT_GT(FanResult("Air Power", fan), 0.0);
  // A fan switched off gives no pressure.
  EXPECT_EQ(FanResult("Fan Pressure", stopped), 0.0);
  EXPECT_EQ(FanResult("Air Power", stopped), 0.0);
}

TEST_F(FanResultsTest, AFanWithoutCurveWorksAtItsPressureWithTheAverageEfficiency) {
  Open();
  const std::int32_t fan = BuildLineWithFan();
  doc_.GetDatabase()->Execute("UPDATE FanData SET [Fans in Parallel] = 3");
  doc_.Tables().GetFanInputDataSet()->Rescan();
  doc_.OnExecuteSimulation();
  EXPECT_EQ(FanResult("Fan Pressure", fan), 1.0);
  EXPECT_NEAR(FanResult("Fan Quantity", fan), 20.0, 0.02);
  EXPECT_EQ(Text("SELECT [Curve Status] FROM FanResults"), "0");
  EXPECT_EQ(FanResult("Fans in Parallel", fan), 3.0);
}

}  // namespace
}  // namespace galv::test

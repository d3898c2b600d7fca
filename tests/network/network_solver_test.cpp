#include "network/network_solver.h"

#include <cmath>

#include <gtest/gtest.h>

#include "network/solver_constants.h"
#include "tests/network/solver_test_support.h"

namespace galv::test {
namespace {

using Reports = std::vector<std::pair<int, int>>;

TEST(NetworkSolver, SingleLoopWithFixedPressureFan) {
  NetworkBuilder net;
  net.Branch(1, 2, 1.0);
  net.Branch(2, 3, 1.0);
  net.Branch(3, 1, 0.5);
  net.Fan(1, 2, 1.0);  // 1 kPa against a loop of 2.5: Q = sqrt(1000 / 2.5) = 20
  SolvedNetwork solved(net);

  for (int b = 1; b <= 3; ++b) EXPECT_NEAR(solved.callback.Flow(b), 20.0, 0.01);
  EXPECT_DOUBLE_EQ(net.records.branches[0].m_dQuantity, 20.0);
  EXPECT_DOUBLE_EQ(net.records.branches[0].m_dPressureDrop, 400.0);
  EXPECT_DOUBLE_EQ(net.records.fans[0].m_dResultQuantity, 20.0);
  EXPECT_DOUBLE_EQ(net.records.fans[0].m_dResultPressure, 1.0);
  EXPECT_EQ(net.records.fans[0].m_nOnCurve, 1);
  EXPECT_EQ(net.records.lastIterationCount, solved.solver.GetIterationCount());
  ExpectSoundSolution(net, solved);
}

TEST(NetworkSolver, ParallelBranchesSplitByTheirResistances) {
  NetworkBuilder net;
  net.Branch(1, 2, 0.5);
  net.Branch(2, 3, 1.0);  // a
  net.Branch(2, 3, 4.0);  // b: the same drop with half the flow of a
  net.Branch(3, 1, 0.5);
  net.Fan(1, 2, 2.0);
  SolvedNetwork solved(net);

  const double qa = solved.callback.Flow(2);
  const double qb = solved.callback.Flow(3);
  EXPECT_NEAR(qa / qb, 2.0, 0.01);
  // 2000 = (0.5 + 0.5) Q^2 + 1 * (2Q/3)^2
  EXPECT_NEAR(qa + qb, std::sqrt(2000.0 / (1.0 + 4.0 / 9.0)), 0.05);
  ExpectSoundSolution(net, solved);
}

TEST(NetworkSolver, FanCurveOperatingPoint) {
  NetworkBuilder net;
  net.Branch(1, 2, 0.5);
  net.Branch(2, 1, 0.5);
  net.Fan(1, 2, 0.0, {{0.0, 2.0}, {20.0, 1.5}, {40.0, 0.8}});
  SolvedNetwork solved(net);

  // On the segment 20..40: 1500 - 35 (q - 20) = q^2.
  const double expected = (-35.0 + std::sqrt(35.0 * 35.0 + 4.0 * 2200.0)) / 2.0;
  EXPECT_NEAR(solved.callback.Flow(1), expected, 0.02);
  const SolverRequest fan = solved.callback.Sent(SOLVER_PUT_FAN_RESULT).at(0);
  EXPECT_EQ(fan.m_nKind, 0);
  // The operating point travels in single precision.
  EXPECT_EQ(fan.m_dQuantity, static_cast<float>(fan.m_dQuantity));
  EXPECT_EQ(fan.m_dPressure, static_cast<float>(fan.m_dPressure));
  EXPECT_NEAR(fan.m_dPressure, 1500.0 - 35.0 * (fan.m_dQuantity - 20.0), 1e-3);
  EXPECT_EQ(net.records.fans[0].m_nOnCurve, 1);
  EXPECT_NEAR(net.records.fans[0].m_dResultPressure, expected * expected / 1000.0, 0.001);
  ExpectSoundSolution(net, solved);
}

TEST(NetworkSolver, FanOutsideItsCurveIsReportedOffTheCurve) {
  struct Case {
    double resistance;
    bool above;
  };
  for (const Case c : {Case{0.01, true}, Case{100.0, false}}) {
    NetworkBuilder net;
    net.Branch(1, 2, c.resistance / 2);
    net.Branch(2, 1, c.resistance / 2);
    net.Fan(1, 2, 0.0, {{10.0, 2.0}, {20.0, 1.5}, {40.0, 0.8}});
    SolvedNetwork solved(net);
    const SolverRequest fan = solved.callback.Sent(SOLVER_PUT_FAN_RESULT).at(0);
    EXPECT_EQ(fan.m_nKind, 1);
    EXPECT_EQ(net.records.fans[0].m_nOnCurve, 0);
    if (c.above) {  // the last segment extended
      EXPECT_GT(fan.m_dQuantity, 40.0);
      EXPECT_NEAR(fan.m_dPressure, 800.0 - 35.0 * (fan.m_dQuantity - 40.0), 1e-3);
    } else {
      EXPECT_LT(fan.m_dQuantity, 10.0);
      EXPECT_NEAR(fan.m_dPressure, 2000.0 + 50.0 * (10.0 - fan.m_dQuantity), 1e-3);
    }
    ExpectSoundSolution(net, solved);
  }
}

// A fan loop feeding two parallel branches, one held at 10 m3/s. The free branch (R 4) then
// carries q with 1000 = (10 + q)^2 + 4 q^2, and the fixed branch must take its drop 4 q^2.
TEST(NetworkSolver, FixedQuantityNeedsRegulatorOrBooster) {
  const double q = -2.0 + std::sqrt(4.0 + 180.0);
  const double drop = 4.0 * q * q;
  struct Case {
    double fixedResistance;
    int booster;
    double value;
  };
  const Case cases[] = {
      {1.0, 0, drop / 100.0 - 1.0},                   // a regulator adds resistance
      {10.0, 1, (10.0 - drop / 100.0) * 100 / 1000},  // too much resistance: a booster (kPa)
  };
  for (const Case& c : cases) {
    NetworkBuilder net;
    net.Branch(1, 2, 1.0);
    const int fixed = net.FixedQuantity(2, 1, c.fixedResistance, 10.0);
    const int other = net.Branch(2, 1, 4.0);
    net.Fan(1, 2, 1.0);
    SolvedNetwork solved(net);
    const CBranch& branch = net.records.branches[fixed - 1];
    EXPECT_DOUBLE_EQ(solved.callback.Flow(fixed), 10.0);
    EXPECT_NEAR(solved.callback.Flow(other), q, 0.01);
    EXPECT_EQ(branch.m_nBooster, c.booster);
    EXPECT_NEAR(branch.m_dRegulatorOrBooster, c.value, 0.002);
    const auto fixedResults = solved.callback.Sent(SOLVER_PUT_FIXEDQ_RESULT);
    ASSERT_EQ(fixedResults.size(), 1u);
    EXPECT_EQ(fixedResults[0].m_nKind, 1);  // asked as a regulator; the callback decides
    EXPECT_NEAR(fixedResults[0].m_dResistance, drop / 100.0, 0.01);
    if (c.booster) {
      EXPECT_DOUBLE_EQ(branch.m_dPressureDrop, c.fixedResistance * 100.0);
    }
    ExpectSoundSolution(net, solved);
  }
}

TEST(NetworkSolver, FixedQuantityAgainstTheLoopNeedsBoosterPressure) {
  NetworkBuilder net;
  const int fixed = net.FixedQuantity(1, 2, 1.0, 10.0);
  net.Branch(2, 1, 2.0);
  SolvedNetwork solved(net);
  // Nothing drives the loop: the fixed branch must supply 2 * 100 Pa and its own 1 * 100 Pa.
  const auto results = solved.callback.Sent(SOLVER_PUT_FIXEDQ_RESULT);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].m_nKind, 0);
  EXPECT_DOUBLE_EQ(results[0].m_dPressure, 300.0);
  const CBranch& branch = net.records.branches[fixed - 1];
  EXPECT_EQ(branch.m_nBooster, 1);
  EXPECT_DOUBLE_EQ(branch.m_dRegulatorOrBooster, 0.3);
  EXPECT_DOUBLE_EQ(branch.m_dPressureDrop, 100.0);
  EXPECT_EQ(solved.solver.GetIterationCount(), 1);  // only a fixed mesh
}

TEST(NetworkSolver, TwoFansOnOneBranchAddTheirPressures) {
  NetworkBuilder net;
  net.Branch(1, 2, 1.0);
  net.Branch(2, 1, 1.0);
  net.Fan(1, 2, 0.5);                             // fixed 500 Pa
  net.Fan(1, 2, 0.0, {{0.0, 1.5}, {50.0, 0.5}});  // 1500 - 20 q
  SolvedNetwork solved(net);
  // 2 q^2 = 500 + 1500 - 20 q
  const double expected = (-20.0 + std::sqrt(400.0 + 8.0 * 2000.0)) / 4.0;
  EXPECT_NEAR(solved.callback.Flow(1), expected, 0.01);
  const auto fans = solved.callback.Sent(SOLVER_PUT_FAN_RESULT);
  ASSERT_EQ(fans.size(), 2u);
  EXPECT_DOUBLE_EQ(fans[0].m_dPressure, 500.0);
  EXPECT_NEAR(fans[1].m_dPressure, 1500.0 - 20.0 * fans[1].m_dQuantity, 1e-3);
  ExpectSoundSolution(net, solved);
}

TEST(NetworkSolver, FanThatCannotBePlacedIsReportedAndDoesNothing) {
  NetworkBuilder net;
  net.Branch(1, 2, 1.0);
  net.Branch(2, 1, 1.0);
  net.Fan(2, 3, 1.0);  // no such branch
  net.Fan(0, 2, 1.0);  // an end missing
  net.Fan(1, 2, 0.2);  // placed
  net.Fan(2, 1, 1.0);  // the first matching branch in its direction is branch 2
  SolvedNetwork solved(net);
  const Reports reports = solved.callback.Reports();
  ASSERT_GE(reports.size(), 2u);
  EXPECT_EQ(reports[0], std::make_pair(1, 1));
  EXPECT_EQ(reports[1], std::make_pair(1, 2));
  ASSERT_EQ(net.records.reports.size(), reports.size());
  EXPECT_EQ(net.records.reports[0].m_nID, 501);
  EXPECT_EQ(net.records.reports[0].m_nFrom, 2);
  EXPECT_EQ(net.records.reports[0].m_nTo, 3);
  const auto fans = solved.callback.Sent(SOLVER_PUT_FAN_RESULT);
  ASSERT_EQ(fans.size(), 2u);
  EXPECT_EQ(fans[0].m_nIndex, 3);
  EXPECT_EQ(fans[1].m_nIndex, 4);
  // 200 Pa on branch 1 and 1000 Pa on branch 2 push the same way round the loop.
  EXPECT_NEAR(solved.callback.Flow(1), std::sqrt(1200.0 / 2.0), 0.01);
  EXPECT_EQ(net.records.fans[0].m_dResultQuantity, 0.0);
  EXPECT_EQ(net.records.fans[0].m_nOnCurve, 1);
  ExpectSoundSolution(net, solved);
}

TEST(NetworkSolver, OnePointCurveActsAsFixedPressure) {
  NetworkBuilder net;
  net.Branch(1, 2, 1.0);
  net.Branch(2, 1, 1.5);
  net.Fan(1, 2, 1.0, {{30.0, 2.5}});
  SolvedNetwork solved(net);
  EXPECT_TRUE(solved.callback.Sent(SOLVER_GET_FAN_POINT).empty());
  EXPECT_NEAR(solved.callback.Flow(1), 20.0, 0.01);
  EXPECT_EQ(solved.callback.Sent(SOLVER_PUT_FAN_RESULT).at(0).m_nKind, 0);
  ExpectSoundSolution(net, solved);
}

TEST(NetworkSolver, FanSwitchedOffGivesNothing) {
  NetworkBuilder net;
  net.Branch(1, 2, 1.0);
  net.Branch(2, 1, 1.5);
  net.Fan(1, 2, 1.0, {{0.0, 2.5}, {30.0, 1.0}});
  net.records.fans[0].m_nFanStatus = 1;
  SolvedNetwork solved(net);
  EXPECT_TRUE(solved.callback.Sent(SOLVER_GET_FAN_POINT).empty());
  EXPECT_NEAR(solved.callback.Flow(1), 0.0, 0.01);
  EXPECT_DOUBLE_EQ(net.records.fans[0].m_dResultPressure, 0.0);
}

// Junction 2 has only fixed branches: the one with the least resistance (branch 3, the first of
// the two with 1.0) is freed, reported, and solved as an ordinary branch.
TEST(NetworkSolver, AllFixedJunctionFreesTheLeastResistance) {
  NetworkBuilder net;
  net.Branch(3, 1, 1.0);
  net.FixedQuantity(1, 2, 2.0, 5.0);
  const int freed = net.FixedQuantity(2, 3, 1.0, 5.0);
  net.FixedQuantity(2, 3, 1.0, 3.0);
  net.Fan(3, 1, 1.0);
  SolvedNetwork solved(net);
  const Reports reports = solved.callback.Reports();
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports[0], std::make_pair(2, freed));
  for (const SolverRequest& r : solved.callback.Sent(SOLVER_PUT_FIXEDQ_RESULT))
    EXPECT_NE(r.m_nIndex, freed);
  EXPECT_DOUBLE_EQ(solved.callback.Flow(2), 5.0);
  EXPECT_DOUBLE_EQ(solved.callback.Flow(4), 3.0);
  EXPECT_NEAR(solved.callback.Flow(freed), 2.0, 1e-9);  // continuity at 2
  const SolverRequest result = solved.callback.Sent(SOLVER_PUT_BRANCH_RESULT).at(freed - 1);
  EXPECT_DOUBLE_EQ(result.m_dPressure, 1.0 * result.m_dQuantity * std::fabs(result.m_dQuantity));
}

TEST(NetworkSolver, SpurBranchLiesInNoMesh) {
  NetworkBuilder net;
  net.Branch(1, 2, 1.0);
  net.Branch(2, 1, 1.0);
  const int spur = net.Branch(2, 5, 0.1);
  net.Fan(1, 2, 0.5);
  SolvedNetwork solved(net);
  const Reports reports = solved.callback.Reports();
  EXPECT_EQ(reports.back(), std::make_pair(4, spur));
  EXPECT_EQ(net.records.reports.back().m_nID, 103);
  EXPECT_DOUBLE_EQ(solved.callback.Flow(spur), 0.0);
  ExpectSoundSolution(net, solved);
}

TEST(NetworkSolver, NetworkInTwoParts) {
  NetworkBuilder net;
  net.Branch(1, 2, 1.0);
  net.Branch(2, 1, 1.0);
  net.Branch(11, 12, 1.0);
  net.Branch(12, 13, 1.0);
  net.Branch(13, 11, 2.0);
  net.Fan(1, 2, 0.2);
  net.Fan(11, 12, 1.6);
  SolvedNetwork solved(net);
  // Two chords, one per part; the expected count assumes one part.
  EXPECT_EQ(solved.callback.Reports(), (Reports{{6, 2}, {5, 5 - 5 + 1}, {7, 2}}));
  EXPECT_NEAR(solved.callback.Flow(1), 10.0, 0.01);
  EXPECT_NEAR(solved.callback.Flow(3), 20.0, 0.01);
  ExpectSoundSolution(net, solved);
}

TEST(NetworkSolver, OnlyFixedMeshesStopAfterOneSweep) {
  NetworkBuilder net;
  net.Branch(1, 2, 1.0);
  net.Branch(2, 3, 1.0);
  net.FixedQuantity(3, 1, 0.5, 12.0);
  SolvedNetwork solved(net);
  EXPECT_EQ(solved.callback.Iterations(), 1);
  for (int b = 1; b <= 3; ++b) EXPECT_DOUBLE_EQ(solved.callback.Flow(b), 12.0);
  EXPECT_EQ(net.records.lastIterationCount, 1);
}

TEST(NetworkSolver, BalancedStartConvergesOnTheFirstSweep) {
  NetworkBuilder net;
  net.Branch(1, 2, 1.0);
  net.Branch(2, 1, 1.5);
  net.Fan(1, 2, 1.0);
  net.records.branches[1].m_dStartQuantity = 20.0;  // the chord: already the solution
  SolvedNetwork solved(net);
  EXPECT_EQ(solved.callback.Iterations(), 1);
  EXPECT_NEAR(solved.callback.Flow(1), 20.0, 1e-12);
}

// A fan in a loop without resistance has no balance: the flow grows by one every sweep.
TEST(NetworkSolver, RunThatNeverConvergesStopsAfterTheLimit) {
  NetworkBuilder net;
  net.Branch(1, 2, 0.0);
  net.Branch(2, 1, 0.0);
  net.Fan(1, 2, 0.1);
  SolvedNetwork solved(net);
  EXPECT_EQ(solved.callback.Iterations(), SOLVER_MAX_ITERATIONS + 1);
  EXPECT_EQ(net.records.lastIterationCount, 10001);
  EXPECT_GT(std::fabs(solved.callback.Flow(1)), 10000.0);
}

// Two branches without resistance in parallel beside a loop with a fan: the pair's split is
// undetermined, and it keeps the split the start flows gave it instead of gaining a unit
// circulation every sweep.
TEST(NetworkSolver, LoopWithoutResistanceKeepsItsStartSplit) {
  NetworkBuilder net;
  net.Branch(1, 2, 1.0);
  net.Branch(2, 3, 0.0);
  net.Branch(2, 3, 0.0);
  net.Branch(3, 1, 1.0);
  net.Fan(1, 2, 0.2);
  SolvedNetwork solved(net);
  EXPECT_NEAR(solved.callback.Flow(1), 10.0, 0.01);
  EXPECT_NEAR(solved.callback.Flow(2) + solved.callback.Flow(3), solved.callback.Flow(1), 1e-9);
  EXPECT_GE(solved.callback.Flow(2), 0.0);
  EXPECT_GE(solved.callback.Flow(3), 0.0);
  ExpectSoundSolution(net, solved);
}

// Every kind of report in one network, in the order a run makes them: fans not placed, freed
// fixed quantities, chords found, meshes expected, chords without a loop, meshes built,
// branches in no mesh.
TEST(NetworkSolver, ReportsComeInOrderWithTheirCounts) {
  NetworkBuilder net;
  net.Branch(1, 2, 1.0);              // 1
  net.Branch(2, 3, 1.0);              // 2
  net.Branch(3, 1, 1.0);              // 3: closes the loop of 1 and 2
  net.FixedQuantity(2, 6, 2.0, 3.0);  // 4: junction 6 has only fixed branches ...
  net.FixedQuantity(6, 1, 1.0, 3.0);  // 5: ... so this one, the least resistance, is freed
  net.FixedQuantity(3, 4, 1.0, 2.0);  // 6: leads to a part of its own: no loop
  net.Branch(4, 5, 0.5);              // 7: that part
  net.Fan(9, 9, 1.0);
  net.Fan(1, 2, 0.5);
  SolvedNetwork solved(net);
  // N = 7, J = 6; chords 3, 4 and 6.
  const Reports reports = solved.callback.Reports();
  EXPECT_EQ(reports, (Reports{{1, 1}, {2, 5}, {6, 3}, {5, 2}, {3, 6}, {7, 2}, {4, 6}, {4, 7}}));
  ASSERT_EQ(net.records.reports.size(), reports.size());
  const CError& fan = net.records.reports[0];
  EXPECT_EQ(std::vector<int>({fan.m_nKind, fan.m_nID, fan.m_nFrom, fan.m_nTo}),
            std::vector<int>({1, 501, 9, 9}));
  const CError& freed = net.records.reports[1];
  EXPECT_EQ(std::vector<int>({freed.m_nKind, freed.m_nID, freed.m_nFrom, freed.m_nTo}),
            std::vector<int>({2, 105, 6, 1}));
  const CError& chords = net.records.reports[2];  // a count: no record looked up
  EXPECT_EQ(std::vector<int>({chords.m_nKind, chords.m_nID, chords.m_nFrom, chords.m_nTo}),
            std::vector<int>({6, 3, 0, 0}));
  const CError& noLoop = net.records.reports[4];
  EXPECT_EQ(std::vector<int>({noLoop.m_nKind, noLoop.m_nID, noLoop.m_nFrom, noLoop.m_nTo}),
            std::vector<int>({3, 106, 3, 4}));

  // Then the results: sweeps, fans, branches, fixed quantities (the one with a loop).
  std::vector<int> ops;
  for (const SolverRequest& r : solved.callback.sent)
    if (ops.empty() || ops.back() != r.m_nOp) ops.push_back(r.m_nOp);
  EXPECT_EQ(ops, (std::vector<int>{0, 1, 2, 5, 6, 10, 6, 10, 9, 8, 3, 4}));
  const auto fixedResults = solved.callback.Sent(SOLVER_PUT_FIXEDQ_RESULT);
  ASSERT_EQ(fixedResults.size(), 1u);
  EXPECT_EQ(fixedResults[0].m_nIndex, 4);
  // A fixed quantity without a loop carries nothing.
  EXPECT_DOUBLE_EQ(solved.callback.Flow(6), 0.0);
  EXPECT_DOUBLE_EQ(solved.callback.Flow(7), 0.0);
}

// A loop branch at a junction not yet listed lists it twice. As the first branch there it
// joins the tree; the fan finds it first and so sits in no mesh. The second loop branch is a
// chord whose mesh is itself.
TEST(NetworkSolver, LoopBranchAtANewJunctionCountsItTwice) {
  NetworkBuilder net;
  net.Branch(1, 2, 1.0);
  net.Branch(2, 1, 1.0);
  net.Branch(7, 7, 1.0);
  net.Branch(7, 7, 2.0);
  net.Fan(1, 2, 0.5);
  net.Fan(7, 7, 0.2);
  SolvedNetwork solved(net);
  EXPECT_EQ(solved.solver.GetJunctionCount(), 4);
  EXPECT_EQ(solved.callback.Reports(), (Reports{{6, 2}, {5, 4 - 4 + 1}, {7, 2}, {4, 3}}));
  const MeshTable& meshes = solved.solver.GetMeshes();
  ASSERT_EQ(meshes.MeshCount(), 2);
  EXPECT_EQ(std::vector<int>(meshes.Entries(1).begin(), meshes.Entries(1).end()),
            std::vector<int>{4});
  EXPECT_EQ(solved.callback.Flow(3), 0.0);
  EXPECT_EQ(solved.callback.Flow(4), 0.0);
}

// A loop branch in the tree that the walk meets before its way on at a junction stays in the
// mesh (it comes first in that junction's branch order).
TEST(NetworkSolver, TreeLoopBranchMetFirstJoinsTheMesh) {
  NetworkBuilder net;
  net.Branch(2, 2, 0.1);  // the smallest key: into the tree first
  net.Branch(1, 2, 1.0);
  net.Branch(2, 3, 1.0);
  net.Branch(3, 1, 1.0);
  net.Fan(1, 2, 0.3);
  SolvedNetwork solved(net);
  const MeshTable& meshes = solved.solver.GetMeshes();
  ASSERT_EQ(meshes.MeshCount(), 1);
  EXPECT_EQ(std::vector<int>(meshes.Entries(0).begin(), meshes.Entries(0).end()),
            (std::vector<int>{2, 1, 3, 4}));
  EXPECT_NEAR(solved.callback.Flow(2), std::sqrt(300.0 / 3.1), 0.01);
}

TEST(NetworkSolver, EmptyNetworkReportsNothingToSolve) {
  NetworkBuilder net;
  SolvedNetwork solved(net);
  EXPECT_EQ(solved.callback.Reports(), (Reports{{6, 0}, {5, 0}, {7, 0}}));
  EXPECT_EQ(solved.callback.Iterations(), 1);
}

TEST(NetworkSolver, ImperialModelsUseTheirTolerance) {
  for (const int units : {1, 0}) {
    NetworkBuilder net;
    net.units = units;
    net.Branch(1, 2, 1.0);
    net.Branch(2, 3, 4.0);
    net.Branch(2, 3, 9.0);
    net.Branch(3, 1, 1.0);
    net.Fan(1, 2, 3.0);
    SolvedNetwork solved(net);
    ExpectSoundSolution(net, solved);
  }
}

}  // namespace
}  // namespace galv::test

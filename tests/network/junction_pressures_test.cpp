#include "network/junction_pressures.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <unordered_map>
#include <vector>

namespace galv {
namespace {

using Pressures = std::unordered_map<std::int32_t, double>;

// The walk as plain passes over the branches in order, at most 500 of them, in whole tenths:
// what the schedule must reproduce, junction by junction.
Pressures PassByPass(const std::vector<PressureBranch>& branches, std::int32_t reference) {
  std::unordered_map<std::int32_t, std::int64_t> known{{reference, 0}};
  bool reached = true;
  for (int pass = 1; pass <= 500 && reached; ++pass) {
    reached = false;
    for (const PressureBranch& b : branches) {
      const bool from = known.count(b.from) != 0;
      const bool to = known.count(b.to) != 0;
      if (from == to) continue;
      if (from)
        known[b.to] = known[b.from] - b.drop + b.gain;
      else
        known[b.from] = known[b.to] + b.drop - b.gain;
      reached = true;
    }
  }
  Pressures pressures;
  for (const auto& [number, tenths] : known) pressures[number] = static_cast<double>(tenths) / 10;
  return pressures;
}

// The walk from the first branch's From end gives every junction the value of the passes.
void ExpectTheValuesOfThePasses(const std::vector<PressureBranch>& branches) {
  const Pressures expected = PassByPass(branches, branches.front().from);
  const Pressures walked = WalkJunctionPressures(branches, branches.front().from);
  ASSERT_EQ(walked.size(), expected.size());
  for (const auto& [number, value] : expected)
    EXPECT_EQ(walked.at(number), value) << "junction " << number;
}

TEST(JunctionPressuresTest, FallsByTheDropAndRisesByTheFanAlongEachBranch) {
  // Reference 1; 1 -> 2 drop 100; 2 -> 3 drop 40 with a fan of 500; 4 -> 3 walked backwards
  // (in tenths).
  const std::vector<PressureBranch> branches = {
      {1, 2, 1000, 0}, {2, 3, 400, 5000}, {4, 3, 255, 0}, {7, 8, 10, 0}};
  const Pressures p = WalkJunctionPressures(branches, 1);
  EXPECT_DOUBLE_EQ(p.at(1), 0.0);
  EXPECT_DOUBLE_EQ(p.at(2), -100.0);
  EXPECT_DOUBLE_EQ(p.at(3), 360.0);
  EXPECT_DOUBLE_EQ(p.at(4), 385.5);
  // A part that no chain joins to the reference stays unknown.
  EXPECT_EQ(p.count(7), 0u);
  EXPECT_EQ(p.count(8), 0u);
}

TEST(JunctionPressuresTest, LongChainsAddExactly) {
  // 3000 steps of 0.1 each, in whole tenths: adding doubles would drift.
  std::vector<CBranch> run;
  for (int j = 1; j <= 3000; ++j) {
    CBranch step;
    step.m_nBranchID = j;
    step.m_nFrom = j;
    step.m_nTo = j + 1;
    step.m_dPressureDrop = 0.1;
    run.push_back(step);
  }
  const Pressures p = WalkJunctionPressures(PressureBranchesOfRun(run, {}), 1);
  EXPECT_EQ(p.at(3001), -300.0);
  EXPECT_EQ(p.at(1501), -150.0);
}

// Used to: every junction was reached however many passes it took. A junction that only the
// 501st pass or a later one would reach stays unknown.
TEST(JunctionPressuresTest, JunctionsBeyondTheFiveHundredthPassStayUnknown) {
  // Branches listed against the direction of the walk: one step per pass, 800 passes needed.
  std::vector<PressureBranch> chain;
  for (int j = 800; j >= 1; --j) chain.push_back({j, j + 1, 20, 0});
  const Pressures p = WalkJunctionPressures(chain, 1);
  EXPECT_EQ(p.size(), 501u);
  EXPECT_EQ(p.at(501), -1000.0);
  EXPECT_EQ(p.count(502), 0u);
  EXPECT_EQ(p.count(801), 0u);
  // Listed the other way, one pass reaches them all.
  std::vector<PressureBranch> forward(chain.rbegin(), chain.rend());
  EXPECT_EQ(WalkJunctionPressures(forward, 1).size(), 801u);
}

// A value becomes whole tenths by cutting toward zero: a fan pressure of 1.003 kPa is 10029
// tenths of a pascal as the product falls just below 10030.
TEST(JunctionPressuresTest, TenthsAreCutTowardZero) {
  EXPECT_EQ(PressureTenths(12.3, 10.0), 123);
  EXPECT_EQ(PressureTenths(-12.3, 10.0), -123);
  EXPECT_EQ(PressureTenths(0.05, 10.0), 0);
  EXPECT_EQ(PressureTenths(-0.05, 10.0), 0);
  EXPECT_EQ(PressureTenths(1.003, 10000.0), 10029);
  EXPECT_EQ(PressureTenths(1e12, 10.0), 2147483647);
}

TEST(JunctionPressuresTest, EachJunctionGetsTheValueOfThePassesOnLoopedNetworks) {
  // Loops whose drops do not add to zero make the value depend on the branch that reaches a
  // junction first: the schedule must pick the same one as the passes.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> junction(1, 60);
  std::uniform_int_distribution<int> tenths(-500, 500);
  for (int round = 0; round < 20; ++round) {
    std::vector<PressureBranch> branches;
    for (int b = 0; b < 150; ++b)
      branches.push_back(
          {junction(random), junction(random), tenths(random), b % 7 == 0 ? tenths(random) : 0});
    SCOPED_TRACE("round " + std::to_string(round));
    ExpectTheValuesOfThePasses(branches);
  }
}

TEST(JunctionPressuresTest, JunctionsNumberedFarApartWalkAsThoseNumberedClosely) {
  // Numbers spread over the whole range (negative ones among them), far wider than their count.
  std::mt19937 random(11);
  std::uniform_int_distribution<int> junction(1, 40);
  std::uniform_int_distribution<int> tenths(-500, 500);
  const auto spread = [](int number) { return number * 50'000'000 - 1'000'000'000; };
  for (int round = 0; round < 10; ++round) {
    std::vector<PressureBranch> branches;
    for (int b = 0; b < 80; ++b)
      branches.push_back({spread(junction(random)), spread(junction(random)), tenths(random), 0});
    SCOPED_TRACE("round " + std::to_string(round));
    ExpectTheValuesOfThePasses(branches);
  }
}

CBranch RunBranch(int id, int from, int to, double drop) {
  CBranch branch;
  branch.m_nBranchID = id;
  branch.m_nFrom = from;
  branch.m_nTo = to;
  branch.m_dPressureDrop = drop;
  return branch;
}

// Used to: a fan's pressure went to the first branch with the fan's junctions, as the solver
// places it, and the pressures of two fans there were added. The pressure is the first fan's of
// the branch the fan names, on a branch marked as carrying one.
TEST(JunctionPressuresTest, TheRunGivesEachFanBranchItsFirstFanAndBoostersInOneUnit) {
  std::vector<CBranch> branches = {RunBranch(1, 1, 2, 12.3),  RunBranch(2, 2, 3, 200.0),
                                   RunBranch(3, 2, 3, 150.0), RunBranch(4, 3, 4, 450.0),
                                   RunBranch(-1, 4, 99, 0.0), RunBranch(5, 4, 0, 0.0),
                                   RunBranch(6, 4, 5, 5.0)};
  branches[2].m_nFlag = BRANCH_FLAG_FAN;
  branches[3].m_nType = BRANCH_TYPE_FIXED_QUANTITY;
  branches[3].m_nBooster = 1;
  branches[3].m_dRegulatorOrBooster = 0.05;  // kPa
  branches[6].m_nFlag = BRANCH_FLAG_FAN;     // marked, but no fan names it
  CFan fan;
  fan.m_nBranchID = 3;  // the second branch from 2 to 3
  fan.m_nFrom = 2;
  fan.m_nTo = 3;
  fan.m_dResultPressure = 1.2;  // kPa
  CFan second = fan;
  second.m_dResultPressure = 0.3;
  CFan unmarked;
  unmarked.m_nBranchID = 1;  // its branch is not marked as carrying a fan
  unmarked.m_dResultPressure = 9.0;

  const std::vector<PressureBranch> walk = PressureBranchesOfRun(branches, {fan, second, unmarked});
  // The atmosphere's branch and the branch without a To junction are not walked.
  ASSERT_EQ(walk.size(), 5u);
  EXPECT_EQ(walk[0].drop, 123);
  EXPECT_EQ(walk[0].gain, 0);
  EXPECT_EQ(walk[1].gain, 0);
  EXPECT_EQ(walk[2].gain, 12000);
  EXPECT_EQ(walk[3].gain, 500);
  EXPECT_EQ(walk[3].drop, 4500);
  EXPECT_EQ(walk[4].gain, 0);
}

TEST(JunctionPressuresTest, TheOutOfRangeMarkJoinsNothing) {
  std::vector<CBranch> branches = {RunBranch(1, 1, 2, 10.0), RunBranch(2, 2, 3, -99999.0),
                                   RunBranch(3, 3, 4, 20.0)};
  CBranch boosted = RunBranch(4, 2, 5, 3.0);
  boosted.m_nBooster = 1;
  boosted.m_dRegulatorOrBooster = 99.999;
  branches.push_back(boosted);
  const Pressures p = WalkJunctionPressures(PressureBranchesOfRun(branches, {}), 1);
  EXPECT_EQ(p.count(2), 1u);
  EXPECT_EQ(p.count(3), 0u);
  EXPECT_EQ(p.count(4), 0u);
  EXPECT_EQ(p.count(5), 0u);
}

}  // namespace
}  // namespace galv

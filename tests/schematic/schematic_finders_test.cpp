// The finders: junctions and branches under a point, ties decided by map order, and the index
// giving the same answers as a look at every record.
#include "schematic/schematic_finders.h"

#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/schematic/schematic_fixture.h"

namespace galv::test {
namespace {

class FindersTest : public ::testing::Test {
 protected:
  LayoutContext Context() { return {settings_, groups_, activeGroup_, AxisPlan, nullptr}; }
  void LayOut() { LayOutNetwork(branches_, junctions_, Context(), index_); }
  int Junction(double x, double y, double half = 2, int mode = 0) {
    return FindJunctionAt(junctions_, &index_, Context(), {x, y, half, half}, mode);
  }
  int Branch(double x, double y, double half = 2, int mode = 0) {
    return FindBranchAt(branches_, junctions_, &index_, Context(), {x, y, half, half}, mode);
  }

  BranchRecordMap branches_;
  JunctionRecordMap junctions_;
  GroupStatusMap groups_;
  SchematicSettings settings_;
  std::int32_t activeGroup_ = -1;
  NetworkIndex index_;
};

TEST_F(FindersTest, OfTwoJunctionsAtOnePointTheLowerNumberWins) {
  AddJunctionRecord(junctions_, 8, 50, 50, 0);
  AddJunctionRecord(junctions_, 3, 51, 50, 0);
  AddJunctionRecord(junctions_, 5, 200, 0, 0);
  LayOut();
  EXPECT_EQ(Junction(50, 50), 3);
  EXPECT_EQ(Junction(200, 1), 5);
  EXPECT_EQ(Junction(120, 120), -1);
}

TEST_F(FindersTest, TheJunctionRectangleLeavesOutItsEdgesAtTheLargerXAndY) {
  AddJunctionRecord(junctions_, 1, 100, 100, 0);
  LayOut();
  EXPECT_EQ(Junction(98, 98), 1);     // the lower edges are in
  EXPECT_EQ(Junction(102, 100), -1);  // the larger x is out
  EXPECT_EQ(Junction(100, 102), -1);  // the larger y is out
  EXPECT_EQ(Junction(101.9, 101.9), 1);
}

TEST_F(FindersTest, AJunctionOutsideTheRangeOrWithoutADrawnBranchInAGroupModeIsNotFound) {
  AddJunctionRecord(junctions_, 1, 0, 0, 0);
  AddJunctionRecord(junctions_, 2, 100, 0, 0);
  AddJunctionRecord(junctions_, 3, 200, 0, 0);
  branches_.Add(MakeBranch(1, 1, 2));
  settings_.jRangeMin = 2;
  LayOut();
  EXPECT_EQ(Junction(0, 0), -1);
  settings_.ignoreJRange = 1;
  LayOut();
  EXPECT_EQ(Junction(0, 0), 1);
  // Junction 3 ends no drawn branch: found in group mode 0 only; a mode above 2 finds none.
  EXPECT_EQ(Junction(200, 0, 2, GroupModeAll), 3);
  EXPECT_EQ(Junction(200, 0, 2, GroupModeStatus), -1);
  EXPECT_EQ(Junction(100, 0, 2, GroupModeActive), 2);
  EXPECT_EQ(Junction(100, 0, 2, 3), -1);
}

TEST_F(FindersTest, OfTwoBranchesUnderThePointTheFirstInMapOrderWins) {
  AddJunctionRecord(junctions_, 1, 0, 0, 0);
  AddJunctionRecord(junctions_, 2, 100, 0, 0);
  AddJunctionRecord(junctions_, 3, 0, 1, 0);
  AddJunctionRecord(junctions_, 4, 100, 1, 0);
  // Loaded 9 then 4: branch 9 comes first whatever its id.
  branches_.Add(MakeBranch(9, 3, 4));
  branches_.Add(MakeBranch(4, 1, 2));
  LayOut();
  EXPECT_EQ(Branch(50, 0.5), 9);
  EXPECT_EQ(FindBranchAt(branches_, junctions_, nullptr, Context(), {50, 0.5, 2, 2}, 0), 9);
  EXPECT_EQ(Branch(50, -1.5), 4);
}

TEST_F(FindersTest, TheBranchTestFollowsTheLineShallowOrSteepAndTakesAVerticalOneWhole) {
  struct Case {
    const char* name;
    double x1, y1, x2, y2;  // the segment
    double x, y;            // the point
    bool hit;
  };
  const Case cases[] = {
      {"on a shallow line", 0, 0, 100, 50, 50, 25, true},
      {"beside a shallow line", 0, 0, 100, 50, 50, 27.5, false},
      {"within the half height", 0, 0, 100, 50, 50, 26.9, true},
      {"on a steep line", 0, 0, 10, 100, 5, 50, true},
      {"beside a steep line", 0, 0, 10, 100, 8, 50, false},
      {"steep, falling", 0, 100, 10, 0, 5, 50, true},
      {"vertical, anywhere in the widened box", 20, 0, 20, 100, 21.9, 99, true},
      {"vertical, beyond the box", 20, 0, 20, 100, 22, 50, false},
      {"past the end", 0, 0, 100, 0, 103, 0, false},
      {"within the end's margin", 0, 0, 100, 0, 101, 0, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SegmentHit(c.x1, c.y1, c.x2, c.y2, {c.x, c.y, 2, 2}), c.hit) << c.name;
}

TEST_F(FindersTest, ABranchNotDrawnOrFilteredIsNotFound) {
  AddJunctionRecord(junctions_, 1, 0, 0, 0);
  AddJunctionRecord(junctions_, 2, 100, 0, 0);
  branches_.Add(MakeBranch(1, 1, 2, 6));
  groups_[6] = 0;
  LayOut();
  EXPECT_EQ(Branch(50, 0), 1);
  EXPECT_EQ(Branch(50, 0, 2, GroupModeStatus), -1);
  EXPECT_EQ(Branch(50, 0, 2, GroupModeActive), -1);
  activeGroup_ = 6;
  EXPECT_EQ(Branch(50, 0, 2, GroupModeActive), 1);
  branches_.Find(1)->view.drawn = false;
  EXPECT_EQ(Branch(50, 0), -1);
}

TEST_F(FindersTest, EveryBranchAtThePointIsListedFromTheJunctionsOfTheAxisView) {
  AddJunctionRecord(junctions_, 1, 0, 0, 0, 7, 1);
  AddJunctionRecord(junctions_, 2, 100, 0, 0, 7, 2);
  AddJunctionRecord(junctions_, 3, 0, 500, 0, 7, 1);
  branches_.Add(MakeBranch(5, 1, 2));
  branches_.Add(MakeBranch(6, 3, 2));
  branches_.Add(MakeBranch(7, 2, 1));
  LayOut();
  // In the long section (X and Z) all three lie on z = 0.
  EXPECT_EQ(FindBranchesAt(branches_, junctions_, Context(), {50, 0, 2, 2}, AxisLong, 0),
            (std::vector<int>{5, 6, 7, -1}));
  EXPECT_EQ(FindBranchesAt(branches_, junctions_, Context(), {50, 0, 2, 2}, AxisPlan, 0),
            (std::vector<int>{5, 7, -1}));
  // Group mode 1: both end junctions' groups must be on.
  groups_[2] = 0;
  EXPECT_EQ(
      FindBranchesAt(branches_, junctions_, Context(), {50, 0, 2, 2}, AxisPlan, GroupModeStatus),
      (std::vector<int>{-1}));
}

// The index only spares the finders records; on a random network its answers are those of a
// look at every record.
TEST_F(FindersTest, TheIndexGivesTheAnswersOfALookAtEveryRecord) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> coordinate(-500.0, 2500.0);
  std::uniform_int_distribution<int> junction(1, 300);
  for (int number = 1; number <= 300; ++number)
    AddJunctionRecord(junctions_, number, std::round(coordinate(random)),
                      std::round(coordinate(random)), 0);
  for (int id = 1; id <= 900; ++id)
    branches_.Add(MakeBranch(id, junction(random), junction(random)));
  LayOut();
  int branchHits = 0, junctionHits = 0;
  for (int probe = 0; probe < 4000; ++probe) {
    const PickBox box{coordinate(random), coordinate(random), 6.0, 6.0};
    const int viaIndex = FindBranchAt(branches_, junctions_, &index_, Context(), box, 0);
    EXPECT_EQ(viaIndex, FindBranchAt(branches_, junctions_, nullptr, Context(), box, 0));
    const int junctionViaIndex = FindJunctionAt(junctions_, &index_, Context(), box, 0);
    EXPECT_EQ(junctionViaIndex, FindJunctionAt(junctions_, nullptr, Context(), box, 0));
    branchHits += viaIndex != -1;
    junctionHits += junctionViaIndex != -1;
  }
  // The probes hit something often enough to mean something.
  EXPECT_GT(branchHits, 100);
  EXPECT_GT(junctionHits, 5);
}

// The networks the next test compares on, each junction on a square of 25 units (100 a row, as
// many rows as needed); groups 1 to 3 by turns, group 2 switched off.
struct TestNetwork {
  const char* name;
  int junctions;
  int branches;
  // The ends of branch i (1 to branches).
  std::pair<int, int> (*ends)(int i, int junctions);
};

// Each branch crosses much of the network, as on the benchmarks' largest model.
std::pair<int, int> LongBranch(int i, int junctions) {
  return {1 + i % junctions, 1 + (i * 7) % junctions};
}
// A mine's drifts: each junction joined to its right and upper neighbours by turns, and every
// twentieth drift doubled (two branches on one line).
std::pair<int, int> ShortBranch(int i, int junctions) {
  const int from = 1 + (i / 2) % junctions;
  const int to = i % 2 == 0 ? from + 1 : from + 100;
  return {from, to <= junctions ? to : from - 1};
}

// The index only spares the finders records: over networks of long and of short branches, at
// pick boxes from a close zoom to a far one, at every point of a grid over the network (on
// junctions and across lines, where several branches tie) and at random points, the indexed
// finds give the branch and the junction of a look at every record, in group modes 0 and 1.
TEST_F(FindersTest, TheIndexedFindsGiveTheAnswersOfALookAtEveryRecordOnLongAndShortBranches) {
  const TestNetwork networks[] = {{"long branches", 7000, 10000, LongBranch},
                                  {"short branches", 7000, 10000, ShortBranch}};
  for (const TestNetwork& network : networks) {
    branches_.Clear();
    junctions_.clear();
    groups_.clear();
    for (int number = 1; number <= network.junctions; ++number)
      AddJunctionRecord(junctions_, number, (number % 100) * 25.0, (number / 100) * 25.0, 0);
    for (int i = 1; i <= network.branches; ++i) {
      const auto [from, to] = network.ends(i, network.junctions);
      branches_.Add(MakeBranch(i, from, to, 1 + i % 3));
    }
    groups_[2] = 0;
    LayOut();
    std::vector<std::pair<double, double>> points;
    for (double x = -50.0; x <= 2550.0; x += 50.0)
      for (double y = -50.0; y <= 1800.0; y += 50.0) points.emplace_back(x, y);
    std::mt19937 random(17);
    std::uniform_real_distribution<double> across(-50.0, 2550.0), up(-50.0, 1800.0);
    for (int i = 0; i < 500; ++i) points.emplace_back(across(random), up(random));
    int hits = 0, ties = 0;
    for (const double half : {0.5, 6.0, 40.0}) {
      for (std::size_t p = 0; p < points.size(); ++p) {
        const auto [x, y] = points[p];
        const PickBox box{x, y, half, half * 0.75};
        // Group mode 0 and 1 by turns.
        const int mode = p % 2 == 0 ? GroupModeAll : GroupModeStatus;
        const int branch = FindBranchAt(branches_, junctions_, &index_, Context(), box, mode);
        ASSERT_EQ(branch, FindBranchAt(branches_, junctions_, nullptr, Context(), box, mode))
            << network.name << " at " << x << ", " << y << " half " << half << " mode " << mode;
        const int junction = FindJunctionAt(junctions_, &index_, Context(), box, mode);
        ASSERT_EQ(junction, FindJunctionAt(junctions_, nullptr, Context(), box, mode))
            << network.name << " at " << x << ", " << y << " half " << half << " mode " << mode;
        if (branch == -1) continue;
        ++hits;
        // The winner left out, the next in map order under the point (a tie) or none.
        BranchViewState& winner = branches_.Find(branch)->view;
        winner.drawn = false;
        const int next = FindBranchAt(branches_, junctions_, &index_, Context(), box, mode);
        ASSERT_EQ(next, FindBranchAt(branches_, junctions_, nullptr, Context(), box, mode))
            << network.name << " at " << x << ", " << y << " half " << half << " mode " << mode
            << " without " << branch;
        winner.drawn = true;
        ties += next != -1;
      }
    }
    // The probes hit branches and ties often enough to mean something.
    EXPECT_GT(hits, 3000) << network.name;
    EXPECT_GT(ties, 2000) << network.name;
  }
}

}  // namespace
}  // namespace galv::test

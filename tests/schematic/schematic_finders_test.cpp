// The finders: junctions and branches under a point, ties decided by map order, and the index
// giving the same answers as a look at every record.
#include "schematic/schematic_finders.h"

#include <cmath>
#include <random>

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

}  // namespace
}  // namespace galv::test

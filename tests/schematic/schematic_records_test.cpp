// The records a drawing view keeps: branches by BranchID in load order, junction points per
// axis view, and the network's extents from them.
#include "networkviews/network_records.h"

#include <vector>

#include <gtest/gtest.h>

#include "schematic/model_extents.h"
#include "tests/schematic/schematic_fixture.h"

namespace galv::test {
namespace {

std::vector<int> IdsInOrder(const BranchRecordMap& branches) {
  std::vector<int> ids;
  branches.ForEach([&](const BranchRecord& record) { ids.push_back(record.data.m_nBranchID); });
  return ids;
}

// Mended: records were keyed by their position in [Row] order and a branch added on its own
// by its BranchID, so a new branch whose id equalled a position already used got no record and
// was neither drawn nor found until the next reload.
TEST(BranchRecordMapTest, ANewBranchWhoseIdEqualsAPositionIsKept) {
  BranchRecordMap branches;
  // Loaded in [Row] order: ids 7, 1, 2 take positions 1, 2, 3.
  for (int id : {7, 1, 2}) ASSERT_NE(branches.Add(MakeBranch(id, 1, 2)), nullptr);
  ASSERT_NE(branches.Add(MakeBranch(3, 2, 3)), nullptr);
  EXPECT_EQ(IdsInOrder(branches), (std::vector<int>{7, 1, 2, 3}));
  EXPECT_EQ(branches.Find(3)->data.m_nTo, 3);
  // A second record for an id is refused and the first kept.
  EXPECT_EQ(branches.Add(MakeBranch(1, 8, 9)), nullptr);
  EXPECT_EQ(branches.Find(1)->data.m_nFrom, 1);
}

TEST(BranchRecordMapTest, RemovingKeepsTheOrderOfTheOthersAndTheirLookUps) {
  BranchRecordMap branches;
  for (int id = 1; id <= 40; ++id) branches.Add(MakeBranch(id, id, id + 1));
  // More than half removed: the empty places are packed away on the way.
  for (int id = 1; id <= 32; ++id)
    if (id % 3 != 0) {
      EXPECT_TRUE(branches.Remove(id));
    }
  EXPECT_LT(branches.PlaceCount(), 40u);
  EXPECT_FALSE(branches.Remove(1));
  EXPECT_FALSE(branches.Remove(99));
  std::vector<int> expected;
  for (int id = 1; id <= 40; ++id)
    if (id > 32 || id % 3 == 0) expected.push_back(id);
  EXPECT_EQ(IdsInOrder(branches), expected);
  EXPECT_EQ(branches.Size(), expected.size());
  for (int id : expected) {
    ASSERT_NE(branches.Find(id), nullptr);
    EXPECT_EQ(branches.Find(id)->data.m_nFrom, id);
    EXPECT_EQ(branches.AtPlace(branches.PlaceOf(id)), branches.Find(id));
  }
  // An id added after the removals comes last.
  branches.Add(MakeBranch(2, 5, 6));
  EXPECT_EQ(IdsInOrder(branches).back(), 2);
}

TEST(JunctionAxisPointTest, EachAxisViewTakesItsTwoCoordinatesRounded) {
  CJunction junction;
  junction.m_dXCoord = 10.4;
  junction.m_dYCoord = 20.5;
  junction.m_dZCoord = -30.7;
  junction.m_byJunctionFlag = JUNCTION_XYZ_KNOWN;
  // 0.5 added, then cut toward zero, on both sides of the origin.
  EXPECT_EQ(JunctionAxisPoint(junction, 0), (LogicalPoint{10, 21}));
  EXPECT_EQ(JunctionAxisPoint(junction, -1), (LogicalPoint{10, -30}));
  EXPECT_EQ(JunctionAxisPoint(junction, -2), (LogicalPoint{21, -30}));
  junction.m_dXCoord = -2.5;
  junction.m_dZCoord = -100.0;
  EXPECT_EQ(JunctionAxisPoint(junction, -1), (LogicalPoint{-2, -99}));
  // Z unknown: the plan still has its point, the sections not.
  junction.m_byJunctionFlag = JUNCTION_X_KNOWN | JUNCTION_Y_KNOWN;
  EXPECT_TRUE(JunctionAxisPoint(junction, 0).has_value());
  EXPECT_FALSE(JunctionAxisPoint(junction, -1).has_value());
  // A coordinate at the unset value is no coordinate.
  junction.m_dXCoord = COORD_UNSET;
  EXPECT_FALSE(JunctionAxisPoint(junction, 0).has_value());
}

TEST(ModelExtentsTest, KnownCoordinatesAtTheBranchesEndsGiveTheExtents) {
  BranchRecordMap branches;
  JunctionRecordMap junctions;
  AddJunctionRecord(junctions, 1, -10.7, 5.2, 100);
  AddJunctionRecord(junctions, 2, 50.4, 300.6, 0, JUNCTION_X_KNOWN | JUNCTION_Y_KNOWN);
  AddJunctionRecord(junctions, 3, 5000, 5000, 5000);  // at no branch
  branches.Add(MakeBranch(1, 1, 2, 4));
  branches.Add(MakeBranch(2, 2, 9, 5));  // an end without a record
  const ModelExtents extents = ComputeModelExtents(branches, junctions, GroupModeAll, -1);
  // Minima truncated toward zero, maxima rounded; Z known only at junction 1.
  EXPECT_EQ(extents.minimum, (std::array<std::int64_t, 3>{-10, 5, 100}));
  EXPECT_EQ(extents.maximum, (std::array<std::int64_t, 3>{50, 301, 100}));
  const NetworkExtents network = NetworkExtentsOf(extents);
  EXPECT_EQ(network.sizeX, 100);  // 60 x 1.25 = 75, raised to 100
  EXPECT_EQ(network.sizeY, 370);  // 296 x 1.25
  EXPECT_EQ(network.sizeZ, 100);
  // Group mode 2: only the active group's branches.
  const ModelExtents active = ComputeModelExtents(branches, junctions, GroupModeActive, 5);
  EXPECT_EQ(active.minimum, (std::array<std::int64_t, 3>{50, 300, 0}));
}

TEST(ModelExtentsTest, ANetworkAtOnePointOrWithoutBranchesIsTenThousandEveryWay) {
  BranchRecordMap branches;
  JunctionRecordMap junctions;
  EXPECT_EQ(NetworkExtentsOf(ComputeModelExtents(branches, junctions, 0, -1)).sizeY, 10000);
  AddJunctionRecord(junctions, 1, 7, 8, 9);
  AddJunctionRecord(junctions, 2, 7, 8, 9);
  branches.Add(MakeBranch(1, 1, 2));
  const NetworkExtents network = NetworkExtentsOf(ComputeModelExtents(branches, junctions, 0, -1));
  EXPECT_EQ(network.minX, 7);
  EXPECT_EQ(network.sizeX, 10000);
  EXPECT_EQ(network.sizeY, 10000);
  EXPECT_EQ(network.sizeZ, 10000);
}

}  // namespace
}  // namespace galv::test

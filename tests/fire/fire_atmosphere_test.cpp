// The fire run's atmosphere: openings joined once each (asked once where branches meet), the
// dead ends when none is marked, the atmosphere junction beside the first opening, the airways'
// cross-section in either unit system, and a No that leaves the network as it was.
#include "fire/fire_atmosphere.h"

#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace galv::test {
namespace {

CBranch Branch(int id, int from, int to, bool excluded = false) {
  CBranch b;
  b.m_nBranchID = id;
  b.m_nFrom = from;
  b.m_nTo = to;
  b.m_nExcluded = excluded ? 1 : 0;
  return b;
}

CJunction Junction(int number, bool inAtmosphere, double x, double y, double z,
                   std::uint8_t known = JUNCTION_X_KNOWN | JUNCTION_Y_KNOWN | JUNCTION_Z_KNOWN) {
  CJunction j;
  j.m_nJunctionNumber = number;
  j.m_nInAtmosphere = inAtmosphere ? 1 : 0;
  j.m_dXCoord = x;
  j.m_dYCoord = y;
  j.m_dZCoord = z;
  j.m_byJunctionFlag = known;
  return j;
}

JunctionMap Map(std::initializer_list<CJunction> junctions) {
  JunctionMap map;
  for (const CJunction& j : junctions) map[j.m_nJunctionNumber] = j;
  return map;
}

// A shaft top 1 (one branch) and a portal 3 where three branch ends meet, both in the
// atmosphere; 2 is the least number that no junction has.
class FireAtmosphereTest : public ::testing::Test {
 protected:
  std::vector<CBranch> airways_ = {Branch(1, 1, 3), Branch(2, 3, 4), Branch(3, 4, 3)};
  JunctionMap junctions_ = Map({Junction(1, true, 100, 200, 50), Junction(3, true, 0, 0, 0),
                                Junction(4, false, 10, 10, 10)});
  std::vector<std::int32_t> asked_;
  std::function<bool(std::int32_t)> answer_ = [this](std::int32_t junction) {
    asked_.push_back(junction);
    return true;
  };
};

TEST_F(FireAtmosphereTest, MarkedOpeningsAreJoinedOnceEach) {
  const FireAtmosphere result = JoinFireAtmosphere(airways_, junctions_, 75.0, 0, answer_);
  ASSERT_FALSE(result.cancelled);
  EXPECT_EQ(result.junction.m_nJunctionNumber, 2);
  EXPECT_EQ(result.junction.m_nInAtmosphere, 1);
  EXPECT_DOUBLE_EQ(result.junction.m_dTemperature, 75.0);
  // Beside the first opening joined.
  EXPECT_DOUBLE_EQ(result.junction.m_dXCoord, 110.0);
  EXPECT_DOUBLE_EQ(result.junction.m_dYCoord, 210.0);
  EXPECT_DOUBLE_EQ(result.junction.m_dZCoord, 60.0);
  EXPECT_EQ(result.joined, (std::vector<std::int32_t>{1, 3}));
  // Junction 3 has three branch ends: asked once, though three branches meet it.
  EXPECT_EQ(asked_, std::vector<std::int32_t>{3});
  ASSERT_EQ(airways_.size(), 5u);
  const CBranch& shaft = airways_[3];
  EXPECT_EQ(shaft.m_nBranchID, -1);
  EXPECT_EQ(shaft.m_nFrom, 1);
  EXPECT_EQ(shaft.m_nTo, 2);
  EXPECT_DOUBLE_EQ(shaft.m_dArea, 100.0);
  EXPECT_DOUBLE_EQ(shaft.m_dPerimeter, 40.0);
  EXPECT_DOUBLE_EQ(shaft.m_dRockTemperature, 75.0);
  EXPECT_DOUBLE_EQ(shaft.m_dLength, 17.3);  // sqrt(300), one place
  EXPECT_DOUBLE_EQ(shaft.m_dCalculatedResistance, 0.0);
  EXPECT_EQ(airways_[4].m_nFrom, 3);
  EXPECT_DOUBLE_EQ(airways_[4].m_dLength, 244.5);  // from (0,0,0) to (110,210,60)
}

TEST_F(FireAtmosphereTest, AMetricModelGetsTheSameOpeningInMetres) {
  const FireAtmosphere result = JoinFireAtmosphere(airways_, junctions_, 23.9, 1, answer_);
  ASSERT_FALSE(result.cancelled);
  EXPECT_DOUBLE_EQ(airways_[3].m_dArea, 9.29);
  EXPECT_DOUBLE_EQ(airways_[3].m_dPerimeter, 12.192);
  EXPECT_DOUBLE_EQ(airways_[3].m_dRockTemperature, 23.9);
}

TEST_F(FireAtmosphereTest, TheAtmosphereJunctionTakesTheTablesFreeNumberOrTheNextUnused) {
  // The table's next free number is taken as it is (a number the table gave up is never
  // offered); a number that a junction has is passed over.
  struct Case {
    std::int32_t firstFree;
    std::int32_t expected;
  };
  for (const Case& c : {Case{5, 5}, Case{4, 5}, Case{2, 2}, Case{7, 7}}) {
    std::vector<CBranch> airways = airways_;
    const FireAtmosphere result =
        JoinFireAtmosphere(airways, junctions_, 75.0, 0, answer_, c.firstFree);
    EXPECT_EQ(result.junction.m_nJunctionNumber, c.expected) << c.firstFree;
    ASSERT_EQ(airways.size(), airways_.size() + 2) << c.firstFree;
    EXPECT_EQ(airways.back().m_nTo, c.expected) << c.firstFree;
  }
}

TEST_F(FireAtmosphereTest, TheAtmosphereJunctionStartsAtTheHeightOfANewJunction) {
  // The first opening's height is unknown: the atmosphere junction keeps the height a new
  // junction gets, so the second opening's airway has its length; the first's has none.
  junctions_ = Map({Junction(1, true, 100, 200, 0, JUNCTION_X_KNOWN | JUNCTION_Y_KNOWN),
                    Junction(3, true, 0, 0, 0), Junction(4, false, 10, 10, 10)});
  struct Case {
    std::optional<double> newJunctionZ;
    bool zKnown;
    double z;
    double secondLength;
  };
  for (const Case& c : {Case{250.0, true, 250.0, 344.5}, Case{std::nullopt, false, 0.0, 0.0}}) {
    std::vector<CBranch> airways = airways_;
    const FireAtmosphere result =
        JoinFireAtmosphere(airways, junctions_, 75.0, 0, answer_, 1, c.newJunctionZ);
    const CJunction& atmosphere = result.junction;
    EXPECT_DOUBLE_EQ(atmosphere.m_dXCoord, 110.0);
    EXPECT_DOUBLE_EQ(atmosphere.m_dYCoord, 210.0);
    EXPECT_EQ((atmosphere.m_byJunctionFlag & JUNCTION_Z_KNOWN) != 0, c.zKnown);
    EXPECT_DOUBLE_EQ(atmosphere.m_dZCoord, c.z);
    ASSERT_EQ(airways.size(), 5u);
    EXPECT_DOUBLE_EQ(airways[3].m_dLength, 0.0);
    EXPECT_DOUBLE_EQ(airways[4].m_dLength, c.secondLength);  // from (0,0,0) to (110,210,250)
  }
  // A known height of the first opening stands over the new junctions' height.
  std::vector<CBranch> airways = airways_;
  junctions_[1].m_byJunctionFlag |= JUNCTION_Z_KNOWN;
  junctions_[1].m_dZCoord = 50.0;
  EXPECT_DOUBLE_EQ(
      JoinFireAtmosphere(airways, junctions_, 75.0, 0, answer_, 1, 250.0).junction.m_dZCoord, 60.0);
}

TEST_F(FireAtmosphereTest, NoToASharedOpeningStopsWithTheNetworkAsItWas) {
  const std::vector<CBranch> before = airways_;
  const FireAtmosphere result =
      JoinFireAtmosphere(airways_, junctions_, 75.0, 0, [](std::int32_t) { return false; });
  EXPECT_TRUE(result.cancelled);
  ASSERT_EQ(airways_.size(), before.size());
}

TEST_F(FireAtmosphereTest, WithoutMarkedOpeningsTheDeadEndsOfIncludedBranchesAreJoined) {
  // 1 - 2 - 3 with a spur 3 - 4 and an excluded spur 2 - 5; nothing marked.
  std::vector<CBranch> airways = {Branch(1, 1, 2), Branch(2, 2, 3), Branch(3, 3, 4),
                                  Branch(4, 2, 5, true)};
  const JunctionMap junctions =
      Map({Junction(1, false, 0, 0, 0), Junction(2, false, 1, 0, 0), Junction(3, false, 2, 0, 0),
           Junction(4, false, 3, 0, 0), Junction(5, false, 4, 0, 0)});
  const FireAtmosphere result = JoinFireAtmosphere(airways, junctions, 75.0, 0, answer_);
  EXPECT_TRUE(asked_.empty());
  EXPECT_EQ(result.junction.m_nJunctionNumber, 6);
  EXPECT_EQ(result.joined, (std::vector<std::int32_t>{1, 4}));
  ASSERT_EQ(airways.size(), 6u);
  EXPECT_EQ(airways[4].m_nFrom, 1);
  EXPECT_EQ(airways[5].m_nFrom, 4);
}

TEST_F(FireAtmosphereTest, UnknownCoordinatesStayUnknownAndGiveNoLength) {
  junctions_[1] = Junction(1, true, 100, 200, 0, JUNCTION_X_KNOWN | JUNCTION_Y_KNOWN);
  const FireAtmosphere result = JoinFireAtmosphere(airways_, junctions_, 75.0, 0, answer_);
  EXPECT_EQ(result.junction.m_byJunctionFlag, JUNCTION_X_KNOWN | JUNCTION_Y_KNOWN);
  EXPECT_DOUBLE_EQ(result.junction.m_dXCoord, 110.0);
  EXPECT_DOUBLE_EQ(result.junction.m_dZCoord, 0.0);
  EXPECT_DOUBLE_EQ(airways_[3].m_dLength, 0.0);
  EXPECT_DOUBLE_EQ(airways_[4].m_dLength, 0.0);
  EXPECT_TRUE(result.tooFar.empty());
}

TEST_F(FireAtmosphereTest, AnOpeningFartherThanAnyLengthIsNamed) {
  junctions_[3] = Junction(3, true, 5e9, 0, 0);
  const FireAtmosphere result = JoinFireAtmosphere(airways_, junctions_, 75.0, 0, answer_);
  EXPECT_EQ(result.tooFar, std::vector<std::int32_t>{3});
}

}  // namespace
}  // namespace galv::test

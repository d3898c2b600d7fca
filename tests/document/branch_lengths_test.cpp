// Branch lengths that follow the junctions, and the airway list of the three-dimensional view.
#include <vector>

#include <gtest/gtest.h>

#include "document/junction_area.h"
#include "modeldb/modeldb_strings.h"
#include "network/branch_record.h"
#include "platform/resources/resource_strings.h"
#include "tests/document/network_edit_fixture.h"

namespace galv::test {
namespace {

class BranchLengthsTest : public NetworkEditTest {
 protected:
  void SetUp() override {
    NetworkEditTest::SetUp();
    PlaceJunction(1, 0, 0, 0);
    PlaceJunction(2, 3, 4, 0);
    PlaceJunction(3, 0, 0, 12);
    PlaceJunction(4, 1e9, 1e9, 0);
    a_ = doc_.AddBranch(1, 2);  // 5.0
    b_ = doc_.AddBranch(2, 3);  // 13.0
    c_ = doc_.AddBranch(1, 3);  // 12.0
    manual_ = doc_.AddBranch(3, 1);
    doc_.SetBranchCellText("Auto Length", manual_, LoadResString(IDS_CHOICE_OFF));
    doc_.SetBranchCellText("Length", manual_, "77");
  }
  std::vector<std::string> Lengths() {
    return {BranchValue(a_, "Length"), BranchValue(b_, "Length"), BranchValue(c_, "Length"),
            BranchValue(manual_, "Length")};
  }
  int a_ = -1, b_ = -1, c_ = -1, manual_ = -1;
};

TEST_F(BranchLengthsTest, RecalculatingTakesTheBranchesAtAJunctionOrEveryBranch) {
  ASSERT_EQ(Lengths(), (std::vector<std::string>{"5.0", "13.0", "12.0", "77.0"}));
  // Dragged without recalculating.
  ASSERT_TRUE(doc_.Junctions().MoveJunction(1, JunctionPoint{-3, -4}, AxisPlan, 0));
  ASSERT_TRUE(doc_.Junctions().MoveJunction(2, JunctionPoint{0, 0}, AxisPlan, 0));
  EXPECT_EQ(doc_.RecalcAutoLengths(2), 1);  // 1-2 keeps its 5.0
  EXPECT_EQ(Lengths(), (std::vector<std::string>{"5.0", "12.0", "12.0", "77.0"}));
  EXPECT_EQ(doc_.RecalcAutoLengths(-1), 1);
  EXPECT_EQ(Lengths(), (std::vector<std::string>{"5.0", "12.0", "13.0", "77.0"}));
  EXPECT_EQ(doc_.RecalcAutoLengths(-1), 0);
}

TEST_F(BranchLengthsTest, AnAutoLengthBranchAnswersWhyItKeptItsLength) {
  const int far = doc_.AddBranch(1, 4);
  const int open = doc_.AddBranch(1, 0);
  host_.messages.clear();
  EXPECT_EQ(doc_.AutoLengthBranch(manual_, -1), 0);  // not auto length
  EXPECT_EQ(doc_.AutoLengthBranch(99999, -1), 0);    // no such branch
  EXPECT_EQ(doc_.AutoLengthBranch(a_, 3), 0);        // not at that junction
  EXPECT_EQ(doc_.AutoLengthBranch(open, -1), 0);     // an end without a place
  EXPECT_EQ(doc_.AutoLengthBranch(a_, 2), 0);        // unchanged
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_EQ(doc_.AutoLengthBranch(far, -1), -2);
  EXPECT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(BranchValue(far, "Length"), "0.0");
}

TEST_F(BranchLengthsTest, TheViewsRefreshARecordAndItsStoredLength) {
  ASSERT_TRUE(doc_.Junctions().MoveJunction(2, JunctionPoint{6, 8}, AxisPlan, 0));
  CBranch record;
  EXPECT_TRUE(doc_.RefreshAutoLength(a_, &record));
  EXPECT_EQ(record.m_nFrom, 1);
  EXPECT_EQ(record.m_dLength, 10.0);
  EXPECT_EQ(BranchValue(a_, "Length"), "10.0");
  EXPECT_TRUE(doc_.RefreshAutoLength(manual_, &record));
  EXPECT_EQ(record.m_dLength, 77.0);
  EXPECT_FALSE(doc_.RefreshAutoLength(99999, &record));
  EXPECT_EQ(doc_.SetBranchLength(manual_, 77.0), 0);
  EXPECT_EQ(doc_.SetBranchLength(99999, 1.0), -1);
  EXPECT_TRUE(doc_.IsBranchAutoLength(a_));
  EXPECT_FALSE(doc_.IsBranchAutoLength(manual_));
}

TEST_F(BranchLengthsTest, EveryJunctionRecordListsTheAirwaysEndingThere) {
  JunctionMap junctions;
  ASSERT_EQ(doc_.Junctions().LoadJunctions(junctions), 1);
  junctions[3].m_nBranchesAttached = 9;  // a stale count is corrected
  for (int round = 0; round < 2; ++round) {
    ASSERT_EQ(doc_.LinkBranchesToJunctions(junctions), 1);
    const auto ids = [&](int number) {
      std::vector<int> found;
      for (const CAirway* airway : junctions[number].m_airways)
        found.push_back(airway->m_nBranchID);
      return found;
    };
    EXPECT_EQ(ids(1), (std::vector<int>{a_, c_, manual_}));
    EXPECT_EQ(ids(3), (std::vector<int>{b_, c_, manual_}));
    EXPECT_TRUE(ids(4).empty());
    EXPECT_EQ(junctions[3].m_nBranchesAttached, 3);
    EXPECT_EQ(doc_.GetAirways().size(), 4u);
  }
  for (auto& [number, junction] : junctions) junction.m_airways.clear();
  EXPECT_EQ(doc_.FreeBranchRefs(), 1);
  EXPECT_TRUE(doc_.GetAirways().empty());
}

}  // namespace
}  // namespace galv::test

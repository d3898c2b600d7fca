// Branch lengths that follow the junctions.
#include <vector>

#include <gtest/gtest.h>

#include "document/branch_area.h"
#include "document/junction_area.h"
#include "modeldb/modeldb_strings.h"
#include "platform/resources/resource_strings.h"
#include "tests/document/network_edit_fixture.h"

namespace galv::test {
namespace {

class BranchLengthsTest : public NetworkEditTest {
 protected:
  // Junctions 1 to 3 give whole-number distances: 1-2 is 5, 2-3 is sqrt(9 + 16 + 144) = 13 and 1-3
  // is 12. The manual branch joins the same pair as 1-3 but has auto length off and a typed 77, so
  // a recalculation that wrongly touched it would show.
  void SetUp() override {
    NetworkEditTest::SetUp();
    PlaceJunction(1, 0, 0, 0);
    PlaceJunction(2, 3, 4, 0);
    PlaceJunction(3, 0, 0, 12);
    PlaceJunction(4, 1e9, 1e9, 0);
    a_ = doc_.Branches().AddBranch(1, 2);  // 5.0
    b_ = doc_.Branches().AddBranch(2, 3);  // 13.0
    c_ = doc_.Branches().AddBranch(1, 3);  // 12.0
    manual_ = doc_.Branches().AddBranch(3, 1);
    doc_.Branches().SetBranchCellText("Auto Length", manual_, LoadResString(IDS_CHOICE_OFF));
    doc_.Branches().SetBranchCellText("Length", manual_, "77");
  }
  // The order is that of the setup, with the typed length last.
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
  // The answer counts changed lengths, not branches visited: 2-3 now spans (0, 0, 0) to (0, 0, 12)
  // and drops from 13.0 to 12.0. Branch 1-3 is out of date too, but does not meet junction 2.
  EXPECT_EQ(doc_.Branches().RecalcAutoLengths(2), 1);  // 1-2 keeps its 5.0
  EXPECT_EQ(Lengths(), (std::vector<std::string>{"5.0", "12.0", "12.0", "77.0"}));
  // -1 takes every branch: 1-3 now runs from (-3, -4, 0) to (0, 0, 12), which is 13.0.
  EXPECT_EQ(doc_.Branches().RecalcAutoLengths(-1), 1);
  EXPECT_EQ(Lengths(), (std::vector<std::string>{"5.0", "12.0", "13.0", "77.0"}));
  EXPECT_EQ(doc_.Branches().RecalcAutoLengths(-1), 0);
}

TEST_F(BranchLengthsTest, AnAutoLengthBranchAnswersWhyItKeptItsLength) {
  const int far = doc_.Branches().AddBranch(1, 4);
  const int open = doc_.Branches().AddBranch(1, 0);
  // Drops anything reported while the branches were added, so the counts below belong to
  // AutoLengthBranch alone.
  host_.messages.clear();
  EXPECT_EQ(doc_.Branches().AutoLengthBranch(manual_, -1), 0);  // not auto length
  EXPECT_EQ(doc_.Branches().AutoLengthBranch(99999, -1), 0);    // no such branch
  EXPECT_EQ(doc_.Branches().AutoLengthBranch(a_, 3), 0);        // not at that junction
  EXPECT_EQ(doc_.Branches().AutoLengthBranch(open, -1), 0);     // an end without a place
  EXPECT_EQ(doc_.Branches().AutoLengthBranch(a_, 2), 0);        // unchanged
  EXPECT_TRUE(host_.messages.empty());
  // Junctions 1 and 4 lie about 1.41e9 apart: this refusal has its own answer and a message, and
  // the length stays as it was.
  EXPECT_EQ(doc_.Branches().AutoLengthBranch(far, -1), -2);
  EXPECT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(BranchValue(far, "Length"), "0.0");
}

}  // namespace
}  // namespace galv::test

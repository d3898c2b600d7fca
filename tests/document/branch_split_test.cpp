// A junction placed on a branch in the schematic: the branch split there, each step of it an undo
// action of its own.
#include <gtest/gtest.h>

#include "document/branch_area.h"
#include "document/document_strings.h"
#include "document/model_limits.h"
#include "document/model_tables.h"
#include "document/network_edit_strings.h"
#include "document/settings_names.h"
#include "platform/text/number_text.h"
#include "tests/document/network_edit_fixture.h"

namespace galv::test {
namespace {

// Splits a branch by placing a junction on it, then compares the junction's place, the ends and
// lengths of both parts, the fan on the branch and the undo history. SetUp draws the branch from
// junction 1 at (0, 0, 0) to junction 2 at (100, 40, -50), and the tests split it through
// CreateJunctionOnBranch, which answers the new junction's number, or -1 when nothing was split.
// The document's axis view decides which two axes the given pair of coordinates means.
class BranchSplitTest : public NetworkEditTest {
 protected:
  void SetUp() override {
    NetworkEditTest::SetUp();
    PlaceJunction(1, 0, 0, 0);
    PlaceJunction(2, 100, 40, -50);
    branch_ = doc_.Branches().AddBranch(1, 2);
  }
  std::string Place(int junction) {
    // In SQLite || with a NULL operand gives NULL, so this needs every coordinate filled. A
    // junction without a place has to be read by its flag alone.
    return Scalar(
        "SELECT [X Coord] || '/' || [Y Coord] || '/' || [Z Coord] || '/' || "
        "[Junction Flag] FROM JunctionData WHERE [Junction Number] = " +
        FormatInt(junction));
  }
  int branch_ = -1;
};

TEST_F(BranchSplitTest, ThePlanSplitsTheBranchAtANewJunctionOneUndoStepAtATime) {
  const std::int32_t fan = PlaceFan(branch_);
  // The fan's row starts with the ends 1 and 2, so that 1-3 further down shows the split reaching
  // the fan too.
  doc_.Tables().GetFanInputDataSet()->MoveToBranch(fan, branch_, 1, 2, nullptr);
  const int undoCount = UndoCount();
  // The point lies (25 * 100 + 10 * 40) / (100 * 100 + 40 * 40) = 0.25 along the branch. A quarter
  // of -50 is -12.5, cut toward zero to -12.
  const int junction = doc_.Branches().CreateJunctionOnBranch(branch_, 25, 10);
  ASSERT_EQ(junction, 3);
  EXPECT_EQ(Place(3), "25.0/10.0/-12.0/7");
  EXPECT_EQ(Ends(branch_), "1-3");
  const std::int32_t added = Atol(Scalar("SELECT BranchID FROM BranchData WHERE [From] = 3"));
  EXPECT_EQ(Ends(added), "3-2");
  EXPECT_EQ(Attached(1), 1);
  EXPECT_EQ(Attached(2), 1);
  EXPECT_EQ(Attached(3), 2);
  EXPECT_EQ(Scalar("SELECT [From] || '-' || [To] FROM FanData"), "1-3");
  // Both parts take the distance of their junctions.
  EXPECT_EQ(BranchValue(branch_, "Length"), "29.5");
  // The second part spans (75, 30, -38), the root of 7969 or 89.27; the first spans (25, 10, -12),
  // the root of 869 or 29.48. The cut Z counts in both.
  EXPECT_EQ(BranchValue(added, "Length"), "89.3");
  // The junction made, its place, the new branch and the branch's moved end: four steps.
  ASSERT_EQ(UndoCount(), undoCount + 4);
  EXPECT_EQ(Stacks().PeekUndo()->m_nActionID, IDS_UNDO_CHANGE_BRANCH_JUNCTION);

  // The moved end goes back with its length and its fan; the new branch stays.
  ASSERT_TRUE(doc_.UndoLast());
  EXPECT_EQ(Ends(branch_), "1-2");
  EXPECT_EQ(BranchValue(branch_, "Length"), "118.7");
  EXPECT_EQ(Scalar("SELECT [From] || '-' || [To] FROM FanData"), "1-2");
  EXPECT_EQ(Rows("BranchData"), 2);
  EXPECT_EQ(Attached(3), 1);
  // Newest first: the new branch, the junction's place, the junction itself.
  for (int step = 0; step < 3; ++step) ASSERT_TRUE(doc_.UndoLast());
  EXPECT_EQ(Rows("BranchData"), 1);
  EXPECT_EQ(Attached(2), 1);
  EXPECT_EQ(Attached(3), -1);
  EXPECT_EQ(UndoCount(), undoCount);
  for (int step = 0; step < 4; ++step) ASSERT_TRUE(doc_.RedoLast());
  EXPECT_EQ(Ends(branch_), "1-3");
  EXPECT_EQ(Place(3), "25.0/10.0/-12.0/7");
  EXPECT_EQ(Attached(3), 2);
  EXPECT_EQ(Scalar("SELECT [From] || '-' || [To] FROM FanData"), "1-3");
}

TEST_F(BranchSplitTest, TheSectionsGiveTheirOwnAxes) {
  ASSERT_TRUE(doc_.SetMiscInt(settings::kAxisView, AxisLong, true));
  ASSERT_EQ(doc_.Branches().CreateJunctionOnBranch(branch_, 50, -25), 3);
  EXPECT_EQ(Place(3), "50.0/20.0/-25.0/7");
  ASSERT_TRUE(doc_.SetMiscInt(settings::kAxisView, AxisCross, true));
  // The point lies (5 * 20 + 5 * 25) / (20 * 20 + 25 * 25), about 0.22 along 1-3, which gives X
  // 10.98, cut to 10.
  ASSERT_EQ(doc_.Branches().CreateJunctionOnBranch(branch_, 5, -5), 4);  // on 1-3: Y 0..20, X 0..50
  EXPECT_EQ(Place(4), "10.0/5.0/-5.0/7");
}

TEST_F(BranchSplitTest, InTheThreeDimensionalViewTheJunctionGetsNoPlace) {
  ASSERT_TRUE(doc_.SetMiscInt(settings::kAxisView, 5, true));
  ASSERT_EQ(doc_.Branches().CreateJunctionOnBranch(branch_, 50, 50), 3);
  EXPECT_EQ(Scalar("SELECT [Junction Flag] FROM JunctionData WHERE [Junction Number] = 3"),
            "4");  // only the height it was made with
  EXPECT_EQ(Ends(branch_), "1-3");
}

TEST_F(BranchSplitTest, AnEndWithoutAPlaceOrAMissingBranchSplitsNothing) {
  PlaceJunction(5, COORD_UNSET, 0, 0);
  const int unplaced = doc_.Branches().AddBranch(5, 2);
  // A failing call has made its junction before it answers -1, so the two calls leave two more
  // junction rows and two undo steps.
  EXPECT_EQ(doc_.Branches().CreateJunctionOnBranch(unplaced, 10, 10), -1);
  EXPECT_EQ(doc_.Branches().CreateJunctionOnBranch(99999, 10, 10), -1);
  EXPECT_EQ(Ends(unplaced), "5-2");
  EXPECT_EQ(Rows("BranchData"), 2);
  // The junctions made stay, undoable with their click.
  EXPECT_EQ(Rows("JunctionData"), 5);
  ASSERT_TRUE(doc_.UndoLast());
  ASSERT_TRUE(doc_.UndoLast());
  EXPECT_EQ(Rows("JunctionData"), 3);
}

TEST_F(BranchSplitTest, NoJunctionBeyondTheLimit) {
  // Together with junctions 1 and 2 this fills the model up to MAX_JUNCTIONS.
  FillJunctions(MAX_JUNCTIONS - 2, 101);
  EXPECT_EQ(doc_.Branches().CreateJunctionOnBranch(branch_, 10, 4), -1);
  EXPECT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_TOO_MANY_JUNCTIONS});
  EXPECT_EQ(Ends(branch_), "1-2");
  EXPECT_EQ(Rows("BranchData"), 1);
}

}  // namespace
}  // namespace galv::test

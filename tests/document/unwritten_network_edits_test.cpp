// The network edits of the drawing views when the working copy cannot be written at all (a
// file-size limit of nothing): each leaves the model as it was, its failure reaches the operation
// that asked, and the same edit is made once there is room again.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/branch_area.h"
#include "document/junction_area.h"
#include "document/network_edit_area.h"
#include "document/schematic_planes.h"
#include "document/settings_names.h"
#include "platform/dao/dao_exception.h"
#include "tests/document/network_edit_fixture.h"
#include "tests/support/file_faults.h"
#include "tests/support/model_snapshot.h"

namespace galv::test {
namespace {

class UnwrittenNetworkEditTest : public NetworkEditTest {
 protected:
  void SetUp() override {
    NetworkEditTest::SetUp();
    PlaceJunction(1, 0, 0, 0);
    PlaceJunction(2, 10, 0, 0);
    branch_ = AddBranch(1, 2);
    doc_.SetModifiedFlag(false);
    ClearEvents();
    ForgetHostRecords();
    before_ = SnapshotModel(*doc_.GetDatabase());
    undo_ = UndoCount();
  }
  std::string Setting(const char* name) {
    return Scalar(std::string("SELECT [Item Value] FROM MiscData WHERE [Item Name] = '") + name +
                  "'");
  }
  std::string Place(std::int32_t junction) {
    return JunctionValue(junction, "X Coord") + "," + JunctionValue(junction, "Y Coord");
  }
  bool ViewsToldToReload() const {
    const std::vector<long> hints = view_.Hints();
    return std::find(hints.begin(), hints.end(), HINT_RELOAD_MAPS) != hints.end();
  }
  // The model, its undo stack and its modified flag as they were, and what the document itself
  // showed of the failure.
  void ExpectModelAsItWas(std::size_t messages) {
    EXPECT_EQ(DescribeDifferences(before_, SnapshotModel(*doc_.GetDatabase())), "");
    EXPECT_EQ(UndoCount(), undo_);
    EXPECT_FALSE(doc_.IsModified());
    ASSERT_EQ(host_.messages.size(), messages);
    for (const RecordedMessage& message : host_.messages)
      EXPECT_NE(message.text.find("disk I/O error"), std::string::npos) << message.text;
    ForgetHostRecords();
    ClearEvents();
  }

  std::int32_t branch_ = 0;
  TablesText before_;
  int undo_ = 0;
};

// Used to: in a model without its numbering setting the setting was written with its default
// before the junction's batch began, so the document showed the engine's message twice itself
// (the setting, then the junction) besides raising the error to the operation that asked.
TEST_F(UnwrittenNetworkEditTest, ANewJunctionThatCannotBeWrittenRaisesTheErrorAndShowsNothing) {
  ASSERT_EQ(Setting(settings::kUseLeastJunctionNumber), "");
  {
    FileSizeLimit nothing(0);
    EXPECT_THROW(doc_.Junctions().CreateJunction(), CDaoException);
  }
  ExpectModelAsItWas(0);
  EXPECT_EQ(doc_.Junctions().CreateJunction(), 3);
  EXPECT_EQ(Setting(settings::kUseLeastJunctionNumber), "1");
  EXPECT_EQ(UndoCount(), undo_ + 1);
}

// Used to: the branch counted as reversed before its batch was written, so a reversal that could
// not be written answered true and told the views to read everything again while the database
// answered no read: the schematic and the 3-D view were left with no branch at all.
TEST_F(UnwrittenNetworkEditTest, AReversalThatCannotBeWrittenAnswersFalseAndTellsTheViewsNothing) {
  {
    FileSizeLimit nothing(0);
    EXPECT_FALSE(doc_.Branches().ReverseBranch(1, 2, true));
    EXPECT_FALSE(ViewsToldToReload());
  }
  ExpectModelAsItWas(1);
  EXPECT_TRUE(doc_.Branches().ReverseBranch(1, 2, true));
  EXPECT_EQ(Ends(branch_), "2-1");
  EXPECT_TRUE(ViewsToldToReload());
}

// A drag whose places cannot be written answers false at its first move, drops nothing, and
// leaves the model as it was with its undo action closed by the drop; once there is
// room the same drag is written, and one undo takes the whole drag back to where it began.
TEST_F(UnwrittenNetworkEditTest, ADragThatCannotBeWrittenAnswersFalseAndItsDropClosesTheAction) {
  const auto none = [] { return std::vector<int>{}; };
  NetworkEditArea& edits = doc_.NetworkEdits();
  {
    FileSizeLimit nothing(0);
    bool written = true;
    EXPECT_NO_THROW(written = edits.BeginJunctionDrag(2, JunctionPoint{15, 5}, AxisPlan, nullptr));
    EXPECT_FALSE(written);
    EXPECT_EQ(doc_.GetChangeSet().UndoDepth(), 1);
    // The drop's place cannot be stored (the engine's error reaches the caller, whose event
    // shows it) or written (shown): either way nothing is dropped and the action is closed.
    written = true;
    try {
      written = edits.DropDraggedJunction(2, JunctionPoint{20, 20}, AxisPlan, none, nullptr);
    } catch (const CDaoException&) {
      written = false;
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(doc_.GetChangeSet().UndoDepth(), 0);
  }
  // The user heard why (the engine's message, once or once a batch).
  EXPECT_GE(host_.messages.size(), 1u);
  ExpectModelAsItWas(host_.messages.size());
  EXPECT_EQ(Place(2), "10.0,0.0");
  EXPECT_TRUE(edits.BeginJunctionDrag(2, JunctionPoint{15, 5}, AxisPlan, nullptr));
  EXPECT_TRUE(doc_.Junctions().MoveJunction(2, JunctionPoint{17, 8}, AxisPlan, 0));
  EXPECT_TRUE(edits.DropDraggedJunction(2, JunctionPoint{20, 20}, AxisPlan, none, nullptr));
  EXPECT_EQ(doc_.GetChangeSet().UndoDepth(), 0);
  EXPECT_EQ(Place(2), "20.0,20.0");
  EXPECT_EQ(UndoCount(), undo_ + 1);
  ASSERT_TRUE(doc_.UndoLast());
  EXPECT_EQ(Place(2), "10.0,0.0");
  ASSERT_TRUE(doc_.RedoLast());
  EXPECT_EQ(Place(2), "20.0,20.0");
}

}  // namespace
}  // namespace galv::test

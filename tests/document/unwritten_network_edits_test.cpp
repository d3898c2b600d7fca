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

// Used to: the junction was put back to where its drag began outside the drop's batch, so a drop
// that could not be written let the database's error out of the operation before the batch
// began (the schematic's window, and the program with it, ended there).
TEST_F(UnwrittenNetworkEditTest, ADropFromAnotherOriginThatCannotBeWrittenAnswersFalse) {
  const double origin[2] = {5.0, 5.0};
  {
    FileSizeLimit nothing(0);
    bool dropped = true;
    EXPECT_NO_THROW(dropped = doc_.NetworkEdits().DropDraggedJunction(
                        2, origin, JunctionPoint{20, 20}, AxisPlan));
    EXPECT_FALSE(dropped);
  }
  ExpectModelAsItWas(1);
  EXPECT_EQ(Place(2), "10.0,0.0");
  EXPECT_TRUE(doc_.NetworkEdits().DropDraggedJunction(2, origin, JunctionPoint{20, 20}, AxisPlan));
  EXPECT_EQ(Place(2), "20.0,20.0");
  // One undo takes the whole move back, to where the drag began.
  ASSERT_TRUE(doc_.UndoLast());
  EXPECT_EQ(Place(2), "5.0,5.0");
}

}  // namespace
}  // namespace galv::test

// Rows that an undo or redo re-creates get new keys; every action on both stacks must then find
// them under the new key. Each test used to lose the row (or act on a row that is gone), since
// only the replayed action learnt the new key.
#include <gtest/gtest.h>

#include "document/branch_area.h"
#include "document/fan_area.h"
#include "document/model_tables.h"
#include "platform/text/number_text.h"
#include "tests/document/fan_document_fixture.h"
#include "tests/document/user_edits.h"

namespace galv::test {
namespace {

class UndoKeyRemapTest : public FanDocumentTest {
 protected:
  void UndoTimes(int n) {
    for (int i = 0; i < n; ++i) ASSERT_TRUE(doc_.UndoLast());
  }
  void RedoTimes(int n) {
    for (int i = 0; i < n; ++i) ASSERT_TRUE(doc_.RedoLast());
  }
  std::string Fans() {
    return Scalar("SELECT group_concat(BranchID || ':' || [Fan Pressure], ',') FROM FanData");
  }
  std::string FixedQs() {
    return Scalar("SELECT group_concat(BranchID || ':' || [Fixed Quantity], ',') FROM FixedQData");
  }
};

// Used to: the redo re-created the fan, and the redo of its edit missed it (the edit was gone).
TEST_F(UndoKeyRemapTest, AnEditOfAFanIsRedoneOnTheFanItsAdditionReCreated) {
  const std::int32_t branch = AddBranch(1, 2);
  const std::int32_t fan = AddFanInDialog(doc_, branch);
  ASSERT_TRUE(EditFanInDialog(doc_, fan, [](FanDataDialogData& d) { d.fanPressure = 0.75; }));
  UndoTimes(2);
  EXPECT_EQ(Fans(), "");
  RedoTimes(2);
  EXPECT_EQ(Fans(), FormatInt(branch) + ":0.75");
  UndoTimes(1);
  EXPECT_EQ(Fans(), FormatInt(branch) + ":0.0");
}

// Used to: undoing the addition missed the fan its deletion's undo brought back, which stayed
// with its branch flag set.
TEST_F(UndoKeyRemapTest, UndoingTheAdditionOfADeletedAndRestoredFanRemovesIt) {
  const std::int32_t branch = AddBranch(1, 2);
  const std::int32_t fan = AddFanInDialog(doc_, branch);
  ASSERT_TRUE(doc_.Fans().DeleteFan(fan));
  UndoTimes(2);
  EXPECT_EQ(Fans(), "");
  EXPECT_EQ(Flag(branch), 0);
  RedoTimes(2);
  EXPECT_EQ(Fans(), "");
  EXPECT_EQ(Flag(branch), 0);
}

// Used to: the same two faults with fixed quantities.
TEST_F(UndoKeyRemapTest, FixedQuantitiesReCreatedByUndoOrRedoAreFoundByTheOtherActions) {
  const std::int32_t branch = AddBranch(1, 2);
  const std::int32_t id = AddFixedQInDialog(doc_, branch, [](FixedQDialogData& d) {
    d.fixedQuantity = 12.5;
    d.irOption = 1;
  });
  ASSERT_TRUE(EditFixedQInDialog(doc_, id, [](FixedQDialogData& d) { d.fixedQuantity = 20; }));
  ASSERT_TRUE(doc_.Fans().DeleteFixedQ(id));
  UndoTimes(3);
  EXPECT_EQ(FixedQs(), "");
  EXPECT_EQ(Flag(branch), 0);
  RedoTimes(2);
  EXPECT_EQ(FixedQs(), FormatInt(branch) + ":20.0");
  EXPECT_EQ(Flag(branch), kFixedQBits);
  RedoTimes(1);
  EXPECT_EQ(FixedQs(), "");
  EXPECT_EQ(Flag(branch), 0);
}

// Used to: after the addition's redo, the redo of the move missed the fan, which stayed on the
// first branch.
TEST_F(UndoKeyRemapTest, AMoveIsRedoneOnTheFanItsAdditionReCreated) {
  const std::int32_t first = AddBranch(1, 2);
  const std::int32_t second = AddBranch(2, 3);
  AddFanInDialog(doc_, first);
  ASSERT_TRUE(doc_.Fans().MoveFanToBranch(Atol(Scalar("SELECT FanID FROM FanData")), second));
  UndoTimes(2);
  RedoTimes(2);
  EXPECT_EQ(Fans(), FormatInt(second) + ":0.0");
  EXPECT_EQ(Flag(first), 0);
  EXPECT_EQ(Flag(second), BRANCH_FLAG_FAN);
}

// Used to: undoing the move sent the fan to the deleted branch's old key, a branch that no longer
// exists, since the logged branch key kept the old value.
TEST_F(UndoKeyRemapTest, ALoggedBranchKeyFollowsTheBranchItsDeletionsUndoReCreated) {
  const std::int32_t first = AddBranch(1, 2);
  const std::int32_t second = AddNamedBranch(doc_, 2, 3, "second");
  const std::int32_t fan = AddFanInDialog(doc_, first);
  ASSERT_TRUE(doc_.Fans().MoveFanToBranch(fan, second));
  ASSERT_TRUE(doc_.Fans().MoveFanToBranch(fan, first));
  ASSERT_TRUE(doc_.Branches().DeleteBranch(second));
  UndoTimes(2);  // the deletion, then the move back
  const std::int32_t restored =
      Atol(Scalar("SELECT BranchID FROM BranchData WHERE "
                  "Description = 'second'"));
  ASSERT_NE(restored, second);
  EXPECT_EQ(Fans(), FormatInt(restored) + ":0.0");
  EXPECT_EQ(Flag(restored), BRANCH_FLAG_FAN);
  EXPECT_EQ(Flag(first), 0);
}

// Used to: the curve re-created by undoing its deletion was missed by the undo of its edit and
// of its addition, which left the edited curve in place.
TEST_F(UndoKeyRemapTest, ACurveReCreatedByUndoIsFoundByTheEarlierCurveActions) {
  const std::int32_t fan = PlaceFan(AddBranch(1, 2));
  ASSERT_GT(DrawFanCurve(doc_, fan, {{"10", "2.5", "70", "", "a"}, {"20", "1.5", "75", "", "b"}},
                         "Drawn"),
            0);
  ASSERT_TRUE(EditFanCurve(doc_, fan, [](FanCurveDialogData& editor) {
    editor.points.rows = {{"5", "3", "60", "", "c"}, {"30", "1", "70", "", "d"}};
  }));
  ASSERT_TRUE(RemoveFanCurve(doc_, fan));
  UndoTimes(2);  // the curve comes back edited, then loses its edit
  const std::int32_t curve = doc_.Tables().GetFanInputDataSet()->GetFanCurveID(fan);
  ASSERT_GT(curve, 0);
  EXPECT_EQ(CurvePoints(curve), "10@2.5/70 20@1.5/75");
  UndoTimes(1);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM FanCurveData"), "0");
  EXPECT_EQ(doc_.Tables().GetFanInputDataSet()->GetFanCurveID(fan), -1);
  RedoTimes(3);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM FanCurveData"), "0");
  UndoTimes(1);
  EXPECT_EQ(CurvePoints(doc_.Tables().GetFanInputDataSet()->GetFanCurveID(fan)), "5@3/60 30@1/70");
}

}  // namespace
}  // namespace galv::test

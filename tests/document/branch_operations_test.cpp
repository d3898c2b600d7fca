// The document's branch operations: adding, inserting, deleting and reversing branches, moving
// their ends and storing their cells, with the junction counts, the fan and fixed-quantity
// copies of the ends, the limits and the undo of each.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/branch_area.h"
#include "platform/text/format_string.h"
#include "document/fan_area.h"
#include "document/model_limits.h"
#include "document/model_tables.h"
#include "document/network_edit_strings.h"
#include "document/settings_names.h"
#include "document/unit_conversion_area.h"
#include "modeldb/branch_strings.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/fixed_q_data_set.h"
#include "modeldb/group_data_set.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"
#include "tests/support/model_snapshot.h"
#include "tests/document/network_edit_fixture.h"
#include "tests/document/scoped_answers.h"

namespace galv::test {
namespace {

using Records = std::vector<std::vector<int>>;

class BranchOperationsTest : public NetworkEditTest {
 protected:
  void SetUp() override {
    NetworkEditTest::SetUp();
    PlaceJunction(1, 0.0, 0.0, 0.0);
    PlaceJunction(2, 3.0, 4.0, 12.0);
    PlaceJunction(3, 30.0, 40.0, 0.0);
  }
};

TEST_F(BranchOperationsTest, AddingABranchCountsItsEndsAndTakesTheirDistanceInOneUndoAction) {
  const int first = doc_.Branches().AddBranch(1, 2);
  ASSERT_GT(first, 0);
  EXPECT_EQ(Ends(first), "1-2");
  EXPECT_EQ(Attached(1), 1);
  EXPECT_EQ(Attached(2), 1);
  // The switch new branches take was missing: it is added with its default, on.
  EXPECT_EQ(Scalar("SELECT [Item Value] FROM MiscData WHERE [Item Name] = 'EnableAutoLength'"),
            "1");
  EXPECT_EQ(BranchValue(first, "Auto Length"), "1");
  EXPECT_EQ(BranchValue(first, "Length"), "13.0");
  // A junction no branch used yet is made with the branch.
  const int second = doc_.Branches().AddBranch(2, 7);
  EXPECT_EQ(Attached(2), 2);
  EXPECT_EQ(Attached(7), 1);
  EXPECT_EQ(UndoCount(), 2);

  ASSERT_TRUE(doc_.UndoLast());
  EXPECT_EQ(Ends(second), "");
  EXPECT_EQ(Attached(7), -1);
  EXPECT_EQ(Attached(2), 1);
  ASSERT_TRUE(doc_.UndoLast());
  EXPECT_EQ(Rows("BranchData"), 0);
  EXPECT_EQ(Attached(1), 0);  // placed by hand: it stays, counting nothing
  EXPECT_EQ(Attached(2), 0);

  ASSERT_TRUE(doc_.RedoLast());
  ASSERT_TRUE(doc_.RedoLast());
  EXPECT_EQ(Rows("BranchData"), 2);
  EXPECT_EQ(Attached(2), 2);
  EXPECT_EQ(Attached(7), 1);
  EXPECT_EQ(Scalar("SELECT Length FROM BranchData WHERE [From] = 1"), "13.0");
}

TEST_F(BranchOperationsTest, ABranchWithOneOpenEndCountsOnlyItsJunctionAndHasNoLength) {
  const int id = doc_.Branches().AddBranch(3, 0);
  ASSERT_GT(id, 0);
  EXPECT_EQ(Ends(id), "3-0");
  EXPECT_EQ(Attached(3), 1);
  EXPECT_EQ(Attached(0), -1);
  EXPECT_EQ(BranchValue(id, "Length"), "0.0");
}

TEST_F(BranchOperationsTest, ANewBranchJoinsTheActiveGroup) {
  // The new model's first group stops being the active one.
  doc_.GetDatabase()->Execute("UPDATE GroupData SET IsDefault = 0");
  doc_.GetDatabase()->Execute(
      "INSERT INTO GroupData (GroupID, [Group Number], [Group Name], IsDefault) VALUES "
      "(4, 4, 'Main', 0), (9, 5, 'East', 1)");
  doc_.Tables().GetGroupDataSet()->Requery();
  EXPECT_EQ(BranchValue(doc_.Branches().AddBranch(1, 3), "GroupID"), "9");
}

// Inserted rows are blank: no group, whatever group is active.
TEST_F(BranchOperationsTest, InsertedBranchesHaveNoGroup) {
  doc_.GetDatabase()->Execute("UPDATE GroupData SET IsDefault = 0");
  doc_.GetDatabase()->Execute(
      "INSERT INTO GroupData (GroupID, [Group Number], [Group Name], IsDefault) VALUES "
      "(4, 4, 'Main', 0), (9, 5, 'East', 1)");
  doc_.Tables().GetGroupDataSet()->Requery();
  std::vector<std::int32_t> ids;
  ASSERT_EQ(doc_.Branches().InsertBranches(0, 2, &ids), 1);
  ASSERT_EQ(ids.size(), 2u);
  for (std::int32_t id : ids) EXPECT_EQ(BranchValue(id, "GroupID"), "-1");
}

TEST_F(BranchOperationsTest, TheLastBranchTheModelHoldsIsAddedAndTheNextRefused) {
  FillBranches(MAX_BRANCHES - 1);
  EXPECT_GT(doc_.Branches().AddBranch(1, 2), 0);
  EXPECT_EQ(Rows("BranchData"), MAX_BRANCHES);
  EXPECT_TRUE(host_.messages.empty());

  ClearEvents();
  const int undoCount = UndoCount();
  EXPECT_EQ(doc_.Branches().AddBranch(2, 3), -1);
  EXPECT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_TOO_MANY_BRANCHES});
  EXPECT_EQ(host_.messages.front().text, "A model holds at most 10000 branches.");
  EXPECT_EQ(Rows("BranchData"), MAX_BRANCHES);
  EXPECT_EQ(Attached(3), 0);
  EXPECT_EQ(UndoCount(), undoCount);
  EXPECT_TRUE(view_.events.empty());
}

TEST_F(BranchOperationsTest, AnInsertThatWouldPassTheLimitAddsNothing) {
  FillBranches(MAX_BRANCHES - 4);
  std::vector<std::int32_t> ids;
  EXPECT_EQ(doc_.Branches().InsertBranches(0, 5, &ids), -1);
  EXPECT_TRUE(host_.Showed(IDS_TOO_MANY_BRANCHES));
  EXPECT_TRUE(ids.empty());
  EXPECT_EQ(Rows("BranchData"), MAX_BRANCHES - 4);
  EXPECT_EQ(doc_.Branches().InsertBranches(0, 4, &ids), 1);
  EXPECT_EQ(Rows("BranchData"), MAX_BRANCHES);
}

TEST_F(BranchOperationsTest, InsertedBranchesAreBlankAndOneUndoTakesThemAllBack) {
  std::vector<std::int32_t> ids;
  ASSERT_EQ(doc_.Branches().InsertBranches(6, 3, &ids), 1);
  ASSERT_EQ(ids.size(), 3u);
  for (std::int32_t id : ids) {
    EXPECT_EQ(Ends(id), "0-0");
    EXPECT_EQ(BranchValue(id, "Row"), "-1");
  }
  // The grid learns where the rows go; no junction is touched.
  EXPECT_EQ(ChangeRecords(),
            (Records{{CHANGE_BRANCHES_INSERTED, 6, 3}, {CHANGE_RESULTS_STALE, -1, -1}}));
  EXPECT_EQ(Rows("JunctionData"), 3);
  EXPECT_EQ(UndoCount(), 1);
  ASSERT_TRUE(doc_.UndoLast());
  EXPECT_EQ(Rows("BranchData"), 0);
  ASSERT_TRUE(doc_.RedoLast());
  EXPECT_EQ(Rows("BranchData"), 3);
  EXPECT_EQ(doc_.Branches().InsertBranches(0, 0, &ids), 0);
}

TEST_F(BranchOperationsTest, DeletingABranchTakesItsFanItsCurveAndTheJunctionsLeftWithoutBranches) {
  const int kept = doc_.Branches().AddBranch(1, 2);
  const int branch = doc_.Branches().AddBranch(2, 8);
  ASSERT_EQ(doc_.Branches().SetBranchCellText("Description", branch, "Main drift"), 1);
  const std::int32_t fan = PlaceFan(branch);
  const std::int32_t curve = GiveCurve(fan, {{2.5, 10.0, 70.0, "a"}, {1.5, 20.0, 75.0, "b"}});
  const std::string junction8 = JunctionRow(8);
  const std::string fanRow = FanRow(fan);
  ClearEvents();

  ASSERT_TRUE(doc_.Branches().DeleteBranch(branch));
  EXPECT_EQ(Ends(branch), "");
  EXPECT_EQ(Rows("FanData"), 0);
  EXPECT_EQ(Rows("FanCurveData"), 0);
  EXPECT_FALSE(doc_.GetDatabase()->TableExists("FanCurvePointTable" + FormatInt(curve)));
  EXPECT_EQ(Attached(8), -1);  // its last branch is gone
  EXPECT_EQ(Attached(2), 1);   // still used by the kept branch
  EXPECT_EQ(Ends(kept), "1-2");
  // One batch: curve, fan, branch, then its ends leaving their junctions.
  EXPECT_EQ(ChangeRecords(), (Records{{CHANGE_FAN_CURVE_DELETED, curve, -1},
                                      {CHANGE_FAN_DELETED, fan, branch},
                                      {CHANGE_BRANCH_DELETED, branch, -1},
                                      {CHANGE_JUNCTION_DETACHED, 2, -1},
                                      {CHANGE_JUNCTION_DELETED, 8, -1}}));

  ASSERT_TRUE(doc_.UndoLast());
  const std::int32_t again = Atol(Scalar("SELECT BranchID FROM BranchData WHERE [From] = 2"));
  EXPECT_EQ(BranchValue(again, "Description"), "Main drift");
  EXPECT_EQ(Flag(again), BRANCH_FLAG_FAN);
  EXPECT_EQ(JunctionRow(8), junction8);
  EXPECT_EQ(Attached(2), 2);
  const std::int32_t newFan = Atol(Scalar("SELECT FanID FROM FanData"));
  EXPECT_EQ(Atol(Scalar("SELECT BranchID FROM FanData")), again);
  const std::int32_t newCurve = doc_.Tables().GetFanInputDataSet()->GetFanCurveID(newFan);
  EXPECT_EQ(CurvePoints(newCurve), "10@2.5/70 20@1.5/75");
  // Every column of the fan, the keys it names apart.
  std::string expected = fanRow;
  expected.replace(0, expected.find('/'), FormatInt(again));
  expected.replace(expected.find("/" + FormatInt(curve) + "/"), FormatInt(curve).size() + 2,
                   "/" + FormatInt(newCurve) + "/");
  EXPECT_EQ(FanRow(newFan), expected);

  ASSERT_TRUE(doc_.RedoLast());
  EXPECT_EQ(Rows("BranchData"), 1);
  EXPECT_EQ(Rows("FanData"), 0);
  EXPECT_EQ(Attached(8), -1);
}

TEST_F(BranchOperationsTest, DeletingABranchTakesItsFixedQuantityAndClearsFireResults) {
  const int branch = doc_.Branches().AddBranch(1, 3);
  CFixedQDataSet& fixedQs = *doc_.Tables().GetFixedQDataSet();
  const std::int32_t id = fixedQs.AddFixedQ(branch);
  ASSERT_GT(id, 0);
  ASSERT_EQ(fixedQs.SetCellText("IR", id, "i"), 1);
  doc_.Fans().SetBranchFlagBits(branch, BRANCH_FLAG_FIXED_QUANTITY | BRANCH_FLAG_FIXED_QUANTITY_IR,
                                true);
  doc_.GetDatabase()->Execute("INSERT INTO SorvaFanData DEFAULT VALUES");

  ASSERT_TRUE(doc_.Branches().DeleteBranch(branch));
  EXPECT_EQ(Rows("FixedQData"), 0);
  EXPECT_EQ(Rows("SorvaFanData"), 0);
  EXPECT_EQ(Rows("BranchData"), 0);
  // A fire run since: the branch coming back makes its results stale too.
  doc_.GetDatabase()->Execute("INSERT INTO SorvaFanData DEFAULT VALUES");
  ASSERT_TRUE(doc_.UndoLast());
  EXPECT_EQ(Rows("SorvaFanData"), 0);
  const std::int32_t again = Atol(Scalar("SELECT BranchID FROM BranchData"));
  EXPECT_EQ(Atol(Scalar("SELECT BranchID FROM FixedQData")), again);
  EXPECT_EQ(Flag(again), BRANCH_FLAG_FIXED_QUANTITY | BRANCH_FLAG_FIXED_QUANTITY_IR);
}

TEST_F(BranchOperationsTest, OneUndoOfADeletionGivesBackEveryTableExactly) {
  // A fan with its curve on one branch, a fixed quantity on another, junctions that only these
  // branches use, and a junction shared with a branch that stays.
  const int kept = doc_.Branches().AddBranch(1, 2);
  const int fanBranch = doc_.Branches().AddBranch(2, 8);
  const int fixedQBranch = doc_.Branches().AddBranch(9, 3);
  doc_.Branches().SetBranchCellText("Description", fanBranch, "with fan");
  doc_.Branches().SetBranchCellText("Width", fixedQBranch, "4.25");
  const std::int32_t fan = PlaceFan(fanBranch);
  GiveCurve(fan, {{2.5, 10.0, 70.0, "a"}, {1.5, 20.0, 75.0, "b"}});
  CFixedQDataSet& fixedQs = *doc_.Tables().GetFixedQDataSet();
  const std::int32_t fixedQ = fixedQs.AddFixedQ(fixedQBranch);
  fixedQs.SetCellText("Description", fixedQ, "regulated");
  doc_.Fans().SetBranchFlagBits(fixedQBranch, BRANCH_FLAG_FIXED_QUANTITY, true);
  const TablesText before = SnapshotModel(*doc_.GetDatabase());

  ASSERT_TRUE(doc_.Branches().DeleteBranches({fanBranch, fixedQBranch}));
  const TablesText after = SnapshotModel(*doc_.GetDatabase());
  EXPECT_EQ(Rows("BranchData"), 1);
  EXPECT_EQ(Attached(8), -1);
  EXPECT_EQ(Attached(9), -1);
  ASSERT_TRUE(doc_.UndoLast());
  EXPECT_EQ(DescribeDifferences(before, SnapshotModel(*doc_.GetDatabase())), "");
  ASSERT_TRUE(doc_.RedoLast());
  EXPECT_EQ(DescribeDifferences(after, SnapshotModel(*doc_.GetDatabase())), "");
  EXPECT_EQ(Ends(kept), "1-2");
}

TEST_F(BranchOperationsTest, DeletingSeveralStopsAtTheFirstThatCannotBeDeleted) {
  const int first = doc_.Branches().AddBranch(1, 2);
  const int second = doc_.Branches().AddBranch(2, 3);
  const int undoCount = UndoCount();
  EXPECT_TRUE(doc_.Branches().DeleteBranches({first, 99999, second}));
  EXPECT_EQ(Ends(first), "");
  EXPECT_EQ(Ends(second), "2-3");
  EXPECT_EQ(UndoCount(), undoCount + 1);
  ASSERT_TRUE(doc_.UndoLast());
  EXPECT_EQ(Rows("BranchData"), 2);
  EXPECT_EQ(Attached(1), 1);
  EXPECT_EQ(Attached(2), 2);

  // Nothing deleted: false, and no undo action.
  EXPECT_FALSE(doc_.Branches().DeleteBranches({99999, second}));
  EXPECT_FALSE(doc_.Branches().DeleteBranch(99999));
  EXPECT_EQ(UndoCount(), undoCount);
  EXPECT_EQ(Rows("BranchData"), 2);
}

// Reversing turns the branch and its fan as they are written, records no change and no step to
// undo, and tells the views to reload. Mended faults: closing lost the reversal unasked (the
// model is now marked modified), and the steps recorded before, replayed over the turned
// branch, wrote its old ends back (both stacks are now emptied).
TEST_F(BranchOperationsTest, ReversingABranchTurnsItsFanWithNoStepToUndoAndDropsTheStepsBefore) {
  const int branch = doc_.Branches().AddBranch(1, 2);
  const std::int32_t fan = PlaceFan(branch);
  doc_.Tables().GetFanInputDataSet()->MoveToBranch(fan, branch, 1, 2, nullptr);
  ASSERT_GT(doc_.Branches().SetBranchCellText("Resistance", branch, "0.5"), 0);
  ASSERT_GT(doc_.Branches().SetBranchCellText("Resistance", branch, "0.6"), 0);
  ASSERT_TRUE(doc_.UndoLast());
  ASSERT_TRUE(doc_.GetUndoRedo()->CanUndo());
  ASSERT_TRUE(doc_.GetUndoRedo()->CanRedo());
  doc_.SetModifiedFlag(false);
  const std::string status = Scalar("SELECT Modified FROM ModelInfo");
  ClearEvents();

  EXPECT_TRUE(doc_.Branches().ReverseBranch(1, 2, true));
  EXPECT_EQ(Ends(branch), "2-1");
  EXPECT_EQ(Scalar("SELECT [From] || '-' || [To] FROM FanData"), "2-1");
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_EQ(view_.Hints(), std::vector<long>{HINT_RELOAD_MAPS});
  EXPECT_EQ(Scalar("SELECT Modified FROM ModelInfo"), status);
  EXPECT_EQ(Attached(1), 1);
  EXPECT_EQ(Attached(2), 1);
  EXPECT_FALSE(doc_.GetUndoRedo()->CanUndo());
  EXPECT_FALSE(doc_.GetUndoRedo()->CanRedo());

  // Without notify: turned back all the same, no hint, answer false.
  ClearEvents();
  EXPECT_FALSE(doc_.Branches().ReverseBranch(2, 1, false));
  EXPECT_EQ(Ends(branch), "1-2");
  EXPECT_EQ(Scalar("SELECT [From] || '-' || [To] FROM FanData"), "1-2");
  EXPECT_TRUE(view_.Hints().empty());
  // No branch between those junctions: nothing changes.
  EXPECT_FALSE(doc_.Branches().ReverseBranch(5, 6, true));
  EXPECT_TRUE(view_.Hints().empty());
}

TEST_F(BranchOperationsTest, AnEndTypedIntoTheGridIsCheckedAgainstTheOtherBranches) {
  const int branch = doc_.Branches().AddBranch(1, 2);
  doc_.Branches().AddBranch(2, 3);
  const int blank = doc_.Branches().InsertBranches(0, 1, nullptr) == 1
                        ? Atol(Scalar("SELECT MAX(BranchID) FROM BranchData"))
                        : -1;
  const std::string exists = FormatString2(LoadResString(IDS_BRANCH_EXISTS), "2", "3");
  const std::string reversed = FormatString2(LoadResString(IDS_BRANCH_EXISTS_REVERSED), "3", "2");
  const std::string itself = LoadResString(IDS_BRANCH_TO_ITSELF);
  const struct {
    int branch;
    const char* value;
    bool isFrom;
    int answer;
    std::string message;
  } cases[] = {
      {branch, "1", true, 1, ""},       // the value it has
      {branch, "5", true, 1, ""},       // a new pair
      {branch, "2", true, -3, itself},  // both ends at junction 2
      {branch, "3", false, 1, ""},      // 1-3: no branch there
      {branch, "2", false, 1, ""},      // the To it has
      {99999, "4", true, 0, ""},        // no such branch
      {blank, "2", true, 1, ""},        // a blank branch takes any first end
  };
  for (const auto& c : cases) {
    std::string value = c.value, message;
    EXPECT_EQ(doc_.Branches().CheckBranchEndChange(c.branch, value, &message, c.isFrom), c.answer)
        << c.branch << " " << c.value;
    EXPECT_EQ(message, c.message) << c.branch << " " << c.value;
  }
  // Moving the branch 1-2 onto the pair 2-3 and onto 3-2.
  const int other = doc_.Branches().AddBranch(1, 3);
  std::string value = "2", message;
  EXPECT_EQ(doc_.Branches().CheckBranchEndChange(other, value, &message, true), -2);
  EXPECT_EQ(message, exists);
  value = "2";
  const int third = doc_.Branches().AddBranch(3, 4);
  EXPECT_EQ(doc_.Branches().CheckBranchEndChange(third, value, &message, false), -3);
  EXPECT_EQ(message, reversed);
  EXPECT_EQ(Ends(third), "3-4");
}

TEST_F(BranchOperationsTest, AMovedEndMovesTheJunctionCountsAndTheFanWithIt) {
  const int branch = doc_.Branches().AddBranch(1, 2);
  doc_.Branches().AddBranch(2, 3);
  const std::int32_t fan = PlaceFan(branch);
  doc_.Tables().GetFanInputDataSet()->MoveToBranch(fan, branch, 1, 2, nullptr);
  const std::string junction1 = JunctionRow(1);

  EXPECT_EQ(doc_.Branches().SetBranchCellText("From", branch, "3"), 2);
  EXPECT_EQ(Ends(branch), "3-2");
  EXPECT_EQ(Attached(1), -1);  // its only branch left
  EXPECT_EQ(Attached(3), 2);
  EXPECT_EQ(Scalar("SELECT [From] || '-' || [To] FROM FanData"), "3-2");
  // The auto length follows the new end: (30, 40, 0) to (3, 4, 12).
  EXPECT_EQ(BranchValue(branch, "Length"), "46.6");

  ASSERT_TRUE(doc_.UndoLast());
  EXPECT_EQ(Ends(branch), "1-2");
  EXPECT_EQ(JunctionRow(1), junction1);
  EXPECT_EQ(Attached(3), 1);
  EXPECT_EQ(Scalar("SELECT [From] || '-' || [To] FROM FanData"), "1-2");
  EXPECT_EQ(BranchValue(branch, "Length"), "13.0");
  ASSERT_TRUE(doc_.RedoLast());
  EXPECT_EQ(Ends(branch), "3-2");
  EXPECT_EQ(Attached(1), -1);
  EXPECT_EQ(BranchValue(branch, "Length"), "46.6");
}

TEST_F(BranchOperationsTest, ADimensionCellRecomputesTheAreaOnlyWhereTheProfileUsesIt) {
  const int branch = doc_.Branches().AddBranch(1, 2);
  ASSERT_EQ(doc_.Branches().SetBranchCellText("Height", branch, "3"), 2);
  const struct {
    unsigned profile;
    const char* column;
    const char* value;
    int answer;
    const char* area;  // after the edit; null: as before it
  } cases[] = {
      {IDS_PROFILE_RECTANGULAR, "Width", "4", 2, "12.0"},
      {IDS_PROFILE_CIRCULAR, "Width", "5", 2, nullptr},  // stored, the area kept
      {IDS_PROFILE_CIRCULAR, "Diameter", "2", 2, "3.141592654"},
      {IDS_PROFILE_ARCHED, "Description", "x", 1, nullptr},
      {IDS_PROFILE_RECTANGULAR, "Width", "2", 2, "6.0"},
  };
  for (const auto& c : cases) {
    doc_.Branches().SetBranchCellText("Airway Profile", branch, LoadResString(c.profile));
    const std::string before = BranchValue(branch, "Area");
    EXPECT_EQ(doc_.Branches().SetBranchCellText(c.column, branch, c.value), c.answer) << c.column;
    EXPECT_EQ(BranchValue(branch, "Area"), c.area ? c.area : before)
        << c.column << " " << c.profile;
  }
  EXPECT_EQ(BranchValue(branch, "Width"), "2.0");
}

}  // namespace
}  // namespace galv::test

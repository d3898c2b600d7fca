// Undo and redo of fan and fan-curve changes: every column of a deleted fan and its curve comes
// back, re-created rows are found again by the rest of the action, and the branches' fan flags
// follow.
#include <gtest/gtest.h>

#include "document/fan_area.h"
#include "document/fan_document_strings.h"
#include "document/junction_area.h"
#include "document/model_tables.h"
#include "platform/text/number_text.h"
#include "tests/document/fan_document_fixture.h"
#include "tests/document/user_edits.h"

namespace galv::test {
namespace {

using Records = std::vector<std::vector<int>>;

// Takes the fan row and the curve points as text before the deletion, then compares what undo
// re-creates with those snapshots. The curve returns under a new id, so the ids are read afresh
// after each undo.
TEST_F(FanDocumentTest, UndoingAFanDeletionBringsTheFanAndItsCurveBackWhole) {
  const std::int32_t branch = AddBranch(3, 4);
  const std::int32_t fan = PlaceFan(branch);
  const std::int32_t curve = GiveCurve(fan, {{2.5, 10.0, 70.0, "a"}, {1.5, 20.0, 75.0, "b"}});
  const std::string row = FanRow(fan);
  const std::string points = CurvePoints(curve);
  ASSERT_EQ(points, "10@2.5/70 20@1.5/75");
  ASSERT_TRUE(doc_.Fans().DeleteFan(fan));
  EXPECT_EQ(Flag(branch), 0);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM FanData"), "0");
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM FanCurveData"), "0");
  // A curve's points live in a table of their own, named after the curve's id, so deleting a curve
  // has to drop a table as well as its FanCurveData row.
  EXPECT_FALSE(doc_.GetDatabase()->TableExists("FanCurvePointTable" + std::to_string(curve)));

  // The second round is the harder one: its undo and redo work on rows that the first round
  // re-created, so an action still holding the original curve id would miss them.
  for (int round = 0; round < 2; ++round) {
    // Drops the records of the deletion or of the previous round's redo, so that the list compared
    // below holds the undo's own.
    view_.events.clear();
    ASSERT_TRUE(doc_.UndoLast());
    EXPECT_EQ(Flag(branch), BRANCH_FLAG_FAN);
    const std::int32_t again = Atol(Scalar("SELECT FanID FROM FanData"));
    const std::int32_t newCurve = doc_.Tables().GetFanInputDataSet()->GetFanCurveID(again);
    ASSERT_GT(newCurve, 0);
    EXPECT_NE(newCurve, curve);
    // The fan's columns, its link to the re-created curve apart.
    std::string expected = row;
    // The slashes are part of the search so that the id can't match inside a longer number. With
    // ids 7 and 8, the three characters "/7/" become "/8/", hence the size plus 2.
    expected.replace(expected.find("/" + std::to_string(curve) + "/"),
                     std::to_string(curve).size() + 2, "/" + std::to_string(newCurve) + "/");
    EXPECT_EQ(FanRow(again), expected);
    EXPECT_EQ(CurvePoints(newCurve), points);
    std::string name, setting, comments;
    ASSERT_TRUE(doc_.Tables().GetFanCurveSet()->GetCurveNames(newCurve, name, setting, comments));
    EXPECT_EQ(name + "/" + setting + "/" + comments, "Axial/blade 25/as measured");
    // The fan came back first (undo walks backwards), then its curve.
    EXPECT_EQ(AllRecords(view_), (Records{{CHANGE_FAN_ADDED, again, branch},
                                          {CHANGE_FAN_CURVE_ADDED, newCurve, again}}));

    ASSERT_TRUE(doc_.RedoLast());
    EXPECT_EQ(Flag(branch), 0);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM FanData"), "0");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM FanCurveData"), "0");  // no curve left behind
    EXPECT_FALSE(doc_.GetDatabase()->TableExists("FanCurvePointTable" + std::to_string(newCurve)));
  }
}

// The opposite direction: here redo is what re-creates the rows. A single undo must take away both
// fan and curve, and the second round's undo must find the rows that the first redo made.
TEST_F(FanDocumentTest, UndoingAnAddedFanRemovesItsCurveAndRedoBringsBothBack) {
  const std::int32_t branch = AddBranch(5, 6);
  const std::int32_t fan = AddBoosterFanWithCurve(branch);
  const std::int32_t curve = doc_.Tables().GetFanInputDataSet()->GetFanCurveID(fan);
  ASSERT_EQ(CurvePoints(curve), "10@2.5/70 20@1.5/75");
  ASSERT_EQ(Flag(branch), BRANCH_FLAG_FAN);

  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(doc_.UndoLast());
    EXPECT_EQ(Flag(branch), 0);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM FanData"), "0");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM FanCurveData"), "0");
    // Searches by pattern instead of by one id, so a point table left under an id from an earlier
    // round is caught too.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM sqlite_master WHERE name LIKE 'FanCurvePointTable%'"),
              "0");

    ASSERT_TRUE(doc_.RedoLast());
    EXPECT_EQ(Flag(branch), BRANCH_FLAG_FAN);
    const std::int32_t again = Atol(Scalar("SELECT FanID FROM FanData"));
    const std::int32_t newCurve = doc_.Tables().GetFanInputDataSet()->GetFanCurveID(again);
    ASSERT_GT(newCurve, 0);
    // In SQLite, || gives NULL as soon as one operand is NULL, so a single column lost in the redo
    // spoils the whole string.
    EXPECT_EQ(Scalar("SELECT [Fan Pressure] || '/' || [Fans in Series] || '/' || Description "
                     "FROM FanData"),
              "0.75/2/Booster fan");
    EXPECT_EQ(CurvePoints(newCurve), "10@2.5/70 20@1.5/75");
    EXPECT_EQ(Scalar("SELECT Name || '/' || [Actual Air Density] FROM FanCurveData"), "Drawn/1.1");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM FanCurveData"), "1");
  }
}

// Replacing a curve keeps its id, unlike deleting and re-creating it, so the same id serves for
// every check before and after undo and redo.
TEST_F(FanDocumentTest, AReplacedCurveGetsItsOldPointsAndHeaderBack) {
  const std::int32_t branch = AddBranch(1, 2);
  const std::int32_t fan = PlaceFan(branch);
  const std::int32_t curve = GiveCurve(fan, {{2.0, 5.0, 60.0, "x"}});
  ASSERT_TRUE(EditFanCurve(doc_, fan, [](FanCurveDialogData& editor) {
    editor.setting = "blade 35";
    editor.points.rows = {{"6", "2.2", "66", "", "y"}, {"12", "1.1", "", "", "z"}};
  }));
  const std::string edited = CurvePoints(curve);
  ASSERT_EQ(edited, "6@2.2/66 12@1.1/0");
  view_.events.clear();
  ASSERT_TRUE(doc_.UndoLast());
  // One point again, not two: undo puts the old set in place of the edited one and doesn't merge
  // them.
  EXPECT_EQ(CurvePoints(curve), "5@2/60");
  EXPECT_EQ(Scalar("SELECT Setting FROM FanCurveData"), "blade 25");
  EXPECT_EQ(AllRecords(view_), (Records{{CHANGE_FAN_CURVE_REPLACED, curve, fan}}));
  ASSERT_TRUE(doc_.RedoLast());
  EXPECT_EQ(CurvePoints(curve), edited);
  EXPECT_EQ(Scalar("SELECT Setting FROM FanCurveData"), "blade 35");
}

TEST_F(FanDocumentTest, FanDataEditsUndoAndRedoExactly) {
  const std::int32_t branch = AddBranch(1, 2);
  const std::int32_t fan = PlaceFan(branch);
  const std::string before = FanRow(fan);
  ASSERT_TRUE(EditFanInDialog(doc_, fan, [](FanDataDialogData& dialog) {
    // As a double this sum is 0.30000000000000004, not 0.3, so a value rounded on its way through
    // undo and redo would fail the exact comparison at the end.
    dialog.fanPressure = 0.1 + 0.2;
    dialog.fanStatus = 1;
    dialog.description = "Standby";
  }));
  const std::string after = FanRow(fan);
  // Without a real difference between the two rows, the undo and redo checks below would pass even
  // if nothing were restored.
  ASSERT_NE(after, before);
  view_.events.clear();
  ASSERT_TRUE(doc_.UndoLast());
  EXPECT_EQ(FanRow(fan), before);
  EXPECT_EQ(AllRecords(view_), (Records{{CHANGE_FAN_DATA, fan, -1}}));
  ASSERT_TRUE(doc_.RedoLast());
  EXPECT_EQ(FanRow(fan), after);
  ASSERT_TRUE(doc_.Tables().GetFanInputDataSet()->FindFan(fan));
  EXPECT_EQ(doc_.Tables().GetFanInputDataSet()->m_dFanPressure, 0.1 + 0.2);
}

TEST_F(FanDocumentTest, MovingAFanMovesTheFanFlagAndUndoMovesItBack) {
  const std::int32_t first = AddBranch(3, 4);
  // The second branch starts with another bit set, to show that moving the fan and undoing the
  // move change the fan bit alone.
  const std::int32_t second = AddBranch(7, 8, 0x20);
  const std::int32_t fan = PlaceFan(first);
  ASSERT_TRUE(doc_.Fans().MoveFanToBranch(fan, second));
  EXPECT_EQ(Flag(first), 0);
  EXPECT_EQ(Flag(second), 0x20 | BRANCH_FLAG_FAN);
  // The fan's row holds its own copy of the branch's end junctions, so a move has to rewrite these
  // along with BranchID.
  EXPECT_EQ(Scalar("SELECT BranchID || '/' || [From] || '-' || [To] FROM FanData"),
            std::to_string(second) + "/7-8");

  ASSERT_TRUE(doc_.UndoLast());
  EXPECT_EQ(Flag(first), BRANCH_FLAG_FAN);
  EXPECT_EQ(Flag(second), 0x20);
  EXPECT_EQ(Scalar("SELECT BranchID || '/' || [From] || '-' || [To] FROM FanData"),
            std::to_string(first) + "/3-4");
  ASSERT_TRUE(doc_.RedoLast());
  EXPECT_EQ(Flag(first), 0);
  EXPECT_EQ(Flag(second), 0x20 | BRANCH_FLAG_FAN);
}

// What occupies the target here is a fixed quantity flag, not a second fan. Each refused move must
// leave the fan's row and both branches' flags as they were.
TEST_F(FanDocumentTest, AFanIsNotMovedOntoABranchThatCarriesOneAlready) {
  const std::int32_t first = AddBranch(3, 4);
  const std::int32_t taken = AddBranch(7, 8, BRANCH_FLAG_FIXED_QUANTITY);
  const std::int32_t fan = PlaceFan(first);
  const std::string row = FanRow(fan);
  EXPECT_FALSE(doc_.Fans().MoveFanToBranch(fan, taken));
  EXPECT_TRUE(host_.Showed(IDS_BRANCH_HAS_FIXEDQ));
  EXPECT_NE(host_.messages.back().text.find("7"), std::string::npos);
  EXPECT_FALSE(doc_.Fans().MoveFanToBranch(fan, 999));        // no such branch
  EXPECT_FALSE(doc_.Fans().MoveFanToBranch(fan + 1, taken));  // no such fan
  EXPECT_FALSE(doc_.Fans().MoveFanToBranch(fan, first));      // there already
  EXPECT_EQ(FanRow(fan), row);
  EXPECT_EQ(Flag(first), BRANCH_FLAG_FAN);
  EXPECT_EQ(Flag(taken), BRANCH_FLAG_FIXED_QUANTITY);
  // Refused moves put nothing on the undo stack. The check also relies on PlaceFan leaving no undo
  // step behind.
  EXPECT_FALSE(Stacks().CanUndo());
}

TEST_F(FanDocumentTest, RenumberingAJunctionRenumbersTheJunctionsFansAndFixedQuantitiesCopy) {
  const std::int32_t branch = AddBranch(3, 4);
  PlaceFan(branch);  // between 3 and 4
  CFixedQDataSet& fixedQs = *doc_.Tables().GetFixedQDataSet();
  // This branch shares junction 4 with the fan's branch but at its other end, so the renumbering
  // is tested in the To column for the fan and in the From column for the fixed quantity.
  const std::int32_t fixedQ = fixedQs.AddFixedQ(AddBranch(4, 5));
  fixedQs.MoveToBranch(fixedQ, fixedQs.m_nBranchID, 4, 5, nullptr);
  doc_.Junctions().RenumberJunction(4, 40);
  EXPECT_EQ(Scalar("SELECT [From] || '-' || [To] FROM FanData"), "3-40");
  EXPECT_EQ(Scalar("SELECT [From] || '-' || [To] FROM FixedQData"), "40-5");
}

}  // namespace
}  // namespace galv::test

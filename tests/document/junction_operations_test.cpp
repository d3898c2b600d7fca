// The document's junction operations: numbering new junctions, the limit, branch ends arriving
// and leaving, deleting, moving, cell and dialog edits (renumbering the references with the
// junction), distances and the plain setters the schematic uses.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/branch_area.h"
#include "document/junction_area.h"
#include "platform/text/format_string.h"
#include "document/model_dialog_data.h"
#include "document/model_tables.h"
#include "document/network_edit_strings.h"
#include "document/settings_names.h"
#include "document/undo_recording.h"
#include "document/update_batch.h"
#include "modeldb/fixed_q_data_set.h"
#include "modeldb/group_data_set.h"
#include "modeldb/junction_data_set.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"
#include "tests/document/network_edit_fixture.h"

namespace galv::test {
namespace {

using Records = std::vector<std::vector<int>>;

// Runs the junction operations on a small network and compares the stored rows, the change records
// sent to the view, the messages and the undo stack. Junctions are known by their number, which
// branches, fans and fixed quantities repeat as their ends, so a renumbering has to reach four
// tables. Operations called alone make an undo action of their own, while those called inside an
// open CUndoRecording join it. Several tests clear the recorded events just before the call under
// test, since setting up the network produces events too.
class JunctionOperationsTest : public NetworkEditTest {
 protected:
  // Gives an empty text for a setting without a row as well as for one stored empty.
  std::string Setting(const char* name) {
    return Scalar(std::string("SELECT [Item Value] FROM MiscData WHERE [Item Name] = '") + name +
                  "'");
  }
};

TEST_F(JunctionOperationsTest, NewJunctionsFillGapsFromOneUnlessTheNextNumberIsSet) {
  PlaceJunction(1, 0, 0, 0);
  PlaceJunction(3, 0, 0, 0);
  // With 1 and 3 taken the gap at 2 is filled first, and then 4 follows.
  EXPECT_EQ(doc_.Junctions().CreateJunction(), 2);
  EXPECT_EQ(doc_.Junctions().CreateJunction(), 4);
  EXPECT_EQ(Setting(settings::kUseLeastJunctionNumber), "1");  // added with its default
  EXPECT_EQ(Setting(settings::kNextJunctionNumber), "");       // neither read nor advanced

  // From here the search starts at the stored next number instead of at 1.
  ASSERT_TRUE(doc_.SetMiscInt(settings::kUseLeastJunctionNumber, 0, true));
  ASSERT_TRUE(doc_.SetMiscLong(settings::kNextJunctionNumber, 9999, true));
  EXPECT_EQ(doc_.Junctions().CreateJunction(), 9999);
  EXPECT_EQ(doc_.Junctions().CreateJunction(), 10000);
  // After 9999 was made the stored number moved on to 10000; after 10000 itself it stays there,
  // which is why the next search begins at a taken number.
  EXPECT_EQ(Setting(settings::kNextJunctionNumber), "10000");
  // From 10000, which is taken, the search wraps to the least free number.
  EXPECT_EQ(doc_.Junctions().CreateJunction(), 5);
  // The wrapped search stores its own successor, 5 + 1, so later junctions carry on from there.
  EXPECT_EQ(Setting(settings::kNextJunctionNumber), "6");
}

TEST_F(JunctionOperationsTest, ANewJunctionIsOneUndoActionAndKeepsItsNumberOnRedo) {
  const int number = doc_.Junctions().CreateJunction();
  ASSERT_EQ(number, 1);
  // Keeps the whole row as text, so that the redo is compared in all that JunctionRow shows and
  // not by number alone.
  const std::string row = JunctionRow(number);
  EXPECT_EQ(ChangeRecords(), (Records{{CHANGE_JUNCTION_ADDED, 1, -1}}));
  ASSERT_TRUE(doc_.UndoLast());
  EXPECT_EQ(Rows("JunctionData"), 0);
  ASSERT_TRUE(doc_.RedoLast());
  EXPECT_EQ(JunctionRow(number), row);
}

TEST_F(JunctionOperationsTest, TheLastJunctionTheModelHoldsIsMadeAndTheNextRefused) {
  // Leaves room for exactly one more junction. The filled numbers start at 101, so the last one
  // made gets number 1.
  FillJunctions(MAX_JUNCTIONS - 1, 101);
  EXPECT_EQ(doc_.Junctions().CreateJunction(), 1);
  EXPECT_TRUE(host_.messages.empty());
  ClearEvents();
  EXPECT_EQ(doc_.Junctions().CreateJunction(), -1);
  EXPECT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_TOO_MANY_JUNCTIONS});
  EXPECT_EQ(host_.messages.front().text, "A model holds at most 7000 junctions.");
  EXPECT_EQ(Rows("JunctionData"), MAX_JUNCTIONS);
  // The refusal comes before anything is stored: the number of rows stays at the limit and the
  // view hears nothing.
  EXPECT_TRUE(view_.events.empty());
}

TEST_F(JunctionOperationsTest, BranchEndsCountAtJunctionsAndTheLastOneLeavingDeletesIt) {
  PlaceJunction(4, 1, 2, 3);
  // The steps build on one another and must keep their order. The answer is 1 when only the count
  // changed, 2 when the junction was made or deleted with it, and 0 when nothing happened.
  // Junction 6 appears with its first branch end and goes with its last; junction number 0 is no
  // junction.
  const struct {
    bool attach;
    int number;
    int answer;
    int kind;
    int count;  // afterwards, -1 gone
  } steps[] = {
      {true, 4, 1, CHANGE_JUNCTION_ATTACHED, 1},
      {true, 4, 1, CHANGE_JUNCTION_ATTACHED, 2},
      {true, 6, 2, CHANGE_JUNCTION_ADDED, 1},
      {false, 4, 1, CHANGE_JUNCTION_DETACHED, 1},
      {false, 6, 2, CHANGE_JUNCTION_DELETED, -1},
      {false, 6, 0, 0, -1},
      {true, 0, 0, 0, -1},
  };
  for (const auto& step : steps) {
    // Each step is judged by its own records only.
    ClearEvents();
    const int answer = step.attach ? doc_.Junctions().AttachBranchToJunction(step.number, false)
                                   : doc_.Junctions().DetachBranchFromJunction(step.number);
    EXPECT_EQ(answer, step.answer) << step.attach << " " << step.number;
    EXPECT_EQ(Attached(step.number), step.count) << step.attach << " " << step.number;
    const Records records = ChangeRecords();
    if (step.kind == 0)
      EXPECT_TRUE(records.empty());
    else
      EXPECT_EQ(records.front(), (std::vector<int>{step.kind, step.number, -1}));
  }
}

TEST_F(JunctionOperationsTest, AJunctionWithBranchesIsDeletedOnlyWhenForced) {
  PlaceJunction(5, 1, 2, 3);
  doc_.Junctions().AttachBranchToJunction(5, false);
  doc_.Junctions().AttachBranchToJunction(5, false);
  const std::string row = JunctionRow(5);
  // Two branch ends are counted here, so the unforced deletion answers 0, tells the user why and
  // leaves the count at 2.
  EXPECT_EQ(doc_.Junctions().DeleteJunction(5, false), 0);
  EXPECT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_JUNCTION_HAS_BRANCHES});
  EXPECT_EQ(Attached(5), 2);
  EXPECT_EQ(doc_.Junctions().DeleteJunction(5, true), 1);
  EXPECT_EQ(Attached(5), -1);
  // Nothing is left to delete. The undo that follows must reach the forced deletion, so this call
  // may not leave a step of its own.
  EXPECT_EQ(doc_.Junctions().DeleteJunction(5, true), 0);
  ASSERT_TRUE(doc_.UndoLast());
  EXPECT_EQ(JunctionRow(5), row);
}

TEST_F(JunctionOperationsTest, MovingAJunctionStoresThePlanesAxesAndRecordsByMode) {
  PlaceJunction(7, 10, 20, 30);
  // The points are (1,2), (3,4), (5,6), (7,8) and (9,10) in turn. The plan stores them as X and Y,
  // the long section as X and Z, the cross-section as Y and Z. So (3,4) in the long section turns
  // 1/2/30 into 3/2/4. Modes 0 and 1 store without an undo action of their own, mode 3 adds one,
  // and mode 2 is refused.
  const struct {
    int plane;
    int mode;
    bool result;
    const char* xyz;
    int undoActions;  // added by the move
  } cases[] = {
      {AxisPlan, 0, true, "1.0/2.0/30.0", 0},
      {AxisLong, 3, true, "3.0/2.0/4.0", 1},
      {AxisCross, 3, true, "3.0/5.0/6.0", 1},
      {AxisPlan, 1, true, "7.0/8.0/6.0", 0},  // no action open: nothing kept for undo
      {AxisPlan, 2, false, "7.0/8.0/6.0", 0},
  };
  int x = 1, y = 2;
  for (const auto& c : cases) {
    const int before = UndoCount();
    EXPECT_EQ(doc_.Junctions().MoveJunction(7, JunctionPoint{x, y}, c.plane, c.mode), c.result)
        << c.mode;
    EXPECT_EQ(Scalar("SELECT [X Coord] || '/' || [Y Coord] || '/' || [Z Coord] FROM JunctionData"),
              c.xyz)
        << c.mode;
    EXPECT_EQ(UndoCount() - before, c.undoActions) << c.mode;
    // Fresh values for each case show which move wrote a coordinate.
    x += 2;
    y += 2;
  }
  // Junction 8 does not exist, so even the recording mode answers false.
  EXPECT_FALSE(doc_.Junctions().MoveJunction(8, JunctionPoint{1, 1}, AxisPlan, 3));
  // Mode 1 inside the schematic's own action, which the undo takes back whole.
  {
    // The braces end the batch and the recording before the undo below, which needs the action to
    // be complete.
    CUpdateBatch batch(doc_);
    CUndoRecording undo(doc_, IDS_UNDO_EDIT_JUNCTION, 7, 0);
    EXPECT_TRUE(doc_.Junctions().MoveJunction(7, JunctionPoint{50, 60}, AxisPlan, 1));
  }
  ASSERT_TRUE(doc_.UndoLast());
  EXPECT_EQ(Scalar("SELECT [X Coord] || '/' || [Y Coord] FROM JunctionData"), "7.0/8.0");
}

TEST_F(JunctionOperationsTest, AMovedCoordinateCellGivesTheAutoLengthBranchesTheirNewLength) {
  PlaceJunction(1, 0, 0, 0);
  PlaceJunction(2, 3, 4, 12);
  PlaceJunction(3, 0, 10, 0);
  // From (0,0,0) to (3,4,12) the length is the root of 9 + 16 + 144, which is 13. The second
  // branch runs 10 along Y and does not touch junction 2, so it must keep its length.
  const int at = doc_.Branches().AddBranch(1, 2);
  const int away = doc_.Branches().AddBranch(1, 3);
  ASSERT_EQ(BranchValue(at, "Length"), "13.0");
  ASSERT_EQ(BranchValue(away, "Length"), "10.0");
  const std::string rows = "SELECT group_concat(Row) FROM (SELECT Row FROM BranchData ORDER BY 1)";
  // Rows of -1 are not numbered yet.
  ASSERT_EQ(Scalar(rows), "-1,-1");
  ClearEvents();
  EXPECT_TRUE(doc_.Junctions().SetJunctionCellText("Z Coord", 2, "0"));
  // With Z at 0 the root of 9 + 16 remains, which is 5.
  EXPECT_EQ(BranchValue(at, "Length"), "5.0");
  EXPECT_EQ(BranchValue(away, "Length"), "10.0");
  // The branches are listed in row order, their rows numbered 1 to n on the way.
  EXPECT_EQ(Scalar(rows), "1,2");
  EXPECT_EQ(ChangeRecords(),
            (Records{{CHANGE_JUNCTION_DATA, 2, -1}, {CHANGE_BRANCH_DATA, at, -1}}));
  // The length comes back with the coordinate.
  ASSERT_TRUE(doc_.UndoLast());
  EXPECT_EQ(JunctionValue(2, "Z Coord"), "12.0");
  EXPECT_EQ(BranchValue(at, "Length"), "13.0");
  EXPECT_FALSE(doc_.Junctions().SetJunctionCellText("Z Coord", 2, "12"));  // the value it has
  // A junction that does not exist answers false, just like an unchanged value.
  EXPECT_FALSE(doc_.Junctions().SetJunctionCellText("Temperature", 99, "12"));
}

TEST_F(JunctionOperationsTest, RenumberingInTheDialogTakesTheBranchFanAndFixedQuantityEnds) {
  PlaceJunction(12, 0, 0, 0);
  PlaceJunction(13, 3, 4, 0);
  const int branch = doc_.Branches().AddBranch(12, 13);
  const std::int32_t fan = PlaceFan(branch);
  // Stores the ends 12 and 13 with the fan, so that there is something for the renumbering to
  // follow.
  doc_.Tables().GetFanInputDataSet()->MoveToBranch(fan, branch, 12, 13, nullptr);
  // Runs the other way round, so that junction 12 is a From end in one branch and a To end in the
  // other.
  const int other = doc_.Branches().AddBranch(13, 12);
  const std::int32_t fixedQ = doc_.Tables().GetFixedQDataSet()->AddFixedQ(other);
  doc_.Tables().GetFixedQDataSet()->MoveToBranch(fixedQ, other, 13, 12, nullptr);
  host_.ExpectDialog<JunctionDialogFields>(IDD_JUNCTION_DATA, [](JunctionDialogFields& d) {
    EXPECT_EQ(d.junctionNumber, 12);
    // The dialog gets the numbers in use, its own included.
    EXPECT_EQ(d.existingNumbers, (std::vector<std::int32_t>{12, 13}));
    d.junctionNumber = 40;
    d.temperature = 31.5;
    return IDOK;
  });
  ClearEvents();
  EXPECT_TRUE(doc_.Junctions().EditJunction(12));
  EXPECT_EQ(Attached(12), -1);
  // Both branch ends go over with the number, so the count stays 2.
  EXPECT_EQ(Attached(40), 2);
  EXPECT_EQ(JunctionValue(40, "Temperature"), "31.5");
  EXPECT_EQ(Ends(branch), "40-13");
  EXPECT_EQ(Ends(other), "13-40");
  EXPECT_EQ(Scalar("SELECT [From] || '-' || [To] FROM FanData"), "40-13");
  EXPECT_EQ(Scalar("SELECT [From] || '-' || [To] FROM FixedQData"), "13-40");
  // The view is told the new number, since by then no junction 12 exists.
  EXPECT_EQ(ChangeRecords().front(), (std::vector<int>{CHANGE_JUNCTION_DATA, 40, -1}));

  // The junction, both branches, the fan and the fixed quantity come back in a single undo.
  ASSERT_TRUE(doc_.UndoLast());
  EXPECT_EQ(Attached(12), 2);
  EXPECT_EQ(Attached(40), -1);
  EXPECT_EQ(Ends(branch), "12-13");
  EXPECT_EQ(Scalar("SELECT [From] || '-' || [To] FROM FanData"), "12-13");
  EXPECT_EQ(Scalar("SELECT [From] || '-' || [To] FROM FixedQData"), "13-12");
  ASSERT_TRUE(doc_.RedoLast());
  EXPECT_EQ(Ends(branch), "40-13");
}

TEST_F(JunctionOperationsTest, TheDialogCancelledOrAskingForATakenNumberRenumbersNothing) {
  PlaceJunction(12, 0, 0, 0);
  PlaceJunction(13, 3, 4, 0);
  const int branch = doc_.Branches().AddBranch(12, 13);
  host_.ExpectDialog<JunctionDialogFields>(IDD_JUNCTION_DATA, [](JunctionDialogFields& d) {
    // The changed field is thrown away, because the dialog does not end with IDOK.
    d.junctionNumber = 40;
    return IDCANCEL;
  });
  EXPECT_FALSE(doc_.Junctions().EditJunction(12));
  // Fault mended: a number in use reached the renumbering of the references, which moved the
  // ends at 12 onto junction 13 although junction 12 kept its number.
  host_.ExpectDialog<JunctionDialogFields>(IDD_JUNCTION_DATA, [](JunctionDialogFields& d) {
    d.junctionNumber = 13;
    return IDOK;
  });
  EXPECT_FALSE(doc_.Junctions().EditJunction(12));
  EXPECT_EQ(Ends(branch), "12-13");
  EXPECT_EQ(Attached(12), 1);
}

TEST_F(JunctionOperationsTest, TheDialogAtAPointPlacesTheJunctionItNames) {
  PlaceJunction(4, 0, 0, 0);
  // This junction has a Z but neither X nor Y, so it has no place in the plan yet.
  PlaceJunction(9, COORD_UNSET, COORD_UNSET, -5);
  host_.ExpectDialog<JunctionDialogFields>(IDD_JUNCTION_DATA, [](JunctionDialogFields& d) {
    EXPECT_TRUE(d.presetFromPoint);
    EXPECT_EQ(d.x, 120.0);
    EXPECT_EQ(d.y, -35.0);
    d.junctionNumber = 9;  // the junction without a place
    return IDOK;
  });
  // The call is made for junction 4, but the number entered in the dialog decides which junction
  // gets the point.
  EXPECT_TRUE(doc_.Junctions().EditJunctionAtPoint(4, 120, -35));
  EXPECT_EQ(Scalar("SELECT [X Coord] || '/' || [Y Coord] || '/' || [Junction Flag] FROM "
                   "JunctionData WHERE [Junction Number] = 9"),
            "120.0/-35.0/7");
  EXPECT_EQ(JunctionValue(4, "X Coord"), "0.0");
  // The undo action carries the number of the junction that was placed, 9, and not the 4 the call
  // began with.
  EXPECT_EQ(doc_.GetUndoRedo()->PeekUndo()->m_nID1, 9);
}

TEST_F(JunctionOperationsTest, TheNumberingDialogStoresOnlyWhatChanged) {
  PlaceJunction(1, 0, 0, 0);
  PlaceJunction(2, 0, 0, 0);
  host_.ExpectDialog<JunctionCreationFields>(IDD_JUNCTION_CREATION, [](JunctionCreationFields& d) {
    EXPECT_EQ(d.useLeastNumber, 1);
    EXPECT_EQ(d.junctionNumber, 3);  // the first free number from the stored 1
    // Only the option is changed; the offered number 3 is accepted as it stands and stored with
    // it.
    d.useLeastNumber = 0;
    return IDOK;
  });
  doc_.Junctions().OnJunctionCreation();
  EXPECT_EQ(Setting(settings::kUseLeastJunctionNumber), "0");
  EXPECT_EQ(Setting(settings::kNextJunctionNumber), "3");
  // These settings are stored without an undo action.
  EXPECT_EQ(UndoCount(), 0);
  host_.ExpectDialog<JunctionCreationFields>(IDD_JUNCTION_CREATION, [](JunctionCreationFields& d) {
    d.junctionNumber = 50;
    return IDCANCEL;
  });
  doc_.Junctions().OnJunctionCreation();
  EXPECT_EQ(Setting(settings::kNextJunctionNumber), "3");
}

TEST_F(JunctionOperationsTest, DistancesNeedEveryCoordinateAndStayBelowAMillionKilometres) {
  PlaceJunction(1, 0, 0, 0);
  PlaceJunction(2, 3, 4, 12);
  PlaceJunction(3, 1, 1, COORD_UNSET);
  PlaceJunction(4, 2e9, 0, 0);
  // A value no distance can have, so that an untouched output shows.
  double distance = -1.0;
  EXPECT_EQ(doc_.Junctions().JunctionDistance(1, 2, distance), 1);
  EXPECT_EQ(distance, 13.0);
  distance = -1.0;
  // Junction 3 has no Z, and 99 does not exist: both give 0 without a message and leave the output
  // alone.
  EXPECT_EQ(doc_.Junctions().JunctionDistance(1, 3, distance), 0);
  EXPECT_EQ(doc_.Junctions().JunctionDistance(1, 99, distance), 0);
  EXPECT_EQ(distance, -1.0);
  EXPECT_TRUE(host_.messages.empty());
  // A distance of 2e9 is past the limit. This has an answer of its own, -2, and a message, and
  // again writes no distance.
  EXPECT_EQ(doc_.Junctions().JunctionDistance(1, 4, distance), -2);
  EXPECT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_JUNCTION_DISTANCE_TOO_LARGE});
  EXPECT_EQ(host_.messages.front().type, MB_OK | MB_ICONEXCLAMATION);
  EXPECT_EQ(distance, -1.0);
}

// Whole numbers as the schematic places junctions: 0.5 added and the rest cut toward zero, so
// -2.7 gives -2 and -0.4 gives 0.
TEST_F(JunctionOperationsTest, CoordinatesAreRoundedByAddingAHalfAndCuttingTowardZero) {
  PlaceJunction(1, -2.7, 2.5, -0.4);
  PlaceJunction(2, 5, COORD_UNSET, COORD_UNSET);
  // Gives -3.5 + 0.5 = -3, -0.5 + 0.5 = 0 and 7.49 + 0.5 = 7.99, cut to 7.
  PlaceJunction(3, -3.5, -0.5, 7.49);
  JunctionPoint point;
  ASSERT_TRUE(doc_.Junctions().GetJunctionCoords(1, point, AxisPlan));
  EXPECT_EQ(point.x, -2);
  EXPECT_EQ(point.y, 3);
  // The cross-section takes its point from Y and Z: 2.5 becomes 3 and -0.4 becomes 0.
  ASSERT_TRUE(doc_.Junctions().GetJunctionCoords(1, point, AxisCross));
  EXPECT_EQ(point.x, 3);
  EXPECT_EQ(point.y, 0);
  // The plan needs both X and Y, and this junction has no Y.
  EXPECT_FALSE(doc_.Junctions().GetJunctionCoords(2, point, AxisPlan));
  // Starting from 9 shows that the zeros below were written. Unlike GetJunctionCoords, this
  // reading succeeds with unset coordinates and gives them as 0.
  int x = 9, y = 9, z = 9;
  ASSERT_TRUE(doc_.Junctions().GetJunctionXYZ(2, x, y, z));
  EXPECT_EQ(x, 5);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(z, 0);
  ASSERT_TRUE(doc_.Junctions().GetJunctionXYZ(3, x, y, z));
  EXPECT_EQ(x, -3);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(z, 7);
  EXPECT_FALSE(doc_.Junctions().GetJunctionXYZ(4, x, y, z));
}

TEST_F(JunctionOperationsTest, ThePlainSettersJoinTheSchematicsUndoAction) {
  // Takes the mark from the existing groups, so that the group inserted next is the only default
  // one.
  doc_.GetDatabase()->Execute("UPDATE GroupData SET IsDefault = 0");
  doc_.GetDatabase()->Execute(
      "INSERT INTO GroupData (GroupID, [Group Number], [Group Name], [Default ZCoord], IsDefault)"
      " VALUES (3, 3, 'Level 2', -120.75, 1)");
  doc_.Tables().GetGroupDataSet()->Requery();
  // The schematic's placing of a junction in the cross-section: one action.
  int number = -1;
  {
    // Creating, moving and setting X would otherwise not share a step; the open recording gathers
    // them into one.
    CUpdateBatch batch(doc_);
    CUndoRecording undo(doc_, IDS_UNDO_ADD_JUNCTION);
    number = doc_.Junctions().CreateJunction();
    ASSERT_GT(number, 0);
    // In the cross-section the point (40, -80) is Y and Z; X is set separately in the next call.
    EXPECT_TRUE(doc_.Junctions().MoveJunction(number, JunctionPoint{40, -80}, AxisCross, 3));
    EXPECT_EQ(doc_.Junctions().SetJunctionX(number, 15.5), 1);
  }
  EXPECT_EQ(UndoCount(), 1);
  const std::string row = JunctionRow(number);
  EXPECT_EQ(Scalar("SELECT [X Coord] || '/' || [Y Coord] || '/' || [Z Coord] FROM JunctionData"),
            "15.5/40.0/-80.0");
  EXPECT_EQ(doc_.Junctions().SetJunctionDefaultZ(number), 1);  // outside an action: stored only
  // The group's default of -120.75 arrives as the whole number -120.
  EXPECT_EQ(JunctionValue(number, "Z Coord"), "-120.0");
  EXPECT_EQ(UndoCount(), 1);
  // Typing into the cell makes a second undo action. The two undos take back this edit and then
  // the creation; the one redo brings back only the creation, with the Z of -80 recorded there and
  // not the default that was stored outside an action.
  doc_.Junctions().SetJunctionCellText("Z Coord", number, "-80");
  ASSERT_TRUE(doc_.UndoLast());
  ASSERT_TRUE(doc_.UndoLast());
  EXPECT_EQ(Rows("JunctionData"), 0);
  ASSERT_TRUE(doc_.RedoLast());
  EXPECT_EQ(JunctionRow(number), row);
}

}  // namespace
}  // namespace galv::test

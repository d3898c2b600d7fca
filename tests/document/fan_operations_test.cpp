// The document's fan and fan-curve operations through their dialogs: adding, editing and
// deleting fans with their curves, the limit of fans, the refusals of the junction dialog, and
// the undo of each as one action that gives back every column and point.
#include <gtest/gtest.h>

#include "document/fan_area.h"
#include "document/fan_curve_area.h"
#include "document/fan_document_strings.h"
#include "document/model_tables.h"
#include "fantables/fan_curve_dialog_ids.h"
#include "fantables/fan_curve_editor.h"
#include "fantables/fan_placement_dialog_data.h"
#include "fantables/fan_placement_dialog_rules.h"
#include "modeldb/fixed_q_dialog_data.h"
#include "platform/text/number_text.h"
#include "tests/document/fan_document_fixture.h"

namespace galv::test {
namespace {

using Records = std::vector<std::vector<int>>;

// Compares the first number of a record, its change kind. Ids and order are left out; a test that
// cares about them compares AllRecords as a whole.
bool HasRecord(const RecordingView& view, int kind) {
  for (const std::vector<int>& record : AllRecords(view))
    if (record[0] == kind) return true;
  return false;
}

// Plays the user for the fan operations. A test registers its dialog callbacks with the host first
// and then calls the document, which runs them when it opens the dialogs. The helpers must
// therefore be called before the operation, in the order in which the dialogs will open.
// Expectations inside a callback check what the document put into the dialog; those after the call
// check tables, undo stack and view.
class FanOperationsTest : public FanDocumentTest {
 protected:
  // The user picks the branch by its junctions in the junction dialog.
  void PickJunctions(int from, int to, unsigned expectedCaption) {
    // Captures by copy, because the callback runs after this helper has returned and its
    // parameters are gone.
    host_.ExpectDialog<AddFanDialogData>(IDD_ADD_FAN, [=](AddFanDialogData& dialog) {
      EXPECT_EQ(dialog.captionId, expectedCaption);
      EXPECT_EQ(dialog.from, 1);  // the dialog's own start values
      EXPECT_EQ(dialog.to, 10000);
      dialog.from = from;
      dialog.to = to;
      return static_cast<int>(IDOK);
    });
  }

  // The user fills the fan data dialog and draws a curve in its editor, then presses OK.
  void FillFanData(const std::string& description, double pressure) {
    host_.ExpectDialog<FanDataDialogSession>(IDD_FAN_DATA, [=](FanDataDialogSession& session) {
      EXPECT_FALSE(session.deleteEnabled);
      EXPECT_FALSE(session.curve.hasCurve);
      session.fan.description = description;
      session.fan.fanPressure = pressure;
      session.fan.fanStatus = 1;
      // Opens the curve editor from within this callback, so the editor's answer, registered below
      // by DrawCurve, is used up while the fan dialog is still open. The curve is drawn before
      // AcceptFanData takes the session over.
      EXPECT_TRUE(EditFanDataCurve(session));
      EXPECT_TRUE(AcceptFanData(session));
      return static_cast<int>(IDOK);
    });
    DrawCurve({{"10", "2.5", "70", "", "a"}, {"20", "1.5", "75", "", "b"}}, "Drawn");
  }

  // The curve editor: the user types the points and a name and presses OK.
  void DrawCurve(std::vector<FanCurvePointGrid::Row> rows, const std::string& name,
                 int fansInParallel = 0) {
    host_.ExpectDialog<FanCurveDialogData>(IDD_FAN_CURVE, [=](FanCurveDialogData& editor) {
      for (size_t i = 0; i < rows.size(); ++i) editor.points.rows[i] = rows[i];
      editor.name = name;
      // Zero leaves the count the editor was opened with.
      if (fansInParallel > 0) editor.fansInParallel = fansInParallel;
      EXPECT_TRUE(AcceptFanCurveEditor(editor));
      return static_cast<int>(IDOK);
    });
  }

  // Holds good only while the table has a single fan. Tests use it after an undo or redo, where
  // the fan is a newly inserted row and the id from before can't be relied on.
  std::int32_t OnlyFan() { return Atol(Scalar("SELECT FanID FROM FanData")); }
  std::string Count(const std::string& table) { return Scalar("SELECT COUNT(*) FROM " + table); }
  // Counts the tables by name in the schema, so a point table left behind after its header was
  // deleted is still noticed.
  int PointTables() {
    return Atoi(Scalar("SELECT COUNT(*) FROM sqlite_master WHERE name LIKE 'FanCurvePointTable%'"));
  }
};

TEST_F(FanOperationsTest, AddingAFanThroughItsDialogsIsOneUndoableStepWithItsCurve) {
  const std::int32_t branch = AddBranch(3, 4);
  PickJunctions(3, 4, IDS_ADD_FAN_CAPTION);
  FillFanData("Main fan", 1.25);
  // With -1 no branch is given, so the junction dialog comes first, then the fan data dialog and,
  // from inside it, the curve editor. UnusedDialogs being 0 below shows that all three were
  // opened.
  const std::int32_t fan = doc_.Fans().AddFanWithDialog(-1);
  ASSERT_GT(fan, 0);
  EXPECT_EQ(host_.UnusedDialogs(), 0u);
  EXPECT_EQ(Flag(branch), BRANCH_FLAG_FAN);
  EXPECT_EQ(Scalar("SELECT BranchID || '/' || [From] || '-' || [To] || '/' || [Fan Pressure] || "
                   "'/' || Description || '/' || [Fan Status] FROM FanData"),
            FormatInt(branch) + "/3-4/1.25/Main fan/1");
  const std::int32_t curve = doc_.Fans().GetFanCurveID(fan);
  ASSERT_GT(curve, 0);
  EXPECT_EQ(CurvePoints(curve), "10@2.5/70 20@1.5/75");
  EXPECT_EQ(Scalar("SELECT Name FROM FanCurveData"), "Drawn");
  // The views saw the fan, its curve and the results made stale, in one batch.
  ASSERT_EQ(view_.events.size(), 1u);
  EXPECT_TRUE(HasRecord(view_, CHANGE_FAN_ADDED));
  EXPECT_TRUE(HasRecord(view_, CHANGE_FAN_CURVE_ADDED));
  EXPECT_TRUE(HasRecord(view_, CHANGE_RESULTS_STALE));
  ASSERT_EQ(Stacks().GetUndoCount(), 1);
  EXPECT_EQ(Stacks().PeekUndo()->m_nActionID, IDS_UNDO_ADD_FAN);

  const std::string row = FanRow(fan);
  // The second round undoes what the first redo made. It would fail if the redone action still
  // pointed at the rows of the first add, which is also why the fan and curve ids are read afresh
  // after the redo.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(doc_.UndoLast());
    EXPECT_EQ(Flag(branch), 0);
    EXPECT_EQ(Count("FanData"), "0");
    EXPECT_EQ(Count("FanCurveData"), "0");
    EXPECT_EQ(PointTables(), 0);
    ASSERT_TRUE(doc_.RedoLast());
    EXPECT_EQ(Flag(branch), BRANCH_FLAG_FAN);
    const std::int32_t again = OnlyFan();
    const std::int32_t newCurve = doc_.Fans().GetFanCurveID(again);
    EXPECT_EQ(CurvePoints(newCurve), "10@2.5/70 20@1.5/75");
    EXPECT_EQ(Scalar("SELECT [Fan Pressure] || '/' || Description FROM FanData"), "1.25/Main fan");
  }
}

TEST_F(FanOperationsTest, TheSixHundredAndFirstFanIsRefusedBeforeAnyDialog) {
  const std::int32_t branch = AddBranch(1, 2);
  // Fills the table to one below the limit: i runs from 1 to 599, giving branch ids 1001 to 1599.
  // The rows go in by SQL, past the document, so they need no real branches and leave no messages
  // or undo actions.
  doc_.GetDatabase()->Execute(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 599) "
      "INSERT INTO FanData (BranchID, [From], [To]) SELECT 1000 + i, 0, 0 FROM n");
  // The 600th is taken.
  const std::int32_t fan600 = doc_.Fans().AddFan(branch);
  ASSERT_GT(fan600, 0);
  EXPECT_TRUE(host_.messages.empty());
  // The 601st is not, on any road, and nothing is opened.
  const std::int32_t other = AddBranch(5, 6);
  EXPECT_EQ(doc_.Fans().AddFan(other), -1);
  EXPECT_EQ(doc_.Fans().AddFanWithDialog(other), -1);
  // Without a branch the junction dialog would normally open first; dialogsShown staying empty
  // below shows that the limit is checked before that.
  EXPECT_EQ(doc_.Fans().AddFanWithDialog(-1), -1);
  EXPECT_EQ(host_.MessageIds(),
            (std::vector<unsigned>{IDS_TOO_MANY_FANS, IDS_TOO_MANY_FANS, IDS_TOO_MANY_FANS}));
  EXPECT_EQ(host_.messages.front().text, "A model can hold at most 600 fans.");
  EXPECT_EQ(host_.messages.front().type, static_cast<unsigned>(MB_OK)) << "a plain OK box";
  EXPECT_TRUE(host_.dialogsShown.empty());
  EXPECT_EQ(Count("FanData"), "600");
  EXPECT_EQ(Flag(other), 0);
}

// Runs each refusal through both the fan and the fixed-quantity command, which share the junction
// dialog and its rules and differ here in the caption. A refusal must answer -1, show exactly one
// message and leave no row and no undo action.
TEST_F(FanOperationsTest, TheJunctionDialogRefusesWhatNoFreeBranchAnswers) {
  struct Case {
    const char* name;
    int from, to;
    unsigned expected;
    const char* text;
  };
  // Only the flags are set, with no FanData or FixedQData row behind them. The refusal therefore
  // rests on the flag, and the row counts at the end can be expected to be 0.
  AddBranch(1, 2, BRANCH_FLAG_FAN);
  AddBranch(3, 4, BRANCH_FLAG_FIXED_QUANTITY);
  AddBranch(5, 6);
  const Case cases[] = {
      {"no branch", 7, 8, IDS_NO_BRANCH_FROM_TO, "There is no branch from 7 to 8."},
      {"the branch runs the other way", 6, 5, IDS_NO_BRANCH_FROM_TO,
       "There is no branch from 6 to 5."},
      {"a fan there", 1, 2, IDS_BRANCH_HAS_FAN, "The branch from 1 to 2 already has a fan."},
      {"a fixed quantity there", 3, 4, IDS_BRANCH_HAS_FIXEDQ,
       "The branch from 3 to 4 already has a fixed quantity."},
  };
  for (const Case& c : cases) {
    for (bool fixedQ : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (fixedQ ? " (fixed quantity)" : " (fan)"));
      // Clears the message of the run before, so that the size check below counts this run alone.
      host_.messages.clear();
      PickJunctions(c.from, c.to, fixedQ ? IDS_ADD_FIXEDQ_CAPTION : IDS_ADD_FAN_CAPTION);
      const std::int32_t added =
          fixedQ ? doc_.Fans().AddFixedQWithDialog(-1) : doc_.Fans().AddFanWithDialog(-1);
      EXPECT_EQ(added, -1);
      ASSERT_EQ(host_.messages.size(), 1u);
      EXPECT_EQ(host_.messages[0].stringId, c.expected);
      EXPECT_EQ(host_.messages[0].text, c.text);
      EXPECT_EQ(host_.messages[0].type, static_cast<unsigned>(MB_OK)) << "a plain OK box";
    }
  }
  EXPECT_EQ(Count("FanData"), "0");
  EXPECT_EQ(Count("FixedQData"), "0");
  EXPECT_EQ(Stacks().GetUndoCount(), 0);
}

TEST_F(FanOperationsTest, AGivenBranchThatCarriesSomethingIsRefusedToo) {
  // Two elements on one branch would leave its flag saying one of them.
  const std::int32_t branch = AddBranch(1, 2, BRANCH_FLAG_FIXED_QUANTITY);
  // A known branch id skips the junction dialog, so the check for a taken branch has to be made on
  // this path as well, before the fan data dialog opens.
  EXPECT_EQ(doc_.Fans().AddFanWithDialog(branch), -1);
  EXPECT_EQ(host_.MessageIds(), (std::vector<unsigned>{IDS_BRANCH_HAS_FIXEDQ}));
  EXPECT_TRUE(host_.dialogsShown.empty());
}

TEST_F(FanOperationsTest, DeletingAFanWithItsCurveAndUndoingItBringsBackFanHeaderAndEveryPoint) {
  const std::int32_t branch = AddBranch(3, 4);
  const std::int32_t fan = PlaceFan(branch);
  const std::int32_t curve =
      GiveCurve(fan, {{2.5, 10.0, 70.0, "a"}, {1.5, 20.0, 75.0, "b"}, {0.5, 30.0, 60.0, "c"}});
  const std::string row = FanRow(fan);
  ASSERT_TRUE(doc_.Fans().DeleteFan(fan));
  EXPECT_EQ(Flag(branch), 0);
  EXPECT_EQ(Count("FanData"), "0");
  EXPECT_EQ(Count("FanCurveData"), "0");
  EXPECT_EQ(PointTables(), 0);
  ASSERT_EQ(Stacks().GetUndoCount(), 1);
  EXPECT_EQ(Stacks().PeekUndo()->m_nActionID, IDS_UNDO_DELETE_FAN);
  // Compares the whole list, so order counts: the curve goes before the fan that links to it, and
  // the stale results come last. The setup calls above sent the view nothing, or they would appear
  // here.
  EXPECT_EQ(Records({{CHANGE_FAN_CURVE_DELETED, curve, -1},
                     {CHANGE_FAN_DELETED, fan, branch},
                     {CHANGE_RESULTS_STALE, -1, -1}}),
            AllRecords(view_));

  ASSERT_TRUE(doc_.UndoLast());
  const std::int32_t again = OnlyFan();
  const std::int32_t newCurve = doc_.Fans().GetFanCurveID(again);
  ASSERT_GT(newCurve, 0);
  EXPECT_EQ(Flag(branch), BRANCH_FLAG_FAN);
  // Undo stores the curve under a new id, so the old row text is adjusted before comparing. The
  // slashes on both sides keep the search from matching part of a longer number, and + 2 counts
  // them: for curve 1 the three characters "/1/" are replaced. The first match is the right one,
  // as the curve id stands before the fan counts, which could hold the same digit.
  std::string expected = row;
  expected.replace(expected.find("/" + FormatInt(curve) + "/"), FormatInt(curve).size() + 2,
                   "/" + FormatInt(newCurve) + "/");
  EXPECT_EQ(FanRow(again), expected);
  EXPECT_EQ(CurvePoints(newCurve), "10@2.5/70 20@1.5/75 30@0.5/60");
  EXPECT_EQ(Scalar("SELECT Name || '/' || Setting || '/' || Comments FROM FanCurveData"),
            "Axial/blade 25/as measured");
  // CurvePoints leaves the descriptions out, so they are checked in the table itself, whose name
  // ends in the curve's id.
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM FanCurvePointTable" + FormatInt(newCurve) +
                   " WHERE Description IN ('a', 'b', 'c')"),
            "3");
}

TEST_F(FanOperationsTest, AFanLinkedToAMissingCurveCanStillBeDeleted) {
  // Fault mended: the deletion of the missing curve failed and kept the fan for good.
  const std::int32_t branch = AddBranch(1, 2);
  const std::int32_t fan = PlaceFan(branch);
  // Links the fan to an id that has neither a header nor a point table.
  doc_.Tables().GetFanInputDataSet()->SetFanCurveID(fan, 77);
  EXPECT_TRUE(doc_.Fans().DeleteFan(fan));
  EXPECT_EQ(Count("FanData"), "0");
  EXPECT_EQ(Flag(branch), 0);
  EXPECT_FALSE(doc_.Fans().DeleteFan(fan));  // gone: nothing recorded
  EXPECT_EQ(Stacks().GetUndoCount(), 1);
}

// Pins that OK pushes an action even when nothing was changed: one CHANGE_FAN_DATA element that is
// empty. Code that drops empty edits would change the number of undo steps and fail here.
TEST_F(FanOperationsTest, EditingAFanWithOkAndNoChangeStillRecordsAnEmptyEdit) {
  const std::int32_t branch = AddBranch(3, 4);
  const std::int32_t fan = PlaceFan(branch);
  GiveCurve(fan, {{2.0, 5.0, 60.0, "x"}});
  const std::string row = FanRow(fan);
  host_.ExpectDialog<FanDataDialogSession>(IDD_FAN_DATA, [&](FanDataDialogSession& session) {
    EXPECT_TRUE(session.deleteEnabled);
    EXPECT_EQ(session.fan.editFlag, 1);
    EXPECT_EQ(session.fan.description, "Main fan");
    EXPECT_TRUE(session.curve.hasCurve);
    EXPECT_EQ(session.curve.fansInParallel, 2);
    // The grid holds formatted text, not numbers: the stored quantity 5.0 is shown with two
    // decimals.
    EXPECT_EQ(session.curve.points.rows.at(0)[FanCurvePointGrid::kQuantity], "5.00");
    return static_cast<int>(IDOK);
  });
  EXPECT_TRUE(doc_.Fans().EditFanData(fan));  // the curve step answers true
  EXPECT_EQ(FanRow(fan), row);
  ASSERT_EQ(Stacks().GetUndoCount(), 1);
  const CKTRUndoAction& action = *Stacks().PeekUndo();
  EXPECT_EQ(action.m_nActionID, IDS_UNDO_EDIT_FAN);
  ASSERT_EQ(action.GetSize(), 1);
  EXPECT_EQ(action.GetAt(0)->m_nKind, CHANGE_FAN_DATA);
  EXPECT_TRUE(action.GetAt(0)->IsEmpty());
}

TEST_F(FanOperationsTest, TheFanDialogsDeleteButtonDeletesTheFan) {
  const std::int32_t branch = AddBranch(3, 4);
  const std::int32_t fan = PlaceFan(branch);
  // The dialog ends with kFanDataDeleted instead of IDOK. EditFanData must then delete the fan and
  // record it under the delete caption, not as an edit.
  host_.ExpectDialog<FanDataDialogSession>(IDD_FAN_DATA,
                                           [](FanDataDialogSession&) { return kFanDataDeleted; });
  EXPECT_TRUE(doc_.Fans().EditFanData(fan));
  EXPECT_EQ(Count("FanData"), "0");
  EXPECT_EQ(Flag(branch), 0);
  EXPECT_EQ(Stacks().PeekUndo()->m_nActionID, IDS_UNDO_DELETE_FAN);
}

TEST_F(FanOperationsTest, JunctionsOfAnotherFreeBranchMoveTheFanAndTakenOnesAreRefused) {
  const std::int32_t first = AddBranch(3, 4);
  const std::int32_t second = AddBranch(7, 8);
  AddBranch(9, 10, BRANCH_FLAG_FIXED_QUANTITY);
  const std::int32_t fan = PlaceFan(first);
  auto typeJunctions = [&](int from, int to, const std::string& description) {
    // The inner callback copies the junctions and the text, since they are parameters of
    // typeJunctions and end with it, before EditFanData opens the dialog.
    host_.ExpectDialog<FanDataDialogSession>(IDD_FAN_DATA, [=](FanDataDialogSession& session) {
      session.fan.from = from;
      session.fan.to = to;
      session.fan.description = description;
      return static_cast<int>(IDOK);
    });
  };
  // Junctions 7-8 belong to the free second branch, so the edit has to change the fan's branch id,
  // its From and To and the flags of both branches together.
  typeJunctions(7, 8, "moved");
  EXPECT_TRUE(doc_.Fans().EditFanData(fan));
  EXPECT_EQ(Flag(first), 0);
  EXPECT_EQ(Flag(second), BRANCH_FLAG_FAN);
  EXPECT_EQ(Scalar("SELECT BranchID || '/' || [From] || '-' || [To] || '/' || Description "
                   "FROM FanData"),
            FormatInt(second) + "/7-8/moved");
  EXPECT_EQ(Stacks().GetUndoCount(), 1);  // the move and the edit are one step

  // A taken branch: shown, the fan stays, the other edits are stored.
  typeJunctions(9, 10, "stays");
  EXPECT_TRUE(doc_.Fans().EditFanData(fan));
  EXPECT_EQ(host_.MessageIds(), (std::vector<unsigned>{IDS_BRANCH_HAS_FIXEDQ}));
  EXPECT_EQ(Scalar("SELECT BranchID || '/' || [From] || '-' || [To] || '/' || Description "
                   "FROM FanData"),
            FormatInt(second) + "/7-8/stays");

  // The first undo takes back the description "stays", the second the move with its edit. After
  // both, the flag is on the first branch again and the row reads 3-4 with PlaceFan's description.
  ASSERT_TRUE(doc_.UndoLast());
  ASSERT_TRUE(doc_.UndoLast());
  EXPECT_EQ(Flag(first), BRANCH_FLAG_FAN);
  EXPECT_EQ(Flag(second), 0);
  EXPECT_EQ(Scalar("SELECT BranchID || '/' || [From] || '-' || [To] || '/' || Description "
                   "FROM FanData"),
            FormatInt(first) + "/3-4/Main fan");
}

TEST_F(FanOperationsTest, AFanCellEditIsAnnouncedButNotUndoable) {
  const std::int32_t fan = PlaceFan(AddBranch(1, 2));
  const int undoCount = Stacks().GetUndoCount();
  // Keeps the newest action's pointer as well as the count: an action pushed while another is
  // dropped would leave the count alike but not the pointer.
  const CKTRUndoAction* newest = Stacks().PeekUndo();
  // Cleared so that IsModified below can only be due to the cell edit.
  doc_.SetModifiedFlag(false);
  EXPECT_EQ(doc_.Fans().SetFanCellText("Description", fan, "Standby"), 1);
  EXPECT_EQ(doc_.Fans().SetFanCellText("Branch ID", fan, "99"), 0);  // a key copy: not a cell edit
  EXPECT_EQ(Scalar("SELECT Description FROM FanData"), "Standby");
  EXPECT_TRUE(HasRecord(view_, CHANGE_FAN_DATA));
  EXPECT_TRUE(doc_.IsModified());
  // Used to: the edit was an undo action of its own ("Undo Change Fan").
  EXPECT_EQ(Stacks().GetUndoCount(), undoCount);
  EXPECT_EQ(Stacks().PeekUndo(), newest);
  EXPECT_FALSE(Stacks().CanRedo());
}

// Used to: the curve made, its points and the counts were one undo action, and undoing it
// gave the counts back.
TEST_F(FanOperationsTest, ACurveDrawnForAFanWithoutOneIsMadeAndDrawnAsTwoStepsAndTheCountsStay) {
  const std::int32_t fan = PlaceFan(AddBranch(1, 2));
  const int undoCount = Stacks().GetUndoCount();
  // The 3 replaces the 2 fans in parallel that PlaceFan stored, so it is visible later whether an
  // undo touched the count.
  DrawCurve({{"4", "1.2", "66", "", "p"}}, "New", 3);
  EXPECT_TRUE(doc_.FanCurves().EditFanCurves(fan));
  const std::int32_t curve = doc_.Fans().GetFanCurveID(fan);
  ASSERT_GT(curve, 0);
  EXPECT_EQ(CurvePoints(curve), "4@1.2/66");
  EXPECT_EQ(Scalar("SELECT [Fans in Parallel] FROM FanData"), "3");
  // Two actions for one OK: making the curve and, on top of it, filling in its points. They are
  // undone in the reverse order.
  ASSERT_EQ(Stacks().GetUndoCount(), undoCount + 2);
  EXPECT_EQ(Stacks().PeekUndo()->m_nActionID, IDS_UNDO_EDIT_FAN_CURVE);
  // The points drawn go first: the curve stays, empty.
  ASSERT_TRUE(doc_.UndoLast());
  EXPECT_EQ(doc_.Fans().GetFanCurveID(fan), curve);
  // The empty text, as opposed to "no table", shows that the point table still exists and has just
  // lost its points.
  EXPECT_EQ(CurvePoints(curve), "");
  EXPECT_EQ(Stacks().PeekUndo()->m_nActionID, IDS_UNDO_ADD_FAN_CURVE);
  // Then the curve made.
  ASSERT_TRUE(doc_.UndoLast());
  EXPECT_EQ(doc_.Fans().GetFanCurveID(fan), -1);
  EXPECT_EQ(Count("FanCurveData"), "0");
  EXPECT_EQ(PointTables(), 0);
  // The counts keep no undo.
  EXPECT_EQ(Scalar("SELECT [Fans in Parallel] FROM FanData"), "3");
  EXPECT_EQ(Stacks().GetUndoCount(), undoCount);
  // Redone, the curve comes back with its points.
  ASSERT_TRUE(doc_.RedoLast());
  ASSERT_TRUE(doc_.RedoLast());
  const std::int32_t again = doc_.Fans().GetFanCurveID(fan);
  ASSERT_GT(again, 0);
  EXPECT_EQ(CurvePoints(again), "4@1.2/66");
}

TEST_F(FanOperationsTest, EditingAFansCurveUndoesPointsHeaderAndCountsOnTheFan) {
  const std::int32_t branch = AddBranch(1, 2);
  const std::int32_t fan = PlaceFan(branch);
  const std::int32_t curve = GiveCurve(fan, {{2.0, 5.0, 60.0, "x"}});
  // Capturing by reference is fine here, because EditFanCurves below runs the callback while curve
  // is still in scope.
  host_.ExpectDialog<FanCurveDialogData>(IDD_FAN_CURVE, [&](FanCurveDialogData& editor) {
    EXPECT_FALSE(editor.fanFileMode);
    EXPECT_EQ(editor.curveId, curve);
    EXPECT_EQ(editor.fansInParallel, 2);
    // Overwrites the one stored point and adds a second, so the undo has to remove a point as well
    // as restore one.
    editor.points.rows[0] = {"6", "2.2", "66", "", "y"};
    editor.points.rows[1] = {"12", "1.1", "50", "", "z"};
    editor.setting = "blade 35";
    editor.fansInSeries = 2;
    EXPECT_TRUE(AcceptFanCurveEditor(editor));
    return static_cast<int>(IDOK);
  });
  EXPECT_TRUE(doc_.FanCurves().EditFanCurves(fan));
  EXPECT_EQ(CurvePoints(curve), "6@2.2/66 12@1.1/50");
  EXPECT_EQ(Scalar("SELECT [Fans in Series] FROM FanData"), "2");
  ASSERT_EQ(Stacks().GetUndoCount(), 1);
  // The counts' element names its fan: the action's first id is the curve.
  EXPECT_EQ(Stacks().PeekUndo()->m_nID1, curve);
  ASSERT_TRUE(doc_.UndoLast());
  EXPECT_EQ(CurvePoints(curve), "5@2/60");
  EXPECT_EQ(Scalar("SELECT Setting FROM FanCurveData"), "blade 25");
  // Here the count goes back with the points, unlike the fan that had no curve before its edit,
  // where the counts stay.
  EXPECT_EQ(Scalar("SELECT [Fans in Series] FROM FanData"), "1");
  ASSERT_TRUE(doc_.RedoLast());
  EXPECT_EQ(CurvePoints(curve), "6@2.2/66 12@1.1/50");
  EXPECT_EQ(Scalar("SELECT [Fans in Series] FROM FanData"), "2");
}

TEST_F(FanOperationsTest, TheEditorsRemoveButtonDeletesTheCurveAndUndoRelinksIt) {
  const std::int32_t fan = PlaceFan(AddBranch(1, 2));
  const std::int32_t curve = GiveCurve(fan, {{2.0, 5.0, 60.0, "x"}});
  // Answers the question that ConfirmRemoveFanCurve asks inside the dialog callback, so it has to
  // be queued before the edit starts.
  host_.Answer(IDYES);
  host_.ExpectDialog<FanCurveDialogData>(IDD_FAN_CURVE, [](FanCurveDialogData& editor) {
    EXPECT_TRUE(ConfirmRemoveFanCurve(editor));
    return 1010;
  });
  EXPECT_TRUE(doc_.FanCurves().EditFanCurves(fan));
  EXPECT_EQ(doc_.Fans().GetFanCurveID(fan), -1);
  EXPECT_EQ(Count("FanCurveData"), "0");
  EXPECT_EQ(PointTables(), 0);
  ASSERT_TRUE(doc_.UndoLast());
  const std::int32_t again = doc_.Fans().GetFanCurveID(fan);
  ASSERT_GT(again, 0);
  // The restored curve has a new id, so undo can't simply bring back the old link; it must write
  // the new id into the fan's row.
  EXPECT_NE(again, curve);
  EXPECT_EQ(CurvePoints(again), "5@2/60");
}

TEST_F(FanOperationsTest, ACurveWhosePointTableCannotBeMadeLeavesNoHeader) {
  const std::int32_t fan = PlaceFan(AddBranch(1, 2));
  // The name the next curve's point table would take is in use already.
  const std::int32_t next = Atol(Scalar(
      "SELECT COALESCE((SELECT seq FROM sqlite_sequence WHERE name = 'FanCurveData'), 0) + 1"));
  // Point tables are named after the curve's id, and SQLite's sequence table keeps the highest id
  // given out. With no curve made yet the query gives 0 + 1, so FanCurvePointTable1 is occupied.
  // The header can then be added but its table can't, and AssignFanCurve must take the header
  // back, answer -1 and leave the fan unlinked.
  doc_.GetDatabase()->Execute("CREATE TABLE FanCurvePointTable" + FormatInt(next) + " (x)");
  EXPECT_EQ(doc_.FanCurves().AssignFanCurve(fan), -1);
  EXPECT_FALSE(host_.messages.empty());
  EXPECT_EQ(Count("FanCurveData"), "0");
  EXPECT_EQ(doc_.Fans().GetFanCurveID(fan), -1);
  EXPECT_EQ(Stacks().GetUndoCount(), 0);
}

TEST_F(FanOperationsTest, TheSchematicValueOfAFanOrFixedQuantity) {
  // One row of the table test: the fire switch, the decimals set for the result columns and the
  // kind of branch, then the text and the answer expected from FormatFanOrFixedQValue.
  struct Case {
    const char* name;
    bool fire;
    int precision;  // of the result's column; -1: not in the catalogue
    int flag;
    const char* text;
    bool answer;
  };
  // With the fire off the column's precision rules: 2.5 at two decimals gives (2.50), 0.75 at one
  // gives (0.8). An unknown column empties the text but still answers true; a bare branch gives a
  // zero text and false. The fire run's 1.2 is shown with three decimals although the precision is
  // 2. With the fire on but no fire row for 3-4, the stored booster pressure is used, giving
  // (0.75).
  const Case cases[] = {
      {"fan result, fire off", false, 2, BRANCH_FLAG_FAN, "(2.50)", true},
      {"fan result, column unknown", false, -1, BRANCH_FLAG_FAN, "", true},
      {"booster", false, 1, BRANCH_FLAG_FIXED_QUANTITY, "(0.8)", true},
      {"nothing on the branch", false, 2, 0, "(0.000)", false},
      {"fire run's fan pressure", true, 2, BRANCH_FLAG_FAN, "(1.200)", true},
      {"fire on, no fire row there", true, 2, BRANCH_FLAG_FIXED_QUANTITY, "(0.75)", true},
  };
  const std::int32_t fanBranch = AddBranch(1, 2, BRANCH_FLAG_FAN);
  const std::int32_t fixedBranch = AddBranch(3, 4, BRANCH_FLAG_FIXED_QUANTITY);
  const std::int32_t bare = AddBranch(5, 6);
  CDaoDatabase& db = *doc_.GetDatabase();
  db.Execute("INSERT INTO FanData (BranchID, [From], [To]) VALUES (" + FormatInt(fanBranch) +
             ", 1, 2)");
  // Takes the fan's id from the row just inserted; as FanData holds one fan, exactly one result
  // row is made.
  db.Execute("INSERT INTO FanResults (FanID, [Fan Pressure]) SELECT FanID, 2.5 FROM FanData");
  db.Execute(
      "INSERT INTO FixedQData (BranchID, [From], [To], [Booster Pressure], [Is Booster]) "
      "VALUES (" +
      FormatInt(fixedBranch) + ", 3, 4, 0.75, 1)");
  db.Execute("INSERT INTO BranchResults (BranchID, Flag) VALUES (" + FormatInt(fixedBranch) +
             ", 8)");
  db.Execute(
      "INSERT INTO SorvaFanData (AirwayID, [From], [To], Airflow, Pressure) "
      "VALUES (1, 1, 2, 100, 1.2)");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    frame_.sorvaEnabled = c.fire;
    // The three columns get the same precision, so a case needs one number whichever of them is
    // read.
    frame_.precisions = {{"Fan Pressure", c.precision},
                         {"Booster Pressure", c.precision},
                         {"Regulator Resistance", c.precision}};
    // The flag picks the branch: the fan flag the first, another nonzero flag the fixed
    // quantity's, and 0 the one that carries nothing.
    const std::int32_t branch = c.flag == BRANCH_FLAG_FAN ? fanBranch : c.flag ? fixedBranch : bare;
    // Starts as a text that no case expects, so the case with the empty result passes only if the
    // call really cleared it.
    std::string text = "?";
    EXPECT_EQ(doc_.Fans().FormatFanOrFixedQValue(branch, text), c.answer);
    EXPECT_EQ(text, c.text);
  }
}

}  // namespace
}  // namespace galv::test

// The schematic's gestures as sequences of the editor's events: what each does to the model, and
// that one undo gives the model back exactly (and one redo the edited one).
#include <functional>

#include <gtest/gtest.h>

#include "document/document_strings.h"
#include "dialogs/dialog_strings.h"
#include "document/schematic_edit_strings.h"
#include "document/template_area.h"
#include "document/template_choice_dialog_data.h"
#include "platform/resources/command_ids.h"
#include "platform/text/number_text.h"
#include "networkviews/view_dialog_data.h"
#include "tests/schematic/schematic_edit_fixture.h"

namespace galv::test {
namespace {

struct GestureCase {
  const char* name;
  unsigned mode;  // the mode command chosen first
  std::function<void(SchematicEditTest&)> gesture;
  std::function<void(SchematicEditTest&)> check;
};

class GestureTest : public SchematicEditTest, public testing::WithParamInterface<GestureCase> {};

void PrintTo(const GestureCase& c, std::ostream* out) { *out << c.name; }

int BranchesBetween(SchematicEditTest& t, int from, int to) {
  return static_cast<int>(Atol(t.Query("SELECT COUNT(*) FROM BranchData WHERE [From] = " +
                                       FormatInt(from) + " AND [To] = " + FormatInt(to))));
}

const GestureCase kGestures[] = {
    {"DragJunctionInSelectMode", ID_MODE_SELECT,
     [](SchematicEditTest& t) {
       t.Press(2000, 1000);
       t.Move(1700, 1100);
       t.Move(1500, 1300);
       t.Release(1500, 1300);
     },
     [](SchematicEditTest& t) {
       EXPECT_EQ(t.Place(23), "1500.0/1300.0/-100.0");
       // The automatic length follows inside the drag's action.
       EXPECT_EQ(t.Field(t.b2223_, "Length"), "1392.8");
     }},
    {"DragJunctionInAddJunctionMode", ID_MODE_ADD_JUNCTION,
     [](SchematicEditTest& t) {
       t.Press(1000, 1000);
       t.Move(1200, 900);
       t.Release(1200, 900);
     },
     [](SchematicEditTest& t) { EXPECT_EQ(t.Place(24), "1200.0/900.0/-100.0"); }},
    {"NewBranchByTwoClicks", ID_MODE_ADD_BRANCH,
     [](SchematicEditTest& t) {
       t.Click(1000, 1000);
       t.Move(1000, 600);
       t.Move(1000, 300);
       t.Click(1000, 0);
     },
     [](SchematicEditTest& t) { EXPECT_EQ(BranchesBetween(t, 24, 21), 1); }},
    {"NewBranchByOneDrag", ID_MODE_ADD_BRANCH,
     [](SchematicEditTest& t) {
       t.Press(1000, 1000);
       t.Move(1000, 500);
       t.Release(1000, 0);
     },
     [](SchematicEditTest& t) { EXPECT_EQ(BranchesBetween(t, 24, 21), 1); }},
    {"NewBranchToEmptySpaceMakesItsEnd", ID_MODE_ADD_BRANCH,
     [](SchematicEditTest& t) {
       t.Click(1000, 1000);
       t.Click(1500, 500);
     },
     [](SchematicEditTest& t) {
       EXPECT_EQ(t.Place(6).substr(0, 12), "1500.0/500.0");
       EXPECT_EQ(BranchesBetween(t, 24, 6), 1);
     }},
    {"NewBranchFromEmptySpace", ID_MODE_ADD_BRANCH,
     [](SchematicEditTest& t) {
       t.Click(1500, 500);
       t.Click(1000, 0);
     },
     [](SchematicEditTest& t) { EXPECT_EQ(BranchesBetween(t, 6, 21), 1); }},
    {"NewBranchOntoABranchSplitsIt", ID_MODE_ADD_BRANCH,
     [](SchematicEditTest& t) {
       // The notice that a branch was split (until the user turns it off), closed as it came.
       t.host_.ExpectDialog<WarningDialogData>(IDD_SHOW_WARNING, [](WarningDialogData& d) {
         EXPECT_EQ(d.messageId, IDS_SPLIT_BRANCH_WARNING);
         EXPECT_EQ(d.doNotShowAgain, 0);
         return IDOK;
       });
       t.Click(1000, 1000);
       t.Click(1500, 0);
     },
     [](SchematicEditTest& t) {
       EXPECT_EQ(t.Place(6), "1500.0/0.0/-100.0");
       EXPECT_EQ(t.Ends(t.b2122_), "21-6");
       EXPECT_EQ(BranchesBetween(t, 24, 6), 1);
       EXPECT_EQ(t.host_.UnusedDialogs(), 0u);
     }},
    {"CrossingBandFromTheRightThenDelete", ID_MODE_SELECT,
     [](SchematicEditTest& t) {
       t.Press(1100, 200);
       t.Move(950, 50);
       t.Move(900, -30);
       t.Release(900, -30);
       t.Key(EditKey::Delete);
     },
     [](SchematicEditTest& t) {
       EXPECT_EQ(t.Ends(t.b2122_), "(none)");
       EXPECT_EQ(t.Ends(t.b2223_), "22-23");
     }},
    {"WindowBandFromTheLeftThenDelete", ID_MODE_SELECT,
     [](SchematicEditTest& t) {
       t.Press(900, -30);
       t.Move(1500, 50);
       t.Move(2100, 100);
       t.Release(2100, 100);
       t.Key(EditKey::Delete);
     },
     [](SchematicEditTest& t) {
       EXPECT_EQ(t.Ends(t.b2122_), "(none)");
       EXPECT_EQ(t.Ends(t.b2223_), "22-23");
     }},
    {"DeleteModeOnAJunction", ID_MODE_DELETE, [](SchematicEditTest& t) { t.Click(1000, 1000); },
     [](SchematicEditTest& t) { EXPECT_EQ(t.Place(24), "(none)"); }},
};

TEST_P(GestureTest, ChangesTheModelAsOneUndoActionThatUndoGivesBackExactly) {
  const GestureCase& c = GetParam();
  ASSERT_TRUE(view_->OnCommand(c.mode));
  const TablesText before = Snapshot();
  const int undo = UndoCount();
  c.gesture(*this);
  c.check(*this);
  EXPECT_FALSE(Editor().HasCapture()) << "the gesture kept the pointer";
  EXPECT_EQ(Doc().GetChangeSet().UndoDepth(), 0);
  ASSERT_EQ(UndoCount(), undo + 1) << "one gesture, one undo action";
  const TablesText after = Snapshot();
  ASSERT_TRUE(Doc().UndoLast());
  EXPECT_EQ(DescribeDifferences(before, Snapshot()), "");
  ASSERT_TRUE(Doc().RedoLast());
  EXPECT_EQ(DescribeDifferences(after, Snapshot()), "");
  EXPECT_TRUE(host_.messages.empty()) << host_.messages.front().text;
}

INSTANTIATE_TEST_SUITE_P(Gestures, GestureTest, testing::ValuesIn(kGestures),
                         [](const testing::TestParamInfo<GestureCase>& info) {
                           return std::string(info.param.name);
                         });

// ---- a split and a join -------------------------------------------------------------------------

// A branch split by the junction tool is undone in steps, as the document calls it makes record
// their own actions: the junction on the branch with the new part, then each part's share of the
// branch's values. Undoing them all gives the model back; redoing them all, the split.
TEST_F(SchematicEditTest, ASplitIsUndoneInTheStepsItsCallsRecorded) {
  Doc().GetDatabase()->Execute(
      "UPDATE BranchData SET [Resistance] = 10, [Pressure Drop] = 4, [Length] = 100, "
      "[Quantity] = 2 WHERE BranchID = " +
      FormatInt(b2122_));
  ASSERT_TRUE(view_->OnCommand(ID_MODE_ADD_JUNCTION));
  const TablesText before = Snapshot();
  const int undo = UndoCount();
  Click(1400, 0);
  EXPECT_EQ(Place(6), "1400.0/0.0/-100.0");
  EXPECT_EQ(Ends(b2122_), "21-6");
  EXPECT_EQ(BranchesBetween(*this, 6, 22), 1);
  EXPECT_FALSE(Editor().HasCapture());
  const int steps = UndoCount() - undo;
  ASSERT_GE(steps, 3);
  EXPECT_EQ(Doc().GetUndoRedo()->PeekUndo()->m_nActionID, IDS_UNDO_CHANGE_BRANCH);
  const TablesText after = Snapshot();
  // One undo takes back the new part's share: the model is whole, the split still made.
  ASSERT_TRUE(Doc().UndoLast());
  EXPECT_EQ(Ends(b2122_), "21-6");
  EXPECT_EQ(Doc().GetUndoRedo()->PeekUndo()->m_nActionID, IDS_UNDO_CHANGE_BRANCH);
  for (int i = 1; i < steps; ++i) ASSERT_TRUE(Doc().UndoLast());
  EXPECT_EQ(DescribeDifferences(before, Snapshot()), "");
  for (int i = 0; i < steps; ++i) ASSERT_TRUE(Doc().RedoLast());
  EXPECT_EQ(DescribeDifferences(after, Snapshot()), "");
  EXPECT_TRUE(host_.messages.empty()) << host_.messages.front().text;
}

// Joining junction 21 into 24 moves the ends and deletes junction 21; it records no undo action
// and cannot be undone.
TEST_F(SchematicEditTest, AJoinMovesTheEndsAndCannotBeUndone) {
  ASSERT_TRUE(view_->OnCommand(ID_MODE_JOIN));
  Click(1000, 0);
  Click(1000, 1000);
  EXPECT_EQ(Place(21), "(none)");
  EXPECT_EQ(Ends(b2122_), "24-22");
  EXPECT_EQ(Query("SELECT [Branches Attached] FROM JunctionData WHERE [Junction Number] = 24"),
            "1");
  EXPECT_EQ(view_->Marks().mergeFirstJunction, -1);
  EXPECT_EQ(UndoCount(), 0);
  EXPECT_EQ(RedoCount(), 0);
  EXPECT_FALSE(Editor().HasCapture());
  // The view's records follow: junction 21 is gone, the branch runs from 24.
  EXPECT_EQ(view_->Junctions().count(21), 0u);
  EXPECT_EQ(view_->Branches().Find(b2122_)->data.m_nFrom, 24);
}

// Mended: a join records nothing, so the actions before it stayed on the stacks and were replayed
// on the joined network: undoing the drag of the junction joined away was taken as done and did
// nothing, and undoing a new branch drawn to it left the junction it was joined into counting a
// branch too many. The join empties both stacks.
TEST_F(SchematicEditTest, AJoinLeavesNoEarlierActionToReplayOnTheJoinedNetwork) {
  ASSERT_TRUE(view_->OnCommand(ID_MODE_SELECT));
  // Junction 21 dragged, then a drag of 23 undone (a redo waits).
  Press(1000, 0);
  Move(1100, 100);
  Release(1100, 100);
  Press(2000, 1000);
  Move(1900, 900);
  Release(1900, 900);
  ASSERT_TRUE(Doc().UndoLast());
  ASSERT_EQ(UndoCount(), 1);
  ASSERT_EQ(RedoCount(), 1);
  ASSERT_TRUE(view_->OnCommand(ID_MODE_JOIN));
  Click(1100, 100);
  Click(1000, 1000);
  ASSERT_EQ(Place(21), "(none)");
  EXPECT_EQ(UndoCount(), 0);
  EXPECT_EQ(RedoCount(), 0);
  SchematicCommandState state;
  ASSERT_TRUE(view_->OnUpdateCommand(ID_EDIT_UNDO, state));
  EXPECT_FALSE(state.enabled);
}

// ---- gestures that change nothing ----------------------------------------------------------------

struct IdleCase {
  const char* name;
  unsigned mode;
  std::function<void(SchematicEditTest&)> gesture;
};

class IdleGestureTest : public SchematicEditTest, public testing::WithParamInterface<IdleCase> {};

void PrintTo(const IdleCase& c, std::ostream* out) { *out << c.name; }

const IdleCase kIdleGestures[] = {
    {"PressAndReleaseOnAJunction", ID_MODE_SELECT,
     [](SchematicEditTest& t) { t.Click(2000, 1000); }},
    {"AddJunctionOnEmptySpace", ID_MODE_ADD_JUNCTION,
     [](SchematicEditTest& t) { t.Click(1500, 500); }},
    {"BandOfZeroSize", ID_MODE_SELECT, [](SchematicEditTest& t) { t.Click(1500, 500); }},
    {"JoinAJunctionWithItself", ID_MODE_JOIN,
     [](SchematicEditTest& t) {
       t.Click(1000, 0);
       t.Click(1000, 0);
     }},
    {"JoinTwoJunctionsABranchJoins", ID_MODE_JOIN,
     [](SchematicEditTest& t) {
       t.Click(1000, 0);
       t.Click(2000, 0);
     }},
};

TEST_P(IdleGestureTest, LeavesTheModelAndTheStacksAsTheyWere) {
  ASSERT_TRUE(view_->OnCommand(GetParam().mode));
  const TablesText before = Snapshot();
  GetParam().gesture(*this);
  EXPECT_EQ(DescribeDifferences(before, Snapshot()), "");
  EXPECT_EQ(UndoCount(), 0);
  EXPECT_FALSE(Editor().HasCapture());
}

INSTANTIATE_TEST_SUITE_P(Gestures, IdleGestureTest, testing::ValuesIn(kIdleGestures),
                         [](const testing::TestParamInfo<IdleCase>& info) {
                           return std::string(info.param.name);
                         });

// ---- a new branch abandoned ---------------------------------------------------------------------

struct AbandonCase {
  const char* name;
  std::function<void(SchematicEditTest&)> abandon;
};

class AbandonedBranchTest : public SchematicEditTest,
                            public testing::WithParamInterface<AbandonCase> {};

void PrintTo(const AbandonCase& c, std::ostream* out) { *out << c.name; }

const AbandonCase kAbandons[] = {
    {"ModeChanged", [](SchematicEditTest& t) { ASSERT_TRUE(t.view_->OnCommand(ID_MODE_SELECT)); }},
    {"CaptureLost", [](SchematicEditTest& t) { t.Editor().OnCaptureLost(); }},
    {"ViewClosed", [](SchematicEditTest& t) { t.Editor().OnClose(); }},
    {"UndoChosen", [](SchematicEditTest& t) { ASSERT_TRUE(t.view_->OnCommand(ID_EDIT_UNDO)); }},
};

// Mended: an abandoned branch left its undo action open (every later edit joined it) and the
// junctions made for its start stayed in the model.
TEST_P(AbandonedBranchTest, TakesBackTheJunctionsMadeForItAndLeavesNoAction) {
  ASSERT_TRUE(view_->OnCommand(ID_MODE_ADD_BRANCH));
  const TablesText before = Snapshot();
  // The start on empty space makes a junction; on a branch it splits it.
  Click(1500, 500);
  ASSERT_EQ(Place(6).substr(0, 12), "1500.0/500.0");
  ASSERT_TRUE(Editor().BranchInProgress());
  Move(1700, 700);
  GetParam().abandon(*this);
  EXPECT_FALSE(Editor().BranchInProgress());
  EXPECT_EQ(DescribeDifferences(before, Snapshot()), "");
  EXPECT_EQ(UndoCount(), 0);
  EXPECT_EQ(RedoCount(), 0);
  EXPECT_EQ(Doc().GetChangeSet().UndoDepth(), 0);
  EXPECT_EQ(edit_.overlay, nullptr) << "the rubber line stayed";
}

INSTANTIATE_TEST_SUITE_P(Abandons, AbandonedBranchTest, testing::ValuesIn(kAbandons),
                         [](const testing::TestParamInfo<AbandonCase>& info) {
                           return std::string(info.param.name);
                         });

// ---- a junction drag ended before its release ---------------------------------------------------

struct DragEndCase {
  const char* name;
  std::function<void(SchematicEditTest&)> end;
};

class EndedJunctionDragTest : public SchematicEditTest,
                              public testing::WithParamInterface<DragEndCase> {};

void PrintTo(const DragEndCase& c, std::ostream* out) { *out << c.name; }

const DragEndCase kDragEnds[] = {
    {"Esc", [](SchematicEditTest& t) { t.Key(EditKey::Escape); }},
    {"CaptureLost", [](SchematicEditTest& t) { t.Editor().OnCaptureLost(); }},
    {"ModeChanged", [](SchematicEditTest& t) { ASSERT_TRUE(t.view_->OnCommand(ID_MODE_SELECT)); }},
};

// Mended: the junction of a drag ended before its release stayed the one dragged, so that the
// next band drawn from empty space moved it to the band's end.
TEST_P(EndedJunctionDragTest, ALaterBandNoLongerMovesTheJunction) {
  ASSERT_TRUE(view_->OnCommand(ID_MODE_SELECT));
  Press(2000, 1000);
  Move(1700, 1100);
  GetParam().end(*this);
  EXPECT_FALSE(Editor().HasCapture());
  const std::string place = Place(23);
  const TablesText before = Snapshot();
  const int undos = UndoCount();
  // A band from empty space over nothing.
  Press(1500, 500);
  Move(2200, 2200);
  Release(2500, 2500);
  EXPECT_EQ(Place(23), place);
  EXPECT_EQ(DescribeDifferences(before, Snapshot()), "");
  EXPECT_EQ(UndoCount(), undos);
  EXPECT_FALSE(Editor().HasCapture());
}

INSTANTIATE_TEST_SUITE_P(Ends, EndedJunctionDragTest, testing::ValuesIn(kDragEnds),
                         [](const testing::TestParamInfo<DragEndCase>& info) {
                           return std::string(info.param.name);
                         });

// ---- Esc during a middle-button pan --------------------------------------------------------------

TEST_F(SchematicEditTest, EscDuringAPanReleasesThePointerAndTheButtonGivesTheModeBack) {
  Mode(ID_MODE_SELECT);
  Click(1400, 0);
  ASSERT_TRUE(view_->Branches().Find(b2122_)->view.selected);
  Pointer(PointerAction::MiddleDown, 1500, 500);
  ASSERT_EQ(view_->EditMode(), EditModeRotate);
  // A first Esc clears the selection and keeps the mode, which the pan still suspends.
  Key(EditKey::Escape);
  EXPECT_FALSE(Editor().HasCapture());
  EXPECT_FALSE(view_->Branches().Find(b2122_)->view.selected);
  EXPECT_EQ(view_->EditMode(), EditModeRotate);
  Pointer(PointerAction::MiddleUp, 1500, 500);
  EXPECT_EQ(view_->EditMode(), EditModeSelect);
  EXPECT_EQ(edit_.cursor, EditCursor::Arrow);
}

// Mended: a band drawn after Esc released a pan (its button still down) moved the window as the
// pan would have.
TEST_F(SchematicEditTest, ABandAfterEscDuringAPanNoLongerPansTheWindow) {
  Mode(ID_MODE_SELECT);
  Pointer(PointerAction::MiddleDown, 1500, 500);
  Key(EditKey::Escape);
  ASSERT_FALSE(Editor().HasCapture());
  ASSERT_EQ(view_->EditMode(), EditModeSelect);
  const LogicalPoint origin = view_->Geometry().Origin();
  // Right to left from empty space: the crossing band touches junction 21.
  Press(1500, 500);
  Move(1200, 200);
  Release(900, -100);
  EXPECT_EQ(view_->Geometry().Origin().x, origin.x);
  EXPECT_EQ(view_->Geometry().Origin().y, origin.y);
  EXPECT_TRUE(view_->Branches().Find(b2122_)->view.selected);
  EXPECT_FALSE(Editor().HasCapture());
  Pointer(PointerAction::MiddleUp, 1500, 500);
  EXPECT_EQ(view_->EditMode(), EditModeSelect);
}

TEST_F(SchematicEditTest, EscWhileABranchIsDrawnIsIgnoredAndASplitStartIsTakenBackToo) {
  ASSERT_TRUE(view_->OnCommand(ID_MODE_ADD_BRANCH));
  const TablesText before = Snapshot();
  Click(1500, 0);  // splits 21-22
  ASSERT_EQ(Ends(b2122_), "21-6");
  Key(EditKey::Escape);
  EXPECT_TRUE(Editor().BranchInProgress());
  EXPECT_EQ(view_->EditMode(), EditModeAddBranch);
  ASSERT_TRUE(view_->OnCommand(ID_MODE_SELECT));
  EXPECT_EQ(DescribeDifferences(before, Snapshot()), "");
  EXPECT_EQ(UndoCount(), 0);
}

TEST_F(SchematicEditTest, ANewBranchBetweenJoinedJunctionsIsRefusedAndChangesNothing) {
  ASSERT_TRUE(view_->OnCommand(ID_MODE_ADD_BRANCH));
  const TablesText before = Snapshot();
  Click(1000, 0);
  Click(2000, 0);
  EXPECT_TRUE(host_.Showed(IDS_BRANCH_PAIR_TAKEN));
  EXPECT_EQ(DescribeDifferences(before, Snapshot()), "");
  EXPECT_EQ(UndoCount(), 0);
}

// A new branch refused, or not added, after its ends were made: what was made for its ends stays,
// in one "Add Branch" action that one undo takes back.
struct RefusedBranchCase {
  const char* name;
  std::function<void(SchematicEditTest&)> prepare;
  std::function<void(SchematicEditTest&)> draw;
  std::function<void(SchematicEditTest&)> check;
};

class RefusedBranchTest : public SchematicEditTest,
                          public testing::WithParamInterface<RefusedBranchCase> {};

void PrintTo(const RefusedBranchCase& c, std::ostream* out) { *out << c.name; }

const RefusedBranchCase kRefusedBranches[] = {
    {"StartSplitsABranchEndAtItsToJunction", [](SchematicEditTest&) {},
     [](SchematicEditTest& t) {
       t.host_.ExpectDialog<WarningDialogData>(IDD_SHOW_WARNING,
                                               [](WarningDialogData&) { return IDOK; });
       t.Click(1500, 0);  // splits 21-22: junction 6 and the part 6-22
       t.Click(2000, 0);  // 6-22 is taken
     },
     [](SchematicEditTest& t) {
       EXPECT_TRUE(t.host_.Showed(IDS_BRANCH_PAIR_TAKEN));
       EXPECT_EQ(t.Ends(t.b2122_), "21-6");
       EXPECT_EQ(BranchesBetween(t, 6, 22), 1);
     }},
    {"TemplateChoiceCancelled",
     [](SchematicEditTest& t) {
       ASSERT_GT(t.Doc().Templates().NewTemplateFromBranch(t.b2122_, true), 0);
     },
     [](SchematicEditTest& t) {
       t.host_.ExpectDialog<SelectTemplateDialogData>(
           IDD_SELECT_TEMPLATE, [](SelectTemplateDialogData&) { return IDCANCEL; });
       t.Click(1500, 500);  // junction 6 made
       t.Pointer(PointerAction::LeftDown, 1000, 0);
       t.Pointer(PointerAction::LeftUp, 1000, 0, ModifierKeys{.ctrl = true});
     },
     [](SchematicEditTest& t) {
       EXPECT_EQ(t.Place(6).substr(0, 12), "1500.0/500.0");
       EXPECT_EQ(BranchesBetween(t, 6, 21), 0);
     }},
};

TEST_P(RefusedBranchTest, KeepsWhatWasMadeForItsEndsInOneAddBranchAction) {
  ASSERT_TRUE(view_->OnCommand(ID_MODE_ADD_BRANCH));
  GetParam().prepare(*this);
  const TablesText before = Snapshot();
  GetParam().draw(*this);
  GetParam().check(*this);
  EXPECT_FALSE(Editor().BranchInProgress());
  EXPECT_FALSE(Editor().HasCapture());
  EXPECT_EQ(host_.UnusedDialogs(), 0u);
  ASSERT_EQ(UndoCount(), 1);
  EXPECT_EQ(Doc().GetUndoRedo()->PeekUndo()->m_nActionID, IDS_UNDO_ADD_BRANCH);
  const TablesText after = Snapshot();
  ASSERT_TRUE(Doc().UndoLast());
  EXPECT_EQ(DescribeDifferences(before, Snapshot()), "");
  ASSERT_TRUE(Doc().RedoLast());
  EXPECT_EQ(DescribeDifferences(after, Snapshot()), "");
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusedBranchTest, testing::ValuesIn(kRefusedBranches),
                         [](const testing::TestParamInfo<RefusedBranchCase>& info) {
                           return std::string(info.param.name);
                         });

// Mended: the split notice was a plain message whose "do not show again" box could not be
// reached, so it came after every split.
TEST_F(SchematicEditTest, TheSplitNoticesBoxStopsItBeingShownAtTheNextSplit) {
  ASSERT_TRUE(view_->OnCommand(ID_MODE_ADD_BRANCH));
  host_.ExpectDialog<WarningDialogData>(IDD_SHOW_WARNING, [](WarningDialogData& d) {
    d.doNotShowAgain = 1;
    return IDCANCEL;
  });
  Click(1000, 1000);
  Click(1500, 0);
  EXPECT_EQ(host_.UnusedDialogs(), 0u);
  EXPECT_EQ(Query("SELECT [Item Value] FROM MiscData WHERE [Item Name] = "
                  "'ShowSplitBranchWarning'"),
            "0");
  // The second split shows nothing: an unscripted dialog fails the test.
  Click(1000, 1000);
  Click(1200, 0);
  EXPECT_EQ(host_.dialogsShown.size(), 1u);
  EXPECT_TRUE(host_.messages.empty());
}

}  // namespace
}  // namespace galv::test

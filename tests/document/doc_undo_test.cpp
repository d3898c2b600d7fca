// Undo and redo: the stacks, recording that nests, and the replay through the document.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "document/document_strings.h"
#include "document/model_tables.h"
#include "document/undo_item_state.h"
#include "document/undo_recording.h"
#include "document/update_batch.h"
#include "gridkit/grid_model.h"
#include "modeldb/model_info_set.h"
#include "platform/resources/resource_strings.h"
#include "tests/document/document_test_support.h"

namespace galv::test {
namespace {

using Records = std::vector<std::vector<int>>;

// The marker becomes the element's first id and comes back as m_nID1, so a test can tell which
// action it popped.
std::unique_ptr<CKTRUndoAction> ActionWithOneElement(unsigned actionId, int marker) {
  auto action = std::make_unique<CKTRUndoAction>(actionId);
  action->AddElement(std::make_unique<CKTRElement>(0, marker, -1));
  return action;
}

// Pushes one action more than the limit and reads the markers back newest first. With a limit of
// 40, markers 1 to 41 go in and 41 down to 2 come out.
TEST(UndoStacks, KeepTheNewestFortyActions) {
  CKTRUndoRedo stacks;
  // Push answers 1 for the undo stack, even for the last push, which has to drop the oldest action
  // to make room.
  for (int i = 1; i <= MAX_UNDO_LEVELS + 1; ++i)
    EXPECT_EQ(stacks.Push(ActionWithOneElement(IDS_UNDO_ADD_BRANCH, i), true), 1);
  EXPECT_EQ(stacks.GetUndoCount(), MAX_UNDO_LEVELS);
  int undone = 0;
  // Falls by one with each pop, so it ends at the marker of the action that is no longer there: 41
  // - 40 = 1.
  int newest = MAX_UNDO_LEVELS + 1;
  while (auto action = stacks.PopUndo()) {
    EXPECT_EQ(action->GetAt(0)->m_nID1, newest--);
    ++undone;
  }
  EXPECT_EQ(undone, MAX_UNDO_LEVELS);
  EXPECT_EQ(newest, 1);  // the first action was pushed out
  // An empty stack answers null, which is also what ends the loop above.
  EXPECT_EQ(stacks.PopUndo(), nullptr);
}

TEST(UndoStacks, PushLeavesTheOtherStackAlone) {
  CKTRUndoRedo stacks;
  // The flag picks the stack: true is undo, false is redo. The answer tells which one took the
  // action, 1 for undo and 2 for redo.
  EXPECT_EQ(stacks.Push(ActionWithOneElement(0, 1), false), 2);
  // A bare Push to the undo stack does not clear the redo stack. That happens when a new edit is
  // recorded through the document, as ANewEditEmptiesTheRedoStack checks.
  stacks.Push(ActionWithOneElement(0, 2), true);
  EXPECT_EQ(stacks.GetRedoCount(), 1);
  EXPECT_EQ(stacks.GetUndoCount(), 1);
}

TEST(UndoStacks, MenuTextsNameTheNewestActionOrFallBackToThePlainText) {
  CKTRUndoRedo stacks;
  EXPECT_EQ(stacks.GetUndoText(), "");
  EXPECT_EQ(stacks.GetUndoMenuText(), LoadResString(IDS_UNDO_EMPTY));
  EXPECT_EQ(stacks.GetRedoMenuText(), LoadResString(IDS_REDO_EMPTY));

  stacks.Push(ActionWithOneElement(IDS_UNDO_DELETE_BRANCH, 1), true);
  const std::string name = LoadResString(IDS_UNDO_DELETE_BRANCH);
  // An empty name would be found in every text, and the search below would then prove nothing.
  ASSERT_FALSE(name.empty());
  EXPECT_NE(stacks.GetUndoMenuText().find(name), std::string::npos);
  EXPECT_NE(stacks.GetUndoMenuText(), LoadResString(IDS_UNDO_EMPTY));

  // An action whose name cannot be loaded (10010 is no action) has no text of its own.
  stacks.Push(ActionWithOneElement(10010, 2), true);
  // The texts come from the newest action alone: the named action beneath this one is not used in
  // its place.
  EXPECT_EQ(stacks.GetUndoText(), "");
  EXPECT_EQ(stacks.GetUndoMenuText(), LoadResString(IDS_UNDO_EMPTY));
}

// The Undo and Redo items every view shows, from the stacks as they stand.
struct UndoItemCase {
  const char* name;
  // False passes a null pointer for the stacks.
  bool withStacks;
  bool actionToUndo;  // an action named IDS_UNDO_DELETE_BRANCH on the undo stack
  bool actionToRedo;  // one on the redo stack
  bool redo;          // the Redo item, not the Undo item
  bool enabled;
  // The text expected: the plain text, or the action's.
  enum { kPlainText, kActionText } text;
};

// Used to: without stacks (the fan-curve file) the items kept the text they had, so that after
// Undo Typing in the fan-curve list the greyed item still read "Undo Typing".
TEST(UndoItemState, IsOnWithTheNewestActionsTextOnlyWhileItsStackHoldsOne) {
  // The rows with one action check both items, so that an action on one stack is seen to leave the
  // other item off and plain.
  const UndoItemCase cases[] = {
      {"no stacks, Undo", false, false, false, false, false, UndoItemCase::kPlainText},
      {"no stacks, Redo", false, false, false, true, false, UndoItemCase::kPlainText},
      {"empty stacks, Undo", true, false, false, false, false, UndoItemCase::kPlainText},
      {"empty stacks, Redo", true, false, false, true, false, UndoItemCase::kPlainText},
      {"an action to undo, Undo", true, true, false, false, true, UndoItemCase::kActionText},
      {"an action to undo, Redo", true, true, false, true, false, UndoItemCase::kPlainText},
      {"an action to redo, Redo", true, false, true, true, true, UndoItemCase::kActionText},
      {"an action to redo, Undo", true, false, true, false, false, UndoItemCase::kPlainText},
  };
  for (const UndoItemCase& c : cases) {
    SCOPED_TRACE(c.name);
    CKTRUndoRedo stacks;
    if (c.actionToUndo) stacks.Push(ActionWithOneElement(IDS_UNDO_DELETE_BRANCH, 1), true);
    if (c.actionToRedo) stacks.Push(ActionWithOneElement(IDS_UNDO_DELETE_BRANCH, 1), false);
    CommandState state;
    // The state starts as the opposite of what is expected, with a text that is neither answer, so
    // an item left untouched fails its row.
    state.enabled = !c.enabled;
    state.text = "own text";
    SetUndoItemState(c.withStacks ? &stacks : nullptr, c.redo, state);
    EXPECT_EQ(state.enabled, c.enabled);
    const std::string plain = LoadResString(c.redo ? IDS_REDO_EMPTY : IDS_UNDO_EMPTY);
    switch (c.text) {
      case UndoItemCase::kPlainText: EXPECT_EQ(state.text, plain); break;
      case UndoItemCase::kActionText:
        // Must stop the test here, because the lines below dereference the optional.
        ASSERT_TRUE(state.text.has_value());
        EXPECT_NE(state.text->find(LoadResString(IDS_UNDO_DELETE_BRANCH)), std::string::npos);
        EXPECT_NE(*state.text, plain);
        break;
    }
  }
}

// An open model with a recording view attached. Edits go through EditComments, so each test knows
// exactly which elements an action holds.
class UndoTest : public DocumentTest {
 protected:
  void SetUp() override {
    // The base writes the model file that the next line opens, so it has to run first.
    DocumentTest::SetUp();
    ASSERT_TRUE(OpenModel(doc_, model_));
    // Attached after the opening, so the view records none of the updates the opening sends.
    doc_.AddView(&view_);
  }

  // One undoable edit of the comments, as the comments command records it.
  void EditComments(const std::string& text) {
    // The batch is declared before the recording, so the recording ends first and the batch closes
    // around it.
    CUpdateBatch batch(doc_);
    CUndoRecording undo(doc_, IDS_UNDO_COMMENTS);
    auto element = std::make_unique<CKTRElement>(CHANGE_COMMENTS, -1, -1);
    // Writes the text and logs the old and new values in the element. It answers false when the
    // text is already the same, and the recording then ends without an element.
    if (doc_.Tables().GetModelInfoSet()->SetCommentsLogged(text, element.get())) {
      doc_.RecordChange(CHANGE_COMMENTS, -1, -1);
      // The document takes ownership of the element here; the call above was only lent it.
      doc_.AddUndoElement(std::move(element));
    }
  }
  std::string Comments() { return doc_.Tables().GetModelInfoSet()->GetComments(); }
  CKTRUndoRedo& Stacks() { return *doc_.GetUndoRedo(); }

  CGalvwinDoc doc_;
  RecordingView view_;
};

TEST_F(UndoTest, UndoAndRedoReplayTheLoggedValuesAndMoveTheAction) {
  EditComments("first");
  EditComments("second");
  ASSERT_EQ(Stacks().GetUndoCount(), 2);
  // Drops whatever the two edits sent, so that the count below is of the undo alone.
  view_.events.clear();

  // The action moves from the undo to the redo stack: 2 and 0 become 1 and 1, and the comments go
  // from "second" back to "first".
  EXPECT_TRUE(doc_.UndoLast());
  EXPECT_EQ(Comments(), "first");
  EXPECT_EQ(Stacks().m_nMode, UNDO_MODE_IDLE);
  EXPECT_EQ(Stacks().GetUndoCount(), 1);
  EXPECT_EQ(Stacks().GetRedoCount(), 1);
  ASSERT_EQ(view_.events.size(), 1u);  // the replayed element reaches the views as a batch
  // The same kind and ids that EditComments recorded, so a view cannot tell a replay from the edit
  // by its record.
  EXPECT_EQ(view_.events[0].records.front(), (std::vector<int>{CHANGE_COMMENTS, -1, -1}));

  EXPECT_TRUE(doc_.UndoLast());
  EXPECT_EQ(Comments(), "");
  // With nothing left to undo the call answers false and changes nothing.
  EXPECT_FALSE(doc_.UndoLast());

  EXPECT_TRUE(doc_.RedoLast());
  EXPECT_TRUE(doc_.RedoLast());
  EXPECT_EQ(Comments(), "second");
  EXPECT_FALSE(doc_.RedoLast());
  // Both actions are back where they began, ready to be undone again.
  EXPECT_EQ(Stacks().GetUndoCount(), 2);
}

TEST_F(UndoTest, NestedRecordingMakesOneActionReplayedInReverseForUndo) {
  {
    CUpdateBatch batch(doc_);
    CUndoRecording undo(doc_, IDS_UNDO_COMMENTS);
    EditComments("a");  // nested: its element joins the outer action
    EditComments("b");
  }
  // Three recordings were opened, the outer one and one in each edit, but only the end of the
  // outermost pushes an action.
  ASSERT_EQ(Stacks().GetUndoCount(), 1);
  EXPECT_EQ(Stacks().PeekUndo()->GetSize(), 2);

  doc_.UndoLast();
  EXPECT_EQ(Comments(), "");  // "b" -> "a" undone first, then "a" -> ""
  doc_.RedoLast();
  EXPECT_EQ(Comments(), "b");  // forward: "" -> "a", then "a" -> "b"
}

TEST_F(UndoTest, AnActionWithoutElementsIsDiscarded) {
  EditComments("same");
  EditComments("same");  // nothing changed: no element
  EXPECT_EQ(Stacks().GetUndoCount(), 1);
  // Begin and End directly on the document, with nothing recorded between them: End answers 0 and
  // the stack keeps its one action.
  doc_.BeginUndo(IDS_UNDO_COMMENTS);
  EXPECT_EQ(doc_.EndUndo(), 0);
  EXPECT_EQ(Stacks().GetUndoCount(), 1);
}

TEST_F(UndoTest, ANewEditEmptiesTheRedoStack) {
  EditComments("one");
  EditComments("two");
  // Puts the action for "two" on the redo stack. Its logged old value is "one", which would no
  // longer fit once "other" has been written.
  doc_.UndoLast();
  ASSERT_TRUE(Stacks().CanRedo());
  EditComments("other");
  EXPECT_FALSE(Stacks().CanRedo());
  EXPECT_FALSE(doc_.RedoLast());
  EXPECT_EQ(Comments(), "other");
}

TEST_F(UndoTest, ActionsRecordedDuringAReplayAreDiscarded) {
  EditComments("x");
  // Popping by hand and setting the mode imitates the middle of a replay, when the action is on
  // neither stack.
  auto action = Stacks().PopUndo();
  Stacks().m_nMode = UNDO_MODE_UNDO;
  EditComments("recorded while replaying");
  Stacks().m_nMode = UNDO_MODE_IDLE;
  // The popped action was not pushed back and the edit made in undo mode added none, so both
  // stacks are empty.
  EXPECT_EQ(Stacks().GetUndoCount(), 0);
  EXPECT_EQ(Stacks().GetRedoCount(), 0);
}

TEST_F(UndoTest, ReplayWithoutAModeDoesNothing) {
  EditComments("kept");
  // The mode is still idle, so there is no direction to replay in: the answer is 0, the comments
  // stay and the action does not reach the redo stack.
  EXPECT_EQ(doc_.DoUndoRedo(Stacks().PopUndo()), 0);
  EXPECT_EQ(Comments(), "kept");
  EXPECT_EQ(Stacks().GetRedoCount(), 0);
}

TEST_F(UndoTest, AFailedOperationLeavesNothingToUndo) {
  EditComments("before");
  // The exception leaves through the destructors of the recording and the batch, which have to
  // take back the edit as well as its undo element.
  EXPECT_THROW(
      {
        CUpdateBatch batch(doc_);
        CUndoRecording undo(doc_, IDS_UNDO_COMMENTS);
        EditComments("lost");
        throw std::runtime_error("the operation failed");
      },
      std::runtime_error);
  EXPECT_EQ(Comments(), "before");
  // No recording may stay open after the throw, or the next edit would count as nested and push no
  // action of its own.
  EXPECT_EQ(doc_.GetChangeSet().UndoDepth(), 0);
  EXPECT_EQ(Stacks().GetUndoCount(), 1);
  // The one action left is that of "before", which is why undoing it gives the empty text.
  doc_.UndoLast();
  EXPECT_EQ(Comments(), "");
}

TEST_F(UndoTest, AFailedInnerOperationKeepsWhatTheOuterOneRecorded) {
  {
    CUpdateBatch batch(doc_);
    CUndoRecording undo(doc_, IDS_UNDO_COMMENTS);
    EditComments("outer");
    // Caught inside the outer block, so the inner recording and batch unwind while the outer ones
    // are still open.
    try {
      CUpdateBatch inner(doc_);
      CUndoRecording innerUndo(doc_, IDS_UNDO_COMMENTS);
      EditComments("inner");
      throw std::runtime_error("inner failure");
    } catch (const std::runtime_error&) {
    }
  }
  // Only the inner edit is taken back. The outer action keeps its single element, "" to "outer",
  // and the undo below replays just that.
  EXPECT_EQ(Comments(), "outer");
  ASSERT_EQ(Stacks().GetUndoCount(), 1);
  EXPECT_EQ(Stacks().PeekUndo()->GetSize(), 1);
  doc_.UndoLast();
  EXPECT_EQ(Comments(), "");
}

TEST_F(UndoTest, AReplayedChangeMarksTheResultsOutOfDate) {
  EditComments("c");
  // Clears the flag directly in the table, so that the 1 read at the end can only come from the
  // replay.
  doc_.GetDatabase()->Execute("UPDATE ModelInfo SET Modified = 0");
  // The table was changed behind the record set's back, so the set has to read its row again.
  doc_.Tables().GetModelInfoSet()->Requery();
  doc_.UndoLast();
  EXPECT_EQ(doc_.Tables().GetModelInfoSet()->IsModifiedMask2(), 1);
}

}  // namespace
}  // namespace galv::test

// The document's fixed-quantity operations and the double click on a branch: the branch's
// flag bits (2 fixed quantity, 4 its IR option) stay right on every path, and each change is
// one undo step.
#include <gtest/gtest.h>

#include "document/fan_area.h"
#include "document/fan_document_strings.h"
#include "fantables/fan_curve_dialog_ids.h"
#include "fantables/fan_placement_dialog_data.h"
#include "modeldb/fixed_q_dialog_data.h"
#include "platform/text/number_text.h"
#include "tests/document/fan_document_fixture.h"

namespace galv::test {
namespace {

// Drives the fixed-quantity operations of the document's fan area as a user would: a handler
// queued on the host plays the dialog, the operation runs, and the stored row, the branch's flag
// and the undo stack are then compared. The row and the flag live in different tables, so the
// tests read both after a change, an undo or a redo. Handlers must be queued before the call that
// shows their dialog. The double click is tested last, on four branches that differ in what they
// carry.
class FixedQOperationsTest : public FanDocumentTest {
 protected:
  // The user's entries in the fixed-quantity dialog, then OK.
  void EnterFixedQ(double quantity, int ir, const std::string& description) {
    // The handler runs after this helper has returned, so it captures copies; a reference to the
    // description would dangle by then.
    host_.ExpectDialog<FixedQDialogData>(IDD_FIXED_QUANTITY, [=](FixedQDialogData& dialog) {
      dialog.fixedQuantity = quantity;
      dialog.irOption = ir;
      dialog.description = description;
      return static_cast<int>(IDOK);
    });
  }
  // Returns what the document returns: the new row's ID, or -1 when nothing was added.
  std::int32_t AddWithDialog(std::int32_t branch, double quantity, int ir) {
    EnterFixedQ(quantity, ir, "Stope");
    return doc_.Fans().AddFixedQWithDialog(branch);
  }
  // Reads without a WHERE clause, so it needs FixedQData to hold a single row. A NULL in one of
  // the columns would make the whole joined text NULL.
  std::string Row() {
    return Scalar(
        "SELECT BranchID || '/' || [From] || '-' || [To] || '/' || [Fixed Quantity] || "
        "'/' || IR || '/' || Description FROM FixedQData");
  }
};

TEST_F(FixedQOperationsTest, AddingWithTheIROptionMarksBothBitsAndUndoClearsThem) {
  const std::int32_t branch = AddBranch(3, 4);
  host_.ExpectDialog<FixedQDialogData>(IDD_FIXED_QUANTITY, [](FixedQDialogData& dialog) {
    // A new record arrives with existingRecord 0 and with the ends already taken from the branch,
    // here 3 and 4.
    EXPECT_EQ(dialog.existingRecord, 0);
    EXPECT_EQ(dialog.from, 3);
    EXPECT_EQ(dialog.to, 4);
    dialog.fixedQuantity = 12.5;
    dialog.irOption = 1;
    dialog.description = "Stope";
    return static_cast<int>(IDOK);
  });
  const std::int32_t id = doc_.Fans().AddFixedQWithDialog(branch);
  ASSERT_GT(id, 0);
  EXPECT_EQ(Flag(branch), kFixedQBits);
  const std::string row = Row();
  EXPECT_EQ(row, FormatInt(branch) + "/3-4/12.5/1/Stope");
  // The row and the two flag bits change in one step, so a single undo must take back both.
  ASSERT_EQ(Stacks().GetUndoCount(), 1);
  EXPECT_EQ(Stacks().PeekUndo()->m_nActionID, IDS_UNDO_ADD_FIXEDQ);
  // The second round undoes what the redo has made, which fails if the redo does not leave the
  // step as complete as the first run did.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(doc_.UndoLast());
    EXPECT_EQ(Flag(branch), 0);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM FixedQData"), "0");
    ASSERT_TRUE(doc_.RedoLast());
    EXPECT_EQ(Flag(branch), kFixedQBits);
    EXPECT_EQ(Row(), row);
  }
}

TEST_F(FixedQOperationsTest, CancellingTheDialogAddsNothing) {
  const std::int32_t branch = AddBranch(3, 4);
  host_.ExpectDialog<FixedQDialogData>(
      IDD_FIXED_QUANTITY, [](FixedQDialogData&) { return static_cast<int>(IDCANCEL); });
  // Cancelling answers -1 and leaves no trace: no flag bit, no undo step and no event to the view.
  EXPECT_EQ(doc_.Fans().AddFixedQWithDialog(branch), -1);
  EXPECT_EQ(Flag(branch), 0);
  EXPECT_EQ(Stacks().GetUndoCount(), 0);
  EXPECT_TRUE(view_.events.empty());
}

// The dialog's IR option moves the branch's IR bit; the same option typed into its grid cell
// leaves the branch's [Flag] as it was (it used to move the bit too).
TEST_F(FixedQOperationsTest, TheIROptionMovesTheBranchBitFromTheDialogButNotFromItsCell) {
  struct Case {
    const char* name;
    bool cell;
  };
  // Both routes start from the same state, a new branch whose fixed quantity has IR 0 and so only
  // bit 2 set.
  for (const Case& c : {Case{"dialog", false}, Case{"grid cell", true}}) {
    SCOPED_TRACE(c.name);
    const std::int32_t branch = AddBranch(3, 4);
    const std::int32_t id = AddWithDialog(branch, 10.0, 0);
    ASSERT_EQ(Flag(branch), BRANCH_FLAG_FIXED_QUANTITY);
    if (c.cell) {
      // A text in the cell switches the option on: "i" is stored as 1, while the empty text
      // further down switches it off.
      EXPECT_EQ(doc_.Fans().SetFixedQCellText("IR", id, "i"), 1);
    } else {
      host_.ExpectDialog<FixedQDialogData>(IDD_FIXED_QUANTITY, [](FixedQDialogData& dialog) {
        // Editing opens the same dialog as adding, now with existingRecord 1 and the stored
        // quantity filled in.
        EXPECT_EQ(dialog.existingRecord, 1);
        EXPECT_EQ(dialog.fixedQuantity, 10.0);
        dialog.irOption = 1;
        return static_cast<int>(IDOK);
      });
      EXPECT_EQ(doc_.Fans().EditFixedQ(id), 1);
    }
    EXPECT_EQ(Scalar("SELECT IR FROM FixedQData WHERE FixedQID = " + FormatInt(id)), "1");
    // From flag 2, the dialog route adds bit 4 and gives 6, while the cell route stays at 2. The
    // redo below must end at the same value.
    const int withIR = c.cell ? BRANCH_FLAG_FIXED_QUANTITY : kFixedQBits;
    EXPECT_EQ(Flag(branch), withIR);
    EXPECT_EQ(Stacks().PeekUndo()->m_nActionID, IDS_UNDO_EDIT_FIXEDQ);
    ASSERT_TRUE(doc_.UndoLast());
    EXPECT_EQ(Scalar("SELECT IR FROM FixedQData WHERE FixedQID = " + FormatInt(id)), "0");
    EXPECT_EQ(Flag(branch), BRANCH_FLAG_FIXED_QUANTITY);
    ASSERT_TRUE(doc_.RedoLast());
    EXPECT_EQ(Flag(branch), withIR);
    if (c.cell) {
      // Clearing the cell must not touch the flag either, so it is checked in both directions.
      EXPECT_EQ(doc_.Fans().SetFixedQCellText("IR", id, ""), 1);
      EXPECT_EQ(Flag(branch), BRANCH_FLAG_FIXED_QUANTITY);
    }
    doc_.Fans().DeleteFixedQ(id);
  }
}

TEST_F(FixedQOperationsTest, DeletingClearsBothBitsAndUndoBringsTheWholeRowBack) {
  const std::int32_t branch = AddBranch(3, 4);
  const std::int32_t id = AddWithDialog(branch, 7.25, 1);
  const std::string row = Row();
  // Drops the events of the adding, so that the one counted below belongs to the deletion.
  view_.events.clear();
  ASSERT_TRUE(doc_.Fans().DeleteFixedQ(id));
  EXPECT_EQ(Flag(branch), 0);
  ASSERT_EQ(view_.events.size(), 1u);
  // The record carries the kind of change, then the fixed quantity's ID, then its branch.
  EXPECT_EQ(view_.events[0].records.at(0), (std::vector<int>{CHANGE_FIXEDQ_DELETED, id, branch}));
  // The row is gone, so the second deletion answers false. It must not add an undo step either,
  // since the undo below has to reach the first deletion.
  EXPECT_FALSE(doc_.Fans().DeleteFixedQ(id));
  EXPECT_EQ(Stacks().PeekUndo()->m_nActionID, IDS_UNDO_DELETE_FIXEDQ);
  ASSERT_TRUE(doc_.UndoLast());
  EXPECT_EQ(Row(), row);
  EXPECT_EQ(Flag(branch), kFixedQBits);
}

TEST_F(FixedQOperationsTest, TheDialogsDeleteButtonDeletesTheRow) {
  const std::int32_t branch = AddBranch(3, 4);
  const std::int32_t id = AddWithDialog(branch, 7.25, 0);
  // The Delete button ends the dialog with a result of its own instead of IDOK. EditFixedQ then
  // deletes the row and still answers 1, as for an accepted edit.
  host_.ExpectDialog<FixedQDialogData>(IDD_FIXED_QUANTITY,
                                       [](FixedQDialogData&) { return kFixedQDialogDeleted; });
  EXPECT_EQ(doc_.Fans().EditFixedQ(id), 1);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM FixedQData"), "0");
  EXPECT_EQ(Flag(branch), 0);
}

TEST_F(FixedQOperationsTest, ADoubleClickEditsWhatTheBranchCarriesOrOffersToAddSomething) {
  // An end of 0 stands for no junction, which makes this branch unconnected.
  const std::int32_t unconnected = AddBranch(3, 0);
  const std::int32_t withFan = AddBranch(1, 2);
  PlaceFan(withFan);
  const std::int32_t withFixedQ = AddBranch(5, 6);
  AddWithDialog(withFixedQ, 3.0, 0);
  const std::int32_t bare = AddBranch(7, 8);
  // Setting up the fixed quantity has shown a dialog already; without this the check for no dialog
  // below would fail.
  host_.dialogsShown.clear();

  EXPECT_FALSE(doc_.Fans().EditFanOrFixedQ(unconnected));
  EXPECT_EQ(host_.MessageIds(), (std::vector<unsigned>{IDS_BRANCH_NOT_CONNECTED}));
  EXPECT_EQ(host_.messages[0].type, static_cast<unsigned>(MB_OK)) << "a plain OK box";
  EXPECT_TRUE(host_.dialogsShown.empty());

  // The type and ID of the expected dialog tell which road the double click took: fan data here,
  // fixed quantity next. Cancelling either one gives false.
  host_.ExpectDialog<FanDataDialogSession>(
      IDD_FAN_DATA, [](FanDataDialogSession&) { return static_cast<int>(IDCANCEL); });
  EXPECT_FALSE(doc_.Fans().EditFanOrFixedQ(withFan));
  host_.ExpectDialog<FixedQDialogData>(IDD_FIXED_QUANTITY, [](FixedQDialogData& dialog) {
    EXPECT_EQ(dialog.fixedQuantity, 3.0);
    return static_cast<int>(IDCANCEL);
  });
  EXPECT_FALSE(doc_.Fans().EditFanOrFixedQ(withFixedQ));

  // Nothing on the branch: the choice, then what was chosen.
  host_.ExpectDialog<FanOrFixedQuantityDialogData>(IDD_FAN_OR_FIXED_QUANTITY,
                                                   [](FanOrFixedQuantityDialogData& dialog) {
                                                     EXPECT_EQ(dialog.choices.size(), 3u);
                                                     return static_cast<int>(IDCANCEL);
                                                   });
  EXPECT_FALSE(doc_.Fans().EditFanOrFixedQ(bare));
  host_.ExpectDialog<FanOrFixedQuantityDialogData>(IDD_FAN_OR_FIXED_QUANTITY,
                                                   [](FanOrFixedQuantityDialogData& dialog) {
                                                     // Index 1 of the three choices leads on to the
                                                     // fixed-quantity dialog.
                                                     dialog.chosenIndex = 1;
                                                     return static_cast<int>(IDOK);
                                                   });
  // Both dialogs appear within the one call below, so this second handler is queued before it,
  // after the handler of the choice.
  EnterFixedQ(9.5, 0, "Chosen");
  EXPECT_TRUE(doc_.Fans().EditFanOrFixedQ(bare));
  EXPECT_EQ(Flag(bare), BRANCH_FLAG_FIXED_QUANTITY);
  // No handler is left over, so the expected dialogs were really shown.
  EXPECT_EQ(host_.UnusedDialogs(), 0u);
}

}  // namespace
}  // namespace galv::test

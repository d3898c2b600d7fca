// Undo and redo of fixed-quantity and contaminant changes: deleted and added rows come back
// whole, the branches' fixed-quantity and IR bits follow every change, and a contaminant edit
// restores both halves of its pair.
#include <gtest/gtest.h>

#include "document/contaminant_area.h"
#include "document/fan_area.h"
#include "document/fan_document_strings.h"
#include "document/model_tables.h"
#include "modeldb/model_info_set.h"
#include "platform/text/number_text.h"
#include "tests/document/fan_document_fixture.h"
#include "tests/document/user_edits.h"

namespace galv::test {
namespace {

// Changes fixed quantities and a contaminant through the document, then walks the undo stack back
// and forth and compares whole rows and branch flags with what was read before. PlaceFixedQ gives
// a starting row with the result columns filled, so that an undo which restores only the dialog's
// fields would be noticed. The row and the branch's flag are stored by separate calls and are
// therefore checked separately. Later tests cover single cells, a move between branches and the
// contaminant columns.
class FixedQUndoTest : public FanDocumentTest {
 protected:
  // Asks the document on each call instead of keeping a pointer, and dereferences the answer
  // unchecked, so the model must be open.
  CFixedQDataSet& FixedQs() { return *doc_.Tables().GetFixedQDataSet(); }

  // A fixed quantity with the IR option on the branch, as the document adds one.
  std::int32_t PlaceFixedQ(std::int32_t branch) {
    CFixedQDataSet& set = FixedQs();
    // The function passed in fills the fields of the new record; AddRecord then gives back its ID.
    const std::int32_t id = set.AddRecord([&] {
      set.m_nBranchID = branch;
      set.m_nFrom = 3;
      set.m_nTo = 4;
      set.m_bIR = true;
      // In binary floating point this sum is 0.30000000000000004 and not 0.3, so the stored value
      // is no short decimal.
      set.m_dFixedQuantity = 0.1 + 0.2;
      set.m_dBranchResistance = 1.2e-7;
      set.m_dRegulatorResistance = 0.25;
      set.m_dTotalResistance = 0.2500001;
      set.m_dOrificeArea = 1.75;
      set.m_strDescription = "Stope 12";
      set.m_nRow = 2;
    });
    // Sets both bits with a call of its own, so that the branch agrees with its row before the
    // operation under test starts.
    doc_.Fans().SetBranchFlagBits(branch, kFixedQBits, true);
    return id;
  }

  // Includes the resistances, the orifice area and the row number, which the dialog tests do not
  // compare. Like any unfiltered read here it needs a single row in the table.
  std::string Row() {
    return Scalar(
        "SELECT BranchID || '/' || [From] || '-' || [To] || '/' || IR || '/' || "
        "[Fixed Quantity] || '/' || [Branch Resistance] || '/' || [Regulator "
        "Resistance] || '/' || [Total Resistance] || '/' || [Orifice Area] || '/' || "
        "Description || '/' || [Row] FROM FixedQData");
  }
};

TEST_F(FixedQUndoTest, UndoingADeletionBringsTheRowBackWholeWithItsBranchBits) {
  const std::int32_t branch = AddBranch(3, 4);
  const std::int32_t id = PlaceFixedQ(branch);
  const std::string row = Row();
  ASSERT_TRUE(doc_.Fans().DeleteFixedQ(id));
  ASSERT_EQ(Flag(branch), 0);
  // The second round proves that a redone deletion can be undone as fully as the first one.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(doc_.UndoLast());
    EXPECT_EQ(Row(), row);  // the description and the results included
    EXPECT_EQ(Flag(branch), kFixedQBits);
    ASSERT_TRUE(doc_.RedoLast());
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM FixedQData"), "0");
    EXPECT_EQ(Flag(branch), 0);
  }
}

TEST_F(FixedQUndoTest, RedoingAnAdditionRestoresTheDialogsValuesAndTheIRBit) {
  // The branch starts with a foreign bit, 0x40. Adding gives 0x40 | 6 = 0x46, and the undo must
  // return to 0x40 and not to 0.
  const std::int32_t branch = AddBranch(3, 4, 0x40);
  ASSERT_GT(AddFixedQInDialog(doc_, branch,
                              [](FixedQDialogData& dialog) {
                                dialog.irOption = 1;
                                dialog.fixedQuantity = 25.5;
                                dialog.description = "Fixed intake";
                              }),
            0);
  const std::string row = Row();
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(doc_.UndoLast());
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM FixedQData"), "0");
    EXPECT_EQ(Flag(branch), 0x40);
    ASSERT_TRUE(doc_.RedoLast());
    EXPECT_EQ(Row(), row);
    EXPECT_EQ(Flag(branch), 0x40 | kFixedQBits);
  }
}

// An IR option typed into its grid cell leaves the branch's [Flag] as it was, and so do its undo
// and redo (the cell used to move the branch's IR bit, and its undo and redo with it).
TEST_F(FixedQUndoTest, AnIRCellEditAndItsUndoLeaveTheBranchsFlag) {
  const std::int32_t branch = AddBranch(3, 4);
  const std::int32_t id = PlaceFixedQ(branch);
  // The empty text switches the option off, from 1 to 0.
  ASSERT_EQ(doc_.Fans().SetFixedQCellText("IR", id, ""), 1);
  // The element logs the option's old value.
  const FieldValueLists& logged = *Stacks().PeekUndo()->GetAt(0);
  ASSERT_EQ(logged.names, std::vector<std::string>{"IR"});
  EXPECT_EQ(logged.oldValues.front(), "1");
  ASSERT_EQ(doc_.Fans().SetFixedQCellText("Description", id, "changed"), 1);
  ASSERT_EQ(Flag(branch), kFixedQBits);
  ASSERT_TRUE(doc_.UndoLast());
  // Each cell edit is a step of its own: the first undo brings back the description only, and IR
  // stays 0 until the second.
  EXPECT_EQ(Scalar("SELECT IR || '/' || Description FROM FixedQData"), "0/Stope 12");
  EXPECT_EQ(Flag(branch), kFixedQBits);
  ASSERT_TRUE(doc_.UndoLast());
  EXPECT_EQ(Flag(branch), kFixedQBits);
  EXPECT_EQ(Scalar("SELECT IR || '/' || Description FROM FixedQData"), "1/Stope 12");
  ASSERT_TRUE(doc_.RedoLast());
  ASSERT_TRUE(doc_.RedoLast());
  EXPECT_EQ(Flag(branch), kFixedQBits);
  EXPECT_EQ(Scalar("SELECT IR || '/' || Description FROM FixedQData"), "0/changed");
}

TEST_F(FixedQUndoTest, MovingAFixedQuantityMovesBothBitsAndMarksTheStructureChanged) {
  const std::int32_t first = AddBranch(3, 4);
  const std::int32_t second = AddBranch(5, 6);
  const std::int32_t id = PlaceFixedQ(first);
  // Modified is set to 0 directly in the table, so that the value read after the move comes from
  // the move.
  doc_.GetDatabase()->Execute("UPDATE ModelInfo SET Modified = 0");
  // The open recordset still holds the values from before the SQL update and has to read them
  // again.
  doc_.Tables().GetModelInfoSet()->Requery();
  ASSERT_TRUE(doc_.Fans().MoveFixedQToBranch(id, second));
  EXPECT_EQ(Flag(first), 0);
  EXPECT_EQ(Flag(second), kFixedQBits);
  // The row takes its ends from the new branch as well, 5-6 instead of 3-4; the undo has to
  // restore all three numbers.
  EXPECT_EQ(Scalar("SELECT BranchID || '/' || [From] || '-' || [To] FROM FixedQData"),
            std::to_string(second) + "/5-6");
  EXPECT_EQ(Scalar("SELECT Modified FROM ModelInfo"), "6");
  ASSERT_TRUE(doc_.UndoLast());
  EXPECT_EQ(Flag(first), kFixedQBits);
  EXPECT_EQ(Flag(second), 0);
  EXPECT_EQ(Scalar("SELECT BranchID || '/' || [From] || '-' || [To] FROM FixedQData"),
            std::to_string(first) + "/3-4");
  ASSERT_TRUE(doc_.RedoLast());
  EXPECT_EQ(Flag(second), kFixedQBits);

  const std::int32_t fanBranch = AddBranch(7, 8);
  PlaceFan(fanBranch);
  // A branch with a fan refuses the fixed quantity: the user gets a message, and the branch's flag
  // keeps the fan bit alone.
  EXPECT_FALSE(doc_.Fans().MoveFixedQToBranch(id, fanBranch));
  EXPECT_TRUE(host_.Showed(IDS_BRANCH_HAS_FAN));
  EXPECT_EQ(Flag(fanBranch), BRANCH_FLAG_FAN);
}

TEST_F(FixedQUndoTest, AContaminantEditIsUndoneAndRedoneInTheColumnTypedInto) {
  const std::int32_t branch = AddBranch(3, 4);
  CContaminantsDataSet& contaminants = *doc_.Tables().GetContaminantsDataSet();
  CBranch run;
  run.m_nBranchID = branch;
  run.m_dQuantity = 10.0;
  run.m_dEmissionRate = 0.2;
  contaminants.AddContaminant(&run);
  // Read from the table rather than written as a number, because the concentration was worked out
  // from the quantity and the rate when the row was added.
  const std::string before = Scalar("SELECT [Emission Concentration] FROM Contaminants");
  // Typing a concentration of 20 also stores a new rate, 2.5 in place of 0.2.
  ASSERT_TRUE(doc_.Contaminants().SetContaminantCellText("Emission Concentration", branch, "20"));
  const std::string after =
      Scalar("SELECT [Emission Rate] || '/' || [Emission Concentration] FROM Contaminants");
  EXPECT_EQ(after, "2.5/20.0");
  view_.events.clear();
  ASSERT_TRUE(doc_.UndoLast());
  // The concentration comes back; the rate derived from it stays.
  EXPECT_EQ(Scalar("SELECT [Emission Rate] || '/' || [Emission Concentration] FROM Contaminants"),
            "2.5/" + before);
  ASSERT_EQ(view_.events.size(), 1u);
  // The undo tells the view about the branch in a single event; the last number, -1, names no
  // second object.
  EXPECT_EQ(view_.events[0].records.front(), (std::vector<int>{CHANGE_CONTAMINANT, branch, -1}));
  ASSERT_TRUE(doc_.RedoLast());
  EXPECT_EQ(Scalar("SELECT [Emission Rate] || '/' || [Emission Concentration] FROM Contaminants"),
            after);
}

}  // namespace
}  // namespace galv::test

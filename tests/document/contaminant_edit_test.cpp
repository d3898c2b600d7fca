// Edits of a branch's contaminant source in the grid and in the contaminant dialog: the rate and
// the concentration follow each other, undo and redo of a grid edit give back the column typed
// into, and the dialog's threshold is stored whatever the row does.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/branch_area.h"
#include "document/command_dialog_data.h"
#include "document/contaminant_area.h"
#include "document/document_strings.h"
#include "document/model_tables.h"
#include "document/settings_names.h"
#include "document/update_batch.h"
#include "modeldb/contaminant_dialog_data.h"
#include "modeldb/contaminants_data_set.h"
#include "tests/document/current_model_fixture.h"

namespace galv::test {
namespace {

class ContaminantEditTest : public CurrentModelTest {
 protected:
  void SetUp() override {
    CurrentModelTest::SetUp();
    FileSql("UPDATE ModelInfo SET Units = 1");
    // Branch 7 carries 10 m³/s with 0.5 m³/s of gas (4.7619 %); branch 8 has no source.
    FileSql(
        "INSERT INTO Contaminants (BranchID, [From], [To], [Surface State], Quantity, "
        "[Emission Rate], [Emission Concentration], Description, Row) VALUES "
        "(7, 3, 4, 1, -10.0, 0.5, 4.7619, 'Longwall', 1), (8, 4, 5, 0, 20.0, 0, 0, '', 2)");
    FileSql("INSERT INTO BranchData (BranchID, Row, [From], [To]) VALUES (7, 1, 3, 4)");
    Open();
  }

  // Rate and concentration of a branch's row, "rate/concentration".
  std::string Source(int branch) {
    return Scalar(
        "SELECT [Emission Rate] || '/' || [Emission Concentration] FROM Contaminants "
        "WHERE BranchID = " +
        std::to_string(branch));
  }
  std::string Threshold() {
    return Scalar(
        "SELECT [Item Value] FROM MiscData WHERE [Item Name] = 'Contaminate Data "
        "Threshold'");
  }
};

TEST_F(ContaminantEditTest, AGridEditStoresThePairAndUndoRestoresTheColumnTypedInto) {
  ASSERT_TRUE(doc_.Contaminants().SetContaminantCellText("Emission Rate", 8, "1"));
  const std::string edited = Source(8);
  EXPECT_EQ(edited, "1.0/4.7619");  // 1 x 100 / (20 + 1), five decimals
  ASSERT_EQ(view_.events.size(), 1u);
  EXPECT_EQ(view_.events[0].records, (std::vector<std::vector<int>>{{CHANGE_CONTAMINANT, 8, -1}}));
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_EQ(Scalar("SELECT Modified FROM ModelInfo"), "0");
  EXPECT_EQ(Threshold(), "0.005000");

  const CKTRUndoAction* action = doc_.GetUndoRedo()->PeekUndo();
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->m_nActionID, static_cast<unsigned>(IDS_UNDO_CONTAMINANT));
  ASSERT_EQ(action->GetSize(), 1);
  EXPECT_EQ(action->GetAt(0)->m_nKind, CHANGE_CONTAMINANT);
  EXPECT_EQ(action->GetAt(0)->names, (std::vector<std::string>{"Emission Rate"}));

  for (int round = 0; round < 2; ++round) {
    view_.events.clear();
    ASSERT_TRUE(doc_.UndoLast());
    // The rate comes back; the concentration keeps the value derived from the undone rate.
    EXPECT_EQ(Source(8), "0.0/4.7619");
    ASSERT_EQ(view_.events.size(), 1u);
    EXPECT_EQ(view_.events[0].records.front(), (std::vector<int>{CHANGE_CONTAMINANT, 8, -1}));
    ASSERT_TRUE(doc_.RedoLast());
    EXPECT_EQ(Source(8), edited);
  }
}

TEST_F(ContaminantEditTest, AConcentrationTypedGivesTheRateThroughTheBranchsQuantity) {
  // |Q| = 10: 4.7619 % is 0.499999 m³/s of gas.
  Sql("UPDATE Contaminants SET [Emission Rate] = 0, [Emission Concentration] = 0 "
      "WHERE BranchID = 7");
  doc_.Tables().GetContaminantsDataSet()->Rescan();
  ASSERT_TRUE(doc_.Contaminants().SetContaminantCellText("Emission Concentration", 7, "4.7619"));
  EXPECT_EQ(Source(7), "0.499999/4.7619");
  ASSERT_TRUE(doc_.UndoLast());
  EXPECT_EQ(Source(7), "0.499999/0.0");
}

TEST_F(ContaminantEditTest, ABranchBroughtBackByUndoKeepsItsSource) {
  // The source used to stay with the deleted branch's old key, out of the new branch's reach.
  {
    CUpdateBatch batch(doc_);
    ASSERT_TRUE(doc_.Branches().DeleteBranch(7));
  }
  ASSERT_TRUE(doc_.UndoLast());
  const std::string branch = Scalar("SELECT BranchID FROM BranchData WHERE [From] = 3");
  ASSERT_NE(branch, "7");
  EXPECT_EQ(Source(Atoi(branch)), "0.5/4.7619");
  EXPECT_TRUE(doc_.Contaminants().SetContaminantCellText("Emission Rate", Atoi(branch), "1"));
}

TEST_F(ContaminantEditTest, AnotherColumnOrABranchWithoutARowRecordsNothing) {
  EXPECT_FALSE(doc_.Contaminants().SetContaminantCellText("Description", 7, "Face"));
  EXPECT_FALSE(doc_.Contaminants().SetContaminantCellText("Emission Rate", 99, "1"));
  EXPECT_TRUE(view_.events.empty());
  EXPECT_FALSE(doc_.GetUndoRedo()->CanUndo());
  EXPECT_FALSE(doc_.IsModified());
  EXPECT_EQ(Source(7), "0.5/4.7619");
}

TEST_F(ContaminantEditTest, TheDialogShowsTheRowAndStoresWhatTheUserChanged) {
  host_.ExpectDialog<ContaminantDialogData>(IDD_CONTAMINANT, [](ContaminantDialogData& d) {
    EXPECT_EQ(d.branchId, 7);
    EXPECT_EQ(d.from, 3);
    EXPECT_EQ(d.to, 4);
    EXPECT_EQ(d.units, 1);
    EXPECT_EQ(d.threshold, 0.005);
    EXPECT_EQ(d.quantity, -10.0);
    EXPECT_EQ(d.description, "Longwall");
    EXPECT_FALSE(d.surfaceStateText.empty());
    d.threshold = 0.01;
    d.emissionRate = 1.0;
    d.emissionConcentration = 9.09091;
    return static_cast<int>(IDOK);
  });
  EXPECT_TRUE(doc_.Contaminants().EditContaminant(7));
  EXPECT_EQ(Source(7), "1.0/9.09091");
  EXPECT_EQ(Threshold(), "0.010000");
  ASSERT_EQ(view_.events.size(), 1u);
  EXPECT_EQ(view_.events[0].records, (std::vector<std::vector<int>>{{CHANGE_CONTAMINANT, -1, -1}}));

  ASSERT_TRUE(doc_.UndoLast());
  EXPECT_EQ(Source(7), "0.5/4.7619");
  // The threshold is a setting, not part of the edit.
  EXPECT_EQ(Threshold(), "0.010000");
  ASSERT_TRUE(doc_.RedoLast());
  EXPECT_EQ(Source(7), "1.0/9.09091");
}

TEST_F(ContaminantEditTest, UnchangedCancelledOrRowlessDialogsRecordNothing) {
  struct Case {
    int branch;
    int answer;
    const char* threshold;  // stored afterwards
  };
  const Case cases[] = {
      {7, IDOK, "0.020000"},      // only the threshold changed: stored all the same
      {7, IDCANCEL, "0.020000"},  // cancelled: the threshold typed is dropped
      {99, IDOK, "0.040000"},     // no row: the dialog's defaults, nothing to store into
  };
  double threshold = 0.02;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.branch);
    host_.ExpectDialog<ContaminantDialogData>(IDD_CONTAMINANT, [&](ContaminantDialogData& d) {
      if (c.branch == 99) {
        EXPECT_EQ(d.branchId, -1);
      }
      d.threshold = threshold;
      threshold += 0.01;
      return c.answer;
    });
    EXPECT_FALSE(doc_.Contaminants().EditContaminant(c.branch));
    EXPECT_EQ(Threshold(), c.threshold);
  }
  EXPECT_EQ(Source(7), "0.5/4.7619");
  EXPECT_TRUE(view_.events.empty());
  EXPECT_FALSE(doc_.GetUndoRedo()->CanUndo());
}

}  // namespace
}  // namespace galv::test

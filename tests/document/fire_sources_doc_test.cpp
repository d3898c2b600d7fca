// The fire sources of branches in the document: added and edited through their dialog without a
// change batch or an undo action (the model marked modified, the views not told), the source made
// for an add's dialog kept when the dialog is cancelled, and a deletion undoable.
#include <gtest/gtest.h>

#include <string>

#include "document/document_strings.h"
#include "document/fire_area.h"
#include "document/fire_dialog_data.h"
#include "fire/fire_dialog_data.h"
#include "platform/text/number_text.h"
#include "tests/document/fan_document_fixture.h"

namespace galv::test {
namespace fire_sources {
namespace {

class FireSourceTest : public FanDocumentTest {
 protected:
  // Every source as "branch/heat production/description", in the order they were made.
  std::string Sources() {
    return Scalar(
        "SELECT group_concat(BranchID || '/' || [Heat Production] || '/' || "
        "ifnull(Description, ''), ' ') FROM (SELECT * FROM [Sorvanta Contaminants] ORDER BY "
        "RecordID)");
  }
  // Forgets what the views were told and marks the model saved.
  void Forget() {
    view_.events.clear();
    doc_.SetModifiedFlag(false);
  }
  // The next source dialog: `change` on its values, then `answer`.
  template <class Change>
  void AnswerSourceDialog(int answer, Change change) {
    host_.ExpectDialog<SRContaminantsDialog>(IDD_SR_CONTAMINANTS, [=](SRContaminantsDialog& d) {
      change(d.fields);
      return answer;
    });
  }
};

TEST_F(FireSourceTest, AnAddCancelledKeepsTheSourceMadeForItsDialog) {
  const std::int32_t branch = AddBranch(4, 5);
  Forget();
  AnswerSourceDialog(IDCANCEL, [](SRContaminantsDialogData& d) {
    EXPECT_EQ(d.from, 4);
    EXPECT_EQ(d.to, 5);
    d.description = "not stored";
  });
  const std::int32_t source = doc_.Fire().AddSRContaminant(branch);
  // Used to: a cancelled add made no source and answered -1.
  ASSERT_GT(source, 0);
  EXPECT_EQ(Sources(), FormatInt(branch) + "/0.0/");
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_TRUE(view_.events.empty());
  EXPECT_FALSE(Stacks().CanUndo());
  // The branch's source is the one found the next time: no second one is made.
  AnswerSourceDialog(IDCANCEL, [](SRContaminantsDialogData&) {});
  EXPECT_EQ(doc_.Fire().AddSRContaminant(branch), source);
  EXPECT_EQ(Scalar("SELECT count(*) FROM [Sorvanta Contaminants]"), "1");
}

TEST_F(FireSourceTest, AddingAndEditingInTheDialogKeepNoUndoAndTellNoView) {
  const std::int32_t first = AddBranch(4, 5);
  const std::int32_t second = AddBranch(6, 7);
  Forget();
  AnswerSourceDialog(IDOK, [](SRContaminantsDialogData& d) {
    d.heatProduction = 2500;
    d.description = "belt";
  });
  const std::int32_t source = doc_.Fire().AddSRContaminant(first);
  ASSERT_GT(source, 0);
  EXPECT_EQ(Sources(), FormatInt(first) + "/2500.0/belt");
  EXPECT_TRUE(doc_.IsModified());
  // Used to: an action "Undo Fire Contaminant" and a change record sent to the views.
  EXPECT_FALSE(Stacks().CanUndo());
  EXPECT_TRUE(view_.events.empty());

  // Edited: new values, and the junctions of another branch (typed against its direction) move
  // the source there.
  Forget();
  AnswerSourceDialog(IDOK, [](SRContaminantsDialogData& d) {
    d.heatProduction = 900;
    d.from = 7;
    d.to = 6;
  });
  EXPECT_TRUE(doc_.Fire().EditSRContaminants(source));
  EXPECT_EQ(Sources(), FormatInt(second) + "/900.0/belt");
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_FALSE(Stacks().CanUndo());
  EXPECT_TRUE(view_.events.empty());

  // OK without a change changes nothing.
  Forget();
  AnswerSourceDialog(IDOK, [](SRContaminantsDialogData&) {});
  EXPECT_FALSE(doc_.Fire().EditSRContaminants(source));
  EXPECT_FALSE(doc_.IsModified());

  // Deleting is one undo action, told to the views; its undo brings the source back.
  EXPECT_TRUE(doc_.Fire().DeleteSRContaminant(source));
  EXPECT_EQ(Sources(), "");
  ASSERT_TRUE(Stacks().CanUndo());
  EXPECT_EQ(Stacks().PeekUndo()->m_nActionID, IDS_UNDO_SR_CONTAMINANT);
  ASSERT_FALSE(AllRecords(view_).empty());
  EXPECT_EQ(AllRecords(view_).front(), (std::vector<int>{CHANGE_SR_CONTAMINANT, source, second}));
  ASSERT_TRUE(doc_.UndoLast());
  EXPECT_EQ(Sources(), FormatInt(second) + "/900.0/belt");
}

}  // namespace
}  // namespace fire_sources
}  // namespace galv::test

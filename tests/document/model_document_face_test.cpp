// The document's face as a view holds it (a ModelDocument&): the tables, a change batch with its
// undo recording, undo and redo, the settings and the small questions.
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "document/document_strings.h"
#include "document/model_document.h"
#include "document/model_tables.h"
#include "document/undo_recording.h"
#include "document/update_batch.h"
#include "fire/sorva_time_table_data_set.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/fan_results_set.h"
#include "modeldb/group_data_set.h"
#include "modeldb/junction_data_set.h"
#include "modeldb/misc_data_set.h"
#include "modeldb/model_info_set.h"
#include "platform/resources/resource_strings.h"
#include "tests/document/document_test_support.h"

namespace galv::test {
namespace {

class FaceTest : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    ASSERT_TRUE(OpenModel(doc_, model_));
    doc_.AddView(&view_);
  }

  // One undoable edit of the comments through the face alone; throws after recording when told.
  void EditComments(ModelDocument& face, const std::string& text, bool fail = false) {
    CUpdateBatch batch(face);
    CUndoRecording undo(face, IDS_UNDO_COMMENTS);
    auto element = std::make_unique<CKTRElement>(CHANGE_COMMENTS, -1, -1);
    if (face.Tables().GetModelInfoSet()->SetCommentsLogged(text, element.get())) {
      face.RecordChange(CHANGE_COMMENTS, -1, -1);
      face.AddUndoElement(std::move(element));
    }
    if (fail) throw std::runtime_error("refused");
  }
  std::string StoredComments() {
    return QueryText(*doc_.GetDatabase(), "SELECT Comments FROM ModelInfo");
  }

  CGalvwinDoc doc_;
  ModelDocument& face_ = doc_;
  RecordingView view_;
};

// A view and the document must work on the same recordset of a table: a second object would show
// the view rows the document has not written yet, and lose the view's edits on the next requery.
TEST_F(FaceTest, TheTablesAreTheDocumentsOwnRecordsets) {
  ModelTables& tables = face_.Tables();
  EXPECT_EQ(&tables, &doc_.Tables());
  // Each table's recordset is one object, handed out again on every call.
  CModelInfoSet* info = tables.GetModelInfoSet();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(tables.GetModelInfoSet(), info);
  CBranchInputDataSet* branches = tables.GetBranchInputDataSet();
  ASSERT_NE(branches, nullptr);
  EXPECT_EQ(tables.GetBranchInputDataSet(), branches);
  CJunctionDataSet* junctions = tables.GetJunctionDataSet();
  ASSERT_NE(junctions, nullptr);
  EXPECT_EQ(tables.GetJunctionDataSet(), junctions);
  CGroupDataSet* groups = tables.GetGroupDataSet();
  ASSERT_NE(groups, nullptr);
  EXPECT_EQ(tables.GetGroupDataSet(), groups);
  CFanResultsSet* fanResults = tables.GetFanResultsSet();
  ASSERT_NE(fanResults, nullptr);
  EXPECT_EQ(tables.GetFanResultsSet(), fanResults);
  CSorvaTimeTableDataSet* timeTable = tables.GetSorvaTimeTableDataSet();
  ASSERT_NE(timeTable, nullptr);
  EXPECT_EQ(tables.GetSorvaTimeTableDataSet(), timeTable);
  // The document's own road writes through the object the view holds.
  CMiscDataSet* misc = tables.GetMiscDataSet();
  ASSERT_NE(misc, nullptr);
  ASSERT_TRUE(face_.SetMiscString("Face marker", "written", true));
  EXPECT_EQ(tables.GetMiscDataSet(), misc);
  std::string value;
  EXPECT_TRUE(misc->GetItem("Face marker", value, nullptr));
  EXPECT_EQ(value, "written");
  EXPECT_TRUE(host_.messages.empty());
}

TEST_F(FaceTest, AnEditThroughTheFaceIsOneBatchAndOneUndoableAction) {
  EditComments(face_, "through the face");
  EXPECT_EQ(StoredComments(), "through the face");
  ASSERT_EQ(view_.events.size(), 1u);
  EXPECT_EQ(view_.events[0].hint, HINT_CHANGES);
  EXPECT_EQ(view_.events[0].records, (std::vector<std::vector<int>>{{CHANGE_COMMENTS, -1, -1}}));
  ASSERT_NE(face_.GetUndoRedo(), nullptr);
  EXPECT_EQ(face_.GetUndoRedo()->GetUndoCount(), 1);

  EXPECT_TRUE(face_.UndoLast());
  EXPECT_EQ(StoredComments(), "");
  EXPECT_FALSE(face_.UndoLast());
  EXPECT_TRUE(face_.RedoLast());
  EXPECT_EQ(StoredComments(), "through the face");
}

TEST_F(FaceTest, AFailedEditThroughTheFaceLeavesTheModelAndTheUndoStackAsTheyWere) {
  EditComments(face_, "kept");
  EXPECT_THROW(EditComments(face_, "lost", true), std::runtime_error);
  EXPECT_EQ(StoredComments(), "kept");
  EXPECT_EQ(face_.GetUndoRedo()->GetUndoCount(), 1);
  EXPECT_EQ(face_.GetChangeSet().BatchDepth(), 0);
  EXPECT_EQ(face_.GetChangeSet().UndoDepth(), 0);
  EXPECT_TRUE(face_.UndoLast());
  EXPECT_EQ(StoredComments(), "");
}

TEST_F(FaceTest, SettingsAndSmallQuestionsAnswerFromTheModel) {
  EXPECT_TRUE(face_.SetMiscInt("FaceItem", 7, true));
  EXPECT_EQ(QueryText(*doc_.GetDatabase(),
                      "SELECT [Item Value] FROM MiscData WHERE [Item Name] = 'FaceItem'"),
            "7");
  int value = 0;
  EXPECT_TRUE(face_.GetMiscInt("FaceItem", value, false));
  EXPECT_EQ(value, 7);

  doc_.GetDatabase()->Execute("UPDATE ModelInfo SET Units = 1");
  doc_.Tables().GetModelInfoSet()->Requery();
  EXPECT_EQ(face_.GetUnits(), 1);
  EXPECT_EQ(face_.GetActiveGroupID(), doc_.Tables().GetGroupDataSet()->GetDefaultGroupID());
  EXPECT_NE(face_.GetActiveGroupID(), -1);
  EXPECT_EQ(face_.IsModifiedSinceSimulation(), doc_.Tables().GetModelInfoSet()->IsModifiedMask2());

  view_.events.clear();
  face_.SelectBranchInViews(3, 4);
  ASSERT_EQ(view_.events.size(), 1u);
  EXPECT_EQ(view_.events[0].hint, HINT_SELECT_BRANCH);
  EXPECT_EQ(view_.events[0].from, 3);
  EXPECT_EQ(view_.events[0].to, 4);
}

}  // namespace
}  // namespace galv::test

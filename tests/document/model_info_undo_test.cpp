// Undo and redo of the document's model-information edit.
#include <memory>

#include <gtest/gtest.h>

#include "document/document_strings.h"
#include "document/model_info_area.h"
#include "document/model_tables.h"
#include "document/undo_recording.h"
#include "document/update_batch.h"
#include "modeldb/model_info_set.h"
#include "tests/document/document_test_support.h"

namespace galv::test {
namespace {

// Drives a model-information change through the document, then undoes and redoes it, reading the
// outcome from the recordset that the document itself holds. One test goes through the ordinary
// edit with named fields; the other records a bare element by hand. Both empty the view's event
// log just before the undo, so the single event they then expect can only come from the undo.
class ModelInfoUndoTest : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    ASSERT_TRUE(OpenModel(doc_, model_));
    doc_.AddView(&view_);
    info_ = doc_.Tables().GetModelInfoSet();
    ASSERT_NE(info_, nullptr);
  }

  ModelInfoFields Fields() {
    ModelInfoFields fields;
    info_->GetSummary(fields);
    return fields;
  }

  CGalvwinDoc doc_;
  RecordingView view_;
  CModelInfoSet* info_ = nullptr;
};

TEST_F(ModelInfoUndoTest, LoggedFieldsComeBackExactlyAndTheResultsGoStale) {
  const ModelInfoFields before = Fields();
  ModelInfoFields edited;
  // Starting from the stored summary keeps every field not set below, the unit system among them,
  // at its present value.
  doc_.ModelInfo().GetModelSummary(edited);
  edited.title = "North mine";
  // Sixteen significant digits, compared with exact equality after the redo: a value rounded on
  // its way through the undo log would fail.
  edited.costOfPower = 0.1234567890123457;
  edited.avgFanEfficiency = 71.5;
  edited.referenceJunction = 42;
  edited.comments = "surveyed";
  ASSERT_TRUE(doc_.ModelInfo().ChangeModelInfo(edited));
  // Zeroing the status here means the flags checked after the undo were set by the undo, not left
  // by the edit. The SQL bypasses the recordset, hence the requery.
  doc_.GetDatabase()->Execute("UPDATE ModelInfo SET Modified = 0");
  info_->Requery();
  view_.events.clear();

  ASSERT_TRUE(doc_.UndoLast());
  ModelInfoFields undone = Fields();
  EXPECT_EQ(undone.title, before.title);
  EXPECT_EQ(undone.costOfPower, before.costOfPower);
  EXPECT_EQ(undone.avgFanEfficiency, before.avgFanEfficiency);
  EXPECT_EQ(undone.referenceJunction, before.referenceJunction);
  EXPECT_EQ(undone.comments, before.comments);
  ASSERT_EQ(view_.events.size(), 1u);
  EXPECT_EQ(view_.events[0].records.front(), (std::vector<int>{CHANGE_MODEL_INFO, -1, -1}));
  EXPECT_EQ(info_->IsModifiedMask2(), 1);
  EXPECT_EQ(info_->IsModifiedMask4(), 1);

  ASSERT_TRUE(doc_.RedoLast());
  const ModelInfoFields redone = Fields();
  EXPECT_EQ(redone.title, "North mine");
  EXPECT_EQ(redone.costOfPower, 0.1234567890123457);
  EXPECT_EQ(redone.referenceJunction, 42);
  EXPECT_EQ(redone.comments, "surveyed");
}

TEST_F(ModelInfoUndoTest, AnElementWithoutNamesSwitchesTheUnitSystemBackAndForth) {
  // Such an element records a switch of the unit system; its replay used to do nothing at all.
  {
    CUpdateBatch batch(doc_);
    CUndoRecording undo(doc_, IDS_UNDO_MODEL_INFO);
    doc_.RecordChange(CHANGE_MODEL_INFO, -1, -1);
    doc_.AddUndoElement(std::make_unique<CKTRElement>(CHANGE_MODEL_INFO, -1, -1));
  }
  const int units = info_->GetUnits();
  view_.events.clear();
  EXPECT_TRUE(doc_.UndoLast());
  // Units are 0 or 1, so 1 - units is the other system: 0 gives 1, and 1 gives 0.
  EXPECT_EQ(info_->GetUnits(), 1 - units);
  ASSERT_EQ(view_.events.size(), 1u);
  // The replay announces CHANGE_UNITS, although the element was recorded as CHANGE_MODEL_INFO.
  EXPECT_EQ(view_.events[0].records.front(), (std::vector<int>{CHANGE_UNITS, -1, -1}));
  EXPECT_TRUE(doc_.RedoLast());
  EXPECT_EQ(info_->GetUnits(), units);
}

}  // namespace
}  // namespace galv::test

// Change batches: nesting, status bits, one update per outermost batch, one transaction.
#include <stdexcept>

#include <gtest/gtest.h>

#include "document/document_strings.h"
#include "document/model_tables.h"
#include "document/update_batch.h"
#include "modeldb/misc_data_set.h"
#include "modeldb/model_info_set.h"
#include "platform/resources/resource_strings.h"
#include "tests/document/document_test_support.h"

namespace galv::test {
namespace {

using Records = std::vector<std::vector<int>>;

// Opens a model with two views attached. Tests pass sender_ as the view that opens a batch and
// leave other_ as a bystander, so a skipped view can be told from a notified one.
class BatchTest : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    ASSERT_TRUE(OpenModel(doc_, model_));
    doc_.AddView(&sender_);
    doc_.AddView(&other_);
    // The highest rowid before the test adds anything marks where the model's own items end.
    // ifnull turns the NULL that max gives for an empty table into 0, so the text can always be
    // pasted into the query in Items().
    modelItems_ = QueryText(*doc_.GetDatabase(), "SELECT ifnull(max(rowid), 0) FROM MiscData");
  }
  std::string StoredStatus() {
    return QueryText(*doc_.GetDatabase(), "SELECT Modified FROM ModelInfo");
  }
  // Writes the column with plain SQL, behind the recordset's back. The Requery makes the set read
  // the row again, so that a batch opened next starts from this status and not from the one read
  // earlier.
  void SetStoredStatus(int status) {
    doc_.GetDatabase()->Execute("UPDATE ModelInfo SET Modified = " + std::to_string(status));
    doc_.Tables().GetModelInfoSet()->Requery();
  }
  // The items the test added (a new model keeps a few of its own).
  std::string Items() {
    // The inner query sorts by rowid before the names are joined, so they come out in the order
    // they were added, separated by commas. With no added items the result is an empty string.
    return QueryText(*doc_.GetDatabase(),
                     "SELECT group_concat([Item Name]) FROM (SELECT [Item Name] FROM MiscData "
                     "WHERE rowid > " +
                         modelItems_ + " ORDER BY rowid)");
  }
  void AddItem(const std::string& name) { doc_.Tables().GetMiscDataSet()->AddItem(name, "1"); }
  // The document's change set, where its batches open and close (CUpdateBatch's levels).
  ChangeSet& Changes() { return doc_.GetChangeSet(); }

  CGalvwinDoc doc_;
  std::string modelItems_;
  RecordingView sender_;
  RecordingView other_;
};

// BeginBatch returns the new depth and EndBatch the depth that remains, so the calls give 1, 2, 1,
// 0. Only the end that returns 0 sends the update; the inner end leaves its record with the outer
// batch.
TEST_F(BatchTest, NestedBatchesSendOneUpdateWithTheirRecordsInOrder) {
  EXPECT_EQ(Changes().BeginBatch(&sender_, &sender_, IDS_UNDO_CHANGE_BRANCH), 1);
  doc_.RecordChange(CHANGE_BRANCH_DATA, 5, -1);
  EXPECT_EQ(Changes().BeginBatch(nullptr, nullptr, 0), 2);
  doc_.RecordChange(CHANGE_JUNCTION_DATA, 12, -1);
  EXPECT_EQ(Changes().EndBatch(), 1);
  EXPECT_TRUE(other_.events.empty());
  EXPECT_EQ(Changes().EndBatch(), 0);

  ASSERT_EQ(other_.events.size(), 1u);
  EXPECT_EQ(other_.events[0].hint, HINT_CHANGES);
  // The stale record stands last although the branch change that causes it came first: it follows
  // the recorded changes instead of being slipped in between them.
  EXPECT_EQ(other_.events[0].records, (Records{{CHANGE_BRANCH_DATA, 5, -1},
                                               {CHANGE_JUNCTION_DATA, 12, -1},
                                               {CHANGE_RESULTS_STALE, -1, -1}}));
  EXPECT_TRUE(sender_.events.empty());  // the view that opened the batch skips it
  EXPECT_EQ(doc_.GetChangeSet().OpenBatch(), nullptr);
}

TEST_F(BatchTest, AnEmptyBatchStoresAndSendsNothing) {
  Changes().BeginBatch(nullptr, nullptr, 0);
  // Sets status bits but records no change. The records decide whether a batch is empty, so these
  // bits are dropped at the end and the stored status stays 0.
  doc_.GetChangeSet().SetPendingStatus(MODEL_STATUS_RESULTS_STALE | MODEL_STATUS_STRUCTURE_CHANGED);
  EXPECT_EQ(Changes().EndBatch(), 0);
  EXPECT_TRUE(other_.events.empty());
  EXPECT_EQ(StoredStatus(), "0");
  EXPECT_FALSE(doc_.IsModified());
}

// The stored status goes from 0 to 2, and that step adds the CHANGE_RESULTS_STALE record. The
// second batch starts from 2 and ends at 6; the stale bit was already set, so no second stale
// record is sent. Each batch sits in its own braces because its destructor closes it, and the
// checks need it closed.
TEST_F(BatchTest, TheFirstEditAfterARunMarksTheResultsStale) {
  {
    CUpdateBatch batch(doc_);
    doc_.RecordChange(CHANGE_BRANCH_DATA, 3, -1);
  }
  EXPECT_EQ(StoredStatus(), "2");
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_EQ(other_.events.at(0).records,
            (Records{{CHANGE_BRANCH_DATA, 3, -1}, {CHANGE_RESULTS_STALE, -1, -1}}));
  {
    CUpdateBatch batch(doc_);
    doc_.RecordChange(CHANGE_BRANCH_ADDED, 4, -1);
  }
  EXPECT_EQ(StoredStatus(), "6");
  EXPECT_EQ(other_.events.at(1).records, (Records{{CHANGE_BRANCH_ADDED, 4, -1}}));
}

// A change can carry no status bits and still mark the document modified and reach the views. The
// status stays 0, so no stale record joins it.
TEST_F(BatchTest, AChangeWithoutStatusBitsLeavesTheStoredByte) {
  {
    CUpdateBatch batch(doc_);
    doc_.RecordChange(CHANGE_JUNCTION_DATA, 3, -1);
  }
  EXPECT_EQ(StoredStatus(), "0");
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_EQ(other_.events.at(0).records, (Records{{CHANGE_JUNCTION_DATA, 3, -1}}));
}

TEST_F(BatchTest, ARunThatClearsThePendingStatusStoresZero) {
  SetStoredStatus(6);
  {
    CUpdateBatch batch(doc_);
    // A batch takes the stored status as its pending one when it opens, which is why 6 is seen
    // before anything is recorded.
    EXPECT_EQ(doc_.GetChangeSet().PendingStatus(), 6);
    doc_.GetChangeSet().SetPendingStatus(0);
    // CHANGE_RESULTS has no status bits of its own, so recording it after the reset leaves the
    // pending status at 0, and that 0 is stored.
    doc_.RecordChange(CHANGE_RESULTS, -1, -1);
  }
  EXPECT_EQ(StoredStatus(), "0");
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_EQ(other_.events.at(0).records, (Records{{CHANGE_RESULTS, -1, -1}}));
}

TEST_F(BatchTest, AddChangeWithoutABatchIsRefused) {
  EXPECT_EQ(doc_.AddChange(CHANGE_IMPORT, -1, -1, 4, true), nullptr);
  EXPECT_EQ(doc_.RecordChange(CHANGE_BRANCH_DATA, 1, -1), nullptr);
  EXPECT_EQ(doc_.GetChangeSet().PendingStatus(), 0);
  EXPECT_FALSE(doc_.IsModified());
  EXPECT_EQ(Changes().EndBatch(), 0);  // an unmatched end changes nothing
  EXPECT_TRUE(other_.events.empty());
}

TEST_F(BatchTest, AddChangeLevelsMarkTheDocumentAndTheStatus) {
  struct Case {
    int level;
    bool modified;
    int pending;
  };
  // Level 0 marks nothing, 1 only the document, 2 also the stale bit, and 4 both status bits, 2 +
  // 4 = 6.
  const Case cases[] = {{0, false, 0}, {1, true, 0}, {2, true, 2}, {4, true, 6}};
  for (const Case& c : cases) {
    doc_.SetModifiedFlag(false);
    Changes().BeginBatch(nullptr, nullptr, 0);
    CKTRAction* record = doc_.AddChange(CHANGE_IMPORT, -1, -1, c.level, c.level == 4);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_nKind, CHANGE_IMPORT);
    // Read while the batch is still open: AddChange sets the flag and the pending status at once,
    // not when the batch ends.
    EXPECT_EQ(doc_.IsModified(), c.modified) << c.level;
    EXPECT_EQ(doc_.GetChangeSet().PendingStatus(), c.pending) << c.level;
    EXPECT_EQ(doc_.GetChangeSet().OpenBatch()->m_nRefreshAll, c.level == 4 ? 1 : 0);
    // Aborting stores nothing, so the next case starts again from a stored status of 0 and not
    // from this case's bits.
    doc_.GetChangeSet().AbortBatch();
  }
}

TEST_F(BatchTest, TheBatchCarriesTheUndoAndRedoTextsOfItsAction) {
  const std::string name = LoadResString(IDS_UNDO_CHANGE_BRANCH);
  ASSERT_FALSE(name.empty());
  CKTRMultiAction named(nullptr, nullptr, IDS_UNDO_CHANGE_BRANCH);
  EXPECT_EQ(named.m_strUndoText, "Undo " + name);
  EXPECT_EQ(named.m_strRedoText, "Redo " + name);
  // An id that yields no name leaves both texts empty, not a bare "Undo " or "Redo ".
  for (unsigned id : {0u, 64123u}) {
    CKTRMultiAction plain(nullptr, nullptr, id);
    EXPECT_EQ(plain.m_strUndoText, "");
    EXPECT_EQ(plain.m_strRedoText, "");
  }
  // No record was added to this action, so even index 0 is past its end, and GetAt throws.
  EXPECT_THROW(named.GetAt(0), std::out_of_range);
}

// The transaction depth follows the batch depth: an inner batch adds a level of its own, and the
// depth falls back to 0 only when the outermost batch ends.
TEST_F(BatchTest, TheOutermostBatchIsOneTransaction) {
  Changes().BeginBatch(nullptr, nullptr, 0);
  EXPECT_EQ(doc_.GetDatabase()->GetTransactionDepth(), 1);
  Changes().BeginBatch(nullptr, nullptr, 0);
  EXPECT_EQ(doc_.GetDatabase()->GetTransactionDepth(), 2);
  Changes().EndBatch();
  EXPECT_EQ(doc_.GetDatabase()->GetTransactionDepth(), 1);
  Changes().EndBatch();
  EXPECT_EQ(doc_.GetDatabase()->GetTransactionDepth(), 0);
}

TEST_F(BatchTest, AFailedOperationLeavesTheModelAsItWas) {
  try {
    // The exception destroys this object on its way to the handler, and that rolls back both items
    // and drops the record. The batch has to live inside the try block for the checks below to see
    // the model restored.
    CUpdateBatch batch(doc_, &sender_, &sender_, IDS_UNDO_CHANGE_BRANCH);
    AddItem("first");
    doc_.RecordChange(CHANGE_BRANCH_ADDED, 1, -1);
    AddItem("second");
    throw std::runtime_error("the operation failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(Items(), "");
  EXPECT_EQ(StoredStatus(), "0");
  EXPECT_FALSE(doc_.IsModified());
  EXPECT_EQ(doc_.GetChangeSet().BatchDepth(), 0);
  EXPECT_EQ(doc_.GetChangeSet().PendingStatus(), 0);
  EXPECT_EQ(doc_.GetDatabase()->GetTransactionDepth(), 0);
  // Every view, the sender too, redraws from the model.
  ASSERT_EQ(sender_.events.size(), 1u);
  EXPECT_TRUE(sender_.events[0].redraw);
  ASSERT_EQ(other_.events.size(), 1u);
  EXPECT_TRUE(other_.events[0].redraw);
  // The recordsets still serve after the rollback.
  std::string value;
  EXPECT_FALSE(doc_.GetMiscString("first", value, nullptr));
  // Added with no batch open, which shows that the set can write as well as read after the
  // rollback. "first" and "second" stay gone.
  AddItem("third");
  EXPECT_EQ(Items(), "third");
}

// An inner failure undoes just the inner level: its item, its record and its status bits. The
// outer batch stays open and takes further changes, and the views get a single update with records
// 1 and 3, without a redraw for the failure.
TEST_F(BatchTest, AFailedInnerOperationKeepsTheOuterOnesChanges) {
  {
    CUpdateBatch outer(doc_);
    AddItem("outer");
    doc_.RecordChange(CHANGE_JUNCTION_DATA, 1, -1);
    try {
      CUpdateBatch inner(doc_);
      AddItem("inner");
      doc_.RecordChange(CHANGE_BRANCH_ADDED, 2, -1);
      throw std::runtime_error("inner failure");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(doc_.GetChangeSet().BatchDepth(), 1);
    // The branch added in the inner batch had raised status bits; they return to the value from
    // before that batch. Otherwise the outer end would store them and send a stale record for a
    // change that no longer exists.
    EXPECT_EQ(doc_.GetChangeSet().PendingStatus(), 0);
    doc_.RecordChange(CHANGE_JUNCTION_DATA, 3, -1);
  }
  EXPECT_EQ(Items(), "outer");
  EXPECT_EQ(StoredStatus(), "0");
  ASSERT_EQ(other_.events.size(), 1u);
  EXPECT_EQ(other_.events[0].records,
            (Records{{CHANGE_JUNCTION_DATA, 1, -1}, {CHANGE_JUNCTION_DATA, 3, -1}}));
}

// The selection goes out directly, without a batch, so there is no sender to leave out and sender_
// receives it too.
TEST_F(BatchTest, SelectingABranchReachesEveryView) {
  doc_.SelectBranchInViews(3, 7);
  ASSERT_EQ(other_.events.size(), 1u);
  EXPECT_EQ(other_.events[0].hint, HINT_SELECT_BRANCH);
  EXPECT_EQ(other_.events[0].from, 3);
  EXPECT_EQ(other_.events[0].to, 7);
  EXPECT_EQ(sender_.events.size(), 1u);
  EXPECT_EQ(doc_.GetChangeSet().BatchDepth(), 0);
}

// The bits add up: a deleted branch gives 2 for stale results plus 4 for changed structure, fan
// data only the 2. CHANGE_RESULTS gives 0, so recording fresh results does not mark them stale
// again.
TEST(StatusBitsOfChange, FollowTheKindOfChange) {
  EXPECT_EQ(StatusBitsOfChange(CHANGE_BRANCH_DELETED), 6);
  EXPECT_EQ(StatusBitsOfChange(CHANGE_FAN_DATA), 2);
  EXPECT_EQ(StatusBitsOfChange(CHANGE_LABEL_DATA), 0);
  EXPECT_EQ(StatusBitsOfChange(CHANGE_RESULTS), 0);
}

}  // namespace
}  // namespace galv::test

#include "document/change_set.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "modeldb/model_status.h"
#include "platform/dao/dao.h"
#include "platform/dao/fault_reports.h"

namespace galv {

namespace {

// A broken nesting of batch and undo levels is a fault of the program, never of the model or
// the user: going on would write, announce or undo changes with the wrong ones.
void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "change set: %s\n", what);
  std::abort();
}

// The engine's reason a batch's changes were not written (once for the user's action), after
// the words that say what the batch did, when it was named.
void ShowWriteFailure(const CDaoException& e, const std::string& notDone) {
  if (notDone.empty()) {
    ReportDatabaseFault(e);
    return;
  }
  FaultReportStore named(notDone);
  ReportDatabaseFault(e);
}

}  // namespace

ChangeSet::~ChangeSet() {
  Require(batchLevels_.empty(), "the document went with a change batch open");
  Require(undoLevels_.empty(), "the document went with an undo recording open");
}

// ---- The change batch --------------------------------------------------------------------------

std::uint8_t ChangeSet::StoredStatus() { return host_.StoredModelStatus(); }

int ChangeSet::BeginBatch(CViewBase* sender, CViewBase* secondView, unsigned actionId) {
  if (batchLevels_.empty()) {
    batch_ = std::make_unique<CKTRMultiAction>(sender, secondView, actionId);
    pendingStatus_ = StoredStatus();
  }
  BatchLevel level;
  level.records = static_cast<std::size_t>(batch_->GetSize());
  level.pendingStatus = pendingStatus_;
  level.modified = host_.IsModelModified();
  level.undoDepth = UndoDepth();
  level.undoElements = undo_ ? static_cast<std::size_t>(undo_->GetSize()) : 0;
  level.heldUndo = heldUndo_.size();
  level.heldNotices = heldNotices_.size();
  CDaoDatabase* db = host_.ChangeDatabase();
  if (db != nullptr && db->IsOpen()) {
    try {
      db->BeginTrans();
      level.transaction = true;
    } catch (const CDaoException& e) {
      // The batch goes on without its transaction: each change is then written at once.
      ReportDatabaseFault(e);
    }
  }
  batchLevels_.push_back(level);
  return BatchDepth();
}

int ChangeSet::EndBatch() {
  // The outermost batch's words go with it.
  const std::string notDone = BatchDepth() == 1 ? batchNotDone_ : std::string();
  try {
    return CommitBatch();
  } catch (const CDaoException& e) {
    ShowWriteFailure(e, notDone);
    return BatchDepth();
  }
}

int ChangeSet::CommitBatch() {
  if (batchLevels_.empty()) return 0;
  const BatchLevel level = batchLevels_.back();
  Require(UndoDepth() == level.undoDepth,
          "a batch ended while an undo recording begun inside it was open");
  try {
    if (batchLevels_.size() > 1) {
      if (level.transaction && host_.ChangeDatabase()) host_.ChangeDatabase()->CommitTrans();
    } else {
      CommitOutermost(level);
    }
  } catch (const CDaoException&) {
    AbortBatch();
    throw;
  }
  batchLevels_.pop_back();
  if (!batchLevels_.empty()) return BatchDepth();
  batchNotDone_.clear();
  KeepHeldUndo();
  std::unique_ptr<CKTRMultiAction> batch = std::move(batch_);
  pendingStatus_ = 0;
  if (batch->GetSize() > 0) host_.AnnounceChanges(batch.get());
  // What is written now may say so.
  const std::vector<std::function<void()>> notices = std::move(heldNotices_);
  heldNotices_.clear();
  for (const std::function<void()>& notice : notices) notice();
  return 0;
}

ChangeBatch::~ChangeBatch() {
  if (done_) return;
  // A destructor lets no database error out: EndBatch shows a failure to write (and a view's
  // that could not read the changes), any other that reaches here is shown too.
  try {
    if (std::uncaught_exceptions() > exceptions_)
      changes_.AbortBatch();
    else
      changes_.EndBatch();
  } catch (const CDaoException& e) {
    ReportDatabaseFault(e);
  }
}

bool ChangeBatch::End() {
  if (done_) return true;
  done_ = true;
  const std::string notDone = changes_.BatchDepth() == 1 ? changes_.BatchNotDone() : std::string();
  try {
    changes_.CommitBatch();
    return true;
  } catch (const CDaoException& e) {
    ShowWriteFailure(e, notDone);
    return false;
  }
}

void ChangeSet::CommitOutermost(const BatchLevel& level) {
  if (batch_->GetSize() > 0) {
    const std::uint8_t stored = StoredStatus();
    if (pendingStatus_ != stored) {
      if ((pendingStatus_ & MODEL_STATUS_RESULTS_STALE) && !(stored & MODEL_STATUS_RESULTS_STALE))
        batch_->AddAction(CHANGE_RESULTS_STALE, -1, -1);
      host_.StoreModelStatus(pendingStatus_);
      host_.SetModelModified(true);
    }
  }
  if (level.transaction && host_.ChangeDatabase()) host_.ChangeDatabase()->CommitTrans();
}

void ChangeSet::RollBack(const BatchLevel& level) {
  CDaoDatabase* db = host_.ChangeDatabase();
  if (level.transaction && db != nullptr && db->GetTransactionDepth() > 0) {
    try {
      db->Rollback();
    } catch (const CDaoException& e) {
      ReportDatabaseFault(e);
    }
  }
  if (batch_) batch_->Truncate(level.records);
  heldUndo_.resize(level.heldUndo);
  heldNotices_.resize(level.heldNotices);
  if (undo_ && level.undoDepth > 0) undo_->Truncate(level.undoElements);
  pendingStatus_ = level.pendingStatus;
  host_.SetModelModified(level.modified);
}

void ChangeSet::AbandonOutermost() {
  batch_.reset();
  pendingStatus_ = 0;
  batchNotDone_.clear();
  // The rollback requeried every recordset, and the view that opened the batch may show a
  // change that is gone: every view redraws from the model.
  try {
    host_.AnnounceChanges(nullptr);
  } catch (...) {
    // Abandoning runs while an exception unwinds; a view's failure must not end the program.
  }
}

int ChangeSet::AbortBatch() {
  if (batchLevels_.empty()) return 0;
  const BatchLevel level = batchLevels_.back();
  Require(UndoDepth() == level.undoDepth,
          "a batch was abandoned while an undo recording begun inside it was open");
  batchLevels_.pop_back();
  RollBack(level);
  if (batchLevels_.empty()) AbandonOutermost();
  return BatchDepth();
}

void ChangeSet::NameBatch(std::string notDone) {
  if (!batchLevels_.empty() && batchNotDone_.empty()) batchNotDone_ = std::move(notDone);
}

CKTRAction* ChangeSet::Record(int kind, int id1, int id2, std::uint8_t statusBits) {
  if (!batch_) return nullptr;
  CKTRAction* record = batch_->AddAction(kind, id1, id2);
  batch_->m_nRefreshAll = 1;
  host_.SetModelModified(true);
  pendingStatus_ |= statusBits;
  return record;
}

CKTRAction* ChangeSet::AddChange(int kind, int id1, int id2, int level, bool refreshAll) {
  if (!batch_) return nullptr;
  CKTRAction* record = batch_->AddAction(kind, id1, id2);
  if (refreshAll) batch_->m_nRefreshAll = 1;
  if (level >= 1) host_.SetModelModified(true);
  if (level >= 2) pendingStatus_ |= MODEL_STATUS_RESULTS_STALE;
  if (level >= 4) pendingStatus_ |= MODEL_STATUS_STRUCTURE_CHANGED;
  return record;
}

void ChangeSet::TellWhenWritten(std::function<void()> notice) {
  if (batchLevels_.empty())
    notice();
  else
    heldNotices_.push_back(std::move(notice));
}

void ChangeSet::ForgetTransactions() {
  for (BatchLevel& level : batchLevels_) level.transaction = false;
}

// ---- The undo action being recorded ------------------------------------------------------------

int ChangeSet::BeginUndo(unsigned actionId, int id1, int id2) {
  if (undoLevels_.empty()) {
    undo_ = std::make_unique<CKTRUndoAction>(actionId);
    undo_->m_nID1 = id1;
    undo_->m_nID2 = id2;
  }
  undoLevels_.push_back({static_cast<std::size_t>(undo_->GetSize()), BatchDepth()});
  return UndoDepth();
}

int ChangeSet::EndUndo() {
  if (undoLevels_.empty()) return 0;
  Require(BatchDepth() == undoLevels_.back().batchDepth,
          "an undo recording ended while a batch begun inside it was open");
  undoLevels_.pop_back();
  if (!undoLevels_.empty()) return UndoDepth();
  std::unique_ptr<CKTRUndoAction> action = std::move(undo_);
  CKTRUndoRedo& stacks = host_.UndoStacks();
  if (stacks.m_nMode != UNDO_MODE_IDLE || action->GetSize() == 0) return 0;
  if (BatchDepth() > 0) {
    heldUndo_.push_back(std::move(action));
  } else {
    stacks.Push(std::move(action), true);
    stacks.ClearRedo();
  }
  return 0;
}

void ChangeSet::KeepHeldUndo() {
  if (heldUndo_.empty()) return;
  CKTRUndoRedo& stacks = host_.UndoStacks();
  for (std::unique_ptr<CKTRUndoAction>& action : heldUndo_) stacks.Push(std::move(action), true);
  heldUndo_.clear();
  stacks.ClearRedo();
}

int ChangeSet::AbortUndo() {
  if (undoLevels_.empty()) return 0;
  const UndoLevel level = undoLevels_.back();
  Require(BatchDepth() == level.batchDepth,
          "an undo recording was abandoned while a batch begun inside it was open");
  undo_->Truncate(level.elements);
  undoLevels_.pop_back();
  if (!undoLevels_.empty()) return UndoDepth();
  // The outermost level failed: nothing of the action is left.
  undo_.reset();
  return 0;
}

CKTRElement* ChangeSet::AddUndoElement(std::unique_ptr<CKTRElement> element) {
  if (!undo_ || !element) return nullptr;
  CKTRElement* added = element.get();
  undo_->AddElement(std::move(element));
  return added;
}

}  // namespace galv

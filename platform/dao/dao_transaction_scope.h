#pragma once
// A transaction for the extent of a scope: Commit() writes its changes; leaving the scope
// without Commit() (an exception, an early return) rolls them back, so that an operation that
// fails half-way leaves the database as it was before it began.
#include "platform/dao/dao_database.h"

namespace galv {

class CDaoTransactionScope {
 public:
  explicit CDaoTransactionScope(CDaoDatabase& db) : db_(db), depth_(db.GetTransactionDepth()) {
    db_.BeginTrans();
  }
  ~CDaoTransactionScope() {
    // A database closed meanwhile rolled the transaction back already.
    if (committed_ || !db_.IsOpen() || db_.GetTransactionDepth() <= depth_) return;
    try {
      db_.Rollback();
    } catch (...) {
      // Nothing more can be done from a destructor; the engine keeps its own journal.
    }
  }
  CDaoTransactionScope(const CDaoTransactionScope&) = delete;
  CDaoTransactionScope& operator=(const CDaoTransactionScope&) = delete;

  void Commit() {
    db_.CommitTrans();
    committed_ = true;
  }

 private:
  CDaoDatabase& db_;
  int depth_;
  bool committed_ = false;
};

}  // namespace galv

// Nested transactions: the outermost level is an SQLite transaction, inner levels savepoints.
#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/dao/dao_database.h"
#include "platform/dao/dao_exception.h"
#include "platform/dao/dao_recordset.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

std::string SavepointName(int depth) { return "galv_level_" + FormatInt(depth); }

}  // namespace

void CDaoDatabase::BeginTrans() {
  RequireOpen();
  if (transactionDepth_ == 0)
    Exec(readOnly_ ? "BEGIN" : "BEGIN IMMEDIATE");
  else
    Exec("SAVEPOINT " + SavepointName(transactionDepth_ + 1));
  ++transactionDepth_;
  writes_.LevelBegun();
  rollbackUndo_.emplace_back();
}

void CDaoDatabase::CommitTrans() {
  RequireOpen();
  if (transactionDepth_ == 0) ThrowDaoError(dao_error::kNoTransaction);
  if (sqlite3_get_autocommit(db_)) {
    // SQLite rolled the transaction back itself after an error (a full disk, for one).
    LevelsRolledBack(static_cast<std::size_t>(transactionDepth_));
    ThrowDaoErrorText(dao_error::kEngineError,
                      "The transaction was rolled back by the database engine after an error; "
                      "its changes were not saved.");
  }
  if (transactionDepth_ == 1) {
    Exec("COMMIT");  // on failure the transaction stays open for a Rollback
    rollbackUndo_.clear();
  } else {
    Exec("RELEASE " + SavepointName(transactionDepth_));
    // What the level's rollback would have undone now belongs to the level around it.
    std::vector<std::function<void()>> undo = std::move(rollbackUndo_.back());
    rollbackUndo_.pop_back();
    std::vector<std::function<void()>>& outer = rollbackUndo_.back();
    for (std::function<void()>& step : undo) outer.push_back(std::move(step));
  }
  --transactionDepth_;
  writes_.LevelCommitted();
}

void CDaoDatabase::Rollback() {
  RequireOpen();
  if (transactionDepth_ == 0) ThrowDaoError(dao_error::kNoTransaction);
  if (sqlite3_get_autocommit(db_)) {
    LevelsRolledBack(static_cast<std::size_t>(transactionDepth_));
  } else if (transactionDepth_ == 1) {
    Exec("ROLLBACK");
    LevelsRolledBack(1);
  } else {
    const std::string name = SavepointName(transactionDepth_);
    Exec("ROLLBACK TO " + name + "; RELEASE " + name);
    LevelsRolledBack(1);
  }
}

void CDaoDatabase::AtRollback(std::function<void()> undo) {
  if (transactionDepth_ > 0 && !rollbackUndo_.empty())
    rollbackUndo_.back().push_back(std::move(undo));
}

void CDaoDatabase::LevelsRolledBack(std::size_t count) {
  count = std::min(count, static_cast<std::size_t>(transactionDepth_));
  writes_.LevelsRolledBack(count);
  transactionDepth_ -= static_cast<int>(count);
  // The steps of the levels rolled back, the innermost level's latest first.
  std::vector<std::function<void()>> undo;
  for (std::size_t i = 0; i < count && !rollbackUndo_.empty(); ++i) {
    std::vector<std::function<void()>>& level = rollbackUndo_.back();
    for (auto step = level.rbegin(); step != level.rend(); ++step) undo.push_back(std::move(*step));
    rollbackUndo_.pop_back();
  }
  RequeryAfterRollback();
  for (std::function<void()>& step : undo) step();
}

void CDaoDatabase::RequeryAfterRollback() {
  // The schema version goes back with the schema: a later change could take the same number.
  schemas_.clear();
  schemasVersion_ = -1;
  const std::uint64_t level = writes_.LastRolledBack();
  std::vector<CDaoRecordset*> open = recordsets_;
  for (CDaoRecordset* recordset : open) recordset->OnRollback(level);
}

}  // namespace galv

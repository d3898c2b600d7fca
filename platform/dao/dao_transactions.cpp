// Nested transactions: the outermost level is an SQLite transaction, inner levels savepoints.
#include <sqlite3.h>

#include <string>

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
}

void CDaoDatabase::CommitTrans() {
  RequireOpen();
  if (transactionDepth_ == 0) ThrowDaoError(dao_error::kNoTransaction);
  if (sqlite3_get_autocommit(db_)) {
    // SQLite rolled the transaction back itself after an error (a full disk, for one).
    transactionDepth_ = 0;
    RequeryAfterRollback();
    ThrowDaoErrorText(dao_error::kEngineError,
                      "The transaction was rolled back by the database engine after an error; "
                      "its changes were not saved.");
  }
  if (transactionDepth_ == 1) {
    Exec("COMMIT");  // on failure the transaction stays open for a Rollback
  } else {
    Exec("RELEASE " + SavepointName(transactionDepth_));
  }
  --transactionDepth_;
}

void CDaoDatabase::Rollback() {
  RequireOpen();
  if (transactionDepth_ == 0) ThrowDaoError(dao_error::kNoTransaction);
  if (sqlite3_get_autocommit(db_)) {
    transactionDepth_ = 0;
  } else if (transactionDepth_ == 1) {
    Exec("ROLLBACK");
    transactionDepth_ = 0;
  } else {
    const std::string name = SavepointName(transactionDepth_);
    Exec("ROLLBACK TO " + name + "; RELEASE " + name);
    --transactionDepth_;
  }
  RequeryAfterRollback();
}

void CDaoDatabase::RequeryAfterRollback() {
  // The schema version goes back with the schema: a later change could take the same number.
  schemas_.clear();
  schemasVersion_ = -1;
  std::vector<CDaoRecordset*> open = recordsets_;
  for (CDaoRecordset* recordset : open) recordset->OnRollback();
}

}  // namespace galv

#pragma once
// One step of a fan-curve operation that changes a database: it runs inside a transaction,
// which is written only when the step answers true. When the step answers false, or the engine
// fails (its description is reported: platform/dao/fault_reports.h), the transaction is rolled
// back and the database is as it was before the step.
#include <utility>

#include "platform/dao/dao.h"
#include "platform/dao/dao_transaction_scope.h"
#include "platform/dao/fault_reports.h"

namespace galv {

template <class Step>
bool RunDatabaseStep(CDaoDatabase& db, Step&& step) {
  try {
    CDaoTransactionScope transaction(db);
    if (!std::forward<Step>(step)()) return false;
    transaction.Commit();
    return true;
  } catch (const CDaoException& e) {
    ReportDatabaseFault(e);
    return false;
  }
}

}  // namespace galv

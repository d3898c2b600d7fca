/*
 * Opens a closed recordset and turns a database exception into a false result.
 */
#include "platform/dao/recordset_open.h"

#include "platform/dao/dao.h"
#include "platform/dao/fault_reports.h"

namespace galv {

bool OpenRecordsetIfClosed(CDaoRecordset& set) {
  if (set.IsOpen()) return true;
  try {
    set.Open(AFX_DAO_USE_DEFAULT_TYPE, nullptr, 0);
    if (!set.IsEOF()) set.MoveLast();
  } catch (const CDaoException& e) {
    // MoveLast can fail after Open succeeded; left open, the set would pass the next call's IsOpen
    // test.
    set.Close();
    ReportDatabaseFault(e);
    return false;
  }
  return true;
}

}  // namespace galv

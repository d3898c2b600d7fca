#include "modeldb/table_rows.h"

#include "platform/dao/dao_database.h"
#include "platform/dao/sql_names.h"

namespace galv {

bool DeleteAllRecords(CModelRecordset& set) {
  set.m_pDatabase->Execute("DELETE FROM " + QuoteIdentifier(set.TableName()));
  if (set.IsOpen()) set.Requery();
  return true;
}

}  // namespace galv

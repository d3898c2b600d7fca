#include "document/junction_count_check.h"

#include <string>

#include "document/galvwin_doc.h"
#include "modeldb/column_names.h"
#include "platform/dao/dao_exception.h"
#include "platform/dao/dao_database.h"
#include "platform/dao/sql_names.h"
#include "platform/dao/sqlite_statement.h"

namespace galv {

namespace {

// The condition that a column's value is not a whole number of 32 bits as stored (a null, a
// fraction, a text or a number beyond): the recordsets would read another number from it, or
// none.
std::string NotPlain(const char* column) {
  const std::string name = QuoteIdentifier(column);
  return "typeof(" + name + ") <> 'integer' OR " + name + " NOT BETWEEN -2147483648 AND 2147483647";
}

}  // namespace

bool BranchesAttachedAllMatch(CDaoDatabase& db) {
  sqlite3* connection = db.Connection();
  // 1. Every number as stored is the number the recordsets read: one pass over each table
  //    (the branches' ends through their index).
  {
    SqliteStatement odd(connection, "SELECT 1 FROM BranchData WHERE " + NotPlain(column::kFrom) +
                                        " OR " + NotPlain(column::kTo) +
                                        " UNION ALL SELECT 1 FROM JunctionData WHERE " +
                                        NotPlain(column::kJunctionNumber) + " OR " +
                                        NotPlain(column::kBranchesAttached) + " LIMIT 1");
    if (odd.Step()) return false;
  }
  // 2. A junction row whose count differs from the branch ends at its number, each end counted
  //    through the index of the branches' ends.
  const std::string number = "JunctionData." + QuoteIdentifier(column::kJunctionNumber);
  SqliteStatement differs(
      connection, "SELECT 1 FROM JunctionData WHERE " + QuoteIdentifier(column::kBranchesAttached) +
                      " <> (SELECT count(*) FROM BranchData WHERE " +
                      QuoteIdentifier(column::kFrom) + " = " + number +
                      ") + (SELECT count(*) FROM BranchData WHERE " + QuoteIdentifier(column::kTo) +
                      " = " + number + ") LIMIT 1");
  return !differs.Step();
}

bool CGalvwinDoc::RecountWouldStoreNothing() {
  try {
    return BranchesAttachedAllMatch(*m_pDatabase);
  } catch (const CDaoException&) {
    return false;  // the recount's road reports it
  }
}

}  // namespace galv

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

// A column's value as a recordset reads it into a whole number: the engine's own conversion,
// a null as 0.
std::string AsRead(const char* column) {
  return "coalesce(CAST(" + QuoteIdentifier(column) + " AS INTEGER), 0)";
}

// The condition that the value, as read, does not fit a whole number of 32 bits.
std::string Beyond32Bits(const std::string& value) {
  return "(" + value + " NOT BETWEEN -2147483648 AND 2147483647)";
}

}  // namespace

bool BranchesAttachedAllMatch(CDaoDatabase& db) {
  const std::string from = AsRead(column::kFrom), to = AsRead(column::kTo);
  const std::string number = AsRead(column::kJunctionNumber);
  const std::string attached = AsRead(column::kBranchesAttached);
  // 1. The branch ends counted by junction number, in one grouped pass over the branches.
  // 2. A junction row whose stored count differs, or any value beyond 32 bits, answers a row.
  const std::string sql =
      "WITH ends(n) AS (SELECT " + from + " FROM BranchData UNION ALL SELECT " + to +
      " FROM BranchData), counts(n, c) AS (SELECT n, count(*) FROM ends GROUP BY n) "
      "SELECT 1 FROM BranchData WHERE " +
      Beyond32Bits(from) + " OR " + Beyond32Bits(to) +
      " UNION ALL SELECT 1 FROM JunctionData LEFT JOIN counts ON counts.n = " + number + " WHERE " +
      attached + " IS NOT coalesce(counts.c, 0) OR " + Beyond32Bits(number) + " OR " +
      Beyond32Bits(attached) + " LIMIT 1";
  SqliteStatement differs(db.Connection(), sql);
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

#include "document/model_file/junction_count_check.h"

#include <cstdint>
#include <limits>
#include <string>
#include <unordered_map>

#include "document/galvwin_doc.h"
#include "modeldb/column_names.h"
#include "platform/dao/dao_exception.h"
#include "platform/dao/dao_database.h"
#include "platform/dao/sql_names.h"
#include "platform/dao/sqlite_statement.h"

namespace galv {

namespace {

// A pair of numbers read with the flag whether both are stored as whole numbers.
std::string PairWithFlag(const char* first, const char* second, const char* table) {
  const std::string a = QuoteIdentifier(first), b = QuoteIdentifier(second);
  return "SELECT " + a + ", " + b + ", typeof(" + a + ") = 'integer' AND typeof(" + b +
         ") = 'integer' FROM " + table;
}

bool Fits32Bits(std::int64_t value) {
  return value >= std::numeric_limits<std::int32_t>::min() &&
         value <= std::numeric_limits<std::int32_t>::max();
}

// The two numbers of the current row when both are whole numbers of 32 bits as stored (the
// numbers the recordsets read from them); false otherwise.
bool PlainPair(const SqliteStatement& row, std::int64_t& first, std::int64_t& second) {
  first = row.ColumnInt64(0);
  second = row.ColumnInt64(1);
  return row.ColumnInt64(2) != 0 && Fits32Bits(first) && Fits32Bits(second);
}

}  // namespace

// One pass over the branches' ends (their index holds both) counting them by number, one over
// the junctions comparing.
bool BranchesAttachedAllMatch(CDaoDatabase& db) {
  std::unordered_map<std::int64_t, std::int64_t> ends;
  std::int64_t from = 0, to = 0;
  SqliteStatement branches(db.Connection(), PairWithFlag(column::kFrom, column::kTo, "BranchData"));
  while (branches.Step()) {
    if (!PlainPair(branches, from, to)) return false;
    ++ends[from];
    ++ends[to];
  }
  std::int64_t number = 0, attached = 0;
  SqliteStatement junctions(
      db.Connection(),
      PairWithFlag(column::kJunctionNumber, column::kBranchesAttached, "JunctionData"));
  while (junctions.Step()) {
    if (!PlainPair(junctions, number, attached)) return false;
    const auto found = ends.find(number);
    if (attached != (found == ends.end() ? 0 : found->second)) return false;
  }
  return true;
}

bool CGalvwinDoc::RecountWouldStoreNothing() {
  try {
    return BranchesAttachedAllMatch(*m_pDatabase);
  } catch (const CDaoException&) {
    return false;  // the recount's road reports it
  }
}

}  // namespace galv

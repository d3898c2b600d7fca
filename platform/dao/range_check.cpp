#include "platform/dao/range_check.h"

#include <vector>

#include "platform/dao/dao_database.h"
#include "platform/dao/dao_field_info.h"
#include "platform/dao/sql_names.h"
#include "platform/dao/sqlite_statement.h"
#include "platform/dao/table_schema.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

struct WholeRange {
  long long low, high;
};

// The range of a whole-number type; false for any other type.
bool RangeOf(short daoType, WholeRange& range) {
  switch (daoType) {
    case dbByte: range = {0, 255}; return true;
    case dbInteger: range = {-32768, 32767}; return true;
    case dbLong: range = {-2147483648LL, 2147483647LL}; return true;
    default: return false;
  }
}

// The condition that a column holds a whole number outside the range. The range is tested
// first: a value inside it (nearly every one) then needs no look at its type.
std::string Beyond(const std::string& column, const WholeRange& range) {
  return "(" + column + " NOT BETWEEN " + FormatInt(range.low) + " AND " + FormatInt(range.high) +
         " AND typeof(" + column + ") = 'integer')";
}

}  // namespace

std::string FindNumberBeyondItsColumn(CDaoDatabase& db) {
  std::vector<std::string> tables;
  {
    SqliteStatement names(db.Connection(),
                          "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                          "'sqlite\\_%' ESCAPE '\\' ORDER BY name");
    while (names.Step()) tables.push_back(names.ColumnText(0));
  }
  auto holds = [&](const std::string& table, const std::string& condition) {
    SqliteStatement probe(db.Connection(), "SELECT 1 FROM " + QuoteIdentifier(table) + " WHERE " +
                                               condition + " LIMIT 1");
    return probe.Step();
  };
  for (const std::string& table : tables) {
    const TableSchema schema = LoadTableSchema(db.Connection(), table);
    std::vector<std::pair<const TableColumn*, std::string>> conditions;
    for (const TableColumn& column : schema.columns) {
      WholeRange range{};
      if (!column.isRowKey && RangeOf(column.daoType, range))
        conditions.emplace_back(&column, Beyond(QuoteIdentifier(column.name), range));
    }
    if (conditions.empty()) continue;
    // One pass over the table; the column is looked for only in a table that has one.
    std::string any;
    for (const auto& [column, condition] : conditions)
      any += (any.empty() ? "" : " OR ") + condition;
    if (!holds(table, any)) continue;
    for (const auto& [column, condition] : conditions)
      if (holds(table, condition)) return "[" + table + "].[" + column->name + "]";
  }
  return std::string();
}

}  // namespace galv

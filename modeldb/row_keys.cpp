#include "modeldb/row_keys.h"

#include <string>

#include "platform/dao/dao_database.h"
#include "platform/dao/sql_names.h"
#include "platform/dao/sqlite_statement.h"

namespace galv {

std::optional<std::vector<std::int64_t>> KeysOfRows(CDaoDatabase& db, std::string_view table,
                                                    std::string_view keyColumn,
                                                    std::span<const std::int64_t> rowIds) {
  if (!db.IsOpen()) return std::nullopt;
  std::vector<std::int64_t> keys;
  keys.reserve(rowIds.size());
  if (rowIds.empty()) return keys;
  SqliteStatement query(db.Connection(), "SELECT " + QuoteIdentifier(keyColumn) + " FROM " +
                                             QuoteIdentifier(table) + " WHERE rowid = ?");
  for (const std::int64_t rowId : rowIds) {
    query.Reset();
    query.Bind(1, rowId);
    if (!query.Step() || query.ColumnIsNull(0)) return std::nullopt;
    keys.push_back(query.ColumnInt64(0));
  }
  return keys;
}

}  // namespace galv

/*
 * Reads keys, and optionally places, of table rows straight through SQLite statements, without a
 * recordset. Lookups by row id share ReadRows, which runs one prepared query per id and turns each
 * result into a value through a callback; the whole-table read scans once instead. Both are all or
 * nothing: a missing row or an empty cell gives no result rather than a shorter list.
 */
#include "modeldb/row_keys.h"

#include <string>

#include "platform/dao/dao_database.h"
#include "platform/dao/sql_names.h"
#include "platform/dao/sqlite_statement.h"

namespace galv {

namespace {

// The rows a query (`select` ... "WHERE rowid = ?") gives for each row id, in their order, each
// as `read` makes it of the statement's row; none when the database is closed, a row is not in
// the table or `read` refuses its row.
template <class Value, class Read>
std::optional<std::vector<Value>> ReadRows(CDaoDatabase& db, const std::string& select,
                                           std::span<const std::int64_t> rowIds, Read read) {
  if (!db.IsOpen()) return std::nullopt;
  std::vector<Value> values;
  values.reserve(rowIds.size());
  // No ids is a success with an empty list, distinct from nullopt, and needs no statement.
  if (rowIds.empty()) return values;
  SqliteStatement query(db.Connection(), select + " WHERE rowid = ?");
  Value value{};
  for (const std::int64_t rowId : rowIds) {
    // SQLite refuses to bind a parameter while a statement is still mid-run, so the previous id's
    // run is reset first.
    query.Reset();
    query.Bind(1, rowId);
    // Results line up with the ids by position, so a row cannot be skipped: ids 7, 3, 7 give three
    // values, the first and last for the same row.
    if (!query.Step() || !read(query, value)) return std::nullopt;
    values.push_back(value);
  }
  return values;
}

// The order of the columns is fixed: ReadKeyAndPlace takes the row id from 0, the key from 1 and
// the place from 2. The text stops after the table name so that each caller can append its own
// WHERE or ORDER BY.
std::string KeyAndPlaceQuery(std::string_view table, std::string_view keyColumn,
                             std::string_view placeColumn) {
  return "SELECT rowid, " + QuoteIdentifier(keyColumn) + ", " + QuoteIdentifier(placeColumn) +
         " FROM " + QuoteIdentifier(table);
}

// The statement's row as a key and place; false when either is empty.
bool ReadKeyAndPlace(const SqliteStatement& query, KeyAndPlace& read) {
  // Checked before reading because SQLite converts NULL to 0, which would pass for a real key or
  // place.
  if (query.ColumnIsNull(1) || query.ColumnIsNull(2)) return false;
  read = {query.ColumnInt64(0), query.ColumnInt64(1), query.ColumnInt64(2)};
  return true;
}

}  // namespace

std::optional<std::vector<std::int64_t>> KeysOfRows(CDaoDatabase& db, std::string_view table,
                                                    std::string_view keyColumn,
                                                    std::span<const std::int64_t> rowIds) {
  return ReadRows<std::int64_t>(
      db, "SELECT " + QuoteIdentifier(keyColumn) + " FROM " + QuoteIdentifier(table), rowIds,
      [](const SqliteStatement& query, std::int64_t& key) {
        if (query.ColumnIsNull(0)) return false;
        key = query.ColumnInt64(0);
        return true;
      });
}

std::optional<std::vector<KeyAndPlace>> KeysAndPlacesOfTable(CDaoDatabase& db,
                                                             std::string_view table,
                                                             std::string_view keyColumn,
                                                             std::string_view placeColumn) {
  if (!db.IsOpen()) return std::nullopt;
  std::vector<KeyAndPlace> rows;
  SqliteStatement query(db.Connection(),
                        KeyAndPlaceQuery(table, keyColumn, placeColumn) + " ORDER BY rowid");
  KeyAndPlace read;
  while (query.Step()) {
    // One incomplete row discards the rows already gathered.
    if (!ReadKeyAndPlace(query, read)) return std::nullopt;
    rows.push_back(read);
  }
  return rows;
}

std::optional<std::vector<KeyAndPlace>> KeysAndPlacesOfRows(CDaoDatabase& db,
                                                            std::string_view table,
                                                            std::string_view keyColumn,
                                                            std::string_view placeColumn,
                                                            std::span<const std::int64_t> rowIds) {
  return ReadRows<KeyAndPlace>(db, KeyAndPlaceQuery(table, keyColumn, placeColumn), rowIds,
                               ReadKeyAndPlace);
}

}  // namespace galv

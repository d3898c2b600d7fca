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

namespace {

std::string KeyAndPlaceQuery(std::string_view table, std::string_view keyColumn,
                             std::string_view placeColumn) {
  return "SELECT rowid, " + QuoteIdentifier(keyColumn) + ", " + QuoteIdentifier(placeColumn) +
         " FROM " + QuoteIdentifier(table);
}

// The statement's row as a key and place; false when either is empty.
bool ReadKeyAndPlace(const SqliteStatement& query, KeyAndPlace& read) {
  if (query.ColumnIsNull(1) || query.ColumnIsNull(2)) return false;
  read = {query.ColumnInt64(0), query.ColumnInt64(1), query.ColumnInt64(2)};
  return true;
}

}  // namespace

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
  if (!db.IsOpen()) return std::nullopt;
  std::vector<KeyAndPlace> rows;
  rows.reserve(rowIds.size());
  if (rowIds.empty()) return rows;
  SqliteStatement query(db.Connection(),
                        KeyAndPlaceQuery(table, keyColumn, placeColumn) + " WHERE rowid = ?");
  KeyAndPlace read;
  for (const std::int64_t rowId : rowIds) {
    query.Reset();
    query.Bind(1, rowId);
    if (!query.Step() || !ReadKeyAndPlace(query, read)) return std::nullopt;
    rows.push_back(read);
  }
  return rows;
}

}  // namespace galv

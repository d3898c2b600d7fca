/*
 * Reads values, columns and table names straight through SQLite, from an open database's
 * connection or from a file opened for one query. SQL that does not prepare throws with SQLite's
 * own message.
 */
#include "tests/support/sql_query.h"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>

namespace galv::test {

namespace {

std::string Query(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
    throw std::runtime_error(sqlite3_errmsg(db));
  std::string text;
  // NULL and a missing row both leave the text empty; the type check also keeps a null pointer
  // from reaching the string.
  if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_type(stmt, 0) != SQLITE_NULL)
    text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
  sqlite3_finalize(stmt);
  return text;
}

}  // namespace

std::string QueryText(CDaoDatabase& db, const std::string& sql) {
  return Query(db.Connection(), sql);
}

std::vector<std::string> QueryColumn(CDaoDatabase& db, const std::string& sql) {
  std::vector<std::string> values;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db.Connection(), sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
    throw std::runtime_error(sqlite3_errmsg(db.Connection()));
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(stmt, 0);
    // A null pointer here is an SQL NULL, so a stored text NULL reads the same as a missing value.
    values.push_back(text ? reinterpret_cast<const char*>(text) : "NULL");
  }
  sqlite3_finalize(stmt);
  return values;
}

std::vector<std::string> FileTableNames(CDaoDatabase& db) {
  // In LIKE a bare underscore matches any character, so it is escaped: sqlite_sequence is left
  // out, but a table named sqliteX would stay.
  std::vector<std::string> names = QueryColumn(
      db,
      "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' "
      "ESCAPE '\\'");
  std::sort(names.begin(), names.end());
  return names;
}

std::string QueryFileText(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    throw std::runtime_error("cannot open " + file.string());
  }
  std::string text;
  try {
    text = Query(db, sql);
  } catch (...) {
    // The handle is closed on this path too, before the error goes on to the caller.
    sqlite3_close(db);
    throw;
  }
  sqlite3_close(db);
  return text;
}

}  // namespace galv::test

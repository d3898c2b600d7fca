#pragma once
// A prepared SQLite statement owned by one object. Step() reports a row or the end and raises
// the engine's error on failure; a statement is always reset before it is used again, so that no
// statement stays active between calls (an active statement would block DROP TABLE and VACUUM).
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dao/sql_value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace galv {

class SqliteStatement {
 public:
  SqliteStatement() = default;
  SqliteStatement(sqlite3* db, std::string_view sql);  // raises CDaoException when invalid
  ~SqliteStatement();
  SqliteStatement(SqliteStatement&& other) noexcept;
  SqliteStatement& operator=(SqliteStatement&& other) noexcept;
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  bool IsPrepared() const { return stmt_ != nullptr; }

  // Parameters are numbered from 1.
  void Bind(int index, int64_t value);
  void Bind(int index, double value);
  void Bind(int index, std::string_view value);
  void BindNull(int index);
  void Bind(int index, const SqlValue& value);

  // One step: true when a row is ready, false at the end (the statement is then reset).
  // On failure the statement is reset and CDaoException raised.
  bool Step();
  // Steps to the end (for statements that return no rows).
  void Run();
  // Resets the statement and clears its parameters.
  void Reset();

  // Columns are numbered from 0. NULL reads as 0 or an empty text.
  bool IsNull(int column) const;
  bool ColumnIsNull(int column) const;
  int64_t ColumnInt64(int column) const;
  double ColumnDouble(int column) const;
  std::string ColumnText(int column) const;

  sqlite3* Database() const { return db_; }

 private:
  void Finalize();

  sqlite3* db_ = nullptr;
  sqlite3_stmt* stmt_ = nullptr;
};

// Resets a statement when the scope ends, whether it was read to the end or not.
class StatementReset {
 public:
  explicit StatementReset(SqliteStatement& statement) : statement_(statement) {}
  ~StatementReset() { statement_.Reset(); }
  StatementReset(const StatementReset&) = delete;
  StatementReset& operator=(const StatementReset&) = delete;

 private:
  SqliteStatement& statement_;
};

}  // namespace galv

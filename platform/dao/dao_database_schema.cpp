// The database's questions about tables and columns, and dropping a table.
#include <sqlite3.h>

#include "platform/dao/dao_database.h"
#include "platform/dao/dao_exception.h"
#include "platform/dao/dao_field_info.h"
#include "platform/dao/dao_recordset.h"
#include "platform/dao/sql_names.h"
#include "platform/dao/sqlite_statement.h"
#include "platform/dao/table_schema.h"

namespace galv {

// Answers questions about tables and columns, drops tables and checks the file. CachedSchema keeps
// the schemas it has read in schemas_ and empties the map when the schema version differs, so the
// pointer it returns lasts only until a later call clears the map; FindTableSchema returns a copy
// that outlives this. A missing table is not remembered and is looked up again each time.
// GetTableFieldCount and GetFieldInfo bypass the cache and load the schema on each call.
const TableSchema* CDaoDatabase::CachedSchema(std::string_view name) {
  RequireOpen();
  const int version = SchemaVersion(db_);
  if (version != schemasVersion_) {
    schemas_.clear();
    schemasVersion_ = version;
  }
  const std::string key = NameKey(StripBrackets(name));
  auto it = schemas_.find(key);
  if (it == schemas_.end()) {
    std::optional<TableSchema> schema = galv::FindTableSchema(db_, StripBrackets(name));
    if (!schema) return nullptr;
    it = schemas_.emplace(key, std::move(*schema)).first;
  }
  return &it->second;
}

std::optional<TableSchema> CDaoDatabase::FindTableSchema(std::string_view name) {
  const TableSchema* schema = CachedSchema(name);
  if (schema == nullptr) return std::nullopt;
  return *schema;
}

bool CDaoDatabase::TableExists(std::string_view name) { return CachedSchema(name) != nullptr; }

void CDaoDatabase::DeleteTableDef(std::string_view name) {
  RequireOpen();
  // The stored spelling, not the caller's, goes into the key, the error and the DROP; recordsets
  // build their TableKey from the schema's name in the same way.
  std::optional<std::string> stored = FindTableName(db_, StripBrackets(name));
  if (!stored) ThrowDaoError(dao_error::kItemNotFound);
  const std::string key = NameKey(*stored);
  for (CDaoRecordset* recordset : recordsets_)
    if (recordset->TableKey() == key) ThrowDaoError(dao_error::kTableInUse, *stored);
  Exec("DROP TABLE " + QuoteIdentifier(*stored));
}

short CDaoDatabase::GetTableFieldCount(std::string_view table) {
  RequireOpen();
  return static_cast<short>(LoadTableSchema(db_, StripBrackets(table)).columns.size());
}

void CDaoDatabase::GetFieldInfo(std::string_view table, std::string_view field,
                                CDaoFieldInfo& info) {
  RequireOpen();
  TableSchema schema = LoadTableSchema(db_, StripBrackets(table));
  int index = schema.FindColumn(StripBrackets(field));
  if (index < 0) ThrowDaoError(dao_error::kItemNotFound);
  FillFieldInfo(schema.columns[static_cast<size_t>(index)], index, info);
}

// Returns an empty string for a sound file, otherwise a sentence to show; a CDaoException during
// the check becomes its message.
std::string CDaoDatabase::CheckIntegrity() {
  RequireOpen();
  try {
    SqliteStatement check(db_, "PRAGMA quick_check(1)");
    if (!check.Step()) return "The engine could not check the file.";
    // Compared before Reset, because column text belongs to the current row.
    const bool sound = check.ColumnText(0) == "ok";
    check.Reset();
    // The engine's complaint locates the damage by its pages and trees, which tell a user nothing.
    return sound ? std::string() : "The database engine found the structure of the file damaged.";
  } catch (const CDaoException& e) {
    // A file damaged badly enough fails the check itself.
    return e.GetErrorMessage();
  }
}

}  // namespace galv

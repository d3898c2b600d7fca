#include "platform/dao/table_schema.h"

#include <sqlite3.h>

#include "platform/dao/column_types.h"
#include "platform/dao/dao_exception.h"
#include "platform/dao/dao_field_info.h"
#include "platform/dao/sql_names.h"
#include "platform/dao/sqlite_statement.h"

namespace galv {

int TableSchema::FindColumn(std::string_view columnName) const {
  for (size_t i = 0; i < columns.size(); ++i)
    if (SameName(columns[i].name, columnName)) return static_cast<int>(i);
  return -1;
}

std::optional<std::string> FindTableName(sqlite3* db, std::string_view name) {
  // The type filter leaves out views and indexes, and NOCASE ignores case for ASCII letters only.
  SqliteStatement query(db,
                        "SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?1 "
                        "COLLATE NOCASE");
  query.Bind(1, name);
  StatementReset reset(query);
  if (!query.Step()) return std::nullopt;
  return query.ColumnText(0);
}

TableSchema LoadTableSchema(sqlite3* db, std::string_view name) {
  std::optional<TableSchema> schema = FindTableSchema(db, name);
  if (!schema) ThrowDaoError(dao_error::kItemNotFound);
  return std::move(*schema);
}

std::optional<TableSchema> FindTableSchema(sqlite3* db, std::string_view name) {
  std::optional<std::string> stored = FindTableName(db, name);
  if (!stored) return std::nullopt;
  TableSchema schema;
  schema.name = *stored;
  SqliteStatement info(db,
                       "SELECT name, type, \"notnull\", dflt_value, pk FROM "
                       "pragma_table_info(?1) ORDER BY cid");
  info.Bind(1, std::string_view(schema.name));
  int keyParts = 0;
  int keyCandidate = -1;
  while (info.Step()) {
    TableColumn column;
    column.name = info.ColumnText(0);
    column.declaredType = info.ColumnText(1);
    ColumnType type = ColumnTypeFromDeclared(column.declaredType);
    column.daoType = type.daoType;
    column.size = type.size;
    column.required = info.ColumnInt64(2) != 0;
    // A column without a DEFAULT clause reads as NULL here; defaultSql then stays empty, which
    // FillFieldInfo takes as no default.
    if (!info.IsNull(3)) {
      column.defaultSql = info.ColumnText(3);
      column.defaultValue = ParseStoredDefault(column.defaultSql);
    }
    // pk is 0 outside the primary key, else the column's place in it from 1. A key of two columns
    // gives 1 and 2, so keyParts ends at 2 and no column becomes the row key.
    if (info.ColumnInt64(4) > 0) {
      ++keyParts;
      // The declared type must be exactly INTEGER, in any case: SQLite makes no row id alias of an
      // INT key. The column is not yet pushed, so the vector's size is its index.
      if (SameName(column.declaredType, "INTEGER"))
        keyCandidate = static_cast<int>(schema.columns.size());
    }
    schema.columns.push_back(std::move(column));
  }
  // Only a single-column INTEGER primary key is SQLite's row id under another name.
  if (keyParts == 1 && keyCandidate >= 0) {
    schema.rowKeyColumn = keyCandidate;
    schema.columns[static_cast<size_t>(keyCandidate)].isRowKey = true;
    // The catalogue reports notnull as 0 when the key was declared without NOT NULL, although a
    // row id is never null.
    schema.columns[static_cast<size_t>(keyCandidate)].required = true;
  }
  return schema;
}

int SchemaVersion(sqlite3* db) {
  SqliteStatement query(db, "PRAGMA schema_version");
  StatementReset reset(query);
  return query.Step() ? static_cast<int>(query.ColumnInt64(0)) : 0;
}

void FillFieldInfo(const TableColumn& column, int ordinal, CDaoFieldInfo& info) {
  // Starting afresh keeps nothing from the caller's previous column, such as a default text this
  // one lacks.
  info = CDaoFieldInfo();
  info.m_strName = column.name;
  info.m_nType = column.daoType;
  info.m_lSize = FieldSizeOfType(column.daoType, column.size);
  info.m_lAttributes = dbUpdatableField;
  if (column.daoType == dbText || column.daoType == dbMemo)
    info.m_lAttributes |= dbVariableField;
  else
    info.m_lAttributes |= dbFixedField;
  if (column.isRowKey) info.m_lAttributes |= dbAutoIncrField;
  info.m_nOrdinalPosition = static_cast<short>(ordinal);
  info.m_bRequired = column.required;
  info.m_bAllowZeroLength = column.daoType == dbText || column.daoType == dbMemo;
  if (!column.defaultSql.empty())
    info.m_strDefaultValue = DefaultTextOfStored(column.daoType, column.defaultSql);
}

}  // namespace galv
